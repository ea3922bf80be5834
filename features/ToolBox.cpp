/*
 * Runs the tool box screen, whose close-up screen is swapped at each ShowZoom, and reports clicks
 * to the tool box's Lua script. Load builds the screen through ObjectCollection's LoadScreen,
 * hooks "quit" and "object" and reads the tool texts. Show reveals the screen and calls ShowZoom,
 * which replaces `zoom` and hooks its part buttons again. Each click ends in Hide or Combine,
 * which call named script functions with the selected tool's id and zoomName. The part hooks are
 * removed before every unload of `zoom`.
 */
#include "features/ToolBox.h"

#include "features/ButtonHooks.h"
#include "foundation/ZoCore.h"
#include "gui/ZoSpriteLayout.h"
#include "platform/ZoFile.h"

namespace {

const char* const kScreenFile = "Inventory/ToolBoxGUI.lua";
const char* const kScriptFile = "Inventory/ToolBox.lua";
const char* const kZoomsFolder = "Inventory/Zooms/";

} // namespace

ToolBox::ToolBox() : ObjectCollection(SelectionStyle{"r=\"255\" g=\"255\" b=\"255\"", true}) {}

ToolBox::~ToolBox() {
    Unload();
}

void ToolBox::Load() {
    LoadScreen(kScreenFile, "toolBox");
    HookToolBoxButtons(true);
    const ZoString language = ZoCore::Instance()->Language();
    // Candidates run from the current language's file to the English one; with language "fr" the
    // first is "Inventory/Objects/fr/Tools.xml". The 3 passed below must match the array's size.
    const ZoString candidates[] = {ZoString("Inventory/Objects/") + language + "/Tools.xml",
                                   ZoString("Inventory/Objects/Tools.xml"),
                                   ZoString("Inventory/Objects/en/Tools.xml")};
    texts.Load(candidates, 3, "Inventory::Load");
    // Whatever the texts, the screen starts in the same state.
    if (ZoLayout* marker = gui.Layout("selectionSprite"))
        marker->SetVisible(false);
    if (ZoLayout* root = gui.Layout("toolBox"))
        root->SetVisible(false);
}

void ToolBox::Unload() {
    // Hooks are removed before the screens they sit on are unloaded: zoom parts before zoom, tool
    // box buttons before the screen.
    HookZoomParts(false);
    zoom.Unload();
    HookToolBoxButtons(false);
    UnloadScreen();
    zoomName = ZoString();
}

void ToolBox::RunScript(ZoLuaContext* context) {
    // The script is bound to `context` before loading, so it runs in that Lua state.
    script.SetContext(context);
    script.Load(kScriptFile);
    script.Execute();
}

bool ToolBox::Shown() {
    ZoLayout* root = gui.Layout("toolBox");
    return root && root->Visible();
}

void ToolBox::Show(const ZoString& name) {
    if (ZoLayout* root = gui.Layout("toolBox"))
        root->SetVisible(true);
    // Restores ObjectCollection's current page and selection each time the screen is shown.
    ShowPage(CurrentPage());
    Select(Selected());
    ShowZoom(name);
}

void ToolBox::HookToolBoxButtons(bool on) {
    static const ButtonHook<ToolBox> kButtons[] = {{"quit", &ToolBox::OnQuit},
                                                   {"object", &ToolBox::OnObject}};
    HookButtons(gui, this, kButtons, on);
}

void ToolBox::HookZoomParts(bool on) {
    static const ButtonHook<ToolBox> kParts[] = {{"button0", &ToolBox::OnPart0},
                                                 {"button1", &ToolBox::OnPart1},
                                                 {"button2", &ToolBox::OnPart2},
                                                 {"button3", &ToolBox::OnPart3}};
    HookButtons(zoom, this, kParts, on);
}

void ToolBox::ShowZoom(const ZoString& name) {
    // Set even when no close-up file exists, so later script calls still report the name.
    zoomName = name;
    HookZoomParts(false);
    zoom.Unload();
    const ZoString file = ZoString(kZoomsFolder) + name;
    // The Lua part file is optional, but the picture is always requested: name "key" reads
    // "Inventory/Zooms/key.png". The close-up's root joins "interactionZone" only when both
    // layouts exist.
    if (ZoFile::Exists(file + ".lua")) {
        zoom.Load(file + ".lua");
        ZoLayout* area = gui.Layout("interactionZone");
        if (ZoLayout* root = zoom.Layout("root"); root && area)
            area->AddChild(root);
        HookZoomParts(true);
    }
    if (ZoSpriteLayout* picture = gui.SpriteLayout("objectUpSprite"))
        picture->load(file + ".png");
    // The script hears of every close-up change, even one with no files.
    script.Execute("OnToolBoxZoomLoaded", ZoVariant(name));
}

void ToolBox::Hide() {
    ZoLayout* root = gui.Layout("toolBox");
    if (!root)
        return;
    // Visibility is read before hiding, so only a shown-to-hidden change reports "OnToolBoxLeft",
    // and a second Hide reports nothing.
    const bool wasShown = root->Visible();
    root->SetVisible(false);
    HookZoomParts(false);
    zoom.Unload();
    if (wasShown)
        script.Execute("OnToolBoxLeft", ZoVariant(SelectedId()), ZoVariant(zoomName));
}

void ToolBox::Combine(const char* part) {
    // `part` is "object" for the close-up itself or the part's button name.
    script.Execute("OnToolObjectCombined", ZoVariant(SelectedId()), ZoVariant(zoomName),
                   ZoVariant(part));
}

bool ToolBox::OnQuit() {
    Hide();
    return false;
}
bool ToolBox::OnObject() {
    Combine("object");
    return false;
}
bool ToolBox::OnPart0() {
    Combine("button0");
    return false;
}
bool ToolBox::OnPart1() {
    Combine("button1");
    return false;
}
bool ToolBox::OnPart2() {
    Combine("button2");
    return false;
}
bool ToolBox::OnPart3() {
    Combine("button3");
    return false;
}
