/*
 * Makes each of these DocumentsBrowser and Cooking operations only log "[operation] not in this
 * version of the game yet (argument)". It does nothing else. The argument is the first name
 * passed, or empty when there is none. Compare returns 0.
 */
#include "features/FeaturePlaceholders.h"

#include "foundation/ZoLog.h"

namespace {

// The argument defaults to "", so calls without a name log empty parentheses.
void NotYet(const char* operation, const char* argument = "") {
    Log("[%s] not in this version of the game yet (%s)\n", operation, argument);
}

} // namespace

void DocumentsBrowser::Show(const ZoString& name) {
    NotYet("DocumentsBrowser::Show", name.CStr());
}
void DocumentsBrowser::Hide() {
    NotYet("DocumentsBrowser::Hide");
}
void DocumentsBrowser::Add(const ZoString& name) {
    NotYet("DocumentsBrowser::Add", name.CStr());
}
// The page number is ignored; the log line names "Diary::SetPage".
void DocumentsBrowser::SetDiaryPage(int, const ZoString& name) {
    NotYet("Diary::SetPage", name.CStr());
}
void DocumentsBrowser::SetRecipiesPage(int, const ZoString& name) {
    NotYet("Recipies::SetPage", name.CStr());
}

// Only the container is logged; the ingredient is ignored.
void Cooking::AskToResetOrAdd(const ZoString& container, const ZoString&) {
    NotYet("Cooking::AskToResetOrAdd", container.CStr());
}
void Cooking::AddIngredient(const ZoString& container, const ZoString&) {
    NotYet("Cooking::AddIngredient", container.CStr());
}
void Cooking::ResetIngredients(const ZoString& container) {
    NotYet("Cooking::ResetIngredients", container.CStr());
}
void Cooking::ResetIngredientsToTest() {
    NotYet("Cooking::ResetIngredientsToTest");
}
void Cooking::PushIngredientToTest(const ZoString& ingredient) {
    NotYet("Cooking::PushIngredientToTest", ingredient.CStr());
}
// Every call logs and returns 0, whatever the container holds.
int Cooking::Compare(const ZoString& container) const {
    NotYet("Cooking::Compare", container.CStr());
    return 0;
}
