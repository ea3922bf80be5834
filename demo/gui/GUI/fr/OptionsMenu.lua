-- Le menu des options en français.
dofile("GUI/OptionsMenuScreen.lua"){
    title = "OPTIONS",
    musicOn = "Musique",
    permanentHelp = "Toujours montrer les points d'intérêt",
    inverseLook = "Regard inversé",
    compassLook = "Regard boussole",
    credits = "Crédits",
    howTo = "Comment jouer",
    back = "Retour",
}
