-- A big weight of the stock.
ZoSpriteLayout{ name = "masse", image = "2D/Puzzles/Planets/Big.png", sizeType = Pixel, size = {48, 48, 0} }
weight = 3
soundPath = "Sounds/SFX/N_ClefTiroir.ogg"
noRotation = false
