#pragma once

#include <memory>
#include <string>

#include "base/color.h"
#include "ui/widgets/progress_utility.h"

namespace bonko {
class Animator;
class Image;
class Label;
class RectTransform;
class Sprite;
}

namespace bonko::inline Vorlan::inline UI::inline ProgressSystem {

/// A target that draws one quantity between 0 and 1.
class ProgressFractionTarget : public ProgressTarget {
public:
    TargetProgress targetProgress = TargetProgress::AnimateProgress;

    void UpdateTarget(const Progressor& progressor) final;

private:
    virtual void Show(float progress) = 0;
};

/// Sets a float parameter of an animator.
class ProgressTargetAnimator : public ProgressFractionTarget {
public:
    Ref<Animator> animator;
    std::string parameterName = "progress";

    void ResetToOwnParts() override;

private:
    void Show(float progress) override;
};

/// Sets an image's fill amount.
class ProgressTargetImage : public ProgressFractionTarget {
public:
    Ref<Image> image;

    void ResetToOwnParts() override;

private:
    void Show(float progress) override;
};

/// Stretches a rectangle over that share of its parent.
class ProgressTargetChangeAnchor : public ProgressFractionTarget {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Direction direction = Direction::LeftToRight;
    Ref<RectTransform> fillRectTransform;

private:
    void Show(float progress) override;
};

/// Colours a row of images one by one. In all three rows, any progress above 0 fills at least one item.
class ProgressTargetImageChangeColor : public ProgressFractionTarget {
public:
    Color emptyColor{0.5f, 0.5f, 0.5f, 1};
    Color fillColor{0, 1, 0, 1};
    std::vector<Ref<Image>> listImage;

private:
    void Show(float progress) override;
};

/// Swaps the sprites of a row of images one by one.
class ProgressTargetImageChangeSprite : public ProgressFractionTarget {
public:
    std::shared_ptr<Sprite> emptySprite;
    std::shared_ptr<Sprite> fillSprite;
    std::vector<Ref<Image>> listImage;

private:
    void Show(float progress) override;
};

/// Activates a row of objects one by one.
class ProgressTargetSetActiveObject : public ProgressFractionTarget {
public:
    std::vector<Ref<Object>> listObject;

private:
    void Show(float progress) override;
};

/// Moves a rectangle between two anchored positions.
class ProgressTargetTwoAnchoredPosition : public ProgressFractionTarget {
public:
    Ref<RectTransform> targetMove;
    Vec3 anchoredPositionA{0};
    Vec3 anchoredPositionB{0};

private:
    void Show(float progress) override;
};

/// Moves an object between two others.
class ProgressTargetTwoPoint : public ProgressFractionTarget {
public:
    Ref<Object> targetMove;
    Ref<Object> pointA;
    Ref<Object> pointB;

private:
    void Show(float progress) override;
};

/// Writes one quantity, multiplied, through a composite format.
class ProgressTargetTextLabel : public ProgressTarget {
public:
    TargetVariable targetVariable = TargetVariable::AnimateProgress;
    float multiplier = 100;
    std::string textFormat = "{0:0}%";
    Ref<Label> textLabel;

    void UpdateTarget(const Progressor& progressor) override;
    void ResetToOwnParts() override;
};

/// Writes the value and the maximum through a composite format.
class ProgressTargetTextLabelValueAndMaxValueSimple : public ProgressTarget {
public:
    enum class TargetValue { Value, AnimateValue };

    TargetValue targetValue = TargetValue::AnimateValue;
    std::string textFormat = "{0:0}/{1:0}";
    Ref<Label> textLabel;

    void UpdateTarget(const Progressor& progressor) override;
    void ResetToOwnParts() override;
};

}
