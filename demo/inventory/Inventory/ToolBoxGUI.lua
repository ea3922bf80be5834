-- The tool box: the close-up of the object being examined on the left,
-- where its parts take clicks, and a column of tool slots on the right;
-- the selected tool's name over the foot of the close-up, and a button
-- back to the inventory.

local dir = "2D/Menus/Inventory/"
local widgets = dofile("GUI/Widgets.lua")
local panels = dofile("Inventory/Panels.lua")

local tools = { name = "page0", sizeType = Percent, size = {1, 1, 0} }
for i = 0, 2 do
    panels.addSlot(tools, "page0Slot" .. i, {0.5, 0.15 + 0.25 * i, 0})
end

panels.screen("toolBox", "toolPanel", {
    ZoLayout{
        name = "interactionZone",
        sizeType = Percent,
        size = {0.6, 0.8, 0},
        position = {0.36, 0.45, 0},
        ZoButtonLayout{
            name = "object",
            sizeType = Percent,
            size = {1, 1, 0},
            upLayout = ZoSpriteLayout{ name = "objectUpSprite", sizeType = Percent, size = {1, 1, 0} },
            hitZone = ZoLayout{ name = "objectZone", sizeType = Percent, size = {1, 1, 0} },
        },
    },
    ZoLayout{
        name = "tools",
        sizeType = Percent,
        size = {0.2, 0.8, 0},
        position = {0.8, 0.45, 0},
        ZoLayout(tools),
        panels.selection(),
    },
    -- White, over the close-up's dark foot.
    panels.text({0.56, 0.16, 0}, {0.36, 0.76, 0}),
    widgets.button("quit", dir .. "Back", 48, 48, {1.2, 1.2}, { position = {0.95, 0.08, 0} }),
})
