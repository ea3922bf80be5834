-- The sliding blocks set in the library's south wall: a board of 6 x 6
-- cells whose middle square must be cleared to free the hidden drawer. The
-- program hangs the fourteen blocks in "grid"; "gridFront" lies over the
-- board with the drawer's pull, shown once the middle square is clear.

local dir = "2D/Puzzles/Library/"
local widgets = dofile("GUI/Widgets.lua")

-- The board's square, kept square whatever the window's shape.
local function board(name, children)
    return widgets.square(name, {0.8, 0.94}, {0.45, 0.5}, children)
end

ZoLayout{
    name = "puzzleLibrary",
    sizeType = Percent,
    size = {1, 1},
    -- The wall around the board: it also keeps clicks from the interface.
    ZoButtonLayout{
        name = "libraryWall",
        sizeType = Percent,
        size = {1, 1},
        upLayout = widgets.filling("libraryBackground", dir .. "Fond.png"),
    },
    board("grid", { widgets.filling("libraryBoard", dir .. "Board.png") }),
    board("gridFront", {
        ZoButtonLayout{
            name = "foregroundButton",
            sizeType = Percent,
            size = {2 / 6, 2 / 6},
            upLayout = widgets.filling("libraryDrawer", dir .. "Drawer.png"),
        },
    }),
    widgets.pictureButton("quitButton", "2D/Puzzles/Common/Exit.png", {0.08, 0.12},
                          {0.95, 0.07}),
}
