#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/math.h"
#include "engine/core/component.h"
#include "engine/physics/layer_mask.h"

namespace bonko {
class Collider;
class Mesh;
class MeshRenderer;
}

namespace bonko::HideAndSeek {

/// A seeker's sight drawn on the ground as a flat fan that stops at walls. It finds the hider it sees by casting
/// lines to its clipped edge. The cone and the circle differ only in their fan and the region they look into.
class RadarFan : public Component {
public:
    Ref<MeshRenderer> _meshRenderer;

    /// The first hider collider seen, or none.
    Ref<Collider> GetSeenVictim();
    /// A local point in world space.
    Vec3 Convert(Vec3 point) const;

protected:
    struct Fan {
        std::vector<Vec3> vertices;
        std::vector<Vec2> uvs;
        std::vector<int> triangles;
    };

    virtual Fan BuildFan() const = 0;
    /// The colliders of `layers` in the fan's region, but its seeker's own.
    virtual std::vector<Ref<Collider>> InRegion(LayerMask layers) const = 0;
    /// The texture coordinate of a clipped point.
    virtual Vec2 UvOf(Vec3 point) const = 0;
    /// The fan vertices that catch rays are cast to.
    virtual std::pair<int, int> CatchRays() const = 0;

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    void Clip();
    void Upload();

    std::vector<Vec3> _vertices, _tempVertices;
    std::vector<Vec2> _uvs, _tempUvs;
    std::vector<float> _distances, _tempDistances, _linecastDistances;
    std::vector<int> triangles;
    bool _isEven = false;
    /// The fan's world pose when it was last clipped with no unit near; none after a pass that met one.
    std::optional<std::uint32_t> clippedPose;
    std::shared_ptr<Mesh> _mesh;
};

/// The view cone in front of a seeker.
class RadarView : public RadarFan {
public:
    /// Half-width and length.
    Vec2 _size{2.5f, 4.5f};

private:
    Fan BuildFan() const override;
    std::vector<Ref<Collider>> InRegion(LayerMask layers) const override;
    Vec2 UvOf(Vec3 point) const override;
    std::pair<int, int> CatchRays() const override { return {3, 7}; }
};

/// The small catch circle around a seeker.
class CircleRadarView : public RadarFan {
public:
    float _radius = 3;
    int _segments = 10;

private:
    Fan BuildFan() const override;
    std::vector<Ref<Collider>> InRegion(LayerMask layers) const override;
    Vec2 UvOf(Vec3 point) const override;
    std::pair<int, int> CatchRays() const override { return {1, _segments}; }
};

}
