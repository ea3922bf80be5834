-- The recipe book's own script, run in the scene scripts' state once a game
-- has started or been loaded.
function OnRecipiesPageButtonValidated(page, button)
    PrintDebugMessage("[demo] recipe " .. page .. " " .. button .. "\n")
end
