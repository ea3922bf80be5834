#include "features/InventoryMenu.h"

#include "features/ButtonHooks.h"
#include "foundation/ZoLog.h"
#include "game/GameWarp.h"

namespace {

const char* const kScreenFile = "InventoryMenu/InventoryMenu.lua";

} // namespace

InventoryMenu::InventoryMenu() {
    inventory.onDoubleClick.Add(this, &InventoryMenu::OnDoubleClick, 0.0f);
    inventory.toolBox.onDoubleClick.Add(this, &InventoryMenu::OnDoubleClick, 0.0f);
}

InventoryMenu::~InventoryMenu() {
    Unload();
}

void InventoryMenu::Load(GameWarp& owner) {
    Unload();
    game = &owner;
    SetName("inventoryMenu");
    SetVisible(true);
    SetSizeType(PERCENT);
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
}

void InventoryMenu::Unload() {
    if (!game)
        return;
    Close();
    HookMenuButtons(false);
    RemoveChild(&inventory.toolBox);
    RemoveChild(&inventory);
    inventory.Unload();
    gui.Unload();
    game = nullptr;
}

void InventoryMenu::HookMenuButtons(bool on) {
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

// The diary and the recipe book are not in this version of the game yet.
bool InventoryMenu::OnDiary() {
    Log("[InventoryMenu::OnDiary] not in this version of the game yet ()\n");
    return false;
}

bool InventoryMenu::OnRecipies() {
    Log("[InventoryMenu::OnRecipies] not in this version of the game yet ()\n");
    return false;
}

bool InventoryMenu::OnDoubleClick() {
    Close();
    return false;
}
