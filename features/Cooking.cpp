/*
 * Tracks the ingredients placed in named containers and the ingredient set that a script tests
 * them against. It also runs the question screen that asks whether to add an ingredient or empty a
 * container. AskToResetOrAdd loads the screen, hooks its three buttons and fills its texts from
 * the game's localised strings. Any answer closes the screen, then calls the game script with the
 * container, the ingredient and the answer. Attach supplies the GameWarp that texts, names and
 * answers go through, and Save and Restore carry the containers through a saved game.
 */
#include "features/Cooking.h"

#include "features/ButtonHooks.h"
#include "features/ObjectTexts.h"
#include "game/GameWarp.h"
#include "gui/ZoTextLayout.h"

#include <algorithm>
#include <tinyxml.h>

namespace {

const char* const kScreenFile = "Cooking/CookingGUI.lua";
// Joins words with a character reference for a space, since these texts are read as XML markup.
const char* const kSpace = "&#32;";

} // namespace

Cooking::~Cooking() {
    CloseQuestion();
}

void Cooking::Attach(GameWarp* owner) {
    // A question opened under the old game is closed first, since its texts and answer go through
    // `game`.
    CloseQuestion();
    game = owner;
}

void Cooking::Reset() {
    containers.clear();
    testCollection.clear();
}

void Cooking::AddIngredient(const ZoString& container, const ZoString& ingredient) {
    containers[container].push_back(ingredient);
}

void Cooking::ResetIngredients(const ZoString& container) {
    auto found = containers.find(container);
    if (found != containers.end())
        found->second.clear();
}

void Cooking::PushIngredientToTest(const ZoString& ingredient) {
    testCollection.insert(ingredient);
}

void Cooking::ResetIngredientsToTest() {
    testCollection.clear();
}

Cooking::Match Cooking::Compare(const ZoString& container) const {
    // Works on a copy, so each container ingredient uses up one matching entry. With wanted {egg,
    // egg, flour}, the container [egg, flour] leaves {egg} and gives VALID, [egg, egg, flour]
    // gives FINISHED, and [milk] gives NO_MATCH. A missing container counts as empty.
    std::multiset<ZoString> wanted = testCollection;
    auto found = containers.find(container);
    if (found != containers.end())
        for (const ZoString& ingredient : found->second) {
            auto match = wanted.find(ingredient);
            if (match == wanted.end())
                return NO_MATCH;
            wanted.erase(match);
        }
    return wanted.empty() ? FINISHED : VALID;
}

ZoString Cooking::ContentsText(const ZoString& lead, const std::vector<ZoString>& ingredients,
                               const std::function<ZoString(const ZoString&)>& nameOf) {
    ZoString text = lead;
    std::vector<ZoString> rest = ingredients;
    while (!rest.empty()) {
        // Groups equal ingredients at their first place: lead "Holds" with [egg, flour, egg] gives
        // "Holds egg(x 2), flour", where each space is kSpace.
        const ZoString first = rest.front();
        const auto count = std::count(rest.begin(), rest.end(), first);
        rest.erase(std::remove(rest.begin(), rest.end(), first), rest.end());
        text = text + kSpace + nameOf(first);
        if (count > 1)
            text = text + "(x " + ZoString(int(count)) + ")";
        if (!rest.empty())
            text = text + ",";
    }
    return text;
}

void Cooking::AskToResetOrAdd(const ZoString& container, const ZoString& ingredient) {
    // Unhooks from the buttons that gui holds now, before it loads the screen again.
    HookButtons(false);
    SetName("cooking");
    SetSizeType(PERCENT);
    SetSize(ZoVector3f32(1.0f, 1.0f, SizeProperty().z));
    gui.Load(kScreenFile);
    if (ZoLayout* root = gui.Layout("cooking"))
        AddChild(root);
    HookButtons(true);
    // Kept for FillTexts and for Answer, which hands them to the script.
    askedContainer = container;
    askedIngredient = ingredient;
    FillTexts();
}

void Cooking::FillTexts() {
    auto found = containers.find(askedContainer);
    ZoTextLayout* contains = gui.TextLayout("textContains");
    // A container with no ingredients reads as empty too, and its reset button is hidden.
    if (found != containers.end() && !found->second.empty()) {
        const ZoString* lead = Text("CookingContains");
        if (contains)
            contains->SetText(
                ContentsText(lead ? *lead : ZoString(), found->second,
                             [this](const ZoString& id) { return IngredientName(id); }));
        const ZoString* reset = Text("CookingReset");
        if (ZoTextLayout* resetText = gui.TextLayout("textReset"); reset && resetText)
            resetText->SetText(*reset);
    } else {
        if (const ZoString* nothing = Text("CookingContainsNothing"); nothing && contains)
            contains->SetText(*nothing);
        if (ZoLayout* reset = gui.Layout("reset"))
            reset->SetVisible(false);
    }
    const ZoString* begining = Text("CookingAskAddBegining");
    const ZoString* ending = Text("CookingAskAddEnding");
    ZoTextLayout* add = gui.TextLayout("textAdd");
    // The add question needs both halves of its text, its layout and an ingredient.
    if (begining && ending && add && !askedIngredient.IsEmpty())
        add->SetText(*begining + kSpace + IngredientName(askedIngredient) + kSpace + *ending);
}

// Names go into markup, which is read as XML.
ZoString Cooking::IngredientName(const ZoString& id) const {
    // Without a game the id itself is shown, unescaped.
    return game ? ObjectTexts::Escaped(game->features.inventoryMenu.inventory.Name(id)) : id;
}

const ZoString* Cooking::Text(const char* id) const {
    // Callers get nullptr without a game and leave that text unset.
    return game ? game->LocalisedText(id) : nullptr;
}

void Cooking::HookButtons(bool on) {
    static const ButtonHook<Cooking> kButtons[] = {
        {"add", &Cooking::OnAdd}, {"cancel", &Cooking::OnCancel}, {"reset", &Cooking::OnReset}};
    ::HookButtons(gui, this, kButtons, on);
}

bool Cooking::OnAdd() {
    Answer("add");
    return false;
}
bool Cooking::OnCancel() {
    Answer("cancel");
    return false;
}
bool Cooking::OnReset() {
    Answer("reset");
    return false;
}

void Cooking::CloseQuestion() {
    // Also run by the destructor, Attach and Restore, so the handlers do not outlive the screen.
    HookButtons(false);
    gui.Unload();
    askedContainer = ZoString();
    askedIngredient = ZoString();
}

void Cooking::Answer(const char* answer) {
    // Copied first, because CloseQuestion clears them. The screen closes before the script runs,
    // so the script may ask again.
    const ZoString container = askedContainer;
    const ZoString ingredient = askedIngredient;
    CloseQuestion();
    if (game)
        game->script.Execute("OnAskToResetOrAddIngredientAnswered", ZoVariant(container),
                             ZoVariant(ingredient), ZoVariant(answer));
}

void Cooking::Save(TiXmlNode& root) const {
    auto* element = new TiXmlElement("Cooking");
    for (const auto& [name, ingredients] : containers) {
        // Each container is a "Cooking" element inside the outer one, and Restore reads it back by
        // that same name.
        auto* container = new TiXmlElement("Cooking");
        container->SetAttribute("name", name.CStr());
        for (const ZoString& ingredient : ingredients) {
            auto* entry = new TiXmlElement("Ingredient");
            entry->SetAttribute("name", ingredient.CStr());
            container->LinkEndChild(entry);
        }
        element->LinkEndChild(container);
    }
    root.LinkEndChild(element);
}

void Cooking::Restore(const TiXmlElement& element) {
    CloseQuestion();
    // Restore only adds ingredients, so a container saved with none comes back absent, which
    // Compare and FillTexts treat like an empty one. Missing names become empty strings.
    Reset();
    for (const TiXmlElement* container = element.FirstChildElement("Cooking"); container;
         container = container->NextSiblingElement("Cooking")) {
        const char* name = container->Attribute("name");
        for (const TiXmlElement* entry = container->FirstChildElement("Ingredient"); entry;
             entry = entry->NextSiblingElement("Ingredient")) {
            const char* ingredient = entry->Attribute("name");
            AddIngredient(ZoString(name ? name : ""), ZoString(ingredient ? ingredient : ""));
        }
    }
}
