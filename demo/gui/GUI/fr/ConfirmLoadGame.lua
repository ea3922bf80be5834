-- La question avant de charger une sauvegarde.
dofile("GUI/ConfirmScreen.lua")("Charger cette sauvegarde ? La partie en cours sera perdue.")
