/*
 * Assembles the in-game menu as a full-size layout. Its children are added in this order: the menu
 * frame, the inventory, the tool box, the documents browser, both books and the document view, so
 * later ones show over earlier ones. Load must come before Open, and Unload reverses what Load
 * built. While the menu is open, the game's interaction is switched off.
 */
#include "features/InventoryMenu.h"

#include "features/ButtonHooks.h"
#include "game/GameWarp.h"

namespace {

const char* const kScreenFile = "InventoryMenu/InventoryMenu.lua";

} // namespace

InventoryMenu::InventoryMenu() {
    // Hooked once for the object's life: a double click in either the inventory or the tool box
    // closes the menu.
    inventory.onDoubleClick.Add(this, &InventoryMenu::OnDoubleClick, 0.0f);
    inventory.toolBox.onDoubleClick.Add(this, &InventoryMenu::OnDoubleClick, 0.0f);
}

InventoryMenu::~InventoryMenu() {
    Unload();
}

void InventoryMenu::Load(GameWarp& owner) {
    // Unload does nothing while no game is set, so a first Load goes straight on; a later Load
    // tears down the previous build first.
    Unload();
    game = &owner;
    SetName("inventoryMenu");
    SetVisible(true);
    SetSizeType(PERCENT);
    // The menu takes the full width and height of its parent, in percent, and keeps its depth as
    // it was.
    SetSize(ZoVector3f32(1.0f, 1.0f, SizeProperty().z));
    // The menu's frame lies under the inventory and the tool box.
    gui.Load(kScreenFile);
    if (ZoLayout* root = gui.Layout("inventoryMenu")) {
        AddChild(root);
        root->SetVisible(false);
    }
    HookMenuButtons(true);
    inventory.Load(&owner.script);
    AddChild(&inventory);
    inventory.SetVisible(false);
    AddChild(&inventory.toolBox);
    documents.Load(&owner.script);
    AddChild(&documents);
    for (Book* book : Books()) {
        book->Load(&owner.context);
        AddChild(book);
    }
    // A document opened from a book shows over it.
    if (ZoLayout* view = documents.View())
        AddChild(view);
}

void InventoryMenu::Unload() {
    // The game pointer serves as the loaded flag, so Unload on a menu that is not loaded is a
    // no-op and the destructor can always call it.
    if (!game)
        return;
    Close();
    HookMenuButtons(false);
    // Each child is detached from the menu before its own Unload runs.
    for (Book* book : Books()) {
        RemoveChild(book);
        book->Unload();
    }
    if (ZoLayout* view = documents.View())
        RemoveChild(view);
    RemoveChild(&documents);
    documents.Unload();
    RemoveChild(&inventory.toolBox);
    RemoveChild(&inventory);
    inventory.Unload();
    gui.Unload();
    game = nullptr;
}

void InventoryMenu::HookMenuButtons(bool on) {
    // One static table of button names and handlers serves for both hooking and unhooking, and the
    // choice is made by `on`.
    static const ButtonHook<InventoryMenu> kButtons[] = {
        {"quitButton", &InventoryMenu::OnQuit},
        {"mainMenuButton", &InventoryMenu::OnMainMenu},
        {"diary", &InventoryMenu::OnDiary},
        {"recipies", &InventoryMenu::OnRecipies}};
    HookButtons(gui, this, kButtons, on);
}

void InventoryMenu::Open() {
    if (!game || open)
        return;
    open = true;
    // Scene clicks go off before anything shows, and Close turns them back on as its last step.
    game->SetInteraction(false);
    if (ZoLayout* root = gui.Layout("inventoryMenu"))
        root->SetVisible(true);
    inventory.Open();
}

void InventoryMenu::Close() {
    if (!game || !open)
        return;
    open = false;
    inventory.Close();
    // Closing also hides the documents browser and closes both books.
    documents.SetVisible(false);
    for (Book* book : Books())
        book->Close();
    if (ZoLayout* root = gui.Layout("inventoryMenu"))
        root->SetVisible(false);
    game->SetInteraction(true);
}

bool InventoryMenu::OnQuit() {
    Close();
    return false;
}

// The game saves and ends under the portrait transition; the scene
// controller ignores a second request while the first one runs.
bool InventoryMenu::OnMainMenu() {
    if (game)
        game->ReturnToMainMenu();
    return false;
}

// A book opens at the spread it was left on.
bool InventoryMenu::OnDiary() {
    diary.Open();
    return false;
}

bool InventoryMenu::OnRecipies() {
    recipies.Open();
    return false;
}

std::array<Book*, 2> InventoryMenu::Books() {
    // The diary comes first and the recipe book second; Load, Unload, Reset, Close and RunScripts
    // all visit the books in this order.
    return {&diary, &recipies};
}

void InventoryMenu::Reset() {
    inventory.Reset();
    documents.Clear();
    for (Book* book : Books())
        book->Reset();
}

void InventoryMenu::RunScripts(ZoLuaContext* context) {
    inventory.toolBox.RunScript(context);
    for (Book* book : Books())
        book->RunScript();
}

bool InventoryMenu::OnDoubleClick() {
    Close();
    return false;
}
