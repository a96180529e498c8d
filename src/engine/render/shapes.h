#pragma once

#include "engine/render/geometry.h"

#include <span>

// White shapes without outlines, centred on the origin, with y as their axis. Texture coordinates run once over each
// face, or once around. `segments` is how many pieces a full circle is made of. Points that make no shape throw
// std::invalid_argument.
namespace bonko::Shapes {

/// Spins a profile of (radius, y) points, listed from the bottom up, around the y axis. Sharp turns stay creases.
Geometry Lathe(std::span<const Vec3> profile, int segments);
/// `fromDegrees` and `toDegrees`, counted from the bottom pole, cut it flat.
Geometry Sphere(float radius, int segments, float fromDegrees = 0, float toDegrees = 180);
/// `height` includes the round ends.
Geometry Capsule(float radius, float height, int segments);
/// A cone when `topRadius` is 0. `round` is the radius of the edges.
Geometry Cylinder(float bottomRadius, float topRadius, float height, float round, int segments);
/// `radius` reaches the middle of the ring, whose own radius is `thickness`.
Geometry Torus(float radius, float thickness, int segments, int ringSegments);

/// `round` is the radius of the edges.
Geometry RoundedBox(Vec3 size, float round, int segments);
/// A flat (x, y) outline given depth along z. `bevel` rounds the edges of its two faces.
Geometry Extrusion(std::span<const Vec3> outline, float depth, float bevel);
/// A hose along a path, with round ends unless it is closed. The radii are spread evenly along it.
Geometry Tube(std::span<const Vec3> path, std::span<const float> radii, bool closed, int segments);

/// Faces up. Turned by a pitch of -90 it faces -z and shows its texture upright.
Geometry Plane(Vec2 size);
/// Faces up, with the plane's texture coordinates.
Geometry Disc(Vec2 radii, int segments);
/// A patch that faces up and fades out towards its rim: an oval, or a rectangle with round corners.
Geometry SoftPatch(Vec2 size, Color color, bool square);

}
