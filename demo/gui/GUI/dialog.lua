-- The dialogue box: a parchment strip with the speaker's portrait at its
-- left end and the line's text beside it. It hangs below the bottom of the
-- window (anchor y 0: its top edge on the window's bottom edge) and slides
-- up into view (anchor y 1: its bottom edge there) while a line is spoken.
-- A click on the strip skips the line. The lock under it covers the whole
-- window, so that no click reaches the scene while lines are spoken.

textStyle = '<font file="Common/Fonts/Arial_r_16.zof"/><color r="74" g="52" b="32"/>'

local dir = "2D/Dialogs/"
local widgets = dofile("GUI/Widgets.lua")

ZoButtonLayout{
    name = "dialogLockButton",
    sizeType = Percent,
    size = {1, 1, 0},
    hitZone = ZoLayout{ name = "dialogLockZone", sizeType = Percent, size = {1, 1, 0} },
    ZoButtonLayout{
        name = "dialog",
        sizeType = Percent,
        size = {0.9, 0.28, 0},
        position = {0.5, 1, 0},
        anchor = {0.5, 0, 0},
        upLayout = widgets.filling("dialogStrip", dir .. "Strip.png"),
        hitZone = ZoLayout{ name = "dialogZone", sizeType = Percent, size = {1, 1, 0} },
        ZoSpriteLayout{
            name = "avatar",
            sizeType = Percent,
            size = {0.16, 0.8, 0},
            position = {0.1, 0.5, 0},
            image = dir .. "Character_0.png",
        },
        ZoTextLayout{
            name = "text",
            sizeType = Percent,
            size = {0.74, 0.8, 0},
            position = {0.58, 0.5, 0},
        },
    },
}

ZoLayoutAnchorLinearAnimation{
    name = "dialogAnimationUp",
    duration = 400,
    startValue = {0.5, 0, 0},
    endValue = {0.5, 1, 0},
    curve = {0, 0.55, 0.85, 0.97, 1},
}

ZoLayoutAnchorLinearAnimation{
    name = "dialogAnimationDown",
    duration = 400,
    startValue = {0.5, 1, 0},
    endValue = {0.5, 0, 0},
    curve = {0, 0.03, 0.15, 0.45, 1},
}
