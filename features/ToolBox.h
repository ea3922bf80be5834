#pragma once

#include "features/ObjectCollection.h"
#include "script/ZoLuaScript.h"

class ZoLuaContext;

// The tool box: the player's tools in a slot grid beside a close-up
// ("zoom") of an object being examined. A click on the close-up, or on one
// of its parts "button0" to "button3", combines the selected tool with it;
// the tool box's script "Inventory/ToolBox.lua" decides what that does. The
// script runs in the scene scripts' Lua state, so its handlers may call the
// game's script functions.
class ToolBox : public ObjectCollection {
public:
    ToolBox();
    ~ToolBox() override;

    // Builds the screen ("Inventory/ToolBoxGUI.lua", hidden) and reads the
    // tool texts.
    void Load();
    void Unload();
    // Loads and runs "Inventory/ToolBox.lua" in `context` (a game's start).
    void RunScript(ZoLuaContext* context);

    // Shows the tool box on its current page, the selected tool selected
    // again, with the close-up `name`.
    void Show(const ZoString& name);
    // "Inventory/Zooms/<name>.png" with the parts of
    // "Inventory/Zooms/<name>.lua" when that file exists.
    void ShowZoom(const ZoString& name);
    // Hides the tool box and its close-up; a tool box that was shown
    // reports "OnToolBoxLeft" to its script.
    void Hide();
    bool Shown();
    const ZoString& ZoomName() const { return zoomName; }

    ZoLuaScript script;
    ZoLuaGUI zoom;

private:
    void Combine(const char* part);
    void HookToolBoxButtons(bool on);
    void HookZoomParts(bool on);
    bool OnQuit();
    bool OnObject();
    bool OnPart0();
    bool OnPart1();
    bool OnPart2();
    bool OnPart3();

    ZoString zoomName;
};
