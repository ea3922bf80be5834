#include "gui/ZoTextBase.h"

#include <cmath>

float ZoTextBase::FirstBaseline(const Line&, const ZoFont2& font) const {
    return -font.ascent;
}

int32_t ZoTextBase::HeightOf(float lastBaseline, const ZoFont2& font) const {
    // From the top edge down to the last line's bottom.
    return ToInt(std::ceil(interline - lastBaseline + font.lineHeight - font.ascent));
}

void ZoTextBase::PutQuad(uint32_t i, float penX, float baseline, const ZoGlyph2& g,
                         const ZoColor& color, const ZoFont2& font) {
    // The y-down quad mirrored about the baseline: its top edge lies
    // yOffset above the baseline, and the texture rows follow.
    ZoTextBase2::PutQuad(i, penX, -baseline, g, color, font);
    for (uint32_t v = 4 * i; v < 4 * i + 4; ++v) {
        ZoVector3f32 p = mesh.Vertex(v);
        mesh.SetVertex(v, p.x, -p.y, p.z);
    }
}
