#pragma once

#include "features/Dialog2.h"
#include "features/InventoryMenu.h"
#include "features/MoviePlayer.h"
#include "features/Question2.h"
#include "foundation/ZoString.h"
#include "puzzles/PuzzleScreens.h"

// Stand-ins for the game features that scene scripts already call but that
// the game does not have yet: each operation writes one log line naming
// itself and its argument, and answers as an empty feature would. Each
// feature replaces its stand-in here when it arrives.

class DocumentsBrowser {
public:
    void Show(const ZoString& name);
    void Hide();
    void Add(const ZoString& name);
    void SetDiaryPage(int page, const ZoString& name);
    void SetRecipiesPage(int page, const ZoString& name);
};

class Cooking {
public:
    void AskToResetOrAdd(const ZoString& container, const ZoString& ingredient);
    void AddIngredient(const ZoString& container, const ZoString& ingredient);
    void ResetIngredients(const ZoString& container);
    void ResetIngredientsToTest();
    void PushIngredientToTest(const ZoString& ingredient);
    // 0: no match, 1: valid so far, 2: finished.
    int Compare(const ZoString& container) const;
};

// The features a game owns, reached by the script functions.
struct GameFeatures {
    InventoryMenu inventoryMenu;
    Dialog2 dialogs;
    Question2 questions;
    DocumentsBrowser documents;
    Cooking cooking;
    MoviePlayer movies;
    PuzzleScreens puzzles;
};
