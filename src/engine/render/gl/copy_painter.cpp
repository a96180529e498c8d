#include "engine/render/gl/copy_painter.h"

namespace bonko::gl {
namespace {

enum CopySwitch : unsigned { kScaled = 1 << 0 };
constexpr const char* kSwitches[] = {"SCALED"};

constexpr const char* kFragment = R"(
uniform sampler2D uTexture;
uniform vec2 uCorner;
in vec2 vUv;
out vec4 oColor;

void main()
{
#if SCALED
    oColor = texture(uTexture, vUv);
#else
    oColor = texelFetch(uTexture, ivec2(gl_FragCoord.xy - uCorner), 0);
#endif
}
)";

}

CopyPainter::CopyPainter() : programs({Cover::kVertexShader, kFragment, kSwitches}) {}

void CopyPainter::Copy(const Target& picture, const Target& into)
{
    into.Bind();
    glDisable(GL_SCISSOR_TEST);
    Draw(picture, kScaled);
}

void CopyPainter::CopyToWindow(const Target& picture, IVec2 corner)
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(corner.x, corner.y, picture.size().x, picture.size().y);
    // The rasteriser's portable path lets a triangle that reaches far past the viewport colour a row and a column
    // beyond it, which in the window would be a seam along the picture's top and right edges.
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, picture.size().x, picture.size().y);
    Draw(picture, 0, corner);
    glDisable(GL_SCISSOR_TEST);
}

void CopyPainter::Draw(const Target& picture, unsigned variant, IVec2 corner)
{
    programs.Use(variant).Set("uCorner", Vec2(corner));
    picture.BindAsTexture();
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    cover.Draw();
}

}
