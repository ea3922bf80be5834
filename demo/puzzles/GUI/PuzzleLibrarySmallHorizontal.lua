-- A block of the library's board: 2 x 1 cells.
dofile("GUI/PuzzleLibraryBlock.lua")
block(2, 1, "SmallHorizontal.png", "leftButton", "rightButton", {"2D/Puzzles/Common/ArrowLeft.png", "2D/Puzzles/Common/ArrowRight.png"})
