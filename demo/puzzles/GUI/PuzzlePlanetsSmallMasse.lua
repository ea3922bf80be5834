-- A small weight of the stock.
ZoSpriteLayout{ name = "masse", image = "2D/Puzzles/Planets/Small.png", sizeType = Pixel, size = {48, 48, 0} }
weight = 1
soundPath = "Sounds/SFX/N_ClefTiroir.ogg"
noRotation = false
