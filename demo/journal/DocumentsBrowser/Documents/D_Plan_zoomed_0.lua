-- The cross on the map: a click tells the scene script where it points.
ZoLayout{
    name = "root",
    sizeType = Percent,
    size = {1, 1, 0},
    ZoButtonLayout{
        name = "button0",
        sizeType = Percent,
        size = {0.12, 0.16, 0},
        position = {0.72, 0.35, 0},
        hitZone = ZoLayout{ name = "crossZone", sizeType = Percent, size = {1, 1, 0} },
    },
}
