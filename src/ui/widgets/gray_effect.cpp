/*
 * Stores the gray state, then lets the subclass hook set the button, swap materials and recolour
 * texts. Materials found at the first application are kept as the normal ones and put back when
 * gray is lifted. The gray material comes from the concrete class.
 */
#include "ui/widgets/gray_effect.h"

#include "engine/gui/controls/button.h"
#include "engine/gui/graphic.h"

namespace bonko::inline Vorlan::inline UI {

void GrayEffect::SetGray(bool isGray)
{
    m_isGray = isGray;
    ExecuteSetGray(isGray);
}

void GrayEffect::OnFirstFrame()
{
    if (m_updateOnStart)
        ExecuteSetGray(m_isGray);
}

void GrayEffectUI::SetButtonInteractableWhenGray(bool value)
{
    m_buttonInteractableWhenGray = value;
    m_button->SetInteractable(!m_isGray || value);
}

void GrayEffectUI::ExecuteSetGray(bool isGray)
{
    m_button->SetInteractable(!isGray || m_buttonInteractableWhenGray);
    SwapMaterials(isGray);
    dictTextNormalColor.Apply(m_listText, isGray, m_textColorWhenGray);
}

void GrayEffectUI::SwapMaterials(bool isGray)
{
    // Must come before the first swap, or gray materials would be recorded as normal.
    if (dictGraphicNormalMaterial.empty()) {
        for (const Ref<Graphic>& graphic : m_listGraphic)
            dictGraphicNormalMaterial.emplace(graphic, graphic->material);
    }
    for (const Ref<Graphic>& graphic : m_listGraphic)
        graphic->material = isGray ? GrayMaterial() : dictGraphicNormalMaterial[graphic];
}

std::shared_ptr<Material> GrayEffectUIReplaceMaterialWithShader::GrayMaterial()
{
    // Built once and reused, so later changes to the shader, name or value do not reach it.
    if (!m_grayMaterial) {
        m_grayMaterial = std::make_shared<Material>(m_grayShader, Blend::Alpha);
        m_grayMaterial->SetFloat(m_grayFloatName, m_grayValue);
    }
    return m_grayMaterial;
}

}
