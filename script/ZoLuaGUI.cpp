/*
 * Runs a GUI script in its own ZoLuaContext and keeps the engine objects that its constructor
 * functions create, in one name-keyed map per kind. Load tears down the previous screen, opens a
 * fresh state, defines the constants and constructors, and stores this object in the Lua registry
 * so the bindings can find it through Of. It then executes the file. OwnLayout checks that a
 * handle coming from Lua belongs to a layout map. Unload releases every map, closes the state,
 * then releases whatever the script's own Unload created.
 */
#include "script/ZoLuaGUI.h"

#include "gui/ZoTextLayout.h"

#include "foundation/ZoCore.h"
#include "foundation/ZoDeleteLater.h"
#include "gui/ZoButtonLayout.h"
#include "gui/ZoCheckboxLayout.h"
#include "gui/ZoListLayout.h"
#include "gui/ZoSpriteLayout.h"
#include "media/ZoVideoLayout.h"
#include "script/ZoLuaGUIBindings.h"

#include <lua.hpp>
#include <type_traits>

namespace {

// Registry field holding this GUI as light userdata; each state has its own registry, so each
// state points back to its own owner.
const char* const registryKey = "__ZoLuaGUIThis";

template <typename T> T* Find(ZoMap<ZoString, T*>& map, const ZoString& name) {
    return map.Get(name, nullptr);
}

// Hides the layouts (or stops the animations) of one map, queues them for
// deletion at the end of the frame and empties the map. The map is emptied
// first: a listener of onStopped that unloads the GUI again finds nothing
// left to release.
template <typename T> void Release(ZoMap<ZoString, T*>& map) {
    ZoMap<ZoString, T*> taken = map;
    map.Clear();
    for (auto& entry : taken) {
        // Chosen at compile time: animation types get Stop, layout types get SetVisible(false).
        if constexpr (std::is_base_of<ZoAnimation, T>::value)
            entry.value->Stop();
        else
            entry.value->SetVisible(false);
        DeleteLater(entry.value);
    }
}

template <typename T> bool Holds(ZoMap<ZoString, T*>& map, const void* handle) {
    for (auto& entry : map)
        if (static_cast<const void*>(static_cast<ZoLayout*>(entry.value)) == handle)
            return true;
    return false;
}

} // namespace

ZoLuaGUI::ZoLuaGUI() {
    // A state exists from construction, so Context() is usable before Load; Load replaces it.
    context.Create();
    script.SetContext(&context);
}

ZoLuaGUI::~ZoLuaGUI() {
    Unload();
}

bool ZoLuaGUI::Load(const ZoString& newPath) {
    Unload();
    path = LocalisedPath(newPath);
    context.Create();
    DefineGlobals();
    // Set before the script runs, since every constructor call in the file reads it back through
    // Of.
    lua_pushlightuserdata(context.State(), this);
    lua_setfield(context.State(), LUA_REGISTRYINDEX, registryKey);
    script.SetContext(&context);
    script.Load(path);
    script.Execute();
    // Marked loaded and answered true even when the file failed to load or run, because those
    // errors are only logged.
    loaded = true;
    return true;
}

ZoPath ZoLuaGUI::LocalisedPath(const ZoString& wanted) {
    ZoPath found = ZoCore::Instance()->FindLocalised(wanted);
    if (!found.IsEmpty())
        return found;
    // Nothing exists: the English candidate stands, and loading it logs.
    ZoPath english = ZoPath::DirectoryOf(wanted);
    english.Append("en/");
    english.Append(ZoPath::FileNameOf(wanted));
    return english;
}

void ZoLuaGUI::DefineGlobals() {
    using namespace ZoLuaGUIBindings;
    // Pixel/Percent and None/LetterBox/PanScan are separate sets of numeric constants, so Pixel
    // and None share the value 0.
    context.SetGlobal("Pixel", 0);
    context.SetGlobal("Percent", 1);
    context.SetGlobal("None", 0);
    context.SetGlobal("LetterBox", 1);
    context.SetGlobal("PanScan", 2);
    context.SetGlobal("ZoLayout", NewLayout);
    context.SetGlobal("ZoListLayout", NewListLayout);
    context.SetGlobal("ZoSpriteLayout", NewSpriteLayout);
    context.SetGlobal("ZoButtonLayout", NewButtonLayout);
    context.SetGlobal("ZoCheckboxLayout", NewCheckboxLayout);
    context.SetGlobal("ZoLayoutPositionLinearAnimation", NewPositionAnimation);
    context.SetGlobal("ZoLayoutAnchorLinearAnimation", NewAnchorAnimation);
    context.SetGlobal("ZoTextLayout", NewTextLayout);
    context.SetGlobal("ZoVideoLayout", NewVideoLayout);
    context.SetGlobal("ZoColorLinearAnimation", NewColorAnimation);
    context.SetGlobal("ZoRotationLinearAnimation", NewRotationAnimation);
}

void ZoLuaGUI::Unload() {
    ReleaseAll();
    // The file's own Unload runs now, after its objects left the maps; what
    // it creates itself is released right after.
    context.Destroy();
    ReleaseAll();
    loaded = false;
}

void ZoLuaGUI::ReleaseAll() {
    Release(layouts);
    Release(listLayouts);
    Release(spriteLayouts);
    Release(buttonLayouts);
    Release(checkboxLayouts);
    Release(positionAnimations);
    Release(anchorAnimations);
    Release(textLayouts);
    Release(videoLayouts);
    Release(colorAnimations);
    Release(rotationAnimations);
}

ZoLuaGUI* ZoLuaGUI::Of(lua_State* L) {
    lua_getfield(L, LUA_REGISTRYINDEX, registryKey);
    // lua_touserdata answers null for the nil found in a state without the field, which is how Of
    // answers null.
    void* gui = lua_touserdata(L, -1);
    lua_pop(L, 1);
    return static_cast<ZoLuaGUI*>(gui);
}

ZoLayout* ZoLuaGUI::OwnLayout(const void* handle) {
    if (!handle)
        return nullptr;
    // Only layout maps are searched, so the handle of an animation is refused even though it came
    // from this GUI.
    bool own = Holds(layouts, handle) || Holds(listLayouts, handle) ||
               Holds(spriteLayouts, handle) || Holds(buttonLayouts, handle) ||
               Holds(checkboxLayouts, handle) || Holds(textLayouts, handle) ||
               Holds(videoLayouts, handle);
    // The handle is the very ZoLayout pointer that the constructor handed out.
    return own ? static_cast<ZoLayout*>(const_cast<void*>(handle)) : nullptr;
}

ZoLayout* ZoLuaGUI::Layout(const ZoString& name) {
    // Names are unique within one map only; when two kinds share a name, the first map in this
    // order wins.
    if (ZoLayout* found = Find(layouts, name))
        return found;
    if (ZoLayout* found = Find(buttonLayouts, name))
        return found;
    if (ZoLayout* found = Find(spriteLayouts, name))
        return found;
    if (ZoLayout* found = Find(textLayouts, name))
        return found;
    if (ZoLayout* found = Find(checkboxLayouts, name))
        return found;
    if (ZoLayout* found = Find(listLayouts, name))
        return found;
    return Find(videoLayouts, name);
}

ZoListLayout* ZoLuaGUI::ListLayout(const ZoString& name) {
    return Find(listLayouts, name);
}

ZoSpriteLayout* ZoLuaGUI::SpriteLayout(const ZoString& name) {
    return Find(spriteLayouts, name);
}

ZoButtonLayout* ZoLuaGUI::ButtonLayout(const ZoString& name) {
    return Find(buttonLayouts, name);
}

ZoCheckboxLayout* ZoLuaGUI::CheckboxLayout(const ZoString& name) {
    return Find(checkboxLayouts, name);
}

ZoLuaGUITextLayout* ZoLuaGUI::TextLayout(const ZoString& name) {
    return Find(textLayouts, name);
}

ZoLuaGUIVideoLayout* ZoLuaGUI::VideoLayout(const ZoString& name) {
    return Find(videoLayouts, name);
}

ZoLayoutVectorAnimation* ZoLuaGUI::LayoutPositionLinearAnimation(const ZoString& name) {
    return Find(positionAnimations, name);
}

ZoLayoutVectorAnimation* ZoLuaGUI::LayoutAnchorLinearAnimation(const ZoString& name) {
    return Find(anchorAnimations, name);
}

ZoColorAnimation* ZoLuaGUI::ColorLinearAnimation(const ZoString& name) {
    return Find(colorAnimations, name);
}

ZoRotationAnimation* ZoLuaGUI::RotationLinearAnimation(const ZoString& name) {
    return Find(rotationAnimations, name);
}

ZoVariant ZoLuaGUI::Value(const char* name) {
    return context.Global(name);
}
