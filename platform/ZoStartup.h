#pragma once

#include "foundation/ZoString.h"

class ZoInputMgr;
class ZoMainWindowBase;

// Steps of the program's start-up and shutdown that the entry point runs in
// order (see main.cpp).
class ZoStartup {
public:
    // Reopens standard output and standard error in append mode on `path`
    // (resolved as every program path, so "Backup/..." lands in the user's
    // documents). Only when the file opens: otherwise the output stays where
    // it was and the answer is false. Standard error as it was before is kept
    // as the terminal (ZoTerminal).
    static bool RedirectLog(const ZoString& path);
    // Closes the two streams RedirectLog reopened (nothing when it did not)
    // and the kept terminal.
    static void CloseLog();

    // Keeps memory the program frees for its next allocations instead of
    // handing it back to the system at once. A scene arrives as a few hundred
    // pictures of a few hundred kilobytes, decoded on workers and freed once
    // the main thread made them textures; with the C library's defaults each
    // of them is a fresh memory map or a trimmed heap top, so every scene
    // change faults its memory in again and the driver zeroes it page by
    // page. Call it first in main, before any thread starts.
    static void KeepFreedMemory();

    // Adopts the input manager instance (the one code may already have asked
    // for), gives it the window and initialises it.
    static ZoInputMgr* StartInput(ZoMainWindowBase* window);

    // The system's software OpenGL renderer cannot run the game: when the
    // driver is refused, closes the window, tells the user and answers true.
    static bool RefuseSoftwareRenderer(const char* vendor, const char* renderer);
    // The same for the driver of the current context.
    static bool RefuseCurrentRenderer();

private:
    static bool Refuse();
    inline static bool outRedirected = false;
    inline static bool errRedirected = false;
};
