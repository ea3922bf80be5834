/*
 * Keeps the three dress checkboxes and the three script booleans in step; each array is indexed by
 * Character. Attach finds the boxes by kBoxNames and hooks a handler for each. Every report
 * reaches OnReport, which either applies the rule through Wear, or ignores it as an echo when the
 * worn state still equals the last published value. Otherwise Publish writes the globals, records
 * them in published and runs "OnDressChanged". The `applying` flag silences the reports that
 * Wear's own SetState calls trigger.
 */
#include "features/Wardrobe.h"

#include "script/ZoLuaContext.h"
#include "script/ZoLuaGUI.h"
#include "script/ZoLuaScript.h"

namespace {

const char* const kBoxNames[] = {"ysolde", "aurel", "monk"};
const char* const kGlobals[] = {"DRESS_YSOLDE", "DRESS_AUREL", "DRESS_MONK"};

} // namespace

Wardrobe::~Wardrobe() {
    Detach();
}

void Wardrobe::Attach(ZoLuaGUI& gui, ZoLuaScript* sceneScript) {
    // Detaching first keeps a second Attach from hooking twice and resets published.
    Detach();
    script = sceneScript;
    // The handlers follow the order of kBoxNames and of Character.
    bool (Wardrobe::*handlers[])(ZoCheckboxLayout::State) = {&Wardrobe::OnYsolde,
                                                             &Wardrobe::OnAurel, &Wardrobe::OnMonk};
    for (int i = 0; i < COUNT; ++i) {
        boxes[i] = gui.CheckboxLayout(kBoxNames[i]);
        if (boxes[i])
            boxes[i]->onStateChanged.Add(this, handlers[i], 0.0f);
    }
}

void Wardrobe::Detach() {
    if (boxes[YSOLDE])
        boxes[YSOLDE]->onStateChanged.Remove(this, &Wardrobe::OnYsolde);
    if (boxes[AUREL])
        boxes[AUREL]->onStateChanged.Remove(this, &Wardrobe::OnAurel);
    if (boxes[MONK])
        boxes[MONK]->onStateChanged.Remove(this, &Wardrobe::OnMonk);
    for (int i = 0; i < COUNT; ++i) {
        boxes[i] = nullptr;
        // -1 matches neither 0 nor 1, so the first non-tick report after Attach always publishes.
        published[i] = -1;
    }
    script = nullptr;
}

bool Wardrobe::Worn(Character character) const {
    // Only the locked state counts as worn; a box that is merely ACTIVE is not.
    return boxes[character] && boxes[character]->GetState() == ZoCheckboxLayout::ACTIVE_DISABLED;
}

bool Wardrobe::OnReport(Character character, ZoCheckboxLayout::State state) {
    if (applying)
        return false;
    // Example: Aurel is worn and Ysolde is ticked. The ACTIVE report calls Wear, which unticks
    // Aurel and locks Ysolde, and its own reports return early; then Publish runs. The click's
    // second report, ACTIVE_DISABLED, finds published[YSOLDE] == 1 == Worn, so it is ignored.
    if (state == ZoCheckboxLayout::ACTIVE)
        Wear(character);
    else if (published[character] == int(Worn(character)))
        return false;
    Publish();
    return false;
}

void Wardrobe::Wear(Character character) {
    applying = true;
    for (int i = 0; i < COUNT; ++i)
        if (boxes[i] && i != character)
            boxes[i]->SetState(ZoCheckboxLayout::UNACTIVE);
    if (boxes[character])
        boxes[character]->SetState(ZoCheckboxLayout::ACTIVE_DISABLED);
    applying = false;
}

void Wardrobe::Synchronise() {
    ZoLuaContext* context = script ? script->Context() : nullptr;
    int asked = -1;
    for (int i = 0; i < COUNT; ++i) {
        bool value = true;
        // value starts true, so a missing global counts as asking. All three false gives asked -1
        // and keeps the boxes; with no context all three ask and the monk wins.
        if (!context || !context->GlobalBool(kGlobals[i], value) || value)
            asked = i;
    }
    if (asked >= 0)
        Wear(Character(asked));
    Publish();
}

void Wardrobe::Publish() {
    ZoLuaContext* context = script ? script->Context() : nullptr;
    for (int i = 0; i < COUNT; ++i) {
        if (!boxes[i])
            continue;
        // Missing boxes leave published at -1 and their globals unwritten.
        published[i] = int(Worn(Character(i)));
        if (context)
            context->SetGlobal(kGlobals[i], Worn(Character(i)));
    }
    // Runs once per Publish whenever a script is attached, even one without a context.
    if (script)
        script->Execute("OnDressChanged");
}
