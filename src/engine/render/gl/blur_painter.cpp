#include "engine/render/gl/blur_painter.h"

#include "engine/render/gl/target.h"

namespace bonko::gl {
namespace {

constexpr const char* kVertex = R"(
layout(location = 0) in vec2 aPosition;
out vec2 vFromCenter;

void main()
{
    vFromCenter = aPosition * 0.5;
    gl_Position = vec4(aPosition, 0.0, 1.0);
}
)";

constexpr const char* kFragment = R"(
uniform sampler2D uTexture;
uniform float uStrength;
in vec2 vFromCenter;
out vec4 oColor;

const float kSharpRadiusSquared = 0.07;

void main()
{
    float amount = max(dot(vFromCenter, vFromCenter) - kSharpRadiusSquared, 0.0) / (0.5 - kSharpRadiusSquared);
    vec2 stride = vFromCenter * (amount * uStrength / 3.0);
    vec2 uv = vFromCenter + 0.5;
    oColor = 0.25 * (texture(uTexture, uv) + texture(uTexture, uv - stride) + texture(uTexture, uv - 2.0 * stride) +
                     texture(uTexture, uv - 3.0 * stride));
}
)";

}

BlurPainter::BlurPainter(DrawStats& stats)
    : stats(stats), programs({kVertex, kFragment, {}}), screen(sizeof(Vec2), {{2, Attribute::Floats, 0}})
{
    const Vec2 corners[] = {{-1, -1}, {-1, 3}, {3, -1}};
    const std::uint32_t indices[] = {0, 1, 2};
    screen.Fill(std::as_bytes(std::span(corners)), indices, GL_STATIC_DRAW);
}

void BlurPainter::Draw(const Target& sharp, float strength)
{
    programs.Use(0).Set("uStrength", strength);
    sharp.BindAsTexture();
    for (const GLenum capability : {GL_CULL_FACE, GL_DEPTH_TEST, GL_BLEND})
        glDisable(capability);
    screen.Draw(0, 3, stats);
}

}
