-- The chapel: candles burn on the altar; the bell rope may be pulled; the
-- library lies east, the cellar stairs go down in the south wall, the puzzle
-- room lies behind the north door, beside the carved pentagram.

local library = "cs\\Warp_0020.wp"
local cellar = "cs\\Warp_0023.wp"
local puzzleRoom = "cs\\Warp_0025.wp"

function OnWarpEnter()
    PrintDebugMessage("[demo] entered Warp_0022\n")
    PlaySound("Sounds/Ambiance/Chapelle.ogg", -1)
    SetMarker(library, 0)
    SetMarker(cellar, 0)
    SetMarker(puzzleRoom, 0)
    StartAnimation("cier")
    SetMarker("cier", -1) -- only to look at
    AnimationSetToStart("cord", true)
    SetMarker("cord", 2)
    PutObject("pent")
    SetMarker("pent", 2)
    if not cabinetOpen then
        PutObject("armo")
        SetMarker("armo", 0)
    end
    if previousScene == "Warp_0023" then
        LookAt(0, 0) -- up from the cellar, facing north
    elseif previousScene == "Warp_0025" then
        LookAt(180, 0) -- out of the puzzle room, facing south
    else
        LookAt(90, 0) -- in from the library, facing the altar
    end
end

function OnWarpLeave()
    previousScene = "Warp_0022"
end

function OnWarpObjectHit(name)
    if name == "cord" then
        -- Frames 0 to 4 pull the rope down and let it back to rest; it
        -- cannot be pulled again until it is there.
        StartAnimationPart("cord", 0, 5, 1)
        SetMarker("cord", -1)
    elseif name == "pent" then
        ShowPuzzle(7)
    elseif name == "armo" then
        -- The brass key opens the keeper's cabinet: his spyglass, and the
        -- habit of the brotherhood.
        if Selected("A_Cle_laiton") then
            RemoveFromBag()
            cabinetOpen = true
            PrintDebugMessage("[demo] cabinet opened\n")
            RemoveObject("armo")
            AddToBag("A_Longue_vue")
            SetMonkDressable(true)
            Notify("inventory.cabinet")
        else
            Notify("inventory.locked")
        end
    elseif string.sub(name, 1, 3) == "3D\\" then
        ChangeWarp(name)
    end
end

function OnAnimationFinished(name)
    if name == "cord" then
        PrintDebugMessage("[demo] bell rope pulled\n")
        PlaySound("Sounds/SFX/Cloche.wav", 1)
        if not bellRung then
            bellRung = true
            Notify("notify.bell")
            SaveGame("3.xml") -- a story save: the bell has rung
        end
        AnimationSetToStart("cord", true)
        SetMarker("cord", 2)
    end
end

function OnPentagramPuzzleAnswered()
    PrintDebugMessage("[demo] pentagram whole\n")
    pentagramWhole = true
    Notify("riddles.pentagram")
end

-- Stays defined after the chapel is left, so it acts only in the chapel:
-- in the habit of the brotherhood, the chapel's candles burn brighter.
function OnDressChanged()
    if not string.find(warpName or "", "Warp_0022", 1, true) then
        return
    end
    if DRESS_MONK then
        PrintDebugMessage("[demo] dressed as a monk in the chapel\n")
        StartAnimation("cier", -1)
        if not habitWorn then
            habitWorn = true
            Notify("inventory.habit")
        end
    end
end
