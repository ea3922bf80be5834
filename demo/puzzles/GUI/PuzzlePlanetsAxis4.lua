-- Arm 4: a medium weight on the right.
dofile("GUI/PuzzlePlanetsAxis.lua").build(4, { left = {"free"}, right = {"fixed"} })
rightSlot0Masse = "GUI/PuzzlePlanetsMediumMasse.lua"
