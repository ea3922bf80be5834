#pragma once

#include "features/Document.h"
#include "features/ObjectTexts.h"
#include "features/PageZones.h"
#include "foundation/ZoString.h"
#include "gui/ZoLayout.h"
#include "script/ZoLuaGUI.h"

#include <memory>
#include <vector>

class TiXmlElement;
class TiXmlNode;
class ZoLuaScript;

// The documents the story has handed to the player
// ("DocumentsBrowser/DocumentsBrowser.lua"): one icon per document in a slot
// grid (see SlotGrid), which stays hidden and is the record of what was
// collected, and the document view "zoomed" that shows a document full
// screen, page by page, with the clickable zones of the page on screen.
//
// Pictures and zones of page n of document `id`:
// "DocumentsBrowser/Documents/[<language>/|en/]<id>_zoomed_<n>.png|.lua".
class DocumentsBrowser : public ZoLayout {
public:
    DocumentsBrowser();
    ~DocumentsBrowser() override;
    DocumentsBrowser(const DocumentsBrowser&) = delete;
    DocumentsBrowser& operator=(const DocumentsBrowser&) = delete;

    // Builds the screen, hidden, and reads the captions. The events of the
    // view ("OnShowedDocumentButtonValidated", "OnDocumentClosed") run in
    // `sceneScript` (may be null).
    void Load(ZoLuaScript* sceneScript);
    // Closes the view without telling the script, destroys every document
    // and unloads the screen.
    void Unload();

    // Closes the view without telling the script and destroys every
    // document.
    void Clear();
    // Collects `id` in the first empty slot; false, collecting nothing, when
    // the grid is full.
    bool Add(const ZoString& id);
    // Shows page n of the grid when it has one.
    void ShowPage(int n);
    int CurrentPage() const { return currentPage; }
    // Shows page n of document `name` in the view; a page without a picture
    // closes the view, so turning past the last page closes the document.
    void ShowDocument(const ZoString& name, int n);
    // Closes the view and runs "OnDocumentClosed" with the name of the
    // document that was shown ("" when none was).
    void CloseDocument();
    const ZoString& ViewName() const { return viewName; }
    int ViewPage() const { return viewPage; }
    // The document view, which the in-game menu places where it shows
    // while the browser stays hidden.
    ZoLayout* View();

    // The documents in grid walk order.
    std::vector<Document*> Documents();
    // The "DocumentsBrowser" element of a saved game, appended to `root`.
    void Save(TiXmlNode& root);
    // Collects the documents of a saved "DocumentsBrowser" element, each in
    // the first empty slot: gaps are not kept.
    void Restore(const TiXmlElement& element);

    ZoLuaGUI gui;

private:
    void HookButtons(bool on);
    bool OnPreviousPage();
    bool OnNextPage();
    bool OnZoomed();
    bool OnDocumentSelected(Document* document);
    void OnZone(const char* button);
    void ReleaseView();
    void ReadTexts();
    void Run(const char* event, const ZoString& a);

    ZoLuaScript* sceneScript = nullptr;
    ObjectTexts documentTexts{"Document", true};
    std::vector<std::unique_ptr<Document>> documents;
    PageZones viewZones;
    ZoString viewName;
    int viewPage = 0;
    int currentPage = 0;
};
