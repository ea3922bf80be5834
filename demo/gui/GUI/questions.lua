-- The answers offered to the player: a veil over the scene (which keeps
-- clicks from it) holding a panel and the list in which the program stacks
-- one entry of "GUI/answer.lua" per answer, top to bottom.

local dir = "2D/Dialogs/"
local widgets = dofile("GUI/Widgets.lua")

ZoButtonLayout{
    name = "lockButton",
    sizeType = Percent,
    size = {1, 1, 0},
    upLayout = widgets.filling("questionVeil", dir .. "Veil.png"),
    hitZone = ZoLayout{ name = "questionLockZone", sizeType = Percent, size = {1, 1, 0} },
    ZoSpriteLayout{
        name = "questionPanel",
        sizeType = Percent,
        size = {0.8, 0.5, 0},
        position = {0.5, 0.6, 0},
        image = dir .. "Panel.png",
    },
    ZoListLayout{
        name = "questionList",
        sizeType = Percent,
        size = {0.74, 0.42, 0},
        position = {0.5, 0.6, 0},
    },
}
