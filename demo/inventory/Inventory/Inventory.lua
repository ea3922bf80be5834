-- The inventory: a parchment panel with two pages of six slots, the page
-- arrows and their diodes, the magnifier and the three dress checkboxes on
-- the right, the selection frame and the selected object's text below.
-- Every page covers the grid, so a slot's position is also where the
-- selection frame goes.

local dir = "2D/Menus/Inventory/"
local widgets = dofile("GUI/Widgets.lua")
local panels = dofile("Inventory/Panels.lua")

local columns = {0.2, 0.5, 0.8}
local rows = {0.3, 0.75}

local function page(n)
    local properties = { name = "page" .. n, sizeType = Percent, size = {1, 1, 0} }
    for i = 0, 5 do
        panels.addSlot(properties, "page" .. n .. "Slot" .. i,
            {columns[i % 3 + 1], rows[math.floor(i / 3) + 1], 0})
    end
    return ZoLayout(properties)
end

local function checkbox(name, file, y)
    return ZoCheckboxLayout{
        name = name,
        sizeType = Pixel,
        size = {40, 40, 0},
        position = {0.5, y, 0},
        activeLayout = widgets.filling(name .. "On", dir .. file .. "_on.png"),
        unactiveLayout = widgets.filling(name .. "Off", dir .. file .. "_off.png"),
        activeDisabledLayout = widgets.filling(name .. "Worn", dir .. file .. "_worn.png"),
        unactiveDisabledLayout = widgets.filling(name .. "Grey", dir .. file .. "_off.png"),
        hitZone = ZoLayout{ name = name .. "Zone", sizeType = Percent, size = {1.1, 1.1, 0} },
    }
end

local function diode(n, x)
    return widgets.button("diode" .. n, dir .. "Diode", 14, 14, {1.5, 1.5}, { position = {x, 0.69, 0} })
end

panels.screen("inventory", "panel", {
    ZoLayout{
        name = "grid",
        sizeType = Percent,
        size = {0.7, 0.62, 0},
        position = {0.42, 0.38, 0},
        page(0),
        page(1),
        panels.selection(),
    },
    widgets.button("previousPage", dir .. "Previous", 32, 32, {1.2, 1.2},
        { position = {0.06, 0.38, 0} }),
    widgets.button("nextPage", dir .. "Next", 32, 32, {1.2, 1.2}, { position = {0.78, 0.38, 0} }),
    diode(0, 0.38),
    diode(1, 0.46),
    ZoLayout{
        name = "checkboxes",
        sizeType = Percent,
        size = {0.12, 0.8, 0},
        position = {0.91, 0.45, 0},
        checkbox("loupe", "Loupe", 0.1),
        checkbox("ysolde", "Ysolde", 0.37),
        checkbox("aurel", "Aurel", 0.63),
        checkbox("monk", "Monk", 0.9),
    },
    panels.text({0.72, 0.2, 0}, {0.42, 0.86, 0}),
})
