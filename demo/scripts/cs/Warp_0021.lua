-- The kitchen, where the lamp oil will be cooked: the fire burns in the
-- hearth; the door in the east wall leads back to the courtyard.

local courtyard = "cs\\Warp_0019.wp"

function OnWarpEnter()
    PrintDebugMessage("[demo] entered Warp_0021\n")
    PlaySound("Sounds/Ambiance/Cuisine.ogg", -1)
    SetMarker(courtyard, 0)
    StartAnimation("feu")
    SetMarker("feu", -1) -- only to look at
    for _, object in ipairs({"cle", "pain"}) do
        if not _G[object] then
            PutObject(object)
            SetMarker(object, 1)
        end
    end
    LookAt(0, 0) -- the hearth
end

function OnWarpLeave()
    previousScene = "Warp_0021"
end

local objects = { cle = "A_Cle_laiton", pain = "A_Pain" }

function OnWarpObjectHit(name)
    if objects[name] then
        TakeObject(objects[name])
    elseif string.sub(name, 1, 3) == "3D\\" then
        ChangeWarp(name)
    end
end
