-- The astral chart on the library's south wall: six rings of the sky around
-- the sun, each with a lantern notch. Set every ring at its mark (the help
-- lamp shows the marks: even rings up, odd rings down), then count the
-- years: in the twelfth every ring has turned back to where it was set.

local dir = "2D/puzzles/AstralTheme/"
local widgets = dofile("GUI/Widgets.lua")

positionCount = 12
local perYear = {1, 1 / 2, 1 / 3, 1 / 4, 1 / 6, 1 / 12}
for i = 0, 5 do
    _G["quadrant" .. i .. "Offset"] = 0
    _G["quadrant" .. i .. "Solution"] = (i % 2) * 180
    _G["quadrant" .. i .. "RevolutionPerYear"] = perYear[i + 1]
end

local button = widgets.pictureButton

-- The sun, the rings and the help marks over them.
local chart = widgets.rings({ widgets.filling("astralSun", dir .. "Sun.png") }, 6, dir)
for i = 0, 5 do
    chart[#chart + 1] = widgets.filling("marker" .. i, dir .. "Marker" .. i .. ".png")
end

local root = {
    name = "puzzleAstralTheme",
    sizeType = Percent,
    size = {1, 1},
    -- Keeps clicks from the interface under the chart.
    ZoButtonLayout{ name = "astralBlocker", sizeType = Percent, size = {1, 1} },
    -- The parchment the chart is drawn on; the program lets clicks through.
    ZoButtonLayout{
        name = "scrollButton",
        sizeType = Percent,
        size = {1, 1},
        upLayout = widgets.filling("astralParchment", dir .. "Fond.png"),
    },
    -- The chart's square, kept round whatever the window's shape.
    widgets.square("astralChart", {0.68, 0.96}, {0.36, 0.5}, chart),
    ZoCheckboxLayout{
        name = "helpButton",
        sizeType = Percent,
        size = {0.08, 0.12},
        position = {0.75, 0.07},
        activeLayout = widgets.filling("helpOn", dir .. "HelpOn.png"),
        unactiveLayout = widgets.filling("helpOff", dir .. "HelpOff.png"),
        activeDisabledLayout = widgets.filling("helpOnDisabled", dir .. "HelpOff.png"),
        unactiveDisabledLayout = widgets.filling("helpOffDisabled", dir .. "HelpOff.png"),
    },
    button("diaryButton", dir .. "Diary.png", {0.08, 0.12}, {0.85, 0.07}),
    button("quitButton", "2D/Puzzles/Common/Exit.png", {0.08, 0.12}, {0.95, 0.07}),
    button("dizainePlusButton", dir .. "Plus.png", {0.07, 0.1}, {0.8, 0.64}),
    button("unitPlusButton", dir .. "Plus.png", {0.07, 0.1}, {0.9, 0.64}),
    ZoSpriteLayout{ name = "dizaineCountText", sizeType = Percent, size = {0.07, 0.14},
                    position = {0.8, 0.77} },
    ZoSpriteLayout{ name = "unitCountText", sizeType = Percent, size = {0.07, 0.14},
                    position = {0.9, 0.77} },
    button("dizaineMinusButton", dir .. "Minus.png", {0.07, 0.1}, {0.8, 0.9}),
    button("unitMinusButton", dir .. "Minus.png", {0.07, 0.1}, {0.9, 0.9}),
}
-- The ring buttons, in two columns of three.
for i = 0, 5 do
    root[#root + 1] = button("button" .. i, dir .. "Button" .. i .. ".png", {0.08, 0.12},
                             {0.8 + 0.1 * math.floor(i / 3), 0.22 + 0.14 * (i % 3)})
end
-- The keeper's page about the chart, over everything.
root[#root + 1] = ZoLayout{
    name = "diary",
    sizeType = Percent,
    size = {0.6, 0.84},
    position = {0.36, 0.5},
    widgets.filling("diaryPage", dir .. "Page.png"),
    button("diaryQuitButton", "2D/Puzzles/Common/Exit.png", {0.12, 0.13}, {0.92, 0.08}),
}
ZoLayout(root)

for i = 0, 5 do
    ZoRotationLinearAnimation{
        name = "rotate" .. i,
        duration = 500,
        startValue = {0, 0, 1, 0},
        endValue = {0, 0, 1, 30},
        curve = {0, 0.1, 0.35, 0.65, 0.9, 1},
    }
end
