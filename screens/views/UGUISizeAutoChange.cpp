#include "screens/views/UGUISizeAutoChange.h"

#include "platform/ui/LayoutController.h"
#include "platform/ui/RectTransform.h"

namespace cadence {

void UGUISizeAutoChange::OnEnable() {
    references_.Restore(*this, References());
    followed_ = glm::vec2(-1.0f);
}

void UGUISizeAutoChange::OnDisable() {
    references_.Save(*this, References());
}

void UGUISizeAutoChange::LateUpdate(float /*dt*/) {
    const GameObject* t = target.Get();
    const RectTransform* followed = t ? t->GetComponent<RectTransform>() : nullptr;
    auto* own = gameObject().GetComponent<RectTransform>();
    if (!followed || !own) return;
    const glm::vec2 size = followed->size();
    if (size == followed_) return;
    followed_ = size;
    own->SetSizeWithCurrentAnchors(0, size.x + left + right);
    own->SetSizeWithCurrentAnchors(1, size.y + top + bottom);
    if (GameObject* row = layout.Get())
        for (std::size_t i = 0; i < row->componentCount(); ++i)
            if (auto* controller = dynamic_cast<LayoutController*>(row->component(i)))
                controller->ApplyLayout();
}

PooledReferences::Each UGUISizeAutoChange::References() {
    return [this](const auto& visit) {
        visit(target);
        visit(layout);
    };
}

}  // namespace cadence
