-- A medium weight of the stock.
ZoSpriteLayout{ name = "masse", image = "2D/Puzzles/Planets/Medium.png", sizeType = Pixel, size = {48, 48, 0} }
weight = 2
soundPath = "Sounds/SFX/N_ClefTiroir.ogg"
noRotation = false
