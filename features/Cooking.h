#pragma once

#include "foundation/ZoString.h"
#include "gui/ZoLayout.h"
#include "script/ZoLuaGUI.h"

#include <functional>
#include <map>
#include <set>
#include <vector>

class GameWarp;
class TiXmlElement;
class TiXmlNode;

// The bookkeeping of the kitchen: named containers holding the ingredients
// (inventory object ids) put in, in order, and the collection of
// ingredients that the scene script is checking a container against (the
// recipe). Also the question screen ("Cooking/CookingGUI.lua") asked before
// an ingredient goes in, whose answer ("add", "reset", "cancel") goes to the
// scene script's "OnAskToResetOrAddIngredientAnswered": what is done with
// it is the script's business.
class Cooking : public ZoLayout {
public:
    enum Match { NO_MATCH = 0, VALID = 1, FINISHED = 2 };
    using Containers = std::map<ZoString, std::vector<ZoString>>;

    Cooking() = default;
    ~Cooking() override;
    Cooking(const Cooking&) = delete;
    Cooking& operator=(const Cooking&) = delete;

    // The game whose texts, object names and scene script the question
    // screen uses; null detaches (and takes the question off screen).
    void Attach(GameWarp* game);
    // Empties the containers and the test collection (a game starts).
    void Reset();

    void AddIngredient(const ZoString& container, const ZoString& ingredient);
    // Empties the container's list; the container stays.
    void ResetIngredients(const ZoString& container);
    void PushIngredientToTest(const ZoString& ingredient);
    void ResetIngredientsToTest();
    // Whether the container holds the test collection exactly (FINISHED),
    // nothing the collection does not hold (VALID), or something more
    // (NO_MATCH); counts matter.
    Match Compare(const ZoString& container) const;

    // Shows the question for putting `ingredient` into `container`.
    void AskToResetOrAdd(const ZoString& container, const ZoString& ingredient);
    bool Asking() const { return gui.IsLoaded(); }
    // Takes the question off screen without an answer.
    void CloseQuestion();

    // The contents line of the question screen: `lead`, then for each
    // different ingredient in order of first appearance "&#32;" and its
    // name, "(x k)" when it is there k > 1 times, "," between them.
    static ZoString ContentsText(const ZoString& lead, const std::vector<ZoString>& ingredients,
                                 const std::function<ZoString(const ZoString&)>& nameOf);

    const Containers& AllContainers() const { return containers; }

    // The "Cooking" element of a saved game: one inner "Cooking" (attribute
    // "name") per container in byte order of the names, holding its
    // "Ingredient"s (attribute "name") in order. Restoring drops emptied
    // containers and the test collection.
    void Save(TiXmlNode& root) const;
    void Restore(const TiXmlElement& element);

    ZoLuaGUI gui;

private:
    void FillTexts();
    ZoString IngredientName(const ZoString& id) const;
    const ZoString* Text(const char* id) const;
    void HookButtons(bool on);
    bool OnAdd();
    bool OnCancel();
    bool OnReset();
    void Answer(const char* answer);

    GameWarp* game = nullptr;
    Containers containers;
    std::multiset<ZoString> testCollection;
    ZoString askedContainer;
    ZoString askedIngredient;
};
