/*
 * Draws the viewport-filling triangle, counted only for callers that pass statistics.
 */
#include "engine/render/gl/cover.h"

namespace bonko::gl {

void Cover::Draw(DrawStats* stats) const
{
    glBindVertexArray(noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    if (stats) {
        ++stats->drawCalls;
        ++stats->triangles;
    }
}

}
