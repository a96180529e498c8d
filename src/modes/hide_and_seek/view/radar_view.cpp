/*
 * Builds a flat fan, shortens it where lines cast from its centre meet a collider, and casts to
 * the shortened edge to find a hider. OnEnable fills the arrays and the mesh once. On every second
 * frame Clip stores the hit distances, and Upload turns them into vertices and texture coordinates
 * when one has changed. GetSeenVictim reads those same vertices, so a seeker sees as far as the
 * fan is drawn. Vertex 0 is the centre, which the clipping loops skip.
 */
#include "modes/hide_and_seek/view/radar_view.h"

#include <algorithm>
#include <numbers>
#include <numeric>

#include "base/random.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "modes/hide_and_seek/view/layers.h"
#include "modes/hide_and_seek/view/unit_view.h"

namespace bonko::HideAndSeek {

namespace {

using Utils::LayerUtils::GetRadarAllLayerMask;
using Utils::LayerUtils::GetVictimLayerMask;

/// The fan's centre sits a little above the ground, so that its lines pass over the floor and meet walls and units.
constexpr float kEyeHeight = 0.5f;
/// Half the height of the region a fan looks into, clear of the floor.
constexpr float kRegionHalfHeight = 0.4f;

/// The colliders but the seeker's own.
std::vector<Ref<Collider>> Others(std::vector<Ref<Collider>> found, const Object& self)
{
    std::erase_if(found, [&](const Ref<Collider>& collider) { return collider->object().IsWithin(self); });
    return found;
}

// Both vertex lists must be equally long, since they are read by the same index.
std::shared_ptr<Mesh> MakeMesh(const std::vector<Vec3>& vertices, const std::vector<Vec2>& uvs,
                               const std::vector<int>& triangles)
{
    Geometry geometry;
    for (size_t index = 0; index < vertices.size(); ++index)
        geometry.vertices.push_back({.position = vertices[index], .normal = kUp, .uv = uvs[index]});
    for (int corner : triangles)
        geometry.indices.push_back(static_cast<std::uint32_t>(corner));
    return std::make_shared<Mesh>(geometry);
}

}

Vec3 RadarFan::Convert(Vec3 point) const
{
    return object().TransformPoint(point);
}

void RadarFan::OnEnable()
{
    // Enabling the fan again keeps its mesh and its last clipping.
    if (_mesh)
        return;
    const Fan fan = BuildFan();
    _vertices = fan.vertices;
    _uvs = fan.uvs;
    triangles = fan.triangles;
    _distances.clear();
    for (const Vec3& vertex : _vertices)
        _distances.push_back(glm::length(vertex));
    _tempVertices = _vertices;
    _tempUvs = _uvs;
    _tempDistances.assign(_vertices.size(), 0);
    // A distance of zero stands for a line that met nothing.
    _linecastDistances.assign(_vertices.size(), 0);
    _isEven = Random().Value() > 0.5f;
    _mesh = MakeMesh(_vertices, _uvs, triangles);
    if (_meshRenderer)
        _meshRenderer->mesh = _mesh;
}

void RadarFan::OnLateUpdate()
{
    // Seekers take turns, half of them on odd frames and half on even ones.
    if ((Time::frameCount() % 2 == 1) == _isEven)
        Clip();
}

void RadarFan::Clip()
{
    // Distances are never negative, so a sum of zero means that no line was clipped at the last
    // pass. A clipped fan goes on even when its region is empty, because it may have to open out
    // again.
    const float clipped = std::accumulate(_linecastDistances.begin(), _linecastDistances.end(), 0.0f);
    // The mask leaves out the hider layer, so hiders neither shorten the fan nor keep it casting.
    // The units found here are other seekers or units already caught.
    const std::vector<Ref<Collider>> near = InRegion(GetRadarAllLayerMask());
    if (near.empty() && clipped <= 0)
        return;
    // Walls stand still: while the fan has not moved and no other unit is near, the last clipping holds.
    const bool unitNear = std::ranges::any_of(near, [](const Ref<Collider>& collider) {
        return static_cast<bool>(collider->object().GetInParent<UnitView>());
    });
    if (!unitNear && clippedPose == object().poseVersion())
        return;
    // Units walk: after a pass that met one the next casts again, or one that walked off would leave its clipping.
    clippedPose = unitNear ? std::nullopt : std::optional(object().poseVersion());
    const Vec3 eye = Convert({0, kEyeHeight, 0});
    bool changed = false;
    for (size_t k = 1; k < _vertices.size(); ++k) {
        const Vec3 to = Convert(_vertices[k] + Vec3(0, kEyeHeight, 0));
        const auto hit = Physics::Linecast(eye, to, GetRadarAllLayerMask(), Triggers::Ignore);
        // The hit is measured in world units and the fan in local ones: at a scale of 2, a hit at
        // 3 is stored as 1.5. The lower bound prevents a division by zero.
        _linecastDistances[k] = hit ? hit->distance / std::max(object().worldScale().x, 1e-6f) : 0;
        // _tempDistances holds what was last uploaded, so the mesh is left alone while no line has
        // changed.
        if (!Approximately(_linecastDistances[k], _tempDistances[k])) {
            _tempDistances[k] = _linecastDistances[k];
            changed = true;
        }
    }
    if (changed)
        Upload();
}

void RadarFan::Upload()
{
    for (size_t k = 1; k < _vertices.size(); ++k) {
        const float hit = _linecastDistances[k];
        if (hit > 0 && hit < _distances[k]) {
            // The middle line of the default cone is 4.5 long. A hit at 1.5 moves its vertex to
            // (0, 0, 1.5) and its texture coordinate to (0.5, 1/3), which cuts the texture off
            // instead of squeezing it.
            _tempVertices[k] = _vertices[k] * (hit / _distances[k]);
            _tempUvs[k] = UvOf(_tempVertices[k]);
        } else {
            _tempVertices[k] = _vertices[k];
            _tempUvs[k] = _uvs[k];
        }
    }
    _tempUvs[0] = _uvs[0];
    _mesh->SetPositions(_tempVertices);
    _mesh->SetUvs(_tempUvs);
}

Ref<Collider> RadarFan::GetSeenVictim()
{
    if (!_mesh || InRegion(GetVictimLayerMask()).empty())
        return {};
    const Vec3 eye = Convert({0, kEyeHeight, 0});
    // For the cone these are vertices 3 to 7, the middle five of its nine edge points, so the
    // outer lines are drawn but catch nothing. The size check below matters if _segments grows
    // after the mesh was built.
    const auto [first, last] = CatchRays();
    for (int k = first; k <= last && k < static_cast<int>(_tempVertices.size()); ++k) {
        const Vec3 to = Convert(_tempVertices[static_cast<size_t>(k)] + Vec3(0, kEyeHeight, 0));
        // The cast asks for hiders alone; walls have already had their say by shortening the end
        // points.
        if (const auto hit = Physics::Linecast(eye, to, GetVictimLayerMask(), Triggers::Ignore))
            return hit->collider;
    }
    return {};
}

RadarFan::Fan RadarView::BuildFan() const
{
    Fan fan;
    fan.vertices.push_back({0, 0, 0});
    fan.uvs.push_back({0.5f, 0});
    for (int k = 0; k <= 8; ++k) {
        const float across = -1 + 0.25f * static_cast<float>(k);
        // The edge points share one depth, so the far edge is straight and the outer lines are
        // longer: about 5.15 against 4.5 in the middle at the default size.
        fan.vertices.push_back({across * _size.x, 0, _size.y});
        fan.uvs.push_back({static_cast<float>(k) / 8, 1});
    }
    for (int k = 1; k <= 8; ++k)
        fan.triangles.insert(fan.triangles.end(), {0, k, k + 1});
    return fan;
}

std::vector<Ref<Collider>> RadarView::InRegion(LayerMask layers) const
{
    const Vec3 scale = object().worldScale();
    const Pose pose{Convert({0, kEyeHeight, _size.y / 2}), object().rotation()};
    // The box covers the cone's full width along its whole length, so it takes in more than the
    // cone and serves as a first test before the casts. The fan must have a parent, whose whole
    // tree is left out.
    return Others(Physics::OverlapBox(pose, Vec3(_size.x * scale.x, kRegionHalfHeight, _size.y / 2 * scale.z), layers,
                                      Triggers::Ignore),
                  *object().parent());
}

Vec2 RadarView::UvOf(Vec3 point) const
{
    return {point.x / _size.x * 0.5f + 0.5f, point.z / _size.y};
}

RadarFan::Fan CircleRadarView::BuildFan() const
{
    Fan fan;
    fan.vertices.push_back({0, 0, 0});
    fan.uvs.push_back({0.5f, 0.5f});
    for (int i = 1; i <= _segments; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i - 1) / static_cast<float>(_segments);
        fan.vertices.push_back({std::sin(a) * _radius, 0, std::cos(a) * _radius});
        fan.uvs.push_back({std::sin(a) * 0.5f + 0.5f, std::cos(a) * 0.5f + 0.5f});
    }
    for (int i = 1; i < _segments; ++i)
        fan.triangles.insert(fan.triangles.end(), {0, i, i + 1});
    // Closes the ring from the last edge point back to the first.
    fan.triangles.insert(fan.triangles.end(), {0, _segments, 1});
    return fan;
}

std::vector<Ref<Collider>> CircleRadarView::InRegion(LayerMask layers) const
{
    return Others(Physics::OverlapSphere(Convert({0, kEyeHeight, 0}), _radius * object().worldScale().x, layers,
                                         Triggers::Ignore),
                  *object().parent());
}

Vec2 CircleRadarView::UvOf(Vec3 point) const
{
    return {point.x / _radius * 0.5f + 0.5f, point.z / _radius * 0.5f + 0.5f};
}

}
