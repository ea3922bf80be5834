-- The question before a new game wipes the saves: a dark veil over the main
-- menu, a panel with the question, and two buttons. The engine hides the
-- whole screen until it is needed.

local dir = "2D/Menus/Confirm/"
local widgets = dofile("GUI/Widgets.lua")

local function answer(name, file, position)
    return widgets.button(name, dir .. file, 120, 48, {1.05, 1.15},
        { validationSound = "Sounds/SFX/ChoixMenu.wav", position = position })
end

-- The root is a button that covers the window, so that no click reaches
-- the menu behind the question.
ZoButtonLayout{
    name = "confirm",
    sizeType = Percent,
    size = {1, 1, 0},
    upLayout = widgets.filling("confirmVeil", dir .. "Veil.png"),
    hitZone = ZoLayout{ name = "confirmZone", sizeType = Percent, size = {1, 1} },
    ZoSpriteLayout{
        name = "confirmPanel",
        image = dir .. "Panel.png",
        position = {0.5, 0.5, 0},
    },
    ZoTextLayout{
        name = "confirmQuestion",
        sizeType = Pixel,
        size = {320, 80, 0},
        position = {0.5, 0.43, 0},
        text = '<section style="center"/><font file="Common/Fonts/Arial_r_16.zof"/>'
            .. '<color r="236" g="222" b="188"/>Start a new game? '
            .. 'The game you are playing will be lost.',
    },
    answer("yes", "Yes", {0.4, 0.6, 0}),
    answer("no", "No", {0.6, 0.6, 0}),
}
