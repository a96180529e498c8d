#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "ui/widgets/text_colors.h"

namespace bonko {
class Button;
class Image;
class SpriteRenderer;
}

namespace bonko::inline Vorlan::inline UI {

/// Gives pictures one material for good, and switches a property of it. See also `GrayEffect`, which swaps materials.
class GreyEffectBase : public Component {
public:
    Shader m_shaderGrey = Shader::Unlit;
    std::string m_keyFloatGrey = "_EffectAmount";
    float m_valueNormal = 0;
    float m_valueGrey = 1;
    bool m_isGrey = false;
    /// Turns grey in its first frame, whatever the stored state.
    bool m_updateOnStart = false;

    bool IsGrey() const { return m_isGrey; }
    void SetIsGrey(bool isGrey);
    /// Applies a state without storing it.
    virtual void SetGrey(bool value);

private:
    void OnFirstFrame() override;
    virtual void HandOut(const std::shared_ptr<Material>& material) = 0;

    std::shared_ptr<Material> m_matGrey;
};

/// For images, texts and an optional button.
class GreyEffect : public GreyEffectBase {
public:
    Ref<Button> m_button;
    bool m_deactiveButtonWhenGrey = true;
    std::vector<Ref<Image>> m_listImage;
    std::vector<Ref<Label>> m_listText;
    Color m_colorTextGrey{0, 0, 0, 0};

    Ref<Button> ButtonAttached() const { return m_button; }
    void SetGrey(bool value) override;

private:
    void HandOut(const std::shared_ptr<Material>& material) override;

    TextColors m_dictColorTextNormal;
};

/// For sprites in the world.
class GreyEffectSpriteRenderer : public GreyEffectBase {
public:
    std::vector<Ref<SpriteRenderer>> m_listSpriteRenderer;

private:
    void HandOut(const std::shared_ptr<Material>& material) override;
};

}
