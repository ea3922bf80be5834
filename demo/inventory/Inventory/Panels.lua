-- Pieces shared by the inventory's and the tool box's screens, which load
-- them with `local panels = dofile("Inventory/Panels.lua")`. Like the
-- engine's constructors, each answers what it makes, so that they nest.

local dir = "2D/Menus/Inventory/"
local panels = {}

-- The screen `name` in the 480 x 320 shape of the interface, holding the
-- parchment panel `panelName` with the layouts of the list `children`.
function panels.screen(name, panelName, children)
    local panel = {
        name = panelName,
        sizeType = Percent,
        size = {0.8, 0.72, 0},
        position = {0.5, 0.42, 0},
        image = dir .. "Panel.png",
    }
    for _, child in ipairs(children) do
        panel[#panel + 1] = child
    end
    return ZoLayout{
        name = name,
        sizeType = Percent,
        size = {1, 1, 0},
        ratio = 1.5,
        ratioMode = LetterBox,
        ZoSpriteLayout(panel),
    }
end

-- Appends to `list` the slot `name` of 64 x 64 pixels at `position` and,
-- before it, its frame: a picture beside the slot, since a slot is empty
-- only while it has no child.
function panels.addSlot(list, name, position)
    list[#list + 1] = ZoSpriteLayout{
        name = name .. "Frame",
        image = dir .. "Slot.png",
        sizeType = Pixel,
        size = {64, 64, 0},
        position = position,
    }
    list[#list + 1] = ZoLayout{ name = name, sizeType = Pixel, size = {64, 64, 0}, position = position }
end

-- The frame around the selected object, hidden until something is selected.
function panels.selection()
    return ZoSpriteLayout{
        name = "selectionSprite",
        sizeType = Pixel,
        size = {72, 72, 0},
        image = dir .. "Selection.png",
        visible = false,
    }
end

-- The selected object's name and description, written from the top of a
-- box of `size` at `position` (fractions of the panel).
function panels.text(size, position)
    return ZoLayout{
        name = "textArea",
        sizeType = Percent,
        size = size,
        position = position,
        ZoTextLayout{ name = "text", sizeType = Percent, size = {1, 1, 0}, position = {0.5, 0.5, 0} },
    }
end

return panels
