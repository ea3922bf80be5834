-- A yes/no question over the screen behind it: a dark veil, a panel with
-- the question, and two buttons. The question screens call this with their
-- own text; the engine hides the whole screen until it is needed.

local dir = "2D/Menus/Confirm/"
local widgets = dofile("GUI/Widgets.lua")

local function answer(name, file, position)
    return widgets.button(name, dir .. file, 120, 48, {1.05, 1.15},
        { validationSound = "Sounds/SFX/ChoixMenu.wav", position = position })
end

return function(question)
    -- The root is a button that covers the window, so that no click
    -- reaches the screen behind the question.
    return ZoButtonLayout{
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
                .. '<color r="236" g="222" b="188"/>' .. question,
        },
        answer("yes", "Yes", {0.4, 0.6, 0}),
        answer("no", "No", {0.6, 0.6, 0}),
    }
end
