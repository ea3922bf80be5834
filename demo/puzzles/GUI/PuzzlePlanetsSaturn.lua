-- Saturn: its rings turn with the arm.
ZoSpriteLayout{ name = "masse", image = "2D/Puzzles/Planets/Saturn.png", sizeType = Pixel, size = {48, 48, 0} }
weight = 4
soundPath = ""
noRotation = true
