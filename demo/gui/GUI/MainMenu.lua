-- The main menu: the island at night behind a panel of buttons, the title
-- above, a slowly turning compass, and a lantern the player may light.

local dir = "2D/Menus/Main/"
local widgets = dofile("GUI/Widgets.lua")

-- A sprite that fills its parent (the state pictures of the lantern).
local function filling(name, file)
    return widgets.filling(name, dir .. file)
end

-- Buttons that sound when used and react a little beyond their picture.
local function menuButton(name, file)
    return widgets.button(name, dir .. file, 240, 48, {1.04, 1.15},
        { validationSound = "Sounds/SFX/ChoixMenu.wav" })
end

local function iconButton(name, file, position)
    return widgets.button(name, dir .. file, 48, 48, {1.3, 1.3},
        { validationSound = "Sounds/SFX/ChoixMenu.wav", position = position })
end

-- Every layout of the menu that is sized in pixels has no depth (a size z
-- of 0): its children then lie at its own depth instead of deeper, so the
-- whole menu stays at one depth and is drawn in tree order, before the
-- plank transition that follows it on screen.
ZoLayout{
    name = "menu",
    sizeType = Percent,
    size = {1, 1, 0},
    widgets.backdrop("menuBackground", dir .. "Background.jpg"),
    -- A square a fifth of the window's height: the compass turns in it
    -- without being stretched.
    ZoLayout{
        name = "compassFrame",
        sizeType = Percent,
        size = {0.2, 0.2},
        ratio = 0.2,
        ratioMode = LetterBox,
        position = {0.12, 0.2, 0.5},
        filling("compassRose", "Compass.png"),
    },
    ZoSpriteLayout{
        name = "title",
        image = dir .. "Title.png",
        position = {0.5, 0.14, 0.5},
    },
    ZoSpriteLayout{
        name = "buttonPanel",
        image = dir .. "ButtonPanel.png",
        position = {0.5, 0.6, 0.5},
    },
    -- The five buttons stacked downwards, 12 pixels apart.
    ZoListLayout{
        name = "buttonList",
        sizeType = Pixel,
        size = {240, 5 * 48 + 4 * 12, 0},
        position = {0.5, 0.6, 0.5},
        direction = {0, 1, 0},
        minimumMargin = {0, 0, 0},
        maximumMargin = {0, 1, 0},
        menuButton("newGameButton", "NewGame"),
        menuButton("continueGameButton", "Continue"),
        menuButton("loadGameButton", "LoadGame"),
        menuButton("optionsButton", "Options"),
        menuButton("quitButton", "Quit"),
    },
    iconButton("plusPartButton", "More", {0.95, 0.07, 0.5}),
    iconButton("facebookButton", "Share", {0.95, 0.93, 0.5}),
    ZoCheckboxLayout{
        name = "lantern",
        sizeType = Pixel,
        size = {64, 96, 0},
        position = {0.07, 0.85, 0.5},
        activationSound = "Sounds/SFX/Clic_prec-suiv.wav",
        unactivationSound = "Sounds/SFX/Clic_prec-suiv.wav",
        activeLayout = filling("lanternLit", "Lantern_on.png"),
        unactiveLayout = filling("lanternDark", "Lantern_off.png"),
        activeDisabledLayout = filling("lanternLitDisabled", "Lantern_on_disabled.png"),
        unactiveDisabledLayout = filling("lanternDarkDisabled", "Lantern_off_disabled.png"),
        hitZone = ZoLayout{ name = "lanternZone", sizeType = Percent, size = {1.2, 1.1} },
    },
    ZoTextLayout{
        name = "versionNumber",
        sizeType = Pixel,
        size = {360, 24, 0},
        anchor = {0, 1, 0.5},
        position = {0.02, 0.98, 0.5},
        text = '<font file="Common/Fonts/Arial_r_16.zof"/><color r="236" g="222" b="188"/>The Island Observatory - demo 0.1',
    },
}

-- Animations that the program may attach: the title settling into place,
-- the whole menu fading in, and the compass turning half a turn.
ZoLayoutPositionLinearAnimation{
    name = "titleRise",
    layout = "title",
    duration = 1200,
    startValue = {0.5, 0.1, 0.5},
    endValue = {0.5, 0.14, 0.5},
    curve = {0, 0.55, 0.85, 1},
}
ZoColorLinearAnimation{
    name = "menuFadeIn",
    layout = "menu",
    duration = 800,
    startValue = {255, 255, 255, 0},
    endValue = {255, 255, 255, 255},
    curve = {0, 1},
}
ZoRotationLinearAnimation{
    name = "compassTurn",
    layout = "compassRose",
    duration = 30000,
    startValue = {0, 0, 1, 0},
    endValue = {0, 0, 1, 180},
    curve = {0, 1},
}
