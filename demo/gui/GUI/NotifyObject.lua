-- A notification: a parchment strip near the top of the screen, with room
-- for a picture at its left end. It fades in (400 ms), stays two seconds
-- and fades out (400 ms). The program writes "text" (after the markup
-- `textStyle`), puts a picture into "image" when there is one, and runs the
-- phases on "sprite" and "image".

textStyle = '<font file="Common/Fonts/Arial_r_16.zof"/><color r="74" g="52" b="32"/>'
    .. '<section style="center"/>'

-- Sizes without depth keep the whole notification at one depth, drawn in
-- the order of the file.
ZoLayout{
    name = "notify",
    sizeType = Percent,
    size = {1, 1, 0},
    -- The strip keeps the shape of the 480 x 320 interface.
    ZoLayout{
        name = "notifyArea",
        sizeType = Percent,
        size = {1, 1, 0},
        ratio = 1.5,
        ratioMode = LetterBox,
        ZoSpriteLayout{
            name = "sprite",
            sizeType = Percent,
            size = {0.62, 0.13, 0},
            position = {0.5, 0.1, 0},
            image = "2D/Notify/Parchment.png",
            ZoTextLayout{
                name = "text",
                sizeType = Percent,
                size = {0.78, 1, 0},
                position = {0.56, 0.5, 0},
            },
        },
        ZoSpriteLayout{
            name = "image",
            sizeType = Percent,
            size = {0.06, 0.09, 0},
            position = {0.235, 0.1, 0},
        },
    },
}

local clear, solid = {255, 255, 255, 0}, {255, 255, 255, 255}

-- The three phases of one layout; `suffix` is "" for the strip and
-- "Image" for the picture.
local function phases(suffix)
    ZoColorLinearAnimation{
        name = "fadeIn" .. suffix,
        duration = 400,
        startValue = clear,
        endValue = solid,
        curve = {0, 0.6, 0.9, 1},
    }
    ZoColorLinearAnimation{
        name = "visible" .. suffix,
        duration = 2000,
        startValue = solid,
        endValue = solid,
    }
    ZoColorLinearAnimation{
        name = "fadeOut" .. suffix,
        duration = 400,
        startValue = solid,
        endValue = clear,
        curve = {0, 0.1, 0.4, 1},
    }
end

phases("")
phases("Image")
