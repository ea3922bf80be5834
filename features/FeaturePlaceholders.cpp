#include "features/FeaturePlaceholders.h"

#include "foundation/ZoLog.h"


namespace {

void NotYet(const char* operation, const char* argument = "") {
    Log("[%s] not in this version of the game yet (%s)\n", operation, argument);
}

} // namespace

void Inventory::ShowMenu() {
    NotYet("Inventory::ShowMenu");
}
void Inventory::Add(const ZoString& id, bool) {
    NotYet("Inventory::Add", id.CStr());
}
void Inventory::Remove(const ZoString& id) {
    NotYet("Inventory::Remove", id.CStr());
}
void Inventory::RemoveSelected() {
    NotYet("Inventory::RemoveSelected");
}
bool Inventory::Selected(const ZoString& id) const {
    NotYet("Inventory::Selected", id.CStr());
    return false;
}
int Inventory::Count(const ZoString& id) const {
    NotYet("Inventory::Count", id.CStr());
    return 0;
}
void Inventory::AddTool(const ZoString& id, bool) {
    NotYet("Inventory::AddTool", id.CStr());
}
void Inventory::ShowToolBox(const ZoString& name) {
    NotYet("Inventory::ShowToolBox", name.CStr());
}
void Inventory::HideBox() {
    NotYet("Inventory::HideBox");
}
void Inventory::SetDressable(const char* character, bool) {
    NotYet("Inventory::SetDressable", character);
}
void Inventory::SetWartVisible(bool) {
    NotYet("Inventory::SetWartVisible");
}

void DocumentsBrowser::Show(const ZoString& name) {
    NotYet("DocumentsBrowser::Show", name.CStr());
}
void DocumentsBrowser::Hide() {
    NotYet("DocumentsBrowser::Hide");
}
void DocumentsBrowser::Add(const ZoString& name) {
    NotYet("DocumentsBrowser::Add", name.CStr());
}
void DocumentsBrowser::SetDiaryPage(int, const ZoString& name) {
    NotYet("Diary::SetPage", name.CStr());
}
void DocumentsBrowser::SetRecipiesPage(int, const ZoString& name) {
    NotYet("Recipies::SetPage", name.CStr());
}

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
int Cooking::Compare(const ZoString& container) const {
    NotYet("Cooking::Compare", container.CStr());
    return 0;
}
