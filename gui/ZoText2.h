#pragma once

#include "foundation/ZoCallback.h"
#include "foundation/ZoString.h"
#include "gui/Zo3DObject.h"
#include "gui/ZoTextBase.h"

#include <cstdint>
#include <memory>
#include <vector>

// A text block of the 480 x 320 interface space: marked-up text whose top
// edge sits at the widget's position and whose lines stack downwards,
// broken at `rectWidth`. Drawn through the main window's overlay list with
// priority -z while visible.
class ZoText2 : public Zo3DObject {
public:
    ZoText2();
    ~ZoText2() override;

    // Markup as text layouts read it, element names in any case; empty
    // markup removes the text. The characters also go to plainText.
    virtual void SetText(const ZoString& markup);
    virtual void SetRect(int32_t width, int32_t height);
    virtual void SetInterline(float value);
    virtual void SetVisible(bool on);
    bool Visible() const { return visible; }
    void SetPosition(const ZoVector3f32& v) override;
    // The largest block width and height (z 0).
    ZoVector3f32 TextSize();
    // The overlay callback.
    virtual bool Draw();

    bool dirty = true;
    bool visible = false;
    int32_t rectWidth = 0;
    int32_t rectHeight = 0;
    ZoString plainText;
    std::vector<std::unique_ptr<ZoTextBase>> blocks;
    float interline = 0;

private:
    void UpdateBlocks();
    void Enlist();
    void Delist();

    ZoCallback0Param<ZoText2> drawCallback;
    bool listed = false;
};
