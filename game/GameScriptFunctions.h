/*
 * Declares the C++ side of the script API: one free function per script call, each taking the
 * calling script state first. Every number comes in as a double, Lua's number type, so integer
 * counts and indexes arrive in that form too. Only the bool and double results go back to the
 * script; the rest return nothing. RemoveFromBag and ShowPuzzle are overloaded, and their versions
 * differ only in how many arguments they take.
 */
#pragma once

// Forward declaration only, so includers of this header need not pull in the Lua headers.
struct lua_State;

// The functions behind the game script API (see GameScriptApi.pkg for the
// bindings that check their arguments). Each one finds its game through the
// script state; in a state that belongs to no game it does nothing. Texts
// are null where the script passed nil: they count as empty.
namespace gamescript {

// Selected, TestObjectLimit, CheckCookingValidity and CheckCookingFinished answer a bool, and
// ObjectCount a number; these five are the only calls with results.
bool Selected(lua_State* L, const char* id);
bool TestObjectLimit(lua_State* L, const char* id, double n);
void PrintDebugMessage(lua_State* L, const char* text);
void SetCondition(lua_State* L, const char* name);
void UnsetCondition(lua_State* L, const char* name);
void TakeObject(lua_State* L, const char* id);
void PutObject(lua_State* L, const char* name, bool pickable);
void RemoveObject(lua_State* L, const char* name);
// Takes a first and an end value as well as a loop count; the StartAnimation below takes only the
// loop count.
void StartAnimationPart(lua_State* L, const char* name, double first, double end, double loops,
                        bool pickable);
void StartAnimation(lua_State* L, const char* name, double loops, bool pickable);
void AnimationSetToEnd(lua_State* L, const char* name, bool pickable);
void AnimationSetToStart(lua_State* L, const char* name, bool pickable);
void DrawText(lua_State* L, const char* textId, const char* voice, double character);
void DisplayBD(lua_State* L, const char* name, double n, bool flag);
void ChangeWarp(lua_State* L, const char* path, bool transition);
void AddToBag(lua_State* L, const char* id);
void AddToBagWithoutNotification(lua_State* L, const char* id);
void Notify(lua_State* L, const char* textId, const char* gui);
// The overload without an id; the next one takes the id to remove.
void RemoveFromBag(lua_State* L);
void RemoveFromBag(lua_State* L, const char* id);
void SaveGame(lua_State* L, const char* name);
void SetMarker(lua_State* L, const char* name, double kind, double index);
void LookAt(lua_State* L, double x, double y);
void Wait(lua_State* L, double ms);
void PlaySound(lua_State* L, const char* path, double channel);
void StopSound(lua_State* L, const char* path);
void PlayMusic(lua_State* L, const char* path);
// One number here; the overload below takes two more.
void ShowPuzzle(lua_State* L, double n);
void ShowPuzzle(lua_State* L, double n, double a, double b);
void ShowPuzzleCapilla(lua_State* L, double v);
void PlayMovie(lua_State* L, const char* video, const char* audio);
void SetFOV(lua_State* L, double degrees);
void LoadSprite(lua_State* L, double index, const char* path, double x, double y, double z);
void UnloadSprite(lua_State* L, double index);
void PushAnswer(lua_State* L, const char* textId);
void FinishGame(lua_State* L);
void ShowDocument(lua_State* L, const char* name);
void HideDocument(lua_State* L);
void AddDocument(lua_State* L, const char* name);
void ClearImportantDocuments(lua_State* L);
void SetImportantDocument(lua_State* L, const char* name);
void ImportAnimationWarp(lua_State* L, const char* name);
void AddTool(lua_State* L, const char* id);
void AddToolWithoutNotification(lua_State* L, const char* id);
void ShowToolBox(lua_State* L, const char* name);
void HideBox(lua_State* L);
void SetDiaryPage(lua_State* L, double page, const char* name);
void SetRecipiesPage(lua_State* L, double page, const char* name);
void SetYsoldeDressable(lua_State* L, bool allowed);
void SetAurelDressable(lua_State* L, bool allowed);
void SetMonkDressable(lua_State* L, bool allowed);
void SetWartVisible(lua_State* L, bool visible);
double ObjectCount(lua_State* L, const char* id);
void AskToResetOrAddIngredient(lua_State* L, const char* container, const char* ingredient);
void AddIngredient(lua_State* L, const char* container, const char* ingredient);
void ResetIngredients(lua_State* L, const char* container);
void ResetIngredientsToTest(lua_State* L);
void PushIngredientToTest(lua_State* L, const char* ingredient);
bool CheckCookingValidity(lua_State* L, const char* container);
bool CheckCookingFinished(lua_State* L, const char* container);
void SetHealth(lua_State* L, double value);
void StartHealthTimer(lua_State* L, double rate);
void StopHealthTimer(lua_State* L);
void ShowHealth(lua_State* L);
void HideHealth(lua_State* L);

} // namespace gamescript
