#pragma once

#include "gui/ZoTextBase2.h"

// The text engine of the older text widget, for the 480 x 320 interface
// space whose y axis points upwards: the text's top edge is at 0, the first
// baseline at -ascent, each further line lower by (lineHeight + interline),
// and glyph quads are turned so that they stay upright in that space.
class ZoTextBase : public ZoTextBase2 {
protected:
    float FirstBaseline(const Line& line, const ZoFont2& font) const override;
    float StepBaseline(float y, float step) const override { return y - step; }
    int32_t HeightOf(float lastBaseline, const ZoFont2& font) const override;
    void PutQuad(uint32_t i, float penX, float baseline, const ZoGlyph2& g, const ZoColor& color,
                 const ZoFont2& font) override;
};
