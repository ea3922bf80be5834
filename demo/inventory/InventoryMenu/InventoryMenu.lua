-- The in-game menu's frame: a veil over the scene and a bar of buttons
-- under the inventory (back to the game, the diary, the recipe book, the
-- main menu). The inventory and the tool box lie in front of it.

local dir = "2D/Menus/Inventory/"
local widgets = dofile("GUI/Widgets.lua")

local function barButton(name, file, x)
    return widgets.button(name, dir .. file, 48, 48, {1.2, 1.2}, { position = {x, 0.5, 0} })
end

-- Sizes without depth: the whole menu lies at one depth and draws in the
-- order of its files.
ZoLayout{
    name = "inventoryMenu",
    sizeType = Percent,
    size = {1, 1, 0},
    -- The veil takes the clicks meant for what lies behind the menu.
    ZoButtonLayout{
        name = "menuVeil",
        sizeType = Percent,
        size = {1, 1, 0},
        upLayout = widgets.filling("menuVeilPicture", dir .. "Veil.png", { size = {1, 1, 0} }),
        hitZone = ZoLayout{ name = "menuVeilZone", sizeType = Percent, size = {1, 1, 0} },
    },
    ZoLayout{
        name = "menuArea",
        sizeType = Percent,
        size = {1, 1, 0},
        ratio = 1.5,
        ratioMode = LetterBox,
        ZoLayout{
            name = "menuBar",
            sizeType = Percent,
            size = {0.6, 0.16, 0},
            position = {0.5, 0.92, 0},
            barButton("diary", "Diary", 0.2),
            barButton("recipies", "Recipes", 0.4),
            barButton("mainMenuButton", "MainMenu", 0.6),
            barButton("quitButton", "Back", 0.8),
        },
    },
}
