-- La page d'aide en français.
dofile("GUI/HowToScreen.lua")("COMMENT JOUER", table.concat({
    "Faites glisser la souris, ou maintenez les flèches des bords, pour regarder.",
    "Cliquez sur une porte ou un chemin pour vous y rendre.",
    "Cliquez sur ce que vous voyez : certains objets vont dans votre sacoche.",
    "Ouvrez la sacoche avec le bouton en bas à droite ; faites glisser un objet",
    "sur un autre, ou sur la scène, pour les utiliser ensemble.",
    "Le bouton en bas à gauche montre chaque endroit qui mérite un clic.",
    "Le jeu s'enregistre à chaque changement de lieu ; le bouton du",
    "menu en haut à droite ramène au menu principal.",
}, "<br/>"), "Retour")
