#include "engine/render/gl/edge_painter.h"

namespace bonko::gl {
namespace {

/// In clip space: a triangle twice the screen's size, so that one draw covers it with no seam.
constexpr Vec2 kCover[] = {{-1, -1}, {3, -1}, {-1, 3}};

constexpr const char* kVertex = R"(
layout(location = 0) in vec2 aPlace;
out vec2 vUv;

void main()
{
    vUv = aPlace * 0.5 + 0.5;
    gl_Position = vec4(aPlace, 0.0, 1.0);
}
)";

// Each corner of the pixel stands for the average of the four pixels that meet there. Their differences point across
// the edge; the pixel is then blended with the picture along the edge, which is long where the edge is shallow and so
// its stairs are long. Where nothing changes the way along shrinks to nothing and the pixel stays. The nine pixels
// around it are read unfiltered: on the software rasteriser a filtered read costs about four plain ones, so nine plain
// reads are cheaper than the middle and four corners read filtered, and give the same values.
constexpr const char* kFragment = R"(
uniform sampler2D uTexture;
uniform vec2 uPixel;
in vec2 vUv;
out vec4 oColor;

const float kLongest = 6.0; // pixels along the edge
const float kQuietShare = 1.0 / 8.0;
const float kQuietest = 1.0 / 128.0;

float Lightness(vec3 colour)
{
    return dot(colour, vec3(0.299, 0.587, 0.114));
}

vec3 At(vec2 offset)
{
    return texture(uTexture, vUv + offset * uPixel).rgb;
}

float LightnessAt(int x, int y)
{
    return Lightness(texelFetch(uTexture, ivec2(x, y), 0).rgb);
}

void main()
{
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    // The neighbours' rows and columns, held to the picture once rather than at each of the eight reads.
    ivec2 before = max(pixel - 1, ivec2(0));
    ivec2 after = min(pixel + 1, textureSize(uTexture, 0) - 1);
    vec3 middle = texelFetch(uTexture, pixel, 0).rgb;
    float m = Lightness(middle);
    float w = LightnessAt(before.x, pixel.y);
    float e = LightnessAt(after.x, pixel.y);
    float n = LightnessAt(pixel.x, after.y);
    float s = LightnessAt(pixel.x, before.y);
    float nw = 0.25 * (m + w + n + LightnessAt(before.x, after.y));
    float ne = 0.25 * (m + e + n + LightnessAt(after.x, after.y));
    float sw = 0.25 * (m + w + s + LightnessAt(before.x, before.y));
    float se = 0.25 * (m + e + s + LightnessAt(after.x, before.y));
    float darkestCorner = min(min(nw, ne), min(sw, se));
    float lightestCorner = max(max(nw, ne), max(sw, se));
    float darkest = min(m, darkestCorner);
    float lightest = max(m, lightestCorner);

    vec2 across = vec2(ne + se - nw - sw, nw + ne - sw - se);
    vec2 along = vec2(-across.y, across.x);
    float quiet = max((nw + ne + sw + se) * 0.25 * kQuietShare, kQuietest);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + quiet), -kLongest, kLongest);

    vec3 near = 0.5 * (At(along * (-1.0 / 6.0)) + At(along * (1.0 / 6.0)));
    vec3 far = 0.5 * near + 0.25 * (At(along * -0.5) + At(along * 0.5));
    float farLightness = Lightness(far);
    // Reaching past the edge's end picks up other colours; then the near blend is the safer one. So it is on a line
    // one pixel wide, which the far taps would wash out.
    bool thin = m < darkestCorner || m > lightestCorner;
    bool strayed = thin || farLightness < darkest || farLightness > lightest;
    oColor = vec4(strayed ? near : far, 1.0);
}
)";

}

EdgePainter::EdgePainter(DrawStats& stats)
    : stats(stats), programs({kVertex, kFragment, {}}), cover(sizeof(Vec2), {{2, Attribute::Floats, 0}})
{
    cover.Fill(std::as_bytes(std::span(kCover)), GL_STATIC_DRAW);
    const std::uint32_t corners[] = {0, 1, 2};
    coverIndices.Fill(corners, GL_STATIC_DRAW);
}

void EdgePainter::Smooth(const Target& picture, const Target& into)
{
    into.Bind();
    programs.Use(0).Set("uPixel", 1.0f / Vec2(picture.size()));
    picture.BindAsTexture();
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    cover.Draw(coverIndices, 0, 3, stats);
}

}
