/*
 * Holds the GLSL for mesh surfaces and outlines. Both vertex shaders start with the same text,
 * which declares the vertex fields and blends or picks the bone matrix. The surface shader
 * colours, lights and fogs a pixel; the outline shader pushes vertices outwards and slides them
 * towards the camera. Preprocessor switches cut either down to what an item needs.
 */
#include "engine/render/gl/mesh_shaders.h"

#include "engine/render/mesh.h"

namespace bonko::gl {
namespace {

// In the order of MeshSwitch's bits: COAT, at index 13, belongs to 1 << 13. The shaders also use
// some names in plain expressions, so a switch that is off must still be defined, as 0.
constexpr const char* kSwitches[] = {"SKINNED", "FOG",   "LIT",     "GLOSS", "SPOTS",   "TEXTURED", "CUTOFF",
                                     "BLENDED", "LINES", "CHECKER", "DOTS",  "EFFECTS", "COPIES",   "COAT"};

// 64 bones of three rows. OpenGL ES 3.0 promises 256 uniform vectors to a vertex shader, so the
// other uniforms still fit.
static_assert(kMaxBones * 3 == 192, "The size of uBones below");

// aBones must arrive as whole numbers, as it holds bone indices: a third value of 51 gives the
// second bone 51 / 255 = 0.2 of the blend. The matrices are blended, not the points, so one result
// serves positions and directions alike. Direction returns zero for a zero vector instead of
// dividing by zero.
constexpr const char* kVertexInput = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aOutline; // direction and width; the shape's thickness
layout(location = 5) in vec4 aBones;   // bone, second bone, its share and the gloss in 255ths
layout(location = 6) in vec4 aFlatness; // w is the outline's lift

uniform mat4 uViewProjection;
uniform vec4 uFogPlane; // gives a world point's share of fog

// The three rows of each bone's matrix. Multiply from the left: vec4(point, 1) * ToWorld().
uniform vec4 uBones[SKINNED + COPIES > 0 ? 192 : 3];
mat3x4 Bone(int bone) { return mat3x4(uBones[bone * 3], uBones[bone * 3 + 1], uBones[bone * 3 + 2]); }

mat3x4 ToWorld()
{
#if SKINNED
    float share = aBones.z / 255.0;
    return Bone(int(aBones.x)) * (1.0 - share) + Bone(int(aBones.y)) * share;
#else
    return Bone(COPIES > 0 ? gl_InstanceID : 0);
#endif
}

vec3 Direction(vec3 vector) { return vector * inversesqrt(max(dot(vector, vector), 1e-20)); }
)";

// The edge of the shade is a narrow band: a facing of 0.12 is half lit, below about 0.102 is full
// shade and above about 0.138 full sun. The sunlit share leaves here unclamped, because clamping
// before interpolation would smear the band across large triangles. A vertex with a zero normal
// counts as facing the sun. One without gloss gets (1, 1), far outside the highlight.
constexpr const char* kSurfaceVertex = R"(
out vec4 vColor;
out vec4 vLight; // sunlit share, fog share, place in the highlight
out vec2 vUv;
out vec3 vWorld;
out vec3 vNormal;
uniform vec4 uTint;
uniform float uVertexColors;
#if COAT
out vec4 vCoatColor;
uniform vec4 uCoatTint;
uniform float uCoatVertexColors;
#endif
uniform vec2 uUvOffset;
uniform vec3 uToSun;
uniform vec3 uGlossAcross; // with uGlossUp, spans the plane whose normal catches the highlight
uniform vec3 uGlossUp;

// A second coat of material must land on exactly the depth of the first.
invariant gl_Position;

const float kShadeStartsAt = 0.12;
const float kShadeSharpness = 28.0;

void main()
{
    mat3x4 toWorld = ToWorld();
    vWorld = vec4(aPosition, 1.0) * toWorld;
    vNormal = Direction(vec4(aNormal, 0.0) * toWorld);
    gl_Position = uViewProjection * vec4(vWorld, 1.0);

    vColor = mix(vec4(1.0), aColor, uVertexColors) * uTint;
#if COAT
    vCoatColor = mix(vec4(1.0), aColor, uCoatVertexColors) * uCoatTint;
#endif
    vUv = aUv + uUvOffset;
    float facing = aNormal == vec3(0.0) ? 1.0 : dot(vNormal, uToSun);
    vLight.x = (facing - kShadeStartsAt) * kShadeSharpness + 0.5;
    vLight.y = dot(vec4(vWorld, 1.0), uFogPlane);
    vLight.zw = aBones.w > 0.0 ? vec2(dot(vNormal, uGlossAcross), dot(vNormal, uGlossUp)) : vec2(1.0);
}
)";

// Textures hold colour multiplied by alpha. Blended and cut-out materials divide it out again,
// with 0.004 guarding against zero; others lay the texture over white, so the tint shows through
// its gaps. Lines are centred on whole coordinates, and their cover is the exact overlap with the
// pixel: a width of 0.2 under a pixel of 1 gives 0.2. Where two lines cross, LINES stays covered
// and CHECKER flips back. A spot of range 10 is full up to 5, half at 7.5 and gone at 10. Fog
// comes after light and effects, so that it covers both.
constexpr const char* kSurfaceFragment = R"(
in vec4 vColor;
in vec4 vLight; // sunlit share, fog share, place in the highlight
in vec2 vUv;
in vec3 vWorld;
in vec3 vNormal;
uniform sampler2D uTexture;
uniform vec3 uShade;
uniform vec3 uSun;
uniform vec3 uFogColor;
uniform vec4 uPatternColor;
uniform vec3 uPattern; // widths; stagger
uniform vec4 uFlash;
uniform vec3 uEffects; // cut-off, grey amount, how much of what is behind it hides
uniform vec4 uSpots[6]; // for each: position and 1 / range; direction and cosine; colour
#if COAT
in vec4 vCoatColor;
uniform sampler2D uCoatTexture;
uniform vec3 uCoat; // how far its texture is shifted from the first coat's; its cut-off
#endif
out vec4 oColor;

float Saturate(float value) { return clamp(value, 0.0, 1.0); }

// How much of the pixel the pattern covers. Averaging over the pixel keeps it smooth up to the horizon.
float PatternCover()
{
    vec2 pixel = fwidth(vUv) + 1e-5;
    vec2 cell = vec2(vUv.x, vUv.y + floor(vUv.x) * uPattern.z);
#if DOTS
    float fromCenter = length(fract(cell) - 0.5);
    return Saturate((uPattern.x * 0.5 - fromCenter) / max(pixel.x, pixel.y) + 0.5);
#else
    vec2 from = cell + (uPattern.xy - pixel) * 0.5;
    vec2 to = from + pixel;
    vec2 whole = (floor(to) - floor(from)) * uPattern.xy;
    vec2 lines = (whole + min(fract(to), uPattern.xy) - min(fract(from), uPattern.xy)) / pixel;
    return lines.x + lines.y - (CHECKER == 1 ? 2.0 : 1.0) * lines.x * lines.y;
#endif
}

vec3 SpotLight(vec4 place, vec4 cone, vec3 color)
{
    vec3 toLight = place.xyz - vWorld;
    float nearness = inversesqrt(dot(toLight, toLight));
    toLight *= nearness;
    float inCone = Saturate((-dot(toLight, cone.xyz) - cone.w) * 30.0);
    float inRange = Saturate(2.0 - 2.0 * place.w / nearness);
    float facing = Saturate((dot(vNormal, toLight) + 0.05) * 20.0);
    return color * (inCone * inRange * facing);
}

void main()
{
    vec4 color = vColor;
#if TEXTURED
    vec4 texel = texture(uTexture, vUv);
#if BLENDED || CUTOFF
    color *= vec4(texel.rgb / max(texel.a, 0.004), texel.a);
#else
    color.rgb *= texel.rgb + (1.0 - texel.a);
#endif
#endif
#if CUTOFF
    if (color.a <= uEffects.x)
        discard;
#endif
#if LINES || CHECKER || DOTS
    color.rgb = mix(color.rgb, uPatternColor.rgb, uPatternColor.a * PatternCover());
#endif
    // Where the second coat shows, it covers the first and takes its light, but not its effects.
    bool coated = false;
#if COAT
    vec4 coatTexel = texture(uCoatTexture, vUv + uCoat.xy);
    vec4 coat = vCoatColor * vec4(coatTexel.rgb / max(coatTexel.a, 0.004), coatTexel.a);
    coated = coat.a > uCoat.z;
    color = coated ? coat : color;
#endif
#if LIT
    vec3 light = uShade + uSun * Saturate(vLight.x);
#if SPOTS
    light += SpotLight(uSpots[0], uSpots[1], uSpots[2].rgb) + SpotLight(uSpots[3], uSpots[4], uSpots[5].rgb);
#endif
    color.rgb *= light;
#if GLOSS
    color.rgb = mix(color.rgb, light, 0.7 * Saturate((0.045 - dot(vLight.zw, vLight.zw)) * 90.0));
#endif
#endif
#if EFFECTS
    if (!coated) {
        color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), uEffects.y);
        color.rgb = mix(color.rgb, uFlash.rgb, uFlash.a);
    }
#endif
#if FOG
    color.rgb = mix(color.rgb, uFogColor, Saturate(vLight.y));
#endif
#if BLENDED
    oColor = vec4(color.rgb * color.a, color.a * uEffects.z);
#else
    oColor = vec4(color.rgb, 1.0);
#endif
}
)";

// On screen the line keeps its width up to the distance uLine.y, then thins to 0.3 of it: with 10,
// it is half as wide at 20 and stops thinning at about 33. Growth is square to the line of sight,
// so none is lost to depth. The pull towards the camera starts at three line widths or more, and
// is then capped by half the shape's thickness and by the room before the surface. That last cap
// may turn negative, pushing the line back by up to six widths.
constexpr const char* kOutlineVertex = R"(
uniform vec4 uEye;  // the camera's position, or with w = 0 the way back to it
uniform vec3 uLine; // world width where clip w is 1; the distance at which it starts to thin; one pixel's width
out float vFog;

const float kThinnest = 0.3;
const float kLeastPull = 3.0; // in line widths
const float kRise = 1.45;     // 1 would end exactly on the floor

void main()
{
    mat3x4 toWorld = ToWorld();
    vec3 world = vec4(aPosition, 1.0) * toWorld;
    vec3 outwards = vec4(aOutline.xyz, 0.0) * toWorld;
    vec3 toEye = Direction(uEye.xyz - world * uEye.w);
    vFog = dot(vec4(world, 1.0), uFogPlane);

    float away = max((uViewProjection * vec4(world, 1.0)).w, 0.0);
    // With one sample a pixel a thinner line would break into dots.
    float width = length(aOutline.xyz) * max(uLine.x * clamp(uLine.y, away * kThinnest, away), uLine.z * away);
    vec3 grown = Direction(outwards - toEye * dot(outwards, toEye)) * width;

    // Sliding towards the camera changes nothing on screen, but lets the line show where its shape touches another.
    // A line under the shape slides until it has risen out of the floor; none may slide out through its own shape.
    float pull = max(kLeastPull * width, -kRise * grown.y * toEye.y / (toEye.y * toEye.y + 0.003));
    float scale = length(vec3(toWorld[0].x, toWorld[1].x, toWorld[2].x)) + 1e-6;
    vec3 flatness = vec4(aFlatness.xyz, 0.0) * toWorld / (scale * scale);
    float closing = dot(toEye, flatness);
    float room = (0.5 - sign(closing) * dot(grown, flatness)) / (abs(closing) + 1e-6);
    pull = min(min(pull + aFlatness.w * scale, aOutline.w * scale * 0.5), max(room, -6.0 * width));

    world += grown;
    gl_Position = uViewProjection * vec4(world + Direction(uEye.xyz - world * uEye.w) * pull, 1.0);
}
)";

// Fog is mixed in before multiplying by alpha, so it changes the ink's colour but not its opacity.
constexpr const char* kOutlineFragment = R"(
uniform vec4 uInk;
uniform vec3 uFogColor;
in float vFog;
out vec4 oColor;

void main()
{
#if FOG
    oColor = vec4(mix(uInk.rgb, uFogColor, clamp(vFog, 0.0, 1.0)) * uInk.a, uInk.a);
#else
    oColor = vec4(uInk.rgb * uInk.a, uInk.a);
#endif
}
)";

}

// The shared text goes first, since GLSL needs ToWorld and Direction declared before main calls
// them.
ShaderSource SurfaceShader()
{
    return {std::string(kVertexInput).append(kSurfaceVertex), kSurfaceFragment, kSwitches};
}

// Takes the full list of switches, though it tests just SKINNED, FOG and COPIES, so that a bit
// means the same in both shaders.
ShaderSource OutlineShader()
{
    return {std::string(kVertexInput).append(kOutlineVertex), kOutlineFragment, kSwitches};
}

}
