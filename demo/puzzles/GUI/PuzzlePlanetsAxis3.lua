-- Arm 3: the Moon on the left, beside a slot of the player.
dofile("GUI/PuzzlePlanetsAxis.lua").build(3, { left = {"fixed", "free"}, right = {"free"} })
leftSlot0Masse = "GUI/PuzzlePlanetsMoon.lua"
