-- The keeper's dice game: the hidden sum in two digits at the top of the
-- tray, the player's five dice across it (a click turns a die to its next
-- face), the button that shows them below and the way back in the corner.
-- Every picture of a face or a digit is its own layout; the engine shows
-- the one of the current value.

local dir = "2D/Puzzles/Dices/"
local widgets = dofile("GUI/Widgets.lua")

local root = {
    name = "puzzleDices",
    sizeType = Percent,
    size = {1, 1, 0},
    -- Keeps clicks from the interface under the tray.
    ZoButtonLayout{ name = "dicesBlocker", sizeType = Percent, size = {1, 1, 0} },
    widgets.filling("dicesBoard", dir .. "Board.png"),
}

local function add(layout)
    root[#root + 1] = layout
end

-- The sum: tens and units side by side in the brass frame.
for k = 0, 1 do
    for v = 0, 9 do
        add(ZoSpriteLayout{
            name = "digit" .. k .. "Value" .. v,
            image = dir .. "Digit" .. v .. ".png",
            sizeType = Percent,
            size = {0.058, 0.125, 0},
            position = {0.47 + 0.06 * k, 0.2, 0},
        })
    end
end

-- The five dice, centred at x = 0.2 ... 0.8 of the window, y = 0.55.
for d = 0, 4 do
    local die = {
        name = "dice" .. d,
        sizeType = Percent,
        size = {0.1, 0.15, 0},
        position = {0.2 + 0.15 * d, 0.55, 0},
        hitZone = ZoLayout{ name = "dice" .. d .. "Zone", sizeType = Percent, size = {1, 1} },
    }
    for v = 1, 6 do
        die[#die + 1] = widgets.filling("dice" .. d .. "Value" .. v, dir .. "Face" .. v .. ".png")
    end
    add(ZoButtonLayout(die))
end

add(ZoButtonLayout{
    name = "okButton",
    sizeType = Percent,
    size = {0.2, 0.106, 0},
    position = {0.5, 0.8, 0},
    upLayout = widgets.filling("okUp", dir .. "Ok_up.png"),
    downLayout = widgets.filling("okDown", dir .. "Ok_down.png"),
    disabledLayout = widgets.filling("okDisabled", dir .. "Ok_disabled.png"),
    hitZone = ZoLayout{ name = "okZone", sizeType = Percent, size = {1, 1} },
})

add(dofile("GUI/PuzzleWidgets.lua").quitButton("dices", {0.94, 0.08, 0}))

ZoLayout(root)
