-- A block of the library's board: 3 x 1 cells.
dofile("GUI/PuzzleLibraryBlock.lua")
block(3, 1, "LongHorizontal.png", "leftButton", "rightButton", {"2D/Puzzles/Common/ArrowLeft.png", "2D/Puzzles/Common/ArrowRight.png"})
