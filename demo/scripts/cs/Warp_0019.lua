-- The landing and cloister courtyard, where a new game begins: the fountain
-- plays, the travel satchel waits on the flagstones by the well, gulls glide
-- overhead, and doors lead to the library (north), the kitchen (west) and
-- the keeper's cell (north, in an arcade).

local library = "cs\\Warp_0020.wp"
local kitchen = "cs\\Warp_0021.wp"
local keeperCell = "cs\\Warp_0024.wp"

function OnWarpEnter()
    PrintDebugMessage("[demo] entered Warp_0019\n")
    if not diaryBegun then
        diaryBegun = true
        SetDiaryPage(0, "D_Arrivee")
    end
    PlaySound("Sounds/Ambiance/Cour.ogg", -1)
    SetMarker(library, 0)
    SetMarker(kitchen, 0)
    SetMarker(keeperCell, 0)
    StartAnimation("font")
    SetMarker("font", -1) -- only to look at
    PutObject("puit")
    SetMarker("puit", -1) -- no marker: something may be lowered into it
    if not sac then
        PutObject("sac")
        SetMarker("sac", 1)
    end
    -- The gulls come last: every command reaches both warps, and the
    -- gulls' warp has no fountain and no satchel.
    ImportAnimationWarp("3D/cs/Warp_0019_Oiseaux")
    StartAnimation("ois")
    SetMarker("ois", -1)
    if previousScene == "Warp_0020" or previousScene == "Warp_0024" then
        LookAt(180, 0) -- out of a north door, facing south
    elseif previousScene == "Warp_0021" then
        LookAt(270, 0) -- out of the kitchen door, facing east
    else
        LookAt(0, 0)
    end
    -- A new game opens with the story video, then the comic.
    if not introSeen then
        introSeen = true
        -- Ysolde arrives in her own clothes; Aurel's are in the satchel.
        DRESS_YSOLDE = true
        DRESS_AUREL = false
        DRESS_MONK = false
        PlayMovie("Videos/Intro.ogv", "Sounds/Videos/Intro.ogg")
    end
end

function OnMovieFinished(path)
    PrintDebugMessage("[demo] video finished: " .. path .. "\n")
    if path == "Videos/Intro.ogv" then
        DisplayBD("intro", 3, true)
    end
end

function OnWarpLeave()
    previousScene = "Warp_0019"
end

function OnWarpObjectHit(name)
    if name == "sac" then
        -- Sets the condition `sac`, so the satchel stays gone. Inside it:
        -- a cloth, a screwdriver and Aurel's spare clothes.
        TakeObject("A_Sacoche")
        if sac then
            PrintDebugMessage("[demo] took the satchel\n")
            SetMarker("sac", -1)
            hasSatchel = true
            AddTool("O_Chiffon")
            AddTool("O_Tournevis")
            SetAurelDressable(true)
            SetWartVisible(true)
            Notify("notify.satchel")
            SaveGame("0.xml") -- a story save: the journey begins
        end
    elseif name == "puit" then
        if Selected("A_Sacoche") then
            PrintDebugMessage("[demo] the satchel over the well\n")
            Notify("inventory.well")
        end
    elseif string.sub(name, 1, 3) == "3D\\" then
        ChangeWarp(name)
    end
end
