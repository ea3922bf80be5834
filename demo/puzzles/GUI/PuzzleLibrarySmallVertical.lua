-- A block of the library's board: 1 x 2 cells.
dofile("GUI/PuzzleLibraryBlock.lua")
block(1, 2, "SmallVertical.png", "upButton", "downButton", {"2D/Puzzles/Library/ArrowUp.png", "2D/Puzzles/Library/ArrowDown.png"})
