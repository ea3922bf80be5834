-- The loading menu: the story saves as numbered medallions on a strip the
-- player drags sideways; the name of the save in the middle shows below it.
-- The engine puts the buttons "0" to "10" into the slots in order of
-- played time and fills the label.

local dir = "2D/Menus/Loading/"
local widgets = dofile("GUI/Widgets.lua")

local slotCount = 11
-- Each slot sits 0.3 of the strip's width from the next; the strip moves by
-- that much per drag.
local slotSpacing = 0.3

local function saveButton(n)
    return widgets.button(tostring(n), dir .. "Slot" .. n, 120, 120, {1.05, 1.05},
        { validationSound = "Sounds/SFX/ChoixMenu.wav" })
end

local function slots()
    local strip = {
        name = "slots",
        sizeType = Percent,
        size = {1, 0.3, 0},
        position = {0.5, 0.45, 0.5},
    }
    for m = 0, slotCount - 1 do
        strip[#strip + 1] = ZoLayout{
            name = "slot" .. m,
            sizeType = Pixel,
            size = {120, 120, 0},
            position = {0.5 + slotSpacing * m, 0.5, 0},
            saveButton(m),
        }
    end
    return ZoLayout(strip)
end

ZoLayout{
    name = "menu",
    sizeType = Percent,
    size = {1, 1, 0},
    widgets.backdrop("loadingBackground", "2D/Menus/Main/Background.jpg"),
    ZoSpriteLayout{
        name = "loadingTitle",
        image = dir .. "Title.png",
        position = {0.5, 0.14, 0.5},
    },
    -- Behind the medallions: a press between them starts a drag.
    ZoButtonLayout{
        name = "slideButton",
        sizeType = Percent,
        size = {1, 0.34, 0},
        position = {0.5, 0.45, 0.5},
        hitZone = ZoLayout{ name = "slideZone", sizeType = Percent, size = {1, 1} },
    },
    slots(),
    ZoSpriteLayout{
        name = "loadingFrame",
        image = dir .. "Frame.png",
        position = {0.5, 0.45, 0.5},
    },
    ZoTextLayout{
        name = "text",
        sizeType = Pixel,
        size = {420, 32, 0},
        position = {0.5, 0.7, 0.5},
        text = "",
    },
    widgets.button("quitButton", dir .. "Back", 160, 48, {1.05, 1.15},
        { validationSound = "Sounds/SFX/ChoixMenu.wav", position = {0.5, 0.87, 0.5} }),
}

ZoLayoutPositionLinearAnimation{
    name = "slideAnimation",
    layout = "slots",
    duration = 350,
    startValue = {0.5, 0.45, 0.5},
    endValue = {0.5, 0.45, 0.5},
    curve = {0, 0.7, 0.95, 1},
}

-- Put before each label: centred parchment lettering.
labelStyle = '<section style="center"/><font file="Common/Fonts/Arial_r_16.zof"/>'
    .. '<color r="236" g="222" b="188"/>'
