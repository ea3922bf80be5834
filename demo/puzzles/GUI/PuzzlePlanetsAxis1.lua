-- Arm 1: Saturn on the left.
dofile("GUI/PuzzlePlanetsAxis.lua").build(1, { left = {"fixed"}, right = {"free", "free"} })
leftSlot0Masse = "GUI/PuzzlePlanetsSaturn.lua"
