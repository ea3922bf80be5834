-- First splash screen: the engine's mark, shown for a moment at start-up.
-- The picture keeps its proportions; the backdrop fills the bars beside it.
ZoLayout{
    name = "splash",
    sizeType = Percent,
    size = {1, 1},
    ZoSpriteLayout{
        name = "splashBackdrop",
        sizeType = Percent,
        size = {1, 1},
        image = "2D/Splash/Backdrop.png",
    },
    ZoSpriteLayout{
        name = "splashPicture",
        sizeType = Percent,
        size = {1, 1},
        ratioMode = LetterBox,
        image = "2D/Splash/Splash0.jpg",
    },
}
