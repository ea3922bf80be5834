#pragma once

#include "foundation/ZoMap.h"
#include "foundation/ZoObject.h"
#include "foundation/ZoPath.h"
#include "foundation/ZoString.h"
#include "gui/ZoCurveAnim.h"
#include "render/ZoColor.h"
#include "render/ZoQuaternion.h"
#include "render/ZoVector3f32.h"
#include "script/ZoLuaContext.h"
#include "script/ZoLuaScript.h"
#include "script/ZoVariant.h"

class Zo3DObject2;
class ZoButtonLayout;
class ZoCheckboxLayout;
class ZoLayout;
class ZoListLayout;
class ZoSpriteLayout;

class ZoTextLayout;
class ZoVideoLayout;

using ZoLuaGUITextLayout = ZoTextLayout;
using ZoLuaGUIVideoLayout = ZoVideoLayout;

using ZoLayoutVectorAnimation = ZoCurveAnim2<ZoLayout, ZoVector3f32>;
using ZoColorAnimation = ZoCurveAnim2<Zo3DObject2, ZoColor>;
using ZoRotationAnimation = ZoCurveAnim2<Zo3DObject2, ZoQuaternion>;

// Loader and owner of one screen described in Lua ("GUI/MainMenu.lua"). The
// file calls constructor functions (ZoLayout{...}, ZoButtonLayout{...}, ...)
// that create engine objects, nest them and record them by name, one map per
// kind; program code then takes them out by name. The GUI owns every object
// in its maps and hands them to the end-of-frame deletion queue when it
// unloads, so a screen may unload itself from one of its own callbacks.
class ZoLuaGUI : public ZoObject {
public:
    ZoLuaGUI();
    ~ZoLuaGUI() override;
    ZoLuaGUI(const ZoLuaGUI&) = delete;
    ZoLuaGUI& operator=(const ZoLuaGUI&) = delete;

    // Unloads, then runs the file (or its localised version) in a fresh Lua
    // state. Errors in the file are logged; the objects made before the
    // error stay. A missing file gives an empty GUI.
    bool Load(const ZoString& path);
    // Hides every layout and stops every animation, queues them all for
    // deletion at the end of the frame, then closes the Lua state (running
    // the file's own Unload function, if any).
    void Unload();
    bool IsLoaded() const { return loaded; }
    const ZoPath& Path() const { return path; }

    // Any layout by name: layouts, buttons, sprites, texts, checkboxes,
    // lists, videos, in that order. Animations are not found here.
    ZoLayout* Layout(const ZoString& name);
    ZoListLayout* ListLayout(const ZoString& name);
    ZoSpriteLayout* SpriteLayout(const ZoString& name);
    ZoButtonLayout* ButtonLayout(const ZoString& name);
    ZoCheckboxLayout* CheckboxLayout(const ZoString& name);
    ZoLuaGUITextLayout* TextLayout(const ZoString& name);
    ZoLuaGUIVideoLayout* VideoLayout(const ZoString& name);
    ZoLayoutVectorAnimation* LayoutPositionLinearAnimation(const ZoString& name);
    ZoLayoutVectorAnimation* LayoutAnchorLinearAnimation(const ZoString& name);
    ZoColorAnimation* ColorLinearAnimation(const ZoString& name);
    ZoRotationAnimation* RotationLinearAnimation(const ZoString& name);

    // The file's global `name` (number, string or boolean).
    ZoVariant Value(const char* name);
    ZoLuaScript& Script() { return script; }
    ZoLuaContext& Context() { return context; }

    // The layout behind a handle that a constructor of this GUI returned to
    // Lua; null for anything else (an animation, a foreign pointer).
    ZoLayout* OwnLayout(const void* handle);
    // The GUI whose file is running in `L`, or null.
    static ZoLuaGUI* Of(lua_State* L);

    // One map per kind of object, in the order in which they are unloaded.
    ZoMap<ZoString, ZoLayout*> layouts;
    ZoMap<ZoString, ZoListLayout*> listLayouts;
    ZoMap<ZoString, ZoSpriteLayout*> spriteLayouts;
    ZoMap<ZoString, ZoButtonLayout*> buttonLayouts;
    ZoMap<ZoString, ZoCheckboxLayout*> checkboxLayouts;
    ZoMap<ZoString, ZoLayoutVectorAnimation*> positionAnimations;
    ZoMap<ZoString, ZoLayoutVectorAnimation*> anchorAnimations;
    ZoMap<ZoString, ZoLuaGUITextLayout*> textLayouts;
    ZoMap<ZoString, ZoLuaGUIVideoLayout*> videoLayouts;
    ZoMap<ZoString, ZoColorAnimation*> colorAnimations;
    ZoMap<ZoString, ZoRotationAnimation*> rotationAnimations;

private:
    static ZoPath LocalisedPath(const ZoString& path);
    void DefineGlobals();
    void ReleaseAll();

    ZoLuaContext context;
    ZoLuaScript script;
    ZoPath path;
    bool loaded = false;
};
