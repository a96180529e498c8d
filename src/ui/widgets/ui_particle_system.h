#pragma once

#include "engine/gui/graphic.h"

namespace bonko {
class ParticleSystem;
class Texture;
}

namespace bonko::inline Vorlan::inline UI {

/// Draws the particles of the system on its object as part of a canvas, sorted and masked like any picture, and steps
/// them in unscaled time. Without a material of its own it draws them as light.
class UIParticleSystem : public Graphic {
public:
    static constexpr int kMostParticles = 14000;

    /// Steps in the late update rather than in the update.
    bool fixedTime = true;
    /// Also lets turned particles tumble about their upright, as their effect's `flutter` says.
    bool use3dRotation = false;

    UIParticleSystem() { raycastTarget = false; }

    /// Takes the system over from its own renderer. False when the object has none.
    bool Initialize();
    /// The material's texture, or else the effect's sprite sheet.
    std::shared_ptr<Texture> mainTexture() const;

    /// With the systems below it.
    void StartParticleEmission();
    /// Clears the particles at once.
    void StopParticleEmission();
    /// Lets the living particles run out.
    void PauseParticleEmission();

    void SetPsRendererMaterialAsUIPsRendererMaterial();
    /// Also for the direct children that are like it.
    void SetPsRendererMaterialAsUIPsRendererMaterialIncludeChild();

    void BuildMesh(MeshBuilder& mesh) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    Ref<ParticleSystem> pSystem;
    std::shared_ptr<Texture> sheet;
};

}
