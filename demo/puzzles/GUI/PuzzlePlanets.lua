-- The balance of the planets: a night sky twice the window's height that
-- scrolls up and down (the six arms hang on it), and on the right the
-- stock of weights with its counts, the help and the way back. The scroll
-- button lies over everything and lets every click through, so that the
-- slots and the stock under it stay usable.

local dir = "2D/Puzzles/Planets/"
local widgets = dofile("GUI/Widgets.lua")

local function choice(name, picture, y)
    return ZoCheckboxLayout{
        name = name,
        sizeType = Percent,
        size = {0.06, 0.08, 0},
        position = {0.9, y, 0},
        activeLayout = widgets.filling(name .. "On", dir .. picture .. "_on.png"),
        unactiveLayout = widgets.filling(name .. "Off", dir .. picture .. "_off.png"),
        hitZone = ZoLayout{ name = name .. "Zone", sizeType = Percent, size = {1, 1} },
    }
end

local function count(name, y)
    return ZoSpriteLayout{
        name = name,
        sizeType = Percent,
        size = {0.03, 0.06, 0},
        position = {0.965, y, 0},
    }
end

ZoLayout{
    name = "puzzlePlanets",
    sizeType = Percent,
    size = {1, 1, 0},
    -- Keeps clicks from the interface under the balance.
    ZoButtonLayout{ name = "planetsBlocker", sizeType = Percent, size = {1, 1, 0} },
    ZoSpriteLayout{
        name = "background",
        image = dir .. "Sky.png",
        sizeType = Percent,
        size = {1, 2, 0},
        position = {0.5, 0, 0},
        anchor = {0.5, 0, 0},
        ZoLayout{ name = "centralAxis", sizeType = Percent, size = {1, 1, 0} },
    },
    widgets.filling("stockPanel", dir .. "Panel.png", { size = {0.17, 1, 0}, position = {0.915, 0.5, 0} }),
    choice("smallMasseButton", "Small", 0.3),
    count("smallMasseCountText", 0.3),
    choice("mediumMasseButton", "Medium", 0.45),
    count("mediumMasseCountText", 0.45),
    choice("bigMasseButton", "Big", 0.6),
    count("bigMasseCountText", 0.6),
    choice("helpButton", "Help", 0.78),
    dofile("GUI/PuzzleWidgets.lua").quitButton("planets", {0.915, 0.08, 0}),
    ZoButtonLayout{ name = "scrollButton", sizeType = Percent, size = {1, 1, 0}, clickPassThrough = true },
}
