-- The options menu: a checkbox per option over the island at night, the
-- language, and the ways to the credits, the how-to page and back. The
-- language files call this with their labels; the engine sets the boxes
-- from the options and writes the language's name into "languageText".

local dir = "2D/Menus/Options/"
local widgets = dofile("GUI/Widgets.lua")
local font = '<font file="Common/Fonts/Arial_r_16.zof"/><color r="236" g="222" b="188"/>'

languageStyle = '<section style="center"/>' .. font

local function label(name, text, width, position, style)
    return ZoTextLayout{
        name = name,
        sizeType = Pixel,
        size = {width, 20, 0},
        position = position,
        text = (style or "") .. font .. text,
    }
end

local function box(name, file)
    return ZoSpriteLayout{
        name = name,
        sizeType = Pixel,
        size = {36, 36, 0},
        position = {0.05, 0.5, 0},
        image = dir .. file .. ".png",
    }
end

-- A row of 420 x 40 pixels: the box at the left, its label beside it; a
-- click anywhere on the row toggles it.
local function option(name, text, y)
    return ZoCheckboxLayout{
        name = name,
        sizeType = Pixel,
        size = {420, 40, 0},
        position = {0.5, y, 0.5},
        activationSound = "Sounds/SFX/Clic_prec-suiv.wav",
        unactivationSound = "Sounds/SFX/Clic_prec-suiv.wav",
        activeLayout = box(name .. "On", "Box_on"),
        unactiveLayout = box(name .. "Off", "Box_off"),
        activeDisabledLayout = box(name .. "OnDisabled", "Box_on_disabled"),
        unactiveDisabledLayout = box(name .. "OffDisabled", "Box_off_disabled"),
        hitZone = ZoLayout{ name = name .. "Zone", sizeType = Percent, size = {1, 1} },
        label(name .. "Label", text, 360, {0.54, 0.5, 0}),
    }
end

return function(texts)
    ZoLayout{
        name = "menu2",
        sizeType = Percent,
        size = {1, 1, 0},
        widgets.backdrop("optionsBackground", "2D/Menus/Main/Background.jpg"),
        ZoSpriteLayout{
            name = "optionsPanel",
            image = dir .. "Panel.png",
            position = {0.5, 0.5, 0.5},
        },
        label("optionsTitle", texts.title, 400, {0.5, 0.18, 0.5}, '<section style="center"/>'),
        option("musicOn", texts.musicOn, 0.30),
        option("permanentHelp", texts.permanentHelp, 0.40),
        option("inverseLook", texts.inverseLook, 0.50),
        option("compassLook", texts.compassLook, 0.60),
        -- The engine writes the language's name over its button.
        widgets.button("languageButton", dir .. "Plain", 240, 44, {1.05, 1.1},
            { validationSound = "Sounds/SFX/ChoixMenu.wav", position = {0.5, 0.64, 0.5} }),
        label("languageText", "", 300, {0.5, 0.645, 0.5}, '<section style="center"/>'),
        widgets.labelledButton("creditsButton", texts.credits, 150, {0.3, 0.84, 0.5}, font),
        widgets.labelledButton("howToButton", texts.howTo, 150, {0.5, 0.84, 0.5}, font),
        widgets.labelledButton("quitButton", texts.back, 150, {0.7, 0.84, 0.5}, font),
    }
end
