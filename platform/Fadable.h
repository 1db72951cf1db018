#pragma once

namespace cadence {

// Anything with an opacity a tween can fade (images, texts, groups of widgets).
class Fadable {
public:
    virtual ~Fadable() = default;
    virtual float alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

}  // namespace cadence
