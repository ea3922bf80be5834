-- The tool box: the close-up of the object being examined on the left,
-- where its parts take clicks, and a column of tool slots on the right;
-- the selected tool's name over the foot of the close-up, and a button
-- back to the inventory.

local dir = "2D/Menus/Inventory/"
local widgets = dofile("GUI/Widgets.lua")

-- A slot is empty while it has no child: its frame lies under it.
local function frame(i)
    return ZoSpriteLayout{
        name = "toolSlot" .. i .. "Frame",
        image = dir .. "Slot.png",
        sizeType = Pixel,
        size = {64, 64, 0},
        position = {0.5, 0.15 + 0.25 * i, 0},
    }
end

local function slot(i)
    return ZoLayout{
        name = "page0Slot" .. i,
        sizeType = Pixel,
        size = {64, 64, 0},
        position = {0.5, 0.15 + 0.25 * i, 0},
    }
end

ZoLayout{
    name = "toolBox",
    sizeType = Percent,
    size = {1, 1, 0},
    ratio = 1.5,
    ratioMode = LetterBox,
    ZoSpriteLayout{
        name = "toolPanel",
        sizeType = Percent,
        size = {0.8, 0.72, 0},
        position = {0.5, 0.42, 0},
        image = dir .. "Panel.png",
        ZoLayout{
            name = "interactionZone",
            sizeType = Percent,
            size = {0.6, 0.8, 0},
            position = {0.36, 0.45, 0},
            ZoButtonLayout{
                name = "object",
                sizeType = Percent,
                size = {1, 1, 0},
                upLayout = ZoSpriteLayout{ name = "objectUpSprite", sizeType = Percent,
                    size = {1, 1, 0} },
                hitZone = ZoLayout{ name = "objectZone", sizeType = Percent, size = {1, 1, 0} },
            },
        },
        ZoLayout{
            name = "tools",
            sizeType = Percent,
            size = {0.2, 0.8, 0},
            position = {0.8, 0.45, 0},
            frame(0), frame(1), frame(2),
            ZoLayout{ name = "page0", sizeType = Percent, size = {1, 1, 0}, slot(0), slot(1), slot(2) },
            ZoSpriteLayout{
                name = "selectionSprite",
                sizeType = Pixel,
                size = {72, 72, 0},
                image = dir .. "Selection.png",
                visible = false,
            },
        },
        -- The tool's name in white, over the close-up's dark foot.
        ZoLayout{
            name = "textArea",
            sizeType = Percent,
            size = {0.56, 0.16, 0},
            position = {0.36, 0.76, 0},
            ZoTextLayout{ name = "text", sizeType = Percent, size = {1, 1, 0}, position = {0.5, 0.5, 0} },
        },
        widgets.button("quit", dir .. "Back", 48, 48, {1.2, 1.2}, { position = {0.95, 0.08, 0} }),
    },
}
