#pragma once

#include "features/Cooking.h"
#include "features/Dialog2.h"
#include "features/InventoryMenu.h"
#include "features/MoviePlayer.h"
#include "features/Question2.h"
#include "puzzles/PuzzleScreens.h"

// The features a game owns, reached by the script functions.
struct GameFeatures {
    InventoryMenu inventoryMenu;
    Dialog2 dialogs;
    Question2 questions;
    Cooking cooking;
    MoviePlayer movies;
    PuzzleScreens puzzles;
};
