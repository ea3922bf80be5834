-- The Moon.
ZoSpriteLayout{ name = "masse", image = "2D/Puzzles/Planets/Moon.png", sizeType = Pixel, size = {48, 48, 0} }
weight = 1
soundPath = ""
noRotation = false
