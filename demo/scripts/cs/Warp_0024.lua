-- The keeper's cell: the old keeper of the observatory greets Ysolde the
-- first time she comes in (and again whenever he is clicked), then asks
-- what brings the visitors; each of the three answers has its own reply.
-- A door in the east wall leads up to the tower.

local courtyard = "cs\\Warp_0019.wp"
local tower = "cs\\Warp_0026.wp"
local ysolde, keeper = 0, 1

-- The conversation's lines: text, voice, speaker.
local greeting = {
    {"keeper.hello", "Keeper_hello.ogg", keeper},
    {"keeper.light", "Ysolde_light.ogg", ysolde},
    {"keeper.lamp", "Keeper_lamp.ogg", keeper},
    {"keeper.ask", "Keeper_ask.ogg", keeper},
}
-- Until the reply to the question has been spoken; a fresh scene script
-- starts with the keeper silent.
local talking = false
local answers = {"keeper.answerStars", "keeper.answerDiary", "keeper.answerDrift"}
local replies = {
    ["keeper.answerStars"] = {"keeper.replyStars", "Keeper_replyStars.ogg"},
    ["keeper.answerDiary"] = {"keeper.replyDiary", "Keeper_replyDiary.ogg"},
    ["keeper.answerDrift"] = {"keeper.replyDrift", "Keeper_replyDrift.ogg"},
}

local function converse()
    talking = true
    for _, line in ipairs(greeting) do
        DrawText(line[1], line[2], line[3])
    end
end

function OnWarpEnter()
    PrintDebugMessage("[demo] entered Warp_0024\n")
    PlaySound("Sounds/Ambiance/Bibliotheque.ogg", -1)
    SetMarker(courtyard, 0)
    SetMarker(tower, 0)
    PutObject("gard")
    SetMarker("gard", 1)
    PutObject("dice")
    SetMarker("dice", 2)
    if previousScene == "Warp_0026" then
        LookAt(90, 0) -- down from the tower, facing west
    else
        LookAt(0, 0) -- in from the courtyard, facing the keeper
    end
    if not keeperMet then
        keeperMet = true
        SaveGame("5.xml") -- a story save: before the keeper speaks
        converse()
    end
end

function OnWarpLeave()
    previousScene = "Warp_0024"
end

function OnWarpObjectHit(name)
    if name == "gard" then
        if not talking then
            converse()
        end
    elseif name == "dice" then
        ShowPuzzle(4)
    elseif string.sub(name, 1, 3) == "3D\\" then
        ChangeWarp(name)
    end
end

function OnDialogFinished(id)
    PrintDebugMessage("[demo] line finished " .. id .. "\n")
    if id == "keeper.ask" then
        for _, answer in ipairs(answers) do
            PushAnswer(answer)
        end
    elseif string.sub(id, 1, 12) == "keeper.reply" then
        talking = false
    end
end

-- Stays defined after the cell is left (scene changes do not clear it):
-- only the keeper's answers are handled.
function OnAnswered(id)
    local reply = replies[id]
    if reply then
        PrintDebugMessage("[demo] answered " .. id .. "\n")
        DrawText(reply[1], reply[2], keeper)
    end
end

-- The keeper's dice game: won once, it stays won.
function OnDicesPuzzleAnswered(found)
    PrintDebugMessage("[demo] dice answered " .. tostring(found) .. "\n")
    if found then
        diceWon = true
        Notify("dice.won")
    else
        Notify("dice.lost")
    end
end
