/*
 * Runs the hidden grid of collected documents and the "zoomed" view. Load builds the screen, hooks
 * its buttons and reads the captions. Add loads a Document into the first empty slot and keeps
 * ownership of it in `documents`. Selecting a document opens page 0; "zoomed" turns to the next
 * page. A page without a picture closes the view and runs "OnDocumentClosed". Save and Restore
 * store ids slot by slot through SlotGrid.
 */
#include "features/DocumentsBrowser.h"

#include "features/ButtonHooks.h"
#include "features/SlotGrid.h"
#include "foundation/ZoCore.h"
#include "foundation/ZoDeleteLater.h"
#include "foundation/ZoLog.h"
#include "gui/ZoSpriteLayout.h"
#include "platform/ZoFile.h"
#include "script/ZoLuaScript.h"

#include <algorithm>
#include <tinyxml.h>

namespace {

const char* const kScreenFile = "DocumentsBrowser/DocumentsBrowser.lua";
const char* const kFolder = "DocumentsBrowser/Documents/";

// `file` in the language's folder, else in the documents folder itself,
// else in the English folder; "" when none exists.
ZoString FindDocumentFile(const ZoString& file) {
    // With language "fr" and file "x_zoomed_0.png", it tries ".../fr/x_zoomed_0.png", then
    // ".../x_zoomed_0.png", then ".../en/x_zoomed_0.png".
    const ZoString candidates[] = {ZoString(kFolder) + ZoCore::Instance()->Language() + "/" + file,
                                   ZoString(kFolder) + file, ZoString(kFolder) + "en/" + file};
    for (const ZoString& candidate : candidates)
        if (ZoFile::Exists(candidate))
            return candidate;
    return ZoString();
}

ZoString PageFile(const ZoString& name, int page, const char* extension) {
    // ("letter", 2, ".png") gives "letter_zoomed_2.png". An empty extension gives
    // "letter_zoomed_2", the page name that OnZone sends to the script.
    return name + "_zoomed_" + ZoString(page) + extension;
}

} // namespace

// The page zones report the button of a clicked zone to OnZone.
DocumentsBrowser::DocumentsBrowser() : viewZones([this](const char* button) { OnZone(button); }) {}

DocumentsBrowser::~DocumentsBrowser() {
    Unload();
}

void DocumentsBrowser::Load(ZoLuaScript* script) {
    // Reloading first clears the old documents, hooks and captions.
    Unload();
    sceneScript = script;
    SetVisible(false);
    SetName("documentsBrowser");
    SetSizeType(PERCENT);
    SetSize(ZoVector3f32(1.0f, 1.0f, SizeProperty().z));
    gui.Load(kScreenFile);
    if (ZoLayout* root = gui.Layout("documentBrowser"))
        AddChild(root);
    HookButtons(true);
    if (ZoLayout* view = View())
        view->SetVisible(false);
    currentPage = 0;
    ReadTexts();
}

void DocumentsBrowser::ReadTexts() {
    const ZoString language = ZoCore::Instance()->Language();
    const ZoString candidates[] = {ZoString(kFolder) + language + "/Documents.xml",
                                   ZoString(kFolder) + "Documents.xml",
                                   ZoString(kFolder) + "en/Documents.xml"};
    // Looks for the captions in the same three places, in the same order, as the page files.
    documentTexts.Load(candidates, 3, "Inventory::Load");
}

void DocumentsBrowser::Unload() {
    Clear();
    // Clear runs before gui.Unload because it uses the screen's sprite and view.
    HookButtons(false);
    gui.Unload();
    documentTexts.Clear();
    sceneScript = nullptr;
}

void DocumentsBrowser::Clear() {
    ReleaseView();
    viewName = ZoString();
    // A document's own button may be the one whose click led here.
    for (std::unique_ptr<Document>& document : documents) {
        // Each document's parent is the slot it was added to; it is detached before deletion.
        if (ZoLayout* slot = static_cast<ZoLayout*>(document->Parent()))
            slot->RemoveChild(document.get());
        document->SetVisible(false);
        // Ownership leaves the unique_ptr so the clear below does not delete the document a second
        // time.
        DeleteLater(document.release());
    }
    documents.clear();
}

void DocumentsBrowser::HookButtons(bool on) {
    static const ButtonHook<DocumentsBrowser> kButtons[] = {
        {"previousPage", &DocumentsBrowser::OnPreviousPage},
        {"nextPage", &DocumentsBrowser::OnNextPage},
        {"zoomed", &DocumentsBrowser::OnZoomed}};
    ::HookButtons(gui, this, kButtons, on);
}

ZoLayout* DocumentsBrowser::View() {
    return gui.Layout("zoomed");
}

bool DocumentsBrowser::Add(const ZoString& id) {
    // SlotGrid works directly on the screen's layouts; its state lives in `gui`, not in the
    // temporary.
    ZoLayout* slot = SlotGrid(gui).FirstEmptySlot();
    if (!slot)
        return false;
    auto document = std::make_unique<Document>();
    document->Load(id, documentTexts.Name(id));
    document->onSelected.Add(this, &DocumentsBrowser::OnDocumentSelected, 0.0f);
    // The slot becomes the document's parent; Documents and Save find documents by that parent.
    slot->AddChild(document.get());
    documents.push_back(std::move(document));
    return true;
}

void DocumentsBrowser::ShowPage(int n) {
    // A page outside the grid leaves currentPage unchanged.
    if (SlotGrid(gui).ShowPage(n))
        currentPage = n;
}

void DocumentsBrowser::ShowDocument(const ZoString& name, int n) {
    // Set before the picture check, so a missing page makes CloseDocument report this document's
    // name.
    viewName = name;
    viewPage = n;
    const ZoString picture = FindDocumentFile(PageFile(name, n, ".png"));
    // The previous page's zones go before the new page loads its own.
    viewZones.Unload();
    if (picture.IsEmpty()) {
        CloseDocument();
        return;
    }
    ZoSpriteLayout* sprite = gui.SpriteLayout("zoomedSprite");
    if (sprite)
        sprite->load(picture);
    const ZoString zones = FindDocumentFile(PageFile(name, n, ".lua"));
    if (!zones.IsEmpty())
        viewZones.Load(zones, sprite);
    if (ZoLayout* view = View())
        view->SetVisible(true);
}

void DocumentsBrowser::CloseDocument() {
    // The name is copied before it is cleared. The script runs after the view is released, so it
    // sees the document closed.
    const ZoString closed = viewName;
    viewName = ZoString();
    ReleaseView();
    Run("OnDocumentClosed", closed);
}

void DocumentsBrowser::ReleaseView() {
    if (ZoSpriteLayout* sprite = gui.SpriteLayout("zoomedSprite"))
        sprite->Unload();
    if (ZoLayout* view = View())
        view->SetVisible(false);
    viewZones.Unload();
}

void DocumentsBrowser::Run(const char* event, const ZoString& a) {
    if (sceneScript)
        sceneScript->Execute(event, ZoVariant(a));
}

void DocumentsBrowser::OnZone(const char* button) {
    if (sceneScript)
        sceneScript->Execute("OnShowedDocumentButtonValidated",
                             ZoVariant(PageFile(viewName, viewPage, "")), ZoVariant(button));
}

bool DocumentsBrowser::OnPreviousPage() {
    ShowPage(currentPage - 1);
    return false;
}

bool DocumentsBrowser::OnNextPage() {
    ShowPage(currentPage + 1);
    return false;
}

bool DocumentsBrowser::OnZoomed() {
    // One past the last page has no picture, so the document closes.
    ShowDocument(viewName, viewPage + 1);
    return false;
}

bool DocumentsBrowser::OnDocumentSelected(Document* document) {
    ShowDocument(document->Id(), 0);
    return false;
}

std::vector<Document*> DocumentsBrowser::Documents() {
    std::vector<Document*> found;
    // Walks slots in grid order and picks out the documents parented to each slot.
    SlotGrid(gui).ForEachSlot([&](int, int, ZoLayout& slot) {
        for (const std::unique_ptr<Document>& document : documents)
            if (document->Parent() == &slot)
                found.push_back(document.get());
    });
    return found;
}

void DocumentsBrowser::Save(TiXmlNode& root) {
    auto* element = new TiXmlElement("DocumentsBrowser");
    root.LinkEndChild(element);
    // Gives SlotGrid the ids of the documents parented to each slot.
    SlotGrid(gui).Save(*element, "Document", [this](ZoLayout& slot) {
        std::vector<ZoString> ids;
        for (const std::unique_ptr<Document>& document : documents)
            if (document->Parent() == &slot)
                ids.push_back(document->Id());
        return ids;
    });
}

void DocumentsBrowser::Restore(const TiXmlElement& element) {
    SlotGrid::ForEachSavedId(element, "Document", [this](const ZoString& id) {
        // A full grid drops the id and logs it; the restore goes on with the rest.
        if (!Add(id))
            Log("[DocumentsBrowser::Restore] no room for \"%s\"\n", id.CStr());
    });
}
