-- The how-to page: how the game is played, on a panel over the island, and
-- the way back to the options. The language files call this with the title,
-- the text (lines separated by <br/>) and the back button's label.

local widgets = dofile("GUI/Widgets.lua")
local font = '<font file="Common/Fonts/Arial_r_16.zof"/><color r="236" g="222" b="188"/>'

return function(title, text, back)
    ZoLayout{
        name = "menu",
        sizeType = Percent,
        size = {1, 1, 0},
        widgets.backdrop("howToBackground", "2D/Menus/Main/Background.jpg"),
        ZoSpriteLayout{
            name = "howToPanel",
            image = "2D/Menus/Options/Panel.png",
            sizeType = Percent,
            size = {0.84, 0.86},
            position = {0.5, 0.5, 0.5},
        },
        ZoTextLayout{
            name = "howToTitle",
            sizeType = Pixel,
            size = {400, 20, 0},
            position = {0.5, 0.16, 0.5},
            text = '<section style="center"/>' .. font .. title,
        },
        ZoTextLayout{
            name = "howToText",
            sizeType = Pixel,
            size = {560, 320, 0},
            anchor = {0.5, 0, 0.5},
            position = {0.5, 0.24, 0.5},
            text = '<section style="left"/>' .. font .. text,
        },
        widgets.labelledButton("quitButton", back, 150, {0.5, 0.84, 0.5}, font),
    }
end
