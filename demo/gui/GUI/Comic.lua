-- The comic-strip screen: the panels of a sequence side by side on a night
-- blue page, three to a row (the fourth panel takes the place of the first,
-- over it, and so on), a parchment caption beneath them and a skip button
-- in the top right corner. The program puts the pictures into the slots
-- "panel0" .. "panel11", writes the caption (after the markup `textStyle`)
-- and runs the fades.

textStyle = '<font file="Common/Fonts/Arial_r_16.zof"/><color r="74" g="52" b="32"/>'
    .. '<section style="center"/>'

local dir = "2D/bd/"

-- A sprite that fills its parent (the pictures of the button's states).
local function filling(name, file)
    return ZoSpriteLayout{
        name = name,
        sizeType = Percent,
        size = {1, 1, 0},
        image = dir .. file,
    }
end

-- The page keeps the 480 x 320 shape of the interface whatever the
-- window's shape. Sizes without depth keep everything at one depth, so
-- later slots draw over earlier ones.
local columns = {0.18, 0.5, 0.82}
local page = {
    name = "comicPage",
    sizeType = Percent,
    size = {1, 1, 0},
    ratio = 1.5,
    ratioMode = LetterBox,
}
for i = 0, 11 do
    page[#page + 1] = ZoSpriteLayout{
        name = "panel" .. i,
        sizeType = Percent,
        size = {0.3, 0.6, 0},
        position = {columns[i % 3 + 1], 0.43, 0},
        visible = false,
    }
end
page[#page + 1] = ZoSpriteLayout{
    name = "captionStrip",
    sizeType = Percent,
    size = {0.94, 0.14, 0},
    position = {0.5, 0.84, 0},
    image = dir .. "CaptionStrip.png",
    ZoTextLayout{
        name = "caption",
        sizeType = Percent,
        size = {0.94, 1, 0},
    },
}
page[#page + 1] = ZoButtonLayout{
    name = "skipButton",
    sizeType = Percent,
    size = {0.06, 0.09, 0},
    position = {0.955, 0.065, 0},
    upLayout = filling("skipUp", "Skip_up.png"),
    downLayout = filling("skipDown", "Skip_down.png"),
    hitZone = ZoLayout{ name = "skipZone", sizeType = Percent, size = {1.4, 1.4, 0} },
}

ZoLayout{
    name = "comic",
    sizeType = Percent,
    size = {1, 1, 0},
    visible = false,
    ZoSpriteLayout{
        name = "comicBackground",
        sizeType = Percent,
        size = {1, 1, 0},
        image = dir .. "Background.png",
    },
    ZoLayout(page),
}
