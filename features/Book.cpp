/*
 * Runs a two-page book screen whose page list is filled by scripts and saved games. Load builds
 * the screen from the book's GUI file and hooks its quit and turn buttons. Open shows the book,
 * and ShowSpread draws the even and odd pages around `current` through ShowSide and the two
 * PageZones. SetPage and Restore grow the list with fillers that match each slot's parity, and
 * zone clicks go back through OnZone to the book's script. Unload, also run by the destructor,
 * undoes Load before the GUI goes away.
 */
#include "features/Book.h"

#include "features/ButtonHooks.h"
#include "foundation/ZoCore.h"
#include "foundation/ZoLog.h"
#include "gui/ZoSpriteLayout.h"
#include "platform/ZoFile.h"

#include <tinyxml.h>

namespace {

const char* const kLeftFiller = "EmptyLeft";
const char* const kRightFiller = "EmptyRight";

const BookNames kDiaryNames = {"diary",        "Diary/DiaryGUI.lua",         "Diary/Diary.lua",
                               "Diary/Pages/", "OnDiaryPageButtonValidated", "Diary"};
const BookNames kRecipiesNames = {
    "recipies",        "Recipies/RecipiesGUI.lua",      "Recipies/Recipies.lua",
    "Recipies/Pages/", "OnRecipiesPageButtonValidated", "Recipies"};

} // namespace

Diary::Diary() : Book(kDiaryNames) {}
Recipies::Recipies() : Book(kRecipiesNames) {}

// Each side's zones report clicks with their side, 0 for the left page and 1 for the right, so
// OnZone can find the page.
Book::Book(const BookNames& bookNames)
    : names(bookNames), leftZones([this](const char* button) { OnZone(0, button); }),
      rightZones([this](const char* button) { OnZone(1, button); }) {}

Book::~Book() {
    Unload();
}

// Only tops up a list of zero or one entries. Longer lists keep an even count through SetPage.
void Book::AddFillers() {
    if (pages.empty())
        pages.push_back(kLeftFiller);
    if (pages.size() == 1)
        pages.push_back(kRightFiller);
}

void Book::Load(ZoLuaContext* context) {
    // Unload first, so loading again drops the old screen, hooks and pages before the fillers make
    // the list two entries long.
    Unload();
    AddFillers();
    SetName(names.layout);
    SetSizeType(PERCENT);
    SetSize(ZoVector3f32(1.0f, 1.0f, SizeProperty().z));
    gui.Load(names.screenFile);
    if (ZoLayout* root = gui.Layout(names.layout))
        AddChild(root);
    // The hooks need the buttons that the GUI has just loaded.
    HookButtons(true);
    current = 0;
    script.SetContext(context);
    open = false;
    SetVisible(false);
}

void Book::Unload() {
    // Close and the unhooking look up layouts through gui, so they run before gui.Unload.
    Close();
    leftZones.Unload();
    rightZones.Unload();
    HookButtons(false);
    gui.Unload();
    open = false;
    pages.clear();
}

void Book::Reset() {
    pages.clear();
    AddFillers();
    current = 0;
    ShowSpread(0);
}

void Book::RunScript() {
    script.Load(names.scriptFile);
    script.Execute();
}

void Book::HookButtons(bool on) {
    static const ButtonHook<Book> kButtons[] = {{"quit", &Book::OnQuit},
                                                {"previousPage", &Book::OnPreviousPage},
                                                {"nextPage", &Book::OnNextPage}};
    ::HookButtons(gui, this, kButtons, on);
}

bool Book::OnQuit() {
    Close();
    return false;
}

// Below page 2 the index wraps to a value past the last page: nothing moves.
bool Book::OnPreviousPage() {
    ShowSpread(current - 2);
    return false;
}

bool Book::OnNextPage() {
    ShowSpread(current + 2);
    return false;
}

void Book::Open() {
    SetVisible(true);
    open = true;
    ShowSpread(current);
}

void Book::Close() {
    // Without the book's root button no screen is loaded, and there is nothing to close.
    if (!gui.ButtonLayout(names.layout))
        return;
    for (const char* side : {"leftPage", "rightPage"})
        if (ZoSpriteLayout* sprite = gui.SpriteLayout(side))
            sprite->Unload();
    leftZones.Unload();
    rightZones.Unload();
    open = false;
    SetVisible(false);
}

void Book::ShowSpread(uint32_t index) {
    if (index >= pages.size())
        return;
    // `current` is kept even while the book is closed, so Open later shows this spread.
    current = index;
    if (!open)
        return;
    // Clearing the low bit puts the even page on the left: index 5 gives pages 4 and 5.
    const uint32_t left = index & ~1u;
    ShowSide(left, "leftPage", leftZones);
    ShowSide(left + 1, "rightPage", rightZones);
    if (ZoLayout* previous = gui.Layout("previousPage"))
        previous->SetVisible(left != 0);
    // With six pages, left 2 shows the next button (3 < 5), while left 4 hides it (5 < 5 is
    // false).
    if (ZoLayout* next = gui.Layout("nextPage"))
        next->SetVisible(left + 1 < pages.size() - 1);
}

void Book::ShowSide(uint32_t index, const char* sprite, PageZones& zones) {
    // For the diary, page "Intro" gives "Diary/Pages/Intro.png" and zones from
    // "Diary/Pages/Intro.lua".
    const ZoString base = ZoString(names.pageFolder) + pages[index];
    if (ZoSpriteLayout* picture = gui.SpriteLayout(sprite))
        picture->load(base + ".png");
    // The old page's zones are dropped even when the new page has none.
    zones.Unload();
    const ZoString localised =
        ZoString(names.pageFolder) + ZoCore::Instance()->Language() + "/" + pages[index] + ".lua";
    // The GUI loader finds the language's copy itself.
    if (ZoFile::Exists(base + ".lua") || ZoFile::Exists(localised))
        zones.Load(base + ".lua", gui.Layout("textZone"));
}

// The page is taken at the click, from the spread on screen.
void Book::OnZone(uint32_t side, const char* button) {
    // Clearing the low bit finds the left page, as ShowSpread does, and the side adds 0 or 1.
    const uint32_t index = (current & ~1u) + side;
    if (index < pages.size())
        script.Execute(names.zoneEvent, ZoVariant(pages[index]), ZoVariant(button));
}

void Book::SetPage(uint32_t index, const ZoString& name) {
    // Grows until the index exists and the count is even. Starting from two pages, SetPage(4, ...)
    // adds EmptyLeft, EmptyRight, EmptyLeft and EmptyRight, then names page 4.
    while (index >= pages.size() || pages.size() % 2 != 0)
        pages.push_back(pages.size() % 2 ? kRightFiller : kLeftFiller);
    pages[index] = name;
    ShowSpread(current);
}

bool Book::SetPageFromScript(int32_t index, const ZoString& name) {
    if (index < 0 || index >= kMaxPages) {
        Log("[%s::SetPage] page %d refused: pages go from 0 to %d\n", names.element, int(index),
            int(kMaxPages - 1));
        return false;
    }
    SetPage(uint32_t(index), name);
    return true;
}

void Book::Save(TiXmlNode& root) const {
    // LinkEndChild hands each new element to its parent, so the tree that holds `root` deletes
    // them.
    auto* element = new TiXmlElement(names.element);
    for (const ZoString& page : pages) {
        auto* pageElement = new TiXmlElement("Page");
        pageElement->SetAttribute("id", page.CStr());
        element->LinkEndChild(pageElement);
    }
    root.LinkEndChild(element);
}

void Book::Restore(const TiXmlElement& element) {
    pages.clear();
    uint32_t n = 0;
    // Pages past kMaxPages are ignored, and a Page without an id gets an empty name.
    for (const TiXmlElement* page = element.FirstChildElement("Page"); page && n < kMaxPages;
         page = page->NextSiblingElement("Page"), ++n) {
        const char* id = page->Attribute("id");
        SetPage(n, ZoString(id ? id : ""));
    }
    // A saved book without pages still opens on a blank spread.
    AddFillers();
}
