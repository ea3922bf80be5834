-- The in-game interface over the panorama: the inventory, help and main
-- menu buttons in the corners, the arrows that turn the view at the edges,
-- the thermometer of the player's warmth, and the screen of full-screen
-- videos. The game shows the thermometer only where the cold bites, and the
-- video screen only while a video plays.

local dir = "2D/Menus/InGame/"
local widgets = dofile("GUI/Widgets.lua")

local function iconButton(name, file, position, extra)
    extra = extra or {}
    extra.position = position
    return widgets.button(name, dir .. file, 48, 48, {1.3, 1.3}, extra)
end

local function arrow(name, file, width, height, position)
    return widgets.button(name, dir .. file, width, height, {1.2, 1.2}, { position = position })
end

-- Later children lie in front: the video screen, listed last, covers the
-- whole interface and takes every click while it is shown. The interface is
-- shallow (a size z of 0.01) so that all of it stays behind the screens the
-- game opens over it (notifications, inventory, puzzles), which hang beside
-- it in the window.
ZoLayout{
    name = "inGame",
    sizeType = Percent,
    size = {1, 1, 0.01},
    -- The thermometer in the top-left corner; "healthFull" lies on its
    -- bottom edge, so that the game shortens it from the top as it crops
    -- its picture.
    ZoLayout{
        name = "healthFrame",
        sizeType = Pixel,
        size = {32, 160, 0},
        anchor = {0, 0, 0.5},
        position = {0.02, 0.04, 0.5},
        widgets.filling("healthEmpty", dir .. "Health_empty.png", { visible = false }),
        widgets.filling("healthFull", dir .. "Health_full.png", {
            anchor = {0.5, 1, 0.5},
            position = {0.5, 1, 0.5},
            visible = false,
        }),
    },
    arrow("leftButton", "ArrowLeft", 40, 64, {0.03, 0.5, 0.5}),
    arrow("rightButton", "ArrowRight", 40, 64, {0.97, 0.5, 0.5}),
    arrow("upButton", "ArrowUp", 64, 40, {0.5, 0.05, 0.5}),
    arrow("downButton", "ArrowDown", 64, 40, {0.5, 0.95, 0.5}),
    -- The game plays the sounds of these two itself.
    iconButton("helpButton", "Help", {0.05, 0.92, 0.5}),
    iconButton("inventoryButton", "Inventory", {0.95, 0.92, 0.5}),
    iconButton("mainMenuButton", "MainMenu", {0.95, 0.08, 0.5},
        { validationSound = "Sounds/SFX/ChoixMenu.wav" }),
    widgets.button("videoBackgroundButton", dir .. "VideoBackground", 1, 1, {1, 1},
        { sizeType = Percent, visible = false }),
    ZoVideoLayout{
        name = "video",
        sizeType = Percent,
        size = {1, 1},
        ratio = 16 / 9,
        ratioMode = LetterBox,
        visible = false,
    },
    widgets.button("skipVideoButton", dir .. "SkipVideo", 120, 40, {1.1, 1.2},
        { position = {0.82, 0.92, 0.5}, visible = false }),
}
