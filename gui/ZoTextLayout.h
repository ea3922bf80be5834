#pragma once

#include "gui/ZoLayout.h"
#include "gui/ZoTextBase2.h"

// A layout that shows a marked-up text: the engine breaks it at the
// layout's on-screen width, the layout's height follows the text, and the
// glyph mesh is drawn with its origin at the layout's top-left corner, one
// unit a pixel, snapped so that atlas texels land on whole pixels.
class ZoTextLayout : public ZoLayout {
public:
    ZoTextLayout();
    ~ZoTextLayout() override;

    // Markup as ZoTextMarkup reads it; empty markup clears the text.
    virtual void SetText(const ZoString& markup);
    virtual void SetInterline(float value);

    bool WorldColorChanged() override;
    bool Draw() override;
    void UpdateSize() override;
    void SetColor(const ZoColor& c) override;

    ZoTextBase2& Engine() { return engine; }

private:
    // The mesh's placement: origin at the top-left corner, pixel units.
    ZoMatrix4x4 MeshMatrix();

    ZoTextBase2 engine;
};
