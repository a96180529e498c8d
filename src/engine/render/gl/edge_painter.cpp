#include "engine/render/gl/edge_painter.h"

namespace bonko::gl {
namespace {

// Each corner of the pixel stands for the average of the four pixels that meet there. Their differences point across
// the edge; the pixel is then blended with the picture along the edge, which is long where the edge is shallow and so
// its stairs are long. Where nothing changes the way along shrinks to nothing and the pixel stays. The nine pixels
// around it are read unfiltered: on the software rasteriser a filtered read costs about four plain ones. The two near
// taps lie within a pixel of the middle, so they are blended here from those nine rather than read filtered again;
// only the two far taps, up to three pixels away, need the filtered reads.
//
// The motion blur is laid on in the same pass: a pass of its own would have to read the smoothed picture, and the
// rasteriser's main thread waits for the last pixel of a picture before anything may read it.
enum EdgeSwitch : unsigned { kSmeared = 1 << 0 };
constexpr const char* kSwitches[] = {"SMEARED"};

constexpr const char* kFragment = R"(
uniform sampler2D uTexture;
uniform vec2 uPixel;
in vec2 vUv;
out vec4 oColor;

#if SMEARED
uniform sampler2D uSmear;
uniform float uStrength;

// From the middle, in clip space: the picture is sharp inside the first and smeared most at the second, which lies
// beyond the screen's corners.
const float kSharpRadius = 0.72;
const float kOuterRadius = 1.5;
const float kStrongest = 0.75;

vec3 Smeared(vec3 sharp)
{
    vec2 outwards = vUv - 0.5;
    float reach = clamp((2.0 * length(outwards) - kSharpRadius) / (kOuterRadius - kSharpRadius), 0.0, 1.0);
    if (reach == 0.0)
        return sharp;
    // Two taps towards the middle, on the softer half-size picture, read as a streak.
    vec2 stride = outwards * (reach * uStrength * 0.5);
    vec3 streak = 0.5 * (texture(uSmear, vUv - stride).rgb + texture(uSmear, vUv - 2.0 * stride).rgb);
    return mix(sharp, streak, min(reach * 2.5, kStrongest));
}
#else
vec3 Smeared(vec3 sharp)
{
    return sharp;
}
#endif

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

vec3 ColourAt(int x, int y)
{
    return texelFetch(uTexture, ivec2(x, y), 0).rgb;
}

void main()
{
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    // The neighbours' rows and columns, held to the picture once rather than at each of the eight reads.
    ivec2 before = max(pixel - 1, ivec2(0));
    ivec2 after = min(pixel + 1, textureSize(uTexture, 0) - 1);
    vec3 middle = texelFetch(uTexture, pixel, 0).rgb;
    vec3 west = ColourAt(before.x, pixel.y);
    vec3 east = ColourAt(after.x, pixel.y);
    vec3 north = ColourAt(pixel.x, after.y);
    vec3 south = ColourAt(pixel.x, before.y);
    vec3 northWest = ColourAt(before.x, after.y);
    vec3 northEast = ColourAt(after.x, after.y);
    vec3 southWest = ColourAt(before.x, before.y);
    vec3 southEast = ColourAt(after.x, before.y);
    float m = Lightness(middle);
    float w = Lightness(west);
    float e = Lightness(east);
    float n = Lightness(north);
    float s = Lightness(south);
    float nw = 0.25 * (m + w + n + Lightness(northWest));
    float ne = 0.25 * (m + e + n + Lightness(northEast));
    float sw = 0.25 * (m + w + s + Lightness(southWest));
    float se = 0.25 * (m + e + s + Lightness(southEast));
    float darkestCorner = min(min(nw, ne), min(sw, se));
    float lightestCorner = max(max(nw, ne), max(sw, se));
    float darkest = min(m, darkestCorner);
    float lightest = max(m, lightestCorner);

    vec2 across = vec2(ne + se - nw - sw, nw + ne - sw - se);
    vec2 along = vec2(-across.y, across.x);
    float quiet = max((nw + ne + sw + se) * 0.25 * kQuietShare, kQuietest);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + quiet), -kLongest, kLongest);

    // The near taps lie a sixth of the way along on either side, inside the square of the nine pixels; blended from
    // those, the pair weighs both side neighbours alike and takes the diagonal pair that the way along points at.
    vec2 share = abs(along * (1.0 / 6.0));
    vec3 diagonals = (along.x < 0.0) == (along.y < 0.0) ? northEast + southWest : northWest + southEast;
    vec3 near = mix(mix(middle, 0.5 * (west + east), share.x), 0.5 * mix(north + south, diagonals, share.x), share.y);
    vec3 far = 0.5 * near + 0.25 * (At(along * -0.5) + At(along * 0.5));
    float farLightness = Lightness(far);
    // Reaching past the edge's end picks up other colours; then the near blend is the safer one. So it is on a line
    // one pixel wide, which the far taps would wash out.
    bool thin = m < darkestCorner || m > lightestCorner;
    bool strayed = thin || farLightness < darkest || farLightness > lightest;
    oColor = vec4(Smeared(strayed ? near : far), 1.0);
}
)";

}

EdgePainter::EdgePainter(DrawStats& stats) : stats(stats), programs({Cover::kVertexShader, kFragment, kSwitches}) {}

void EdgePainter::Smooth(const Target& picture, const Target& into, const Smear* smear)
{
    into.Bind();
    Program& program = programs.Use(smear ? kSmeared : 0u);
    program.Set("uPixel", 1.0f / Vec2(picture.size()));
    if (smear) {
        program.Set("uSmear", 1);
        program.Set("uStrength", smear->strength);
        glActiveTexture(GL_TEXTURE1);
        smear->picture.BindAsTexture();
        glActiveTexture(GL_TEXTURE0);
    }
    picture.BindAsTexture();
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    cover.Draw(&stats);
}

}
