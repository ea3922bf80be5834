-- The library of the brotherhood: the keeper's diary on the reading table,
-- the keeper's letter and a map of the island left beside it, the courtyard
-- door (south) and the chapel door (west). Either side of the courtyard
-- door: the board of sliding blocks and the astral chart.

local courtyard = "cs\\Warp_0019.wp"
local chapel = "cs\\Warp_0022.wp"

function OnWarpEnter()
    PrintDebugMessage("[demo] entered Warp_0020\n")
    PlaySound("Sounds/Ambiance/Bibliotheque.ogg", -1)
    SetMarker(courtyard, 0)
    SetMarker(chapel, 0)
    PutObject("livr")
    SetMarker("livr", 0)
    PutObject("bloc")
    SetMarker("bloc", 2)
    PutObject("astr")
    SetMarker("astr", 2)
    if not plum then
        PutObject("plum")
        SetMarker("plum", 1)
    end
    if not letterFound then
        -- The letter goes into the documents; the diary keeps it between
        -- its first pages and gains a page about the lamp.
        letterFound = true
        AddDocument("D_Lettre")
        AddDocument("D_Plan")
        SetDiaryPage(1, "D_Phare")
        Notify("journal.letter")
    end
    if previousScene == "Warp_0022" then
        LookAt(270, 0) -- back from the chapel, facing east
    else
        LookAt(0, 0) -- the reading table and the shelves
    end
end

function OnWarpLeave()
    previousScene = "Warp_0020"
end

function OnWarpObjectHit(name)
    if name == "plum" then
        TakeObject("A_Plume")
        if plum then
            PrintDebugMessage("[demo] took A_Plume\n")
        end
    elseif name == "bloc" then
        ShowPuzzle(8)
    elseif name == "astr" then
        ShowPuzzle(10)
    elseif name == "livr" then
        -- The diary cannot be read yet: its pages are stuck.
        Notify("notify.book")
    elseif string.sub(name, 1, 3) == "3D\\" then
        ChangeWarp(name)
    end
end

function OnLibraryPuzzleAnswered()
    PrintDebugMessage("[demo] sliding blocks cleared\n")
    blocksCleared = true
    Notify("riddles.blocks")
end

function OnAstralThemePuzzleAnswered()
    PrintDebugMessage("[demo] astral chart set\n")
    chartSet = true
    Notify("riddles.chart")
end

function OnDialogFinished(id)
    PrintDebugMessage("[demo] line finished " .. id .. "\n")
end
