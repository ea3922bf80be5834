-- The lamp drawn on the page: a zone the diary's script answers.
ZoLayout{
    name = "root",
    sizeType = Percent,
    size = {1, 1, 0},
    ZoButtonLayout{
        name = "button0",
        sizeType = Percent,
        size = {0.2, 0.3, 0},
        position = {0.75, 0.45, 0},
        hitZone = ZoLayout{ name = "lampZone", sizeType = Percent, size = {1, 1, 0} },
    },
}
