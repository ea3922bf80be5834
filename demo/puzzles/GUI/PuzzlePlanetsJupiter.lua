-- Jupiter.
ZoSpriteLayout{ name = "masse", image = "2D/Puzzles/Planets/Jupiter.png", sizeType = Pixel, size = {48, 48, 0} }
weight = 5
soundPath = ""
noRotation = false
