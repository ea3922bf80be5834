-- The question asked at the hearth before an ingredient goes into the pot:
-- what the pot holds, and three answers (add it, empty the pot first, or
-- leave it).
local widgets = dofile("GUI/Widgets.lua")
local dir = "2D/Menus/Cooking/"

local function text(name, y, height)
    return ZoTextLayout{
        name = name,
        sizeType = Percent,
        size = {0.86, height, 0},
        position = {0.5, y, 0},
    }
end

local function answer(name, file, x)
    return widgets.button(name, dir .. file, 96, 32, {1.1, 1.2}, { position = {x, 0.82, 0} })
end

ZoButtonLayout{
    name = "cooking",
    sizeType = Percent,
    size = {1, 1, 0},
    upLayout = widgets.filling("cookingVeil", dir .. "Veil.png"),
    hitZone = ZoLayout{ name = "cookingZone", sizeType = Percent, size = {1, 1, 0} },
    ZoLayout{
        name = "cookingArea",
        sizeType = Percent,
        size = {1, 1, 0},
        ratio = 1.5,
        ratioMode = LetterBox,
        ZoLayout{
            name = "cookingPanel",
            sizeType = Percent,
            size = {0.6, 0.5, 0},
            position = {0.5, 0.5, 0},
            widgets.filling("cookingPanelPicture", dir .. "Panel.png"),
            text("textContains", 0.22, 0.2),
            text("textReset", 0.42, 0.12),
            text("textAdd", 0.6, 0.12),
            answer("add", "Add", 0.2),
            answer("reset", "Reset", 0.5),
            answer("cancel", "Cancel", 0.8),
        },
    },
}
