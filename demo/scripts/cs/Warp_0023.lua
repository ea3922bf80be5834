-- The cellar under the chapel, too cold to stay in: health falls while the
-- player is here, and at nothing the cold drives them back up the stairs.

local chapel = "cs\\Warp_0022.wp"

function OnWarpEnter()
    PrintDebugMessage("[demo] entered Warp_0023\n")
    PlaySound("Sounds/Ambiance/Cave.ogg", -1)
    SetMarker(chapel, 0)
    if not fiol then
        PutObject("fiol")
        SetMarker("fiol", 1)
    end
    LookAt(0, 0) -- down the stairs, facing north
    chillWarned = false
    SetHealth(1)
    ShowHealth()
    StartHealthTimer(0.02) -- fifty seconds from warm to frozen
end

function OnWarpLeave()
    previousScene = "Warp_0023"
    StopHealthTimer()
    HideHealth()
end

function OnWarpObjectHit(name)
    if name == "fiol" then
        TakeObject("A_Fiole_huile")
        if fiol then
            PrintDebugMessage("[demo] took A_Fiole_huile\n")
        end
    elseif string.sub(name, 1, 3) == "3D\\" then
        ChangeWarp(name)
    end
end

-- Stays defined after the cellar is left (scene changes do not clear it),
-- so it acts only while the cellar is the scene.
function OnHealthChanged(health)
    if not string.find(warpName or "", "Warp_0023", 1, true) then
        return
    end
    if health <= 0 then
        PrintDebugMessage("[demo] too cold in Warp_0023\n")
        Notify("notify.cold")
        ChangeWarp("3D\\" .. chapel)
    elseif health < 0.5 and not chillWarned then
        chillWarned = true
        PrintDebugMessage("[demo] chilled in Warp_0023\n")
        Notify("notify.chill")
    end
end
