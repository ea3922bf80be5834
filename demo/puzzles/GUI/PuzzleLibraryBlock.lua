-- The blocks of the library's board, one file a shape. Each block is its
-- picture, placed by the program on its cell, and two halves that move it:
-- left and right for a lying block, up and down for a standing one.
-- `block(width, height, picture, first, second, arrows)` describes one; the
-- files of the three shapes call it.

local dir = "2D/Puzzles/Library/"
local widgets = dofile("GUI/Widgets.lua")

local function half(name, size, position, arrow)
    return ZoButtonLayout{
        name = name,
        sizeType = Percent,
        size = size,
        position = position,
        ZoSpriteLayout{
            name = name .. "Arrow",
            sizeType = Percent,
            size = {0.5, 0.5},
            ratio = 1,
            ratioMode = LetterBox,
            image = arrow,
        },
    }
end

function block(width, height, picture, first, second, arrows)
    local lying = width > height
    local halfSize = lying and {0.5, 1} or {1, 0.5}
    return ZoLayout{
        name = "piece",
        sizeType = Percent,
        size = {width / 6, height / 6},
        anchor = {0, 0},
        widgets.filling("pieceWood", dir .. picture),
        half(first, halfSize, lying and {0.25, 0.5} or {0.5, 0.25}, arrows[1]),
        half(second, halfSize, lying and {0.75, 0.5} or {0.5, 0.75}, arrows[2]),
    }
end
