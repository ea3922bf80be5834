-- The keeper's letter, tucked between the first pages once it is found.
ZoLayout{
    name = "root",
    sizeType = Percent,
    size = {1, 1, 0},
    ZoButtonLayout{
        name = "button0",
        sizeType = Percent,
        size = {0.4, 0.5, 0},
        position = {0.25, 0.6, 0},
        hitZone = ZoLayout{ name = "letterZone", sizeType = Percent, size = {1, 1, 0} },
    },
}
