/*
 * Greys pictures by changing one number in a material they share. The first call to the base
 * SetGrey makes that material and hands it out through the subclass; later calls only set the
 * number, which shows on the pictures that hold it.
 */
#include "ui/widgets/grey_effect.h"

#include "engine/gui/controls/button.h"
#include "engine/gui/image.h"
#include "engine/gui/sprite_renderer.h"

namespace bonko::inline Vorlan::inline UI {

void GreyEffectBase::SetIsGrey(bool isGrey)
{
    m_isGrey = isGrey;
    SetGrey(isGrey);
}

void GreyEffectBase::SetGrey(bool value)
{
    if (!m_matGrey) {
        m_matGrey = std::make_shared<Material>(m_shaderGrey, Blend::Alpha);
        HandOut(m_matGrey);
    }
    m_matGrey->SetFloat(m_keyFloatGrey, value ? m_valueGrey : m_valueNormal);
}

void GreyEffectBase::OnFirstFrame()
{
    // Goes past SetIsGrey, so IsGrey still returns the stored value.
    if (m_updateOnStart)
        SetGrey(true);
}

void GreyEffect::SetGrey(bool value)
{
    GreyEffectBase::SetGrey(value);
    // A state that is not grey unlocks the button whatever m_deactiveButtonWhenGrey says.
    if (m_button)
        m_button->SetInteractable(!value || !m_deactiveButtonWhenGrey);
    m_dictColorTextNormal.Apply(m_listText, value, m_colorTextGrey);
}

void GreyEffect::HandOut(const std::shared_ptr<Material>& material)
{
    for (const Ref<Image>& image : m_listImage)
        image->material = material;
}

void GreyEffectSpriteRenderer::HandOut(const std::shared_ptr<Material>& material)
{
    for (const Ref<SpriteRenderer>& renderer : m_listSpriteRenderer)
        renderer->material = material;
}

}
