-- What the six arms of the balance share: `axis.build(n, sides)` makes the
-- arm "axis" of row n (a sixth of the sky each) with its slots, outer slot
-- first on each side. A slot listed as "free" is the player's (a button);
-- "fixed" holds what the file gives. Each slot has its help marker.

local axis = {}
local dir = "2D/Puzzles/Planets/"
local across = { left = {0.1, 0.3}, right = {0.9, 0.7} }
local marker = { left = "helpMarkerLeftSlot", right = "helpMarkerRightSlot" }

local function slot(side, i, kind)
    local name = side .. "Slot" .. (i - 1)
    local properties = {
        name = name,
        sizeType = Pixel,
        size = {48, 48, 0},
        position = {across[side][i], 0.5, 0},
    }
    if kind == "fixed" then
        return ZoLayout(properties)
    end
    properties.upLayout = ZoSpriteLayout{ name = name .. "Ring", image = dir .. "Slot.png",
                                          sizeType = Percent, size = {1, 1} }
    properties.hitZone = ZoLayout{ name = name .. "Zone", sizeType = Percent, size = {1, 1} }
    return ZoButtonLayout(properties)
end

function axis.build(n, sides)
    local arm = {
        name = "axis",
        image = dir .. "Arm.png",
        sizeType = Pixel,
        size = {300, 16, 0},
        position = {0.42, (n + 0.5) / 6, 0},
    }
    for _, side in ipairs({"left", "right"}) do
        for i, kind in ipairs(sides[side] or {}) do
            arm[#arm + 1] = slot(side, i, kind)
            arm[#arm + 1] = ZoSpriteLayout{
                name = marker[side] .. (i - 1),
                image = dir .. "Help.png",
                sizeType = Pixel,
                size = {48, 48, 0},
                position = {across[side][i], 0.5, 0},
                visible = false,
            }
        end
    end
    return ZoSpriteLayout(arm)
end

return axis
