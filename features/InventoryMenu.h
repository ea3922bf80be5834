#pragma once

#include "features/Book.h"
#include "features/DocumentsBrowser.h"
#include "features/Inventory.h"
#include "gui/ZoLayout.h"
#include "script/ZoLuaGUI.h"

#include <array>

class GameWarp;

// The in-game menu ("InventoryMenu/InventoryMenu.lua"): the inventory with
// its tool box, the documents browser (whose document view shows over the
// scene, menu open or not), the diary, the recipe book and the way back to
// the main menu. While it is open the scene takes no clicks.
class InventoryMenu : public ZoLayout {
public:
    InventoryMenu();
    ~InventoryMenu() override;
    InventoryMenu(const InventoryMenu&) = delete;
    InventoryMenu& operator=(const InventoryMenu&) = delete;

    // Builds the menu, closed, for the game of `game` (its interaction
    // flag, its scene script, its way back to the main menu).
    void Load(GameWarp& game);
    // Closes the menu, destroys every object, tool and document, empties the
    // books and unloads the screens.
    void Unload();
    bool IsLoaded() const { return game != nullptr; }
    // Opening an open menu, or closing a closed one, changes nothing.
    void Open();
    void Close();
    bool IsOpen() const { return open; }
    // Every object, tool and document gone, the books blank (a game starts).
    void Reset();
    // The scripts of the tool box, the diary and the recipe book, in this
    // order, once a game has started or been loaded.
    void RunScripts(ZoLuaContext* context);
    // The diary and the recipe book.
    std::array<Book*, 2> Books();

    Inventory inventory;
    DocumentsBrowser documents;
    Diary diary;
    Recipies recipies;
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
