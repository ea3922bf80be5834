-- Arm 0: a big weight of the brotherhood on the left.
dofile("GUI/PuzzlePlanetsAxis.lua").build(0, { left = {"fixed"}, right = {"free", "free"} })
leftSlot0Masse = "GUI/PuzzlePlanetsBigMasse.lua"
