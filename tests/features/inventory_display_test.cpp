// The inventory, the tool box and the in-game menu in a game: the slot grid
// walk, selection and the script functions that read it, a full grid, the
// saved game's sections, the dress rule, examination and the tool box's
// script, the menu and the scene's interaction.
#include "support/GameTestSupport.h"
#include "support/LuaTestSupport.h"

#include "features/InventoryMenu.h"
#include "features/SlotGrid.h"
#include "foundation/ZoCore.h"
#include "gui/ZoButtonLayout.h"
#include "gui/ZoCheckboxLayout.h"
#include "gui/ZoTextLayout.h"
#include "platform/ZoInputMgr.h"
#include "platform/ZoMainWindowBase.h"
#include "platform/ZoScreen.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>
#include <vector>

using zotest::CapturedLog;

namespace {

// Two pages of two slots; the pages cover the screen so that a slot's
// position is also the selection marker's.
const char* const kInventoryLua = R"(
local function box(name, x)
    return ZoCheckboxLayout{ name = name, sizeType = Pixel, size = {40, 40, 0},
        position = {x, 0.1, 0},
        hitZone = ZoLayout{ name = name .. "Zone", sizeType = Percent, size = {1, 1, 0} } }
end
local function slot(name, x)
    return ZoLayout{ name = name, sizeType = Pixel, size = {60, 60, 0}, position = {x, 0.5, 0} }
end
ZoLayout{ name = "inventory", sizeType = Percent, size = {1, 1, 0},
    ZoLayout{ name = "page0", sizeType = Percent, size = {1, 1, 0},
        slot("page0Slot0", 0.2), slot("page0Slot1", 0.4) },
    ZoLayout{ name = "page1", sizeType = Percent, size = {1, 1, 0},
        slot("page1Slot0", 0.2), slot("page1Slot1", 0.4) },
    ZoButtonLayout{ name = "previousPage", hitZone = ZoLayout{} },
    ZoButtonLayout{ name = "nextPage", hitZone = ZoLayout{} },
    ZoButtonLayout{ name = "diode0", hitZone = ZoLayout{} },
    ZoButtonLayout{ name = "diode1", hitZone = ZoLayout{} },
    box("loupe", 0.1), box("ysolde", 0.3), box("aurel", 0.5), box("monk", 0.7),
    ZoSpriteLayout{ name = "selectionSprite", position = {0.5, 0.5, 0.25} },
    ZoTextLayout{ name = "text" },
}
)";

// The loupe tint comes from these three globals. The tool box test expects ZoColor(200, 100, 50,
// 0), so the fractional 100.7 ends up as 100.
const char* const kObjectLua = R"(
loupeModeColorR = 200
loupeModeColorG = 100.7
loupeModeColorB = 50
ZoButtonLayout{ name = "object", sizeType = Percent, size = {1, 1, 0},
    upLayout = ZoSpriteLayout{ name = "upLayout", sizeType = Percent, size = {1, 1, 0} },
    hitZone = ZoLayout{ name = "objectZone", sizeType = Percent, size = {1, 1, 0} } }
)";

// The tool box has a single slot, so a second brush finds no room. Its "object" button stands for
// the whole object, and the script hears it as the part "object".
const char* const kToolBoxLua = R"(
ZoLayout{ name = "toolBox", sizeType = Percent, size = {1, 1, 0},
    ZoLayout{ name = "page0", sizeType = Percent, size = {1, 1, 0},
        ZoLayout{ name = "page0Slot0", sizeType = Pixel, size = {60, 60, 0} } },
    ZoButtonLayout{ name = "quit", hitZone = ZoLayout{} },
    ZoButtonLayout{ name = "object", hitZone = ZoLayout{} },
    ZoLayout{ name = "interactionZone", sizeType = Percent, size = {1, 1, 0} },
    ZoSpriteLayout{ name = "objectUpSprite" },
}
)";

// Every event of the tool box's script lands in the scene's `trace`.
const char* const kToolBoxScript = R"(
function OnToolBoxZoomLoaded(zoom) trace = (trace or "") .. "zoom:" .. zoom .. ";" end
function OnToolObjectCombined(tool, zoom, part)
    trace = (trace or "") .. "combined:" .. tool .. "," .. zoom .. "," .. part .. ";"
end
function OnToolBoxLeft(tool, zoom) trace = (trace or "") .. "left:" .. tool .. "," .. zoom .. ";" end
)";

// quitButton closes the menu and gives interaction back to the scene. mainMenuButton saves the
// game and ends it.
const char* const kMenuLua = R"(
ZoLayout{ name = "inventoryMenu", sizeType = Percent, size = {1, 1, 0},
    ZoButtonLayout{ name = "quitButton", hitZone = ZoLayout{} },
    ZoButtonLayout{ name = "mainMenuButton", hitZone = ZoLayout{} },
    ZoButtonLayout{ name = "diary", hitZone = ZoLayout{} },
    ZoButtonLayout{ name = "recipies", hitZone = ZoLayout{} },
}
)";

// key has a description and lens has an escaped "&" in its name. map sits inside Wrapper, and the
// texts test shows that such a nested entry is not read, so its name is "".
const char* const kObjectsXml = R"(<?xml version="1.0" ?>
<Object id="key" name="Key" description="A brass key" />
<Object id="lens" name="Lens &amp; case" />
<Wrapper><Object id="map" name="Map" /></Wrapper>
)";

// The tools' texts exist only in the English folder, and the French test expects them to be used
// there as well.
const char* const kToolsXml = R"(<?xml version="1.0" ?>
<Object id="brush" name="Brush" description="Soft bristles" />
)";

// Object texts are read from a file suffixed with the language, tool texts from a language folder.
// The lens's close-up is an empty picture plus a zones file. The scene counts its OnDressChanged
// calls in dressChanges.
class InventoryTest : public GameWarpFixture {
protected:
    void SetUp() override {
        data.WriteFile("Inventory/Inventory.lua", kInventoryLua);
        data.WriteFile("Inventory/InventoryObject.lua", kObjectLua);
        data.WriteFile("Inventory/ToolBoxGUI.lua", kToolBoxLua);
        data.WriteFile("Inventory/ToolBox.lua", kToolBoxScript);
        data.WriteFile("InventoryMenu/InventoryMenu.lua", kMenuLua);
        data.WriteFile("Inventory/Objects/Objects_en.xml", kObjectsXml);
        data.WriteFile("Inventory/Objects/en/Tools.xml", kToolsXml);
        // The lens has a close-up (its picture need not be readable).
        data.WriteFile("Inventory/Zooms/lens_zoom.png", "");
        // The lens close-up holds one part, button1. The tool box test combines the brush with
        // this part.
        data.WriteFile("Inventory/Zooms/lens_zoom.lua",
                       "ZoLayout{ name = 'root', ZoButtonLayout{ name = 'button1', "
                       "hitZone = ZoLayout{} } }\n");
        WriteScene(kA, "function OnDressChanged() dressChanges = (dressChanges or 0) + 1 end\n");
        StartNewGame();
        Frame();
    }

    InventoryMenu& Menu() { return Game().features.inventoryMenu; }
    Inventory& Bag() { return Menu().inventory; }
    ToolBox& Tools() { return Bag().toolBox; }
    // The ids in each slot in walk order, "-" for an empty slot.
    std::string Grid() {
        // Walks page 0 then page 1, slot 0 then slot 1 of each. So "key lens key - " means key and
        // lens on page 0, key in page 1's first slot, and the last slot empty.
        std::string text;
        for (int page = 0; page < 2; ++page)
            for (int slot = 0; slot < 2; ++slot) {
                ZoLayout* layout = Bag().gui.Layout(SlotGrid::SlotName(page, slot));
                auto* object = layout->ChildCount()
                                   ? static_cast<InventoryObject*>(layout->Child(0))
                                   : nullptr;
                text += object ? object->Id().CStr() : "-";
                text += " ";
            }
        return text;
    }
    // Assigns the expression to the Lua global result, then reads that global back as a boolean,
    // or as a number in LuaNumber.
    bool LuaBool(const std::string& expression) {
        RunLua("result = " + expression);
        return Game().context.Global("result").Bool();
    }
    double LuaNumber(const std::string& expression) {
        RunLua("result = " + expression);
        return Game().context.Global("result").F64();
    }
    InventoryObject* Object(int page, int slot) {
        ZoLayout* layout = Bag().gui.Layout(SlotGrid::SlotName(page, slot));
        return layout->ChildCount() ? static_cast<InventoryObject*>(layout->Child(0)) : nullptr;
    }
    // Calls the object's handler directly, with no pointer input. Clicks a few hundred thousand
    // clock units apart are not taken as a double click.
    void Click(InventoryObject* object) { object->gui.ButtonLayout("object")->onValidated.Call(); }
    // A real click on the layout: the pointer pressed and released at a
    // window point the layout takes.
    void ClickOn(ZoLayout* layout) {
        // Layouts are updated before the scan so that IsMouseIn uses current positions. The scan
        // steps two pixels at a time. At the first hit, the pointer is placed one pixel further on
        // each axis and button 0 is pressed and released.
        ZoLayout::MainWindow()->UpdateAll();
        const int width = int(ZoScreen::Instance()->Width());
        const int height = int(ZoScreen::Instance()->Height());
        for (int y = 0; y < height; y += 2)
            for (int x = 0; x < width; x += 2)
                if (layout->IsMouseIn(ZoVector3f32(float(x), float(y), 0.0f))) {
                    ZoInputMgr* input = ZoInputMgr::Instance();
                    input->SetPointerPosition(ZoPoint2i{x + 1, y + 1}, 0);
                    input->SetButton(true, 0);
                    input->SetButton(false, 0);
                    return;
                }
        ADD_FAILURE() << "no window point inside " << layout->Name().CStr();
    }
    ZoCheckboxLayout* Box(const char* name) { return Bag().gui.CheckboxLayout(name); }
    double Global(const char* name) { return Game().context.Global(name).F64(); }
};

// Three objects fill page 0 and then page 1's first slot. With a count of 2, TestObjectLimit holds
// for 2 but not for 3.
TEST_F(InventoryTest, ObjectsTakeTheFirstFreeSlotOfAnyPageAndLeaveGapsWhenRemoved) {
    RunLua("AddToBagWithoutNotification('key') AddToBagWithoutNotification('lens')"
           "AddToBagWithoutNotification('key')");
    // Page 1 is not shown, yet its first slot is the first free one.
    EXPECT_EQ(Grid(), "key lens key - ");
    EXPECT_EQ(LuaNumber("ObjectCount('key')"), 2.0);
    EXPECT_TRUE(LuaBool("TestObjectLimit('key', 2)"));
    EXPECT_FALSE(LuaBool("TestObjectLimit('key', 3)"));
    EXPECT_TRUE(LuaBool("TestObjectLimit('nothing')")); // n counts as 0

    // Removal leaves a gap, and the next addition fills the first free slot, page 0 slot 1.
    // Removing 'key' takes only the first key.
    RunLua("RemoveFromBag('lens')");
    EXPECT_EQ(Grid(), "key - key - ");
    RunLua("AddToBagWithoutNotification('map')");
    EXPECT_EQ(Grid(), "key map key - ");
    RunLua("RemoveFromBag('key')");
    EXPECT_EQ(Grid(), "- map key - ");
}

// With nothing selected, Selected('') is true and RemoveFromBag() with no id has no effect.
TEST_F(InventoryTest, SelectionIsWhatTheScriptsAskAbout) {
    EXPECT_TRUE(LuaBool("Selected('')"));
    RunLua("RemoveFromBag()"); // nothing selected: nothing happens
    RunLua("AddToBagWithoutNotification('lens') AddToBagWithoutNotification('key')");
    Menu().Open();
    ZoLayout* marker = Bag().gui.Layout("selectionSprite");
    const float depth = marker->PositionProperty().z;
    // Because the pages cover the screen, the marker takes the slot's x of 0.4 and keeps its own
    // depth.
    Click(Object(0, 1));
    EXPECT_TRUE(LuaBool("Selected('key')"));
    EXPECT_FALSE(LuaBool("Selected('')"));
    EXPECT_TRUE(marker->Visible());
    EXPECT_FLOAT_EQ(marker->PositionProperty().x, 0.4f);
    EXPECT_FLOAT_EQ(marker->PositionProperty().z, depth);
    // Name and description on two lines; a name that is no markup stays
    // plain text.
    ZoTextBase2& text = Bag().gui.TextLayout("text")->Engine();
    // The name and the description are joined with a break after three characters, the length of
    // "Key". The lens has no description, so only its name shows, with "&amp;" decoded.
    EXPECT_STREQ(text.text.CStr(), "KeyA brass key");
    EXPECT_EQ(text.breaks, std::vector<int32_t>{3});
    // Each click comes 300000 clock units after the previous one, so neither the change of object
    // nor the return to key closes the menu.
    clock.Advance(300000); // no double click
    Click(Object(0, 0));
    EXPECT_STREQ(text.text.CStr(), "Lens & case");
    clock.Advance(300000);
    Click(Object(0, 1));
    EXPECT_TRUE(Menu().IsOpen());

    // RemoveFromBag() with no id removes the selected object, clears the selection and hides the
    // marker.
    RunLua("RemoveFromBag()");
    EXPECT_EQ(Grid(), "lens - - - ");
    EXPECT_TRUE(LuaBool("Selected('')"));
    EXPECT_FALSE(marker->Visible());
}

// previous does nothing on page 0, and a second next does nothing on the last page, 1. The diode
// of the current page is in state 2 and the other in state 0. Closing and reopening keeps page 1.
TEST_F(InventoryTest, PagesTurnWithinTheGridAndTheMenuReopensOnTheLastPage) {
    Menu().Open();
    ZoButtonLayout* previous = Bag().gui.ButtonLayout("previousPage");
    ZoButtonLayout* next = Bag().gui.ButtonLayout("nextPage");
    previous->onValidated.Call();
    EXPECT_EQ(Bag().CurrentPage(), 0);
    next->onValidated.Call();
    next->onValidated.Call();
    EXPECT_EQ(Bag().CurrentPage(), 1);
    EXPECT_FALSE(Bag().gui.Layout("page0")->Visible());
    EXPECT_TRUE(Bag().gui.Layout("page1")->Visible());
    EXPECT_EQ(Bag().gui.ButtonLayout("diode1")->GetState(), 2);
    EXPECT_EQ(Bag().gui.ButtonLayout("diode0")->GetState(), 0);
    Menu().Close();
    Menu().Open();
    EXPECT_EQ(Bag().CurrentPage(), 1);
}

// Four lenses fill the four slots. The failed addition is logged without any notification, and the
// count of key stays 0.
TEST_F(InventoryTest, AFullGridKeepsNothingAnnouncesNothingAndTheSceneKeepsItsObject) {
    RunLua("for i = 1, 4 do AddToBagWithoutNotification('lens') end");
    // The test data has no notification screen: a notification shows as
    // the notifier's log line about it.
    const std::string log = CapturedLog([&] { RunLua("AddToBag('key')"); });
    EXPECT_NE(log.find("[AddToBag] no room for \"key\""), std::string::npos) << log;
    EXPECT_EQ(log.find("[Notifier::ShowNext]"), std::string::npos) << log;
    EXPECT_EQ(LuaNumber("ObjectCount('key')"), 0.0);

    // The tool box (one slot) likewise announces only a tool it took.
    RunLua("AddToolWithoutNotification('brush')");
    const std::string tool = CapturedLog([&] { RunLua("AddTool('brush')"); });
    EXPECT_NE(tool.find("[AddTool] no room for \"brush\""), std::string::npos) << tool;
    EXPECT_EQ(tool.find("[Notifier::ShowNext]"), std::string::npos) << tool;
    EXPECT_EQ(Tools().Count("brush"), 1);

    // Taking an object into a full bag is refused: the entry stays, and so
    // does the condition named after it.
    Game().lastHitName = "ob";
    RunLua("PutObject('ob')");
    const std::string refused = CapturedLog([&] { RunLua("TakeObject('key')"); });
    EXPECT_NE(refused.find("[TakeObject] no room"), std::string::npos) << refused;
    EXPECT_TRUE(Game().context.Global("ob").IsNone());

    const std::string taken =
        CapturedLog([&] { RunLua("RemoveFromBag('lens') TakeObject('key')"); });
    EXPECT_TRUE(Game().context.Global("ob").Bool());
    EXPECT_EQ(LuaNumber("ObjectCount('key')"), 1.0);
    EXPECT_NE(taken.find("[Notifier::ShowNext]"), std::string::npos) << taken;
}

// The gap left by the lens is written as an empty Slot. YsoldeDressable is 0 because it was set
// false, AurelDressable and WartVisible are 1, and MonkDressable keeps 0. The tool box is written
// as ZoomInventory.
TEST_F(InventoryTest, ObjectsAndToolsSurviveASaveAndARestore) {
    RunLua("AddToBagWithoutNotification('key') AddToBagWithoutNotification('lens')"
           "AddToBagWithoutNotification('map') RemoveFromBag('lens')"
           "AddToolWithoutNotification('brush') SetAurelDressable(true) SetWartVisible(true)"
           "SetYsoldeDressable(false)");
    ASSERT_TRUE(Game().Save("1.xml"));
    TiXmlDocument saved;
    ASSERT_TRUE(saved.LoadFile((home.Path() + "/Documents/Veridane Part 2/1.xml").c_str()));
    const std::string expected =
        "<Inventory>"
        "<Page><Slot><Object id=\"key\" /></Slot><Slot /></Page>"
        "<Page><Slot><Object id=\"map\" /></Slot><Slot /></Page>"
        "<YsoldeDressable value=\"0\" /><AurelDressable value=\"1\" />"
        "<MonkDressable value=\"0\" /><WartVisible value=\"1\" />"
        "<ZoomInventory><Page><Slot><Object id=\"brush\" /></Slot></Page></ZoomInventory>"
        "</Inventory>";
    // Stream printing gives the compact form with no whitespace, which the expected string
    // matches.
    TiXmlPrinter compact;
    compact.SetStreamPrinting();
    saved.FirstChildElement("Inventory")->Accept(&compact);
    EXPECT_EQ(compact.Str(), expected);
    // The element comes right after the version.
    EXPECT_STREQ(saved.FirstChildElement("GameVersion")->NextSiblingElement()->Value(),
                 "Inventory");

    // This lens is added after the save, so the load drops it. The load also closes the gap,
    // bringing map to page 0 slot 1. LoupeVisible() reads true after WartVisible was restored as
    // 1.
    RunLua("AddToBagWithoutNotification('lens')");
    Game().Init(&Application::Instance()->orientationLayout,
                &Application::Instance()->rotationAnim);
    ASSERT_TRUE(Game().Load("1.xml"));
    // Gaps are not kept: the objects come back in order.
    EXPECT_EQ(Grid(), "key map - - ");
    EXPECT_EQ(Tools().Count("brush"), 1);
    EXPECT_FALSE(Bag().Dressable(Wardrobe::YSOLDE));
    EXPECT_TRUE(Bag().Dressable(Wardrobe::AUREL));
    EXPECT_TRUE(Bag().LoupeVisible());
}

struct DressCase {
    const char* globals; // Lua run before the opening
    const char* boxes;   // states of ysolde, aurel, monk after it
    const char* dressed; // globals after it, "YAM" for true, "-" false
};

// Before each case the menu closes and dressChanges is reset. In these cases, when several globals
// ask, the last in the order ysolde, aurel, monk is worn: all asking gives monk, ysolde and aurel
// give aurel. A string such as 'yes' counts as asking. Each opening calls OnDressChanged once,
// even when nothing changes.
TEST_F(InventoryTest, OpeningDressesAsTheGlobalsAskAndTellsTheSceneOnce) {
    const DressCase cases[] = {
        {"", "112", "--M"}, // a fresh game: every missing global asks
        {"DRESS_YSOLDE = true DRESS_AUREL = false DRESS_MONK = false", "211", "Y--"},
        {"DRESS_YSOLDE = true DRESS_AUREL = 'yes' DRESS_MONK = false", "121", "-A-"},
        // Nothing asks: the boxes stay as they were (Aurel from the case before).
        {"DRESS_YSOLDE = false DRESS_AUREL = false DRESS_MONK = false", "121", "-A-"},
    };
    for (const DressCase& c : cases) {
        Menu().Close();
        RunLua(std::string(c.globals) + " dressChanges = 0");
        Menu().Open();
        std::string boxes, dressed;
        for (const char* name : {"ysolde", "aurel", "monk"})
            boxes += char('0' + Box(name)->GetState());
        const char* globals[] = {"DRESS_YSOLDE", "DRESS_AUREL", "DRESS_MONK"};
        for (int i = 0; i < 3; ++i)
            dressed += Game().context.Global(globals[i]).Bool() ? "YAM"[i] : '-';
        EXPECT_EQ(boxes, c.boxes) << c.globals;
        EXPECT_EQ(dressed, c.dressed) << c.globals;
        EXPECT_EQ(Global("dressChanges"), 1.0) << c.globals;
    }
}

// Monk is worn when the menu opens. Ticking aurel wears it, unticks the other two, sets only
// DRESS_AUREL and calls OnDressChanged once.
TEST_F(InventoryTest, TickingADressIsHeardOnceAndLocksIt) {
    RunLua("SetAurelDressable(true) SetMonkDressable(true)");
    Menu().Open();
    ASSERT_EQ(Box("monk")->GetState(), ZoCheckboxLayout::ACTIVE_DISABLED);
    RunLua("dressChanges = 0");
    // A real click: the checkbox reports it twice.
    ClickOn(Box("aurel"));
    EXPECT_EQ(Box("aurel")->GetState(), ZoCheckboxLayout::ACTIVE_DISABLED);
    EXPECT_EQ(Box("ysolde")->GetState(), ZoCheckboxLayout::UNACTIVE);
    EXPECT_EQ(Box("monk")->GetState(), ZoCheckboxLayout::UNACTIVE);
    EXPECT_TRUE(Game().context.Global("DRESS_AUREL").Bool());
    EXPECT_FALSE(Game().context.Global("DRESS_MONK").Bool());
    EXPECT_EQ(Global("dressChanges"), 1.0);
    // The worn dress cannot be unticked.
    ClickOn(Box("aurel"));
    EXPECT_EQ(Box("aurel")->GetState(), ZoCheckboxLayout::ACTIVE_DISABLED);
    EXPECT_EQ(Global("dressChanges"), 1.0);
}

// SetWartVisible(true) makes the loupe box visible. A real click on it turns loupe mode on for the
// bag and for each object.
TEST_F(InventoryTest, ExaminingAnObjectOpensTheToolBoxWhoseScriptHearsTheTools) {
    RunLua("AddToBagWithoutNotification('key') AddToBagWithoutNotification('lens')"
           "AddToolWithoutNotification('brush') SetWartVisible(true) trace = ''");
    Menu().Open();
    ZoCheckboxLayout* loupe = Box("loupe");
    ASSERT_TRUE(loupe->Visible());
    ClickOn(loupe);
    EXPECT_TRUE(Bag().LoupeMode());
    EXPECT_TRUE(Object(0, 0)->LoupeMode());
    // The key has no close-up: tinted, and a click does nothing.
    EXPECT_TRUE(Object(0, 0)->gui.SpriteLayout("upLayout")->Color() == ZoColor(200, 100, 50, 0));
    EXPECT_TRUE(Object(0, 1)->gui.SpriteLayout("upLayout")->Color() == ZoColor(255, 255, 255, 255));
    Click(Object(0, 0));
    EXPECT_TRUE(LuaBool("Selected('')"));
    EXPECT_FALSE(Tools().Shown());

    // Clicking an object that has a close-up selects it, ends loupe mode, unticks the box and
    // shows the tool box. The script hears the close-up's file stem, lens_zoom.
    Click(Object(0, 1));
    EXPECT_TRUE(LuaBool("Selected('lens')"));
    EXPECT_FALSE(Bag().LoupeMode());
    EXPECT_EQ(loupe->GetState(), ZoCheckboxLayout::UNACTIVE);
    ASSERT_TRUE(Tools().Shown());
    EXPECT_EQ(Trace(), "zoom:lens_zoom;");

    // A tool on a part of the close-up, then on the whole object.
    Click(Tools().Objects()[0]);
    ZoButtonLayout* part = Tools().zoom.ButtonLayout("button1");
    ASSERT_NE(part, nullptr);
    part->onValidated.Call();
    Tools().gui.ButtonLayout("object")->onValidated.Call();
    Tools().gui.ButtonLayout("quit")->onValidated.Call();
    EXPECT_EQ(Trace(), "zoom:lens_zoom;combined:brush,lens_zoom,button1;"
                       "combined:brush,lens_zoom,object;left:brush,lens_zoom;");
    EXPECT_FALSE(Tools().Shown());
    Tools().Hide(); // already hidden: the script hears nothing more
    EXPECT_EQ(Trace().find("left:", Trace().find("left:") + 1), std::string::npos);
}

// Opening twice leaves one open menu, which holds the scene's interaction. Two clicks 100000 units
// apart close the menu, give interaction back and keep the selection.
TEST_F(InventoryTest, TheMenuHoldsTheSceneStillAndADoubleClickClosesIt) {
    RunLua("AddToBagWithoutNotification('key')");
    Menu().Open();
    Menu().Open();
    EXPECT_FALSE(Game().Interaction());
    EXPECT_TRUE(Bag().Visible());
    EXPECT_TRUE(Menu().gui.Layout("inventoryMenu")->Visible());

    Click(Object(0, 0));
    clock.Advance(100000);
    Click(Object(0, 0));
    EXPECT_FALSE(Menu().IsOpen());
    EXPECT_TRUE(Game().Interaction());
    EXPECT_FALSE(Bag().Visible());
    EXPECT_TRUE(LuaBool("Selected('key')"));

    // Clicks far apart do not close it.
    Menu().Open();
    clock.Advance(300000);
    Click(Object(0, 0));
    EXPECT_TRUE(Menu().IsOpen());
    Menu().gui.ButtonLayout("quitButton")->onValidated.Call();
    EXPECT_TRUE(Game().Interaction());
}

// Two presses save the scene once. Frames of 20000 units run, at most 100, until the game stops;
// then the menu is unloaded.
TEST_F(InventoryTest, TheMainMenuButtonSavesAndEndsTheGameOnce) {
    RunLua("AddToBagWithoutNotification('key')");
    Menu().Open();
    ZoButtonLayout* leave = Menu().gui.ButtonLayout("mainMenuButton");
    leave->onValidated.Call();
    leave->onValidated.Call();
    EXPECT_EQ(SavedScene(), kAPath);
    for (int i = 0; i < 100 && Game().IsStarted(); ++i)
        Frame(20000);
    EXPECT_FALSE(Game().IsStarted());
    EXPECT_FALSE(Menu().IsLoaded());
}

TEST_F(InventoryTest, TextsComeFromTheLanguagesFileAndNestedObjectsAreNotSeen) {
    EXPECT_STREQ(Bag().Name("key").CStr(), "Key");
    EXPECT_STREQ(Bag().Name("map").CStr(), ""); // inside a wrapper
    EXPECT_STREQ(Tools().Name("brush").CStr(), "Brush");

    // In French: the French objects, and the tools of the English folder
    // when neither the French folder nor the common file has them.
    data.WriteFile("Inventory/Objects/Objects_fr.xml", "<Object id=\"key\" name=\"Cle\" />");
    ZoCore::Instance()->SetLanguage("fr");
    Bag().Load(&Game().script);
    ZoCore::Instance()->SetLanguage("en");
    EXPECT_STREQ(Bag().Name("key").CStr(), "Cle");
    EXPECT_STREQ(Tools().Name("brush").CStr(), "Brush");

    // A broken texts file: logged, names empty, the screen as usual.
    data.WriteFile("Inventory/Objects/Objects_en.xml", "<Object id=\"key\" name=");
    const std::string log = CapturedLog([&] { Bag().Load(&Game().script); });
    EXPECT_NE(log.find("[Inventory::Load] file :Inventory/Objects/Objects_en.xml error : "),
              std::string::npos)
        << log;
    EXPECT_STREQ(Bag().Name("key").CStr(), "");
    EXPECT_FALSE(Bag().gui.Layout("selectionSprite")->Visible());
    EXPECT_FALSE(Box("loupe")->Visible());
    EXPECT_TRUE(Bag().Dressable(Wardrobe::YSOLDE));
}

} // namespace
