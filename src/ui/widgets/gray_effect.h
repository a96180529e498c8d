#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "ui/widgets/text_colors.h"

namespace bonko {
class Button;
class Graphic;
}

namespace bonko::inline Vorlan::inline UI {

/// Shows that something is not available. This family swaps materials; see also `GreyEffect`.
class GrayEffect : public Component {
public:
    bool m_isGray = false;
    /// Applies the stored state in its first frame.
    bool m_updateOnStart = false;

    bool IsGray() const { return m_isGray; }
    void SetIsGray(bool isGray) { SetGray(isGray); }
    void SetGray(bool isGray);
    bool UpdateOnStart() const { return m_updateOnStart; }
    void SetUpdateOnStart(bool value) { m_updateOnStart = value; }

protected:
    void OnFirstFrame() override;
    virtual void ExecuteSetGray(bool isGray) = 0;
};

/// Grays pictures and texts, and locks a button. How they look when it is first applied counts as normal.
class GrayEffectUI : public GrayEffect {
public:
    Ref<bonko::Button> m_button;
    bool m_buttonInteractableWhenGray = false;
    std::vector<Ref<Graphic>> m_listGraphic;
    Color m_textColorWhenGray{0, 0, 0, 1};
    std::vector<Ref<Label>> m_listText;

    Ref<bonko::Button> Button() const { return m_button; }
    bool ButtonInteractableWhenGray() const { return m_buttonInteractableWhenGray; }
    void SetButtonInteractableWhenGray(bool value);

    virtual std::shared_ptr<Material> GrayMaterial() = 0;

protected:
    void ExecuteSetGray(bool isGray) override;

private:
    void SwapMaterials(bool isGray);

    std::unordered_map<Ref<Graphic>, std::shared_ptr<Material>> dictGraphicNormalMaterial;
    TextColors dictTextNormalColor;
};

/// With a material that it is given.
class GrayEffectUIReplaceMaterial : public GrayEffectUI {
public:
    std::shared_ptr<Material> m_grayMaterial;

    std::shared_ptr<Material> GrayMaterial() override { return m_grayMaterial; }
    void SetGrayMaterial(std::shared_ptr<Material> material) { m_grayMaterial = std::move(material); }
};

/// With a material that it makes when it first needs one.
class GrayEffectUIReplaceMaterialWithShader : public GrayEffectUI {
public:
    Shader m_grayShader = Shader::Unlit;
    std::string m_grayFloatName = "_EffectAmount";
    float m_grayValue = 1;

    std::shared_ptr<Material> GrayMaterial() override;

private:
    std::shared_ptr<Material> m_grayMaterial;
};

}
