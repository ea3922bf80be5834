-- The options menu in English.
dofile("GUI/OptionsMenuScreen.lua"){
    title = "OPTIONS",
    musicOn = "Music",
    permanentHelp = "Always show the hotspots",
    inverseLook = "Inverted look",
    compassLook = "Compass look",
    credits = "Credits",
    howTo = "How to play",
    back = "Back",
}
