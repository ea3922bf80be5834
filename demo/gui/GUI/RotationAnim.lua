-- The transition between the menus and the game: two wooden planks close
-- over the screen, the brass medallion between them turns while the screen
-- changes beneath, and the planks open again. The program plays the stages
-- of one variant ("landscape" into a game, "portrait" back to the menus).

local dir = "2D/Menus/Transition/"

-- The top plank hangs from its bottom edge, the bottom plank from its top
-- edge; both meet at the middle of the screen when closed.
local topOpen, topClosed = {0.5, 0, 0.5}, {0.5, 0.5, 0.5}
local bottomOpen, bottomClosed = {0.5, 1, 0.5}, {0.5, 0.5, 0.5}

-- Slow at both ends.
local easeInOut = {0, 0.04, 0.15, 0.32, 0.5, 0.68, 0.85, 0.96, 1}

ZoLayout{
    name = "rotationAnim",
    sizeType = Percent,
    size = {1, 1},
    ZoSpriteLayout{
        name = "plancheBas",
        sizeType = Percent,
        size = {1, 0.5},
        anchor = {0.5, 0, 0.5},
        position = bottomOpen,
        image = dir .. "PlancheBas.jpg",
    },
    -- Listed last so that the medallion on its edge covers both planks.
    ZoSpriteLayout{
        name = "plancheHaut",
        sizeType = Percent,
        size = {1, 0.5},
        anchor = {0.5, 1, 0.5},
        position = topOpen,
        image = dir .. "PlancheHaut.jpg",
        -- A square half as high as the plank, whatever the window's shape,
        -- so that the medallion turns without being stretched.
        ZoLayout{
            name = "centerFrame",
            sizeType = Percent,
            size = {0.5, 0.5},
            ratio = 0.5,
            ratioMode = LetterBox,
            position = {0.5, 1, 0.5},
            ZoSpriteLayout{
                name = "center",
                sizeType = Percent,
                size = {1, 1},
                image = dir .. "Center.png",
            },
        },
    },
}

local function slide(name, from, to, duration)
    ZoLayoutPositionLinearAnimation{
        name = name,
        duration = duration,
        startValue = from,
        endValue = to,
        curve = easeInOut,
    }
end

for _, v in ipairs({"landscape", "portrait"}) do
    slide(v .. "ClosePlancheHaut", topOpen, topClosed, 700)
    slide(v .. "ClosePlancheBas", bottomOpen, bottomClosed, 700)
    -- While the medallion turns the planks hold still.
    slide(v .. "RotatePlancheHaut", topClosed, topClosed, 900)
    slide(v .. "RotatePlancheBas", bottomClosed, bottomClosed, 900)
    slide(v .. "OpenPlancheHaut", topClosed, topOpen, 700)
    slide(v .. "OpenPlancheBas", bottomClosed, bottomOpen, 700)
    ZoRotationLinearAnimation{
        name = v .. "RotateCenter",
        duration = 900,
        startValue = {0, 0, 1, 0},
        endValue = {0, 0, 1, v == "landscape" and 180 or -180},
        curve = easeInOut,
    }
end

-- Sounds of the three stages (empty: none).
landscapeCloseSound = "Sounds/SFX/Clic_prec-suiv.wav"
landscapeRotateSound = ""
landscapeOpenSound = ""
portraitCloseSound = "Sounds/SFX/Clic_prec-suiv.wav"
portraitRotateSound = ""
portraitOpenSound = ""
