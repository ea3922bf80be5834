-- The kitchen, where the lamp oil is cooked: the fire burns in the hearth,
-- the brotherhood's recipe book lies open, and whatever the player holds
-- goes into the pot over the fire; the door in the east wall leads back to
-- the courtyard.

local courtyard = "cs\\Warp_0019.wp"

function OnWarpEnter()
    PrintDebugMessage("[demo] entered Warp_0021\n")
    PlaySound("Sounds/Ambiance/Cuisine.ogg", -1)
    SetMarker(courtyard, 0)
    StartAnimation("feu")
    SetMarker("feu", -1) -- only to look at
    PutObject("marm")
    SetMarker("marm", -1) -- the pot: whatever is in hand goes in
    for _, object in ipairs({"cle", "pain"}) do
        if not _G[object] then
            PutObject(object)
            SetMarker(object, 1)
        end
    end
    if not recipeFound then
        recipeFound = true
        SetRecipiesPage(0, "R_Huile")
        Notify("journal.recipe")
    end
    -- The lamp oil: the old oil of the flask cleared with bread.
    ResetIngredientsToTest()
    PushIngredientToTest("A_Fiole_huile")
    PushIngredientToTest("A_Pain")
    LookAt(0, -15) -- the hearth and its fire
end

function OnDocumentClosed(name)
    PrintDebugMessage("[demo] put away " .. name .. "\n")
end

function OnWarpLeave()
    previousScene = "Warp_0021"
end

local objects = { cle = "A_Cle_laiton", pain = "A_Pain" }
local pot = "marmite"
local ingredients = { "A_Fiole_huile", "A_Pain", "A_Cle_laiton", "A_Plume", "A_Longue_vue",
                      "A_Carte_celeste", "A_Sacoche" }

-- The pot over the hearth: the object in hand is offered to it; with none,
-- the question only tells what the pot holds.
local function OfferToPot()
    for _, id in ipairs(ingredients) do
        if Selected(id) then
            PrintDebugMessage("[demo] offered " .. id .. " to the pot\n")
            AskToResetOrAddIngredient(pot, id)
            return
        end
    end
    AskToResetOrAddIngredient(pot)
end

function OnAskToResetOrAddIngredientAnswered(container, ingredient, answer)
    PrintDebugMessage("[demo] the pot: " .. answer .. " " .. ingredient .. "\n")
    if answer == "cancel" then
        return
    end
    if answer == "reset" then
        ResetIngredients(container)
    end
    if ingredient == "" then
        return
    end
    AddIngredient(container, ingredient)
    if CheckCookingFinished(container) then
        lampOil = true
        PrintDebugMessage("[demo] the lamp oil is ready\n")
        ResetIngredients(container)
        RemoveFromBag("A_Pain")
        Notify("journal.lampOil")
    elseif not CheckCookingValidity(container) then
        Notify("journal.wrongMix")
    end
end

function OnWarpObjectHit(name)
    if objects[name] then
        TakeObject(objects[name])
        if _G[name] then
            PrintDebugMessage("[demo] took " .. objects[name] .. "\n")
        end
    elseif name == "marm" then
        OfferToPot()
    elseif string.sub(name, 1, 3) == "3D\\" then
        ChangeWarp(name)
    end
end
