-- Les crédits en français.
dofile("GUI/CreditsScreen.lua"){
    before = {
        "L'OBSERVATOIRE DE L'ÎLE",
        "",
        "Un jeu de démonstration du moteur Zorvane",
        "",
        "Moteur, jeu et données de démonstration",
        "Le projet Zorvane",
        "",
        "Images, sons, musiques et vidéos",
        "Faits par les outils du projet",
        "",
        "Réalisé avec",
    },
    fonts = "Polices DejaVu",
    after = {
        "",
        "Merci d'avoir joué.",
    },
    back = "Retour",
}
