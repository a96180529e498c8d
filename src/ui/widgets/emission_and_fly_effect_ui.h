#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/prefab.h"
#include "framework/util/animation_curve_extension.h"

namespace bonko {
class Camera;
class Label;
class RectTransform;
inline namespace Vorlan {
inline namespace AudioSystem {
class AudioAsset;
}
}
}

namespace bonko::inline Vorlan::inline UI {

/// The reward effect: a few cells burst out of one point, fly to another, and each reports its share of a total as it
/// lands. Bursts may overlap and go on while the effect is inactive. One whose cells are destroyed on the way, as by a
/// scene change, ends without another callback.
class EmissionAndFlyEffectUI : public Component {
public:
    using CellFinished = std::function<void(std::int64_t cellValue)>;
    using Finished = std::function<void()>;

    /// The parent of the cells, in whose units the radii are.
    Ref<RectTransform> cellContainer;
    Prefab<> cellTemplate;
    int defaultMaxCell = 15;
    float minEmissionRadius = 50;
    float maxEmissionRadius = 200;
    /// Times are in scaled seconds.
    float emissionDuration = 0.5f;
    Curve emissionEase = AnimationCurveExtension::OutSine(0, 0, 1, 1);
    std::shared_ptr<AudioAsset> emissionSfx;
    float delayFlyFromEmission = 0;
    /// From the first cell's take-off to the last one's.
    float totalDelayFlyBetweenCell = 0.2f;
    float flyDuration = 0.5f;
    Curve flyEase = AnimationCurveExtension::InSine(0, 0, 1, 1);
    std::shared_ptr<AudioAsset> cellFlyFinishedSfx;
    /// The least real time between two landing sounds.
    float cellFlyFinishedSfxRestTime = 0.075f;

    /// Each point comes with the camera that shows it; with none it is a screen point. A total or a maximum of 0
    /// finishes inside the call.
    void Play(Ref<Camera> canvasCameraOfEmissionWorldPoint, Vec3 emissionWorldPoint,
              Ref<Camera> canvasCameraOfDestFlyWorldPoint, Vec3 destFlyWorldPoint, std::int64_t totalCellValue,
              int maxCell, CellFinished onCellFinished = {}, Finished onFinished = {});
    /// Between two interface objects, on any canvases.
    void Play(const Object& emissionPoint, const Object& destFlyPoint, std::int64_t totalCellValue, int maxCell,
              CellFinished onCellFinished = {}, Finished onFinished = {});
    void Play(const Object& emissionPoint, const Object& destFlyPoint, std::int64_t totalCellValue,
              CellFinished onCellFinished = {}, Finished onFinished = {});
    /// Also counts a label up from `fromValue` as the cells land.
    void Play(const Object& emissionPoint, const Object& destFlyPoint, std::int64_t totalCellValue,
              Ref<Label> textValue, std::int64_t fromValue, CellFinished onCellFinished = {}, Finished onFinished = {});

    /// None for an object on an overlay.
    static Ref<Camera> GetCanvasCamera(const Object& object);
    Vec3 ConvertWorldPointToLocalPointInCellContainer(Ref<Camera> camera, Vec3 worldPoint) const;
    Vec2 RandomEmissionOffset() const;

protected:
    /// A new cell without a parent.
    virtual Ref<Object> CreateCell();

private:
    /// How many cells of one burst are still moving.
    struct RefInt {
        int value = 0;
    };
    struct Burst;

    void OnAttach() override;
    static Routine RunBurst(Ref<EmissionAndFlyEffectUI> effect, Burst burst);
    std::vector<Ref<Object>> EmitCells(const Burst& burst, const std::shared_ptr<RefInt>& counter);
    void TweenCell(Object& cell, int cellCount, int cellIndex, std::int64_t cellValue, Vec3 localDestFlyPoint,
                   const CellFinished& onCellFinished, const std::shared_ptr<RefInt>& counter);
    void PlayLandingSound();

    float lastTimePlayCellFlyFinishedSfx = -999;
};

}
