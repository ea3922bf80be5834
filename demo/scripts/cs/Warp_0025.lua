-- The puzzle room behind the chapel's north door: the brotherhood's six
-- locks and riddles, each opened by a click. The column has six variants,
-- solved one after the other.

local chapel = "cs\\Warp_0022.wp"
-- The hotspots (four-letter entries of the panorama) and their puzzles.
local puzzles = { cade = 0, voix = 1, cofr = 2, puer = 3, liqu = 6 }

function OnWarpEnter()
    PrintDebugMessage("[demo] entered Warp_0025\n")
    PlaySound("Sounds/Ambiance/Chapelle.ogg", -1)
    SetMarker(chapel, 0)
    for name in pairs(puzzles) do
        PutObject(name)
        SetMarker(name, 2)
    end
    PutObject("capi")
    SetMarker("capi", 2)
    PutObject("plan")
    SetMarker("plan", 2)
    columnVariant = columnVariant or 1
    LookAt(0, 0) -- in from the chapel, facing the north wall
    if not puzzleNoteRead then
        puzzleNoteRead = true
        Notify("puzzle.note")
    end
end

function OnWarpLeave()
    previousScene = "Warp_0025"
end

function OnWarpObjectHit(name)
    if puzzles[name] then
        ShowPuzzle(puzzles[name])
    elseif name == "plan" then
        ShowPuzzle(9)
    elseif name == "capi" then
        ShowPuzzleCapilla(columnVariant)
    elseif string.sub(name, 1, 3) == "3D\\" then
        ChangeWarp(name)
    end
end

function OnPuzzleWon(n)
    PrintDebugMessage("[demo] puzzle " .. n .. " won\n")
    if n == 0 then
        padlockOpen = true
        Notify("puzzle.padlock")
        SaveGame("6.xml") -- a story save: the padlock is open
    elseif n == 6 then
        liquidsJoined = true
        Notify("puzzle.liquids")
    end
end

function VoixAnswer(answer)
    PrintDebugMessage("[demo] voice answer " .. answer .. "\n")
    if answer == "12" then
        grilleSpoke = true
        Notify("puzzle.voice")
    else
        Notify("puzzle.silence")
    end
end

function OnChestPuzzleAnswered()
    PrintDebugMessage("[demo] chest opened\n")
    chestOpen = true
    Notify("puzzle.chest")
end

function PuertaSolved(n)
    PrintDebugMessage("[demo] round door opened\n")
    roundDoorOpen = true
    Notify("puzzle.door")
end

function OnColumnaPuzzleAnswered()
    PrintDebugMessage("[demo] column variant " .. columnVariant .. " solved\n")
    if columnVariant < 6 then
        columnVariant = columnVariant + 1
        Notify("puzzle.column")
    else
        columnDone = true
        Notify("puzzle.columnDone")
    end
end

function OnPuzzlePlanetsAnswered()
    PrintDebugMessage("[demo] planets level\n")
    planetsLevel = true
    Notify("planets.level")
end
