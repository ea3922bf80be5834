-- The credits in English.
dofile("GUI/CreditsScreen.lua"){
    before = {
        "THE ISLAND OBSERVATORY",
        "",
        "A demo game of the Zorvane engine",
        "",
        "Engine, game and demo data",
        "The Zorvane project",
        "",
        "Pictures, sounds, music and videos",
        "Made by the project's own tools",
        "",
        "Built with",
    },
    fonts = "DejaVu fonts",
    after = {
        "",
        "Thank you for playing.",
    },
    back = "Back",
}
