/*
 * Compares the target's size with the last one handled in each late update, and does the resizing
 * and layout work only on a difference.
 */
#include "screens/views/UGUISizeAutoChange.h"

#include "platform/ui/LayoutController.h"
#include "platform/ui/RectTransform.h"
#include "screens/core/ComponentOf.h"

namespace cadence {

void UGUISizeAutoChange::OnEnable() {
    // Forgets the last size, so the next late update sizes again even if the target is unchanged.
    followed_ = glm::vec2(-1.0f);
}

void UGUISizeAutoChange::LateUpdate(float /*dt*/) {
    const auto* followed = ComponentOf<RectTransform>(target);
    auto* own = gameObject().GetComponent<RectTransform>();
    if (!followed || !own) return;
    const glm::vec2 size = followed->size();
    if (size == followed_) return;
    followed_ = size;
    // Axis 0 is the width: a target 100 wide with left 10 and right 15 gives 125.
    own->SetSizeWithCurrentAnchors(0, size.x + left + right);
    own->SetSizeWithCurrentAnchors(1, size.y + top + bottom);
    if (GameObject* row = layout.Get())
        for (std::size_t i = 0; i < row->componentCount(); ++i)
            if (auto* controller = dynamic_cast<LayoutController*>(row->component(i)))
                controller->ApplyLayout();
}

}  // namespace cadence
