/*
 * Builds one document's slot layout from "DocumentsBrowser/Document.lua". The icon comes from the
 * document id and the caption is escaped markup. A click on the "object" button is passed on as
 * onSelected with this document.
 */
#include "features/Document.h"

#include "features/ObjectTexts.h"
#include "gui/ZoButtonLayout.h"
#include "gui/ZoSpriteLayout.h"
#include "gui/ZoTextLayout.h"

namespace {

const char* const kScreenFile = "DocumentsBrowser/Document.lua";
const char* const kCaptionStyle = "<section style=\"center\" /><color r=\"255\" g=\"255\" "
                                  "b=\"255\"/><font file=\"Common/Fonts/Arial_r_16.zof\" />";

} // namespace

Document::~Document() {
    // Unhooks the click before the screen is unloaded.
    if (ZoButtonLayout* button = gui.ButtonLayout("object"))
        button->onValidated.Remove(this, &Document::OnClick);
    gui.Unload();
}

void Document::Load(const ZoString& documentId, const ZoString& caption) {
    id = documentId;
    SetSizeType(PERCENT);
    SetSize(ZoVector3f32(1.0f, 1.0f, 1.0f));
    gui.Load(kScreenFile);
    if (ZoLayout* root = gui.Layout("object"))
        AddChild(root);
    if (ZoSpriteLayout* icon = gui.SpriteLayout("upLayout"))
        icon->load(ZoString("DocumentsBrowser/Documents/") + id + ".jpg");
    if (ZoButtonLayout* button = gui.ButtonLayout("object"))
        button->onValidated.Add(this, &Document::OnClick, 0.0f);
    // The markup is read as XML: a caption with "&" or "<" stays text.
    if (ZoTextLayout* text = gui.TextLayout("text"))
        text->SetText(ZoString(kCaptionStyle) + ObjectTexts::Escaped(caption));
}

bool Document::OnClick() {
    onSelected.Call(this);
    return false;
}
