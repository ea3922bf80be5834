-- The spyglass seen close: its lens (part 0) and the brass cap at its
-- other end (part 1). Positions are fractions of the close-up.
ZoLayout{
    name = "root",
    sizeType = Percent,
    size = {1, 1, 0},
    ZoButtonLayout{
        name = "button0",
        sizeType = Percent,
        size = {0.22, 0.4, 0},
        position = {0.16, 0.5, 0},
        hitZone = ZoLayout{ name = "lensZone", sizeType = Percent, size = {1, 1, 0} },
    },
    ZoButtonLayout{
        name = "button1",
        sizeType = Percent,
        size = {0.18, 0.3, 0},
        position = {0.86, 0.5, 0},
        hitZone = ZoLayout{ name = "capZone", sizeType = Percent, size = {1, 1, 0} },
    },
}
