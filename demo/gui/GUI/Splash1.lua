-- Second splash screen: the title picture of The Island Observatory.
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
        image = "2D/Splash/Splash1.jpg",
    },
}
