-- Arm 5: Jupiter on the left.
dofile("GUI/PuzzlePlanetsAxis.lua").build(5, { left = {"fixed"}, right = {"free", "free"} })
leftSlot0Masse = "GUI/PuzzlePlanetsJupiter.lua"
