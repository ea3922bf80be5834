-- The credits: the text rises from below the window until its last line
-- has left at the top. Its position goes from the bottom edge to the top
-- edge while its anchor goes from its top to its bottom, so that the whole
-- text passes whatever the window's height. The language files call this
-- with their texts: `before` and `after` (lists of lines) around the names
-- of the libraries the program is built with, `fonts` (how the fonts are
-- named) and `back` (the back button's label).

local widgets = dofile("GUI/Widgets.lua")
local font = '<font file="Common/Fonts/Arial_r_16.zof"/><color r="236" g="222" b="188"/>'

-- Milliseconds the text takes to cross the window.
local scrollDuration = 45000

local libraries = {"SDL2", "OpenAL Soft", "Lua", "tolua++", "TinyXML", "libpng",
    "libjpeg-turbo", "zlib", "Ogg, Vorbis, Theora"}

local function lines(texts)
    local all = {}
    for _, line in ipairs(texts.before) do all[#all + 1] = line end
    for _, line in ipairs(libraries) do all[#all + 1] = line end
    all[#all + 1] = texts.fonts
    for _, line in ipairs(texts.after) do all[#all + 1] = line end
    return table.concat(all, "<br/>")
end

local function scroll(name, constructor, from, to)
    constructor{
        name = name,
        duration = scrollDuration,
        startValue = from,
        endValue = to,
        curve = {0, 1},
    }
end

return function(texts)
    ZoLayout{
        name = "menu",
        sizeType = Percent,
        size = {1, 1, 0},
        widgets.backdrop("creditsBackground", "2D/Menus/Main/Background.jpg"),
        widgets.filling("creditsVeil", "2D/Menus/Confirm/Veil.png"),
        ZoTextLayout{
            name = "text",
            sizeType = Pixel,
            size = {600, 1100, 0},
            anchor = {0.5, 0, 0.5},
            position = {0.5, 1, 0.5},
            text = '<section style="center"/>' .. font .. lines(texts),
        },
        widgets.labelledButton("quitButton2", texts.back, 150, {0.85, 0.92, 0.5}, font),
    }

    scroll("scrollTextPositionAnim", ZoLayoutPositionLinearAnimation, {0.5, 1, 0.5}, {0.5, 0, 0.5})
    scroll("scrollTextAnchorAnim", ZoLayoutAnchorLinearAnimation, {0.5, 0, 0.5}, {0.5, 1, 0.5})
end
