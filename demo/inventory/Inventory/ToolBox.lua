-- What the tools do to the objects examined in the tool box. Runs in the
-- scene scripts' state: its handlers call the game's functions and keep
-- their progress in globals, which the saved game keeps.

function OnToolBoxZoomLoaded(zoom)
    PrintDebugMessage("[demo] tool box shows " .. zoom .. "\n")
end

function OnToolObjectCombined(tool, zoom, part)
    PrintDebugMessage("[demo] " .. tool .. " on " .. zoom .. " " .. part .. "\n")
    if zoom ~= "A_Longue_vue_zoom" then
        return
    end
    if tool == "O_Chiffon" and part == "button0" and not lensCleaned then
        lensCleaned = true
        PlaySound("Sounds/SFX/N_prendre.wav", 1)
        Notify("inventory.lens")
    elseif tool == "O_Tournevis" and part == "button1" and not capOpened then
        capOpened = true
        PlaySound("Sounds/SFX/N_prendre.wav", 1)
        Notify("inventory.cap")
        AddToBag("A_Carte_celeste")
    end
end

function OnToolBoxLeft(tool, zoom)
    PrintDebugMessage("[demo] left the tool box\n")
end
