/*
 * Translates a whole State into OpenGL calls, setting every value even where its feature is
 * switched off, and clears the bound target.
 */
#include "engine/render/gl/State.h"

#include <GLES3/gl3.h>

namespace qh::gl {
namespace {

/// Perspective depth leaves this slice within a few millimetres of the near plane.
constexpr float kInFrontSlice = 0.05F;

void Switch(GLenum capability, bool on) {
    if (on) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

}  // namespace

void Apply(const State& state) {
    Switch(GL_BLEND, state.blend != Blend::Off);
    const GLenum source = state.blend == Blend::Premultiplied ? GL_ONE : GL_SRC_ALPHA;
    // Alpha has its own factors so that coverage adds up: 0.5 drawn over 0.5 gives 0.5 + 0.5 * 0.5
    // = 0.75.
    glBlendFuncSeparate(source, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    Switch(GL_DEPTH_TEST, state.depth != Depth::Off);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(state.depth == Depth::TestAndWrite ? GL_TRUE : GL_FALSE);
    glDepthRangef(0, state.inFront ? kInFrontSlice : 1);

    Switch(GL_CULL_FACE, state.faces != Faces::Both);
    glFrontFace(GL_CW);
    // OpenGL names the faces to drop, hence the swap.
    glCullFace(state.faces == Faces::Back ? GL_FRONT : GL_BACK);
}

void Clear(Color color) {
    // A clear obeys the depth mask, which an earlier Apply may have turned off.
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace qh::gl
