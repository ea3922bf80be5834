/*
 * Draws marked-up text, held as a list of text blocks, from the main window's overlay callbacks.
 * The widget sits in the overlay list only while visible: Enlist adds its draw callback sorted by
 * -z of the world position and Delist removes it, and SetVisible and SetPosition pair the two so
 * that the priority follows each move. Setters only mark the widget dirty; UpdateBlocks copies the
 * rectangle and interline into every block before measuring or drawing, and each block rebuilds
 * its mesh when drawn.
 */
#include "gui/ZoText2.h"

#include "gui/ZoGuiCamera.h"
#include "platform/ZoMainWindow.h"
#include "render/ZoCamera.h"
#include "render/ZoRenderer.h"

#include <algorithm>
#include <cmath>

namespace {

ZoCallbackList0* Overlay() {
    // Without a main window there is no overlay list, so Enlist leaves the widget unlisted.
    return ZoMainWindow::HasInstance() ? &ZoMainWindow::Instance()->overlayCallbacks : nullptr;
}

} // namespace

ZoText2::ZoText2() : drawCallback(this, &ZoText2::Draw) {
    // visible starts false, so this call passes SetVisible's equality check and enlists the
    // widget.
    SetVisible(true);
}

ZoText2::~ZoText2() {
    // The overlay list keeps no callback pointing at a destroyed widget.
    Delist();
}

void ZoText2::Enlist() {
    ZoCallbackList0* overlay = Overlay();
    if (!overlay)
        return;
    drawCallback.priority = -WorldPosition().z;
    overlay->AddSorted(&drawCallback);
    listed = true;
}

void ZoText2::Delist() {
    if (!listed)
        return;
    if (ZoCallbackList0* overlay = Overlay())
        overlay->Remove(&drawCallback);
    // listed is cleared even when the main window is already gone.
    listed = false;
}

void ZoText2::SetText(const ZoString& markup) {
    // Each call replaces the block list, so there is at most one block, and none for empty markup.
    blocks.clear();
    dirty = true;
    if (markup.IsEmpty())
        return;
    std::unique_ptr<ZoTextBase> block(new ZoTextBase());
    // plainText is appended to, not replaced, on each call.
    plainText.Append(block->SetMarkup(markup, true));
    block->width = rectWidth;
    block->heightLimit = rectHeight;
    block->interline = interline;
    blocks.push_back(std::move(block));
}

void ZoText2::SetRect(int32_t width, int32_t height) {
    rectWidth = width;
    rectHeight = height;
    dirty = true;
}

void ZoText2::SetInterline(float value) {
    interline = value;
    dirty = true;
}

void ZoText2::SetVisible(bool on) {
    // Repeated calls with the same value do not add the callback twice.
    if (on == visible)
        return;
    Delist();
    visible = on;
    if (visible)
        Enlist();
}

void ZoText2::SetPosition(const ZoVector3f32& v) {
    Zo3DObject::SetPosition(v);
    if (visible) {
        // The priority is read only when the callback is added, so a move has to remove it and add
        // it again.
        Delist();
        Enlist();
    }
}

void ZoText2::UpdateBlocks() {
    for (auto& block : blocks) {
        block->width = rectWidth;
        block->heightLimit = rectHeight;
        block->interline = interline;
        block->dirty = true;
    }
    dirty = false;
}

ZoVector3f32 ZoText2::TextSize() {
    if (dirty)
        UpdateBlocks();
    int32_t widest = 0, tallest = 0;
    for (auto& block : blocks) {
        int32_t w = 0, h = 0;
        block->TextSize(w, h);
        widest = std::max(widest, w);
        tallest = std::max(tallest, h);
    }
    return ZoVector3f32(float(widest), float(tallest), 0.0f);
}

bool ZoText2::Draw() {
    if (!visible)
        return false;
    if (dirty)
        UpdateBlocks();
    ZoRenderer* r = ZoRenderer::Instance();
    r->SetMatrixMode(ZoRenderer::PROJECTION);
    r->PushMatrix();
    r->LoadIdentity();
    r->SetMatrixMode(ZoRenderer::MODELVIEW);
    r->PushMatrix();
    r->LoadIdentity();
    GuiCamera()->Apply();
    if (parent)
        r->MultiplyMatrix(parent->WorldTransformation());
    // The position is rounded to whole units: 10.4 becomes 10 and 10.5 becomes 11.
    r->Translate(std::floor(position.x + 0.5f), std::floor(position.y + 0.5f),
                 std::floor(position.z + 0.5f));
    for (auto& block : blocks) {
        // Empty blocks and blocks with no width draw nothing.
        if (block->text.IsEmpty() || block->width <= 0)
            continue;
        if (block->dirty)
            block->Build();
        if (block->MainFont())
            block->mesh.Render();
    }
    // The renderer colour is reset to opaque white for whatever draws next.
    r->SetColor(1, 1, 1, 1);
    r->PopMatrix();
    r->SetMatrixMode(ZoRenderer::PROJECTION);
    r->PopMatrix();
    r->SetMatrixMode(ZoRenderer::MODELVIEW);
    return false;
}
