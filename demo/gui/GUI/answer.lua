-- One answer of the list: a strip that lights up under the pointer and
-- the answer's text on it.

textStyle = '<font file="Common/Fonts/Arial_r_16.zof"/><color r="236" g="222" b="188"/>'
    .. '<section style="center"/>'

local dir = "2D/Dialogs/"
local widgets = dofile("GUI/Widgets.lua")

ZoButtonLayout{
    name = "answer",
    sizeType = Percent,
    size = {1, 0.3, 0},
    upLayout = widgets.filling("answerUp", dir .. "Answer_up.png"),
    downLayout = widgets.filling("answerDown", dir .. "Answer_down.png"),
    hitZone = ZoLayout{ name = "answerZone", sizeType = Percent, size = {1, 1, 0} },
    validationSound = "Sounds/SFX/ChoixMenu.wav",
    ZoTextLayout{
        name = "text",
        sizeType = Percent,
        size = {0.94, 0.8, 0},
    },
}
