-- Arm 2: two big weights on the right.
dofile("GUI/PuzzlePlanetsAxis.lua").build(2, { left = {"free", "free"}, right = {"fixed", "fixed"} })
rightSlot0Masse = "GUI/PuzzlePlanetsBigMasse.lua"
rightSlot1Masse = "GUI/PuzzlePlanetsBigMasse.lua"
