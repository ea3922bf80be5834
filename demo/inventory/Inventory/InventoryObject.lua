-- One object in a slot: its picture is the button. In examination mode
-- the objects that have no close-up are dimmed with this colour.

loupeModeColorR = 120
loupeModeColorG = 110
loupeModeColorB = 100
loupeModeColorA = 140

ZoButtonLayout{
    name = "object",
    sizeType = Percent,
    size = {1, 1, 0},
    upLayout = ZoSpriteLayout{ name = "upLayout", sizeType = Percent, size = {0.9, 0.9, 0} },
    hitZone = ZoLayout{ name = "objectZone", sizeType = Percent, size = {1, 1, 0} },
}
