-- The pentagram carved in the chapel's north wall: five concentric stone
-- rings, each with one brass point of the star. The ring buttons stand in a
-- column on the right; the star is whole when every point is up.

local dir = "2D/Puzzles/Pentagram/"
local widgets = dofile("GUI/Widgets.lua")
local button = widgets.pictureButton

local root = {
    name = "puzzlePentagram",
    sizeType = Percent,
    size = {1, 1},
    -- The stone behind the star: it also keeps clicks from the interface.
    ZoButtonLayout{
        name = "pentagramStone",
        sizeType = Percent,
        size = {1, 1},
        upLayout = widgets.filling("pentagramBackground", dir .. "Fond.png"),
    },
    -- The rings, outermost first, kept round.
    widgets.square("pentagramWheel", {0.7, 0.92}, {0.4, 0.5}, widgets.rings({}, 5, dir)),
}
for i = 0, 4 do
    root[#root + 1] = button("button" .. i, dir .. "Button" .. i .. ".png", {0.1, 0.14},
                             {0.86, 0.18 + 0.16 * i})
end
root[#root + 1] = button("quitButton", "2D/Puzzles/Common/Exit.png", {0.08, 0.12}, {0.95, 0.07})
ZoLayout(root)

ZoRotationLinearAnimation{
    name = "rotate",
    duration = 350,
    startValue = {0, 0, 1, 0},
    endValue = {0, 0, 1, 72},
    curve = {0, 0.1, 0.35, 0.65, 0.9, 1},
}
