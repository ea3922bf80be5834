#pragma once

#include "features/PageZones.h"
#include "foundation/ZoString.h"
#include "gui/ZoLayout.h"
#include "script/ZoLuaGUI.h"
#include "script/ZoLuaScript.h"

#include <cstdint>
#include <vector>

class TiXmlElement;
class TiXmlNode;
class ZoLuaContext;

// What tells one book from another: its files, names and script event.
struct BookNames {
    const char* layout;     // the layout's name and the screen's root button
    const char* screenFile; // defines "quit", "previousPage", "nextPage",
                            // "leftPage", "rightPage", "textZone"
    const char* scriptFile; // run in the scene scripts' state
    const char* pageFolder; // "<name>.png" and, optionally, "<name>.lua"
    const char* zoneEvent;  // run with (page name, button name)
    const char* element;    // of the saved game
};

// A book of named pages that the story fills, shown as a two-page spread
// (an even page on the left) that the player turns. The page list always
// has an even number of entries, at least two; the gaps a script leaves are
// filled with "EmptyLeft" (even index) and "EmptyRight" (odd index). The
// zones of a page report clicks to the book's own script, which lives in the
// scene scripts' state.
class Book : public ZoLayout {
public:
    explicit Book(const BookNames& names);
    ~Book() override;
    Book(const Book&) = delete;
    Book& operator=(const Book&) = delete;

    // Builds the screen, closed; the book's script will run in `context`.
    void Load(ZoLuaContext* context);
    // Closes the book, unloads the screen and empties the page list.
    void Unload();
    // Back to two filler pages on the first spread (a new game).
    void Reset();
    // Loads the script file into `script` and runs it.
    void RunScript();

    void Open();
    void Close();
    bool IsOpen() const { return open; }
    // Shows the spread that holds page `index`; an index past the last page
    // changes nothing.
    void ShowSpread(uint32_t index);
    // Names page `index`, filling the pages before it, and redraws an open
    // book.
    void SetPage(uint32_t index, const ZoString& name);
    // SetPage for a script's index: a negative index, or one past
    // kMaxPages, is refused with a log line. Answers whether it was taken.
    bool SetPageFromScript(int32_t index, const ZoString& name);
    static const int32_t kMaxPages = 1000;

    const std::vector<ZoString>& Pages() const { return pages; }
    uint32_t Current() const { return current; }

    // The book's element of a saved game (one "Page" per page, "id" = the
    // name, fillers included), appended to `root`.
    void Save(TiXmlNode& root) const;
    // The n-th "Page" of `element` becomes page n; the book keeps its spread.
    void Restore(const TiXmlElement& element);

    const BookNames names;
    ZoLuaGUI gui;
    ZoLuaScript script;

private:
    void HookButtons(bool on);
    bool OnQuit();
    bool OnPreviousPage();
    bool OnNextPage();
    void ShowSide(uint32_t index, const char* sprite, PageZones& zones);
    void OnZone(uint32_t side, const char* button);
    void AddFillers();

    std::vector<ZoString> pages;
    uint32_t current = 0;
    bool open = false;
    PageZones leftZones;
    PageZones rightZones;
};

class Diary : public Book {
public:
    Diary();
};

class Recipies : public Book {
public:
    Recipies();
};
