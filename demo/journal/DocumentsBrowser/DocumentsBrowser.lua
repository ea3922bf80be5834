-- The documents browser. Its grid stays hidden: it is the record of the
-- documents the story has handed over. The document view "zoomed" shows a
-- page over the whole window; a click turns to the next page, and past the
-- last one the view closes.

local function slot(page, n)
    return ZoLayout{
        name = "page" .. page .. "Slot" .. n,
        sizeType = Pixel,
        size = {64, 64, 0},
        position = {0.2 + 0.2 * n, 0.5, 0},
    }
end

ZoLayout{
    name = "documentBrowser",
    sizeType = Percent,
    size = {1, 1, 0},
    ZoLayout{ name = "page0", sizeType = Percent, size = {1, 1, 0},
        slot(0, 0), slot(0, 1), slot(0, 2), slot(0, 3) },
    ZoLayout{ name = "page1", sizeType = Percent, size = {1, 1, 0},
        slot(1, 0), slot(1, 1), slot(1, 2), slot(1, 3) },
    ZoButtonLayout{ name = "previousPage", hitZone = ZoLayout{ name = "previousPageZone" } },
    ZoButtonLayout{ name = "nextPage", hitZone = ZoLayout{ name = "nextPageZone" } },
}

ZoButtonLayout{
    name = "zoomed",
    sizeType = Percent,
    size = {1, 1, 0},
    upLayout = ZoSpriteLayout{
        name = "zoomedSprite",
        sizeType = Percent,
        size = {1, 1, 0},
        ratio = 1.5,
        ratioMode = LetterBox,
    },
    hitZone = ZoLayout{ name = "zoomedZone", sizeType = Percent, size = {1, 1, 0} },
}
