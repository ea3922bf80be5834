#pragma once

#include "features/Inventory.h"
#include "gui/ZoLayout.h"
#include "script/ZoLuaGUI.h"

class GameWarp;

// The in-game menu ("InventoryMenu/InventoryMenu.lua"): the inventory with
// its tool box, and the ways to the diary, the recipe book and back to the
// main menu. While it is open the scene takes no clicks.
class InventoryMenu : public ZoLayout {
public:
    InventoryMenu();
    ~InventoryMenu() override;
    InventoryMenu(const InventoryMenu&) = delete;
    InventoryMenu& operator=(const InventoryMenu&) = delete;

    // Builds the menu, closed, for the game of `game` (its interaction
    // flag, its scene script, its way back to the main menu).
    void Load(GameWarp& game);
    // Closes the menu, destroys every object and tool, unloads the screens.
    void Unload();
    bool IsLoaded() const { return game != nullptr; }
    // Opening an open menu, or closing a closed one, changes nothing.
    void Open();
    void Close();
    bool IsOpen() const { return open; }

    Inventory inventory;
    ZoLuaGUI gui;

private:
    void HookMenuButtons(bool on);
    bool OnQuit();
    bool OnMainMenu();
    bool OnDiary();
    bool OnRecipies();
    bool OnDoubleClick();

    GameWarp* game = nullptr;
    bool open = false;
};
