-- The credits: the text rises from below the window until its last line
-- has left at the top. Its position goes from the bottom edge to the top
-- edge while its anchor goes from its top to its bottom, so that the whole
-- text passes whatever the window's height. The language files call this
-- with the text (lines separated by <br/>).

local widgets = dofile("GUI/Widgets.lua")
local font = '<section style="center"/><font file="Common/Fonts/Arial_r_16.zof"/>'
    .. '<color r="236" g="222" b="188"/>'

-- Milliseconds the text takes to cross the window.
local scrollDuration = 45000

return function(text, back)
    ZoLayout{
        name = "menu",
        sizeType = Percent,
        size = {1, 1, 0},
        widgets.backdrop("creditsBackground", "2D/Menus/Main/Background.jpg"),
        widgets.filling("creditsVeil", "2D/Menus/Confirm/Veil.png"),
        ZoTextLayout{
            name = "text",
            sizeType = Pixel,
            size = {600, 1100, 0},
            anchor = {0.5, 0, 0.5},
            position = {0.5, 1, 0.5},
            text = font .. text,
        },
        widgets.button("quitButton2", "2D/Menus/Options/Plain", 150, 44, {1.05, 1.1},
            { validationSound = "Sounds/SFX/ChoixMenu.wav", position = {0.85, 0.92, 0.5} }),
        ZoTextLayout{
            name = "quitLabel",
            sizeType = Pixel,
            size = {140, 20, 0},
            position = {0.85, 0.925, 0.5},
            text = font .. back,
        },
    }

    ZoLayoutPositionLinearAnimation{
        name = "scrollTextPositionAnim",
        duration = scrollDuration,
        startValue = {0.5, 1, 0.5},
        endValue = {0.5, 0, 0.5},
        curve = {0, 1},
    }
    ZoLayoutAnchorLinearAnimation{
        name = "scrollTextAnchorAnim",
        duration = scrollDuration,
        startValue = {0.5, 0, 0.5},
        endValue = {0.5, 1, 0.5},
        curve = {0, 1},
    }
end
