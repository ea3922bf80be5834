-- Constructors shared by the puzzle screens described in Lua. A screen
-- loads them with `local puzzle = dofile("GUI/PuzzleWidgets.lua")`.

local widgets = dofile("GUI/Widgets.lua")
local puzzle = {}

-- The way back: the brass disc with its arrow, a twelfth of the window
-- wide, centred at `position`; `prefix` names its picture and zone.
function puzzle.quitButton(prefix, position)
    return ZoButtonLayout{
        name = "quitButton",
        sizeType = Percent,
        size = {0.083, 0.125, 0},
        position = position,
        upLayout = widgets.filling(prefix .. "Quit", "2D/Puzzles/Common/Exit.png"),
        hitZone = ZoLayout{ name = prefix .. "QuitZone", sizeType = Percent, size = {1, 1} },
    }
end

return puzzle
