-- The diary's own script, run in the scene scripts' state once a game has
-- started or been loaded. The first spread holds the keeper's letter once
-- it is found; the lamp's page holds the map of the island.
function OnDiaryPageButtonValidated(page, button)
    PrintDebugMessage("[demo] diary " .. page .. " " .. button .. "\n")
    if page == "D_Arrivee" and letterFound then
        ShowDocument("D_Lettre")
    elseif page == "D_Phare" then
        Notify("journal.diaryLamp")
        ShowDocument("D_Plan")
    end
end

-- The cross on the map.
function OnShowedDocumentButtonValidated(page, button)
    PrintDebugMessage("[demo] document " .. page .. " " .. button .. "\n")
    if page == "D_Plan_zoomed_0" then
        Notify("journal.cross")
    end
end
