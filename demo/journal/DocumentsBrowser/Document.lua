-- One collected document: its icon, which opens it, and its caption.
ZoButtonLayout{
    name = "object",
    sizeType = Percent,
    size = {1, 1, 0},
    upLayout = ZoSpriteLayout{ name = "upLayout", sizeType = Percent, size = {1, 1, 0} },
    hitZone = ZoLayout{ name = "objectZone", sizeType = Percent, size = {1, 1, 0} },
    ZoTextLayout{ name = "text", sizeType = Percent, size = {1.6, 0.4, 0}, position = {0.5, 1.2, 0} },
}
