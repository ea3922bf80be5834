-- The screen of a book, the diary or the recipe book: two pages side by
-- side over a veil that takes the clicks meant for the menu behind, the
-- buttons to turn the pages and to close the book. A book's screen file
-- calls the function this file answers with the name of its root.
local widgets = dofile("GUI/Widgets.lua")
local buttons = "2D/Menus/Inventory/"
local book = "2D/Menus/Books/"

local function turn(name, file, x)
    return widgets.button(name, buttons .. file, 32, 32, {1.4, 1.4}, { position = {x, 0.9, 0} })
end

local function page(name, x)
    return widgets.filling(name, nil, { size = {0.41, 0.78, 0}, position = {x, 0.47, 0} })
end

return function(root)
    return ZoButtonLayout{
        name = root,
        sizeType = Percent,
        size = {1, 1, 0},
        upLayout = widgets.filling(root .. "Veil", book .. "Veil.png"),
        hitZone = ZoLayout{ name = root .. "Zone", sizeType = Percent, size = {1, 1, 0} },
        ZoLayout{
            name = root .. "Area",
            sizeType = Percent,
            size = {1, 1, 0},
            ratio = 1.5,
            ratioMode = LetterBox,
            widgets.filling(root .. "Cover", book .. "Cover.png",
                { size = {0.9, 0.86, 0}, position = {0.5, 0.47, 0} }),
            page("leftPage", 0.28),
            page("rightPage", 0.72),
            ZoLayout{ name = "textZone", sizeType = Percent, size = {0.82, 0.78, 0},
                position = {0.5, 0.47, 0} },
            turn("previousPage", "Previous", 0.3),
            turn("nextPage", "Next", 0.7),
            widgets.button("quit", buttons .. "Back", 48, 48, {1.2, 1.2}, { position = {0.5, 0.92, 0} }),
        },
    }
end
