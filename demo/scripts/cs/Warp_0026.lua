-- The top of the tower, above the sea: the great lamp waits for its oil;
-- lit, it ends the story with the ending video. The hatch in the floor leads
-- back down to the keeper's cell.

local cell = "cs\\Warp_0024.wp"

function OnWarpEnter()
    PrintDebugMessage("[demo] entered Warp_0026\n")
    PlaySound("Sounds/Ambiance/Cour.ogg", -1)
    SetMarker(cell, 0)
    PutObject("lamp")
    SetMarker("lamp", 2)
    LookAt(270, 0) -- up the stairs, facing the lamp (east)
end

function OnWarpLeave()
    previousScene = "Warp_0026"
end

function OnWarpObjectHit(name)
    if name == "lamp" then
        if not lampOil then
            PrintDebugMessage("[demo] the lamp has no oil\n")
            Notify("tower.noOil")
        elseif not endingSeen then
            endingSeen = true
            PrintDebugMessage("[demo] the lamp is lit\n")
            PlayMovie("Videos/Fin.ogv", "Sounds/Videos/Fin.ogg")
        end
    elseif string.sub(name, 1, 3) == "3D\\" then
        ChangeWarp(name)
    end
end

function OnMovieFinished(path)
    PrintDebugMessage("[demo] video finished: " .. path .. "\n")
end
