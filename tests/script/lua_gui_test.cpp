/*
 * Tests ZoLuaGUI, which runs a Lua screen file in which global constructors build layout and
 * animation objects and register them by name in a table for each kind. Each test writes the file
 * into a temporary folder and loads it while capturing the log. TearDown unloads, flushes deferred
 * deletions and restores English, so no objects or language setting leak into the next test. The
 * checks cover every key, lookups by kind, child slots, names, unloading from inside callbacks,
 * the file's own Unload function, errors in the file and localised paths.
 */
#include "foundation/ZoCore.h"
#include "foundation/ZoDeleteLater.h"
#include "gui/ZoButtonLayout.h"
#include "gui/ZoCheckboxLayout.h"
#include "gui/ZoListLayout.h"
#include "gui/ZoSpriteLayout.h"
#include "gui/ZoTextLayout.h"
#include "media/ZoVideoLayout.h"
#include "script/ZoLuaGUI.h"
#include "support/LuaTestSupport.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <cinttypes>
#include <cstdio>
#include <string>

using zotest::CapturedLog;
using zotest::CountOf;

namespace {

// A screen using every constructor and every key.
const char* const everyKeyFixture = R"(
columns = 3
title = "Observatory"
ZoLayoutPositionLinearAnimation{ name = "slide", duration = 500, layout = "root",
    startValue = {0, 0, 0}, endValue = {0.5, 1, 0}, curve = {0, 0.25, 1} }
ZoLayoutAnchorLinearAnimation{ name = "lift", duration = 250, endValue = {1, 1} }
ZoColorLinearAnimation{ name = "fade", duration = 1000, startValue = {255, 255, 255, 0},
    endValue = {10, 20, 30} }
ZoRotationLinearAnimation{ name = "spin", duration = 2000, endValue = {0, 0, 1, 180} }
ZoLayout{ name = "root", sizeType = Percent, size = {0.5, 0.25}, ratio = 1.5,
    ratioMode = LetterBox, safeAreaRatio = 1.25, anchor = {0, 1}, positionType = Pixel,
    position = {0.1, 0.2, 0.3}, visible = false, unknownKey = 12,
    ZoListLayout{ name = "list", direction = {1, 0, 0}, minimumMargin = {0, 0, 0},
        maximumMargin = {1, 1, 1},
        ZoTextLayout{ name = "line1", text = "<b>Hello</b>", interLine = 2 },
        ZoTextLayout{ name = "line2", text = "<br/>World", interline = 2 } },
    ZoButtonLayout{ name = "play", enable = false, clickPassThrough = true,
        validationSound = "Sounds/SFX/ChoixMenu.wav",
        upLayout = ZoSpriteLayout{ name = "playUp", image = "missing/up.png" },
        downLayout = ZoSpriteLayout{ name = "playDown" },
        disabledLayout = ZoSpriteLayout{ name = "playOff" },
        hitZone = ZoLayout{ name = "playZone" } },
    ZoCheckboxLayout{ name = "music", clickPassThrough = true,
        activationSound = "on.wav", unactivationSound = "off.wav",
        activeLayout = ZoSpriteLayout{ name = "on" },
        unactiveLayout = ZoSpriteLayout{ name = "off" },
        activeDisabledLayout = ZoSpriteLayout{ name = "onOff" },
        unactiveDisabledLayout = ZoSpriteLayout{ name = "offOff" },
        hitZone = ZoLayout{ name = "musicZone" } },
    ZoVideoLayout{ name = "video", visible = false },
}
)";

class LuaGUITest : public testing::Test {
protected:
    void TearDown() override {
        // Unload only queues objects for deletion, so FlushDeleteLater must follow it to free
        // them. The language is reset because one test changes it.
        gui.Unload();
        FlushDeleteLater();
        ZoCore::Instance()->SetLanguage("en");
    }

    // Writes `source` as `name` in the temporary folder and loads it;
    // answers the log of the loading.
    std::string Load(const std::string& source, const std::string& name = "screen.lua") {
        std::string file = dir.WriteFile(name, source);
        // Load must return true for every file loaded through this helper, including files with
        // errors.
        return CapturedLog([&] { EXPECT_TRUE(gui.Load(file.c_str())); });
    }

    zotest::TempDir dir;
    ZoLuaGUI gui;
};

TEST_F(LuaGUITest, EveryConstructorAndKey) {
    std::string log = Load(everyKeyFixture);
    // The missing image is the only logged problem, so unknownKey is ignored without a log.
    EXPECT_EQ(log, "[ZoSpriteLayout::load] Le fichier missing/up.png est introuvable.\n");
    EXPECT_TRUE(gui.IsLoaded());

    ZoLayout* root = gui.Layout("root");
    ASSERT_NE(root, nullptr);
    EXPECT_STREQ(root->Name().CStr(), "root");
    EXPECT_EQ(root->SizeType(), ZoLayout::PERCENT);
    EXPECT_EQ(root->SizeProperty(), ZoVector3f32(0.5f, 0.25f, 1.0f)); // z keeps the default
    EXPECT_EQ(root->Ratio(), 1.5f);
    EXPECT_EQ(root->RatioMode(), ZoLayout::LETTERBOX);
    EXPECT_EQ(root->SafeAreaRatio(), 1.25f);
    // The anchor is given two values, so z keeps 0.5.
    EXPECT_EQ(root->Anchor(), ZoVector3f32(0.0f, 1.0f, 0.5f));
    EXPECT_EQ(root->PositionType(), ZoLayout::PIXEL);
    EXPECT_EQ(root->PositionProperty(), ZoVector3f32(0.1f, 0.2f, 0.3f));
    EXPECT_FALSE(root->Visible());

    // The tree, in the order of the file.
    ASSERT_EQ(root->ChildCount(), 4u);
    EXPECT_EQ(root->Child(0), gui.ListLayout("list"));
    EXPECT_EQ(root->Child(1), gui.ButtonLayout("play"));
    EXPECT_EQ(root->Child(2), gui.CheckboxLayout("music"));
    EXPECT_EQ(root->Child(3), gui.VideoLayout("video"));
    ZoListLayout* list = gui.ListLayout("list");
    EXPECT_EQ(list->Direction(), ZoVector3f32(1, 0, 0));
    EXPECT_EQ(list->MinimumMargin(), ZoVector3f32(0, 0, 0));
    EXPECT_EQ(list->MaximumMargin(), ZoVector3f32(1, 1, 1));
    ASSERT_EQ(list->ChildCount(), 2u);
    EXPECT_EQ(list->Child(0), gui.TextLayout("line1"));
    EXPECT_EQ(list->Child(1), gui.TextLayout("line2"));
    // Text layouts take their markup and both spellings of the line spacing.
    EXPECT_STREQ(gui.TextLayout("line2")->Engine().text.CStr(), "World");
    EXPECT_EQ(gui.TextLayout("line1")->Engine().interline, 2.0f);
    EXPECT_EQ(gui.TextLayout("line2")->Engine().interline, 2.0f);

    ZoButtonLayout* play = gui.ButtonLayout("play");
    EXPECT_EQ(play->UpLayout(), gui.SpriteLayout("playUp"));
    EXPECT_EQ(play->DownLayout(), gui.SpriteLayout("playDown"));
    EXPECT_EQ(play->DisabledLayout(), gui.SpriteLayout("playOff"));
    EXPECT_EQ(play->HitZone(), gui.Layout("playZone"));
    // enable = false starts the button in its DISABLED state.
    EXPECT_EQ(play->GetState(), ZoButtonLayout::DISABLED);
    EXPECT_TRUE(play->ClickPassThrough());
    EXPECT_STREQ(play->ValidationSound().CStr(), "Sounds/SFX/ChoixMenu.wav");
    // The image file was missing, so the sprite has no texture.
    EXPECT_EQ(gui.SpriteLayout("playUp")->Texture(), nullptr);

    ZoCheckboxLayout* music = gui.CheckboxLayout("music");
    EXPECT_EQ(music->ActiveLayout(), gui.SpriteLayout("on"));
    EXPECT_EQ(music->UnactiveLayout(), gui.SpriteLayout("off"));
    EXPECT_EQ(music->ActiveDisabledLayout(), gui.SpriteLayout("onOff"));
    EXPECT_EQ(music->UnactiveDisabledLayout(), gui.SpriteLayout("offOff"));
    EXPECT_EQ(music->HitZone(), gui.Layout("musicZone"));
    EXPECT_TRUE(music->ClickPassThrough());

    ZoLayoutVectorAnimation* slide = gui.LayoutPositionLinearAnimation("slide");
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->duration, 500.0f);
    EXPECT_EQ(slide->startValue, ZoVector3f32(0, 0, 0));
    EXPECT_EQ(slide->endValue, ZoVector3f32(0.5f, 1, 0));
    ASSERT_EQ(slide->curve.Count(), 3u);
    EXPECT_EQ(slide->curve[1], 0.25);
    EXPECT_EQ(slide->target, nullptr); // "layout" is ignored
    EXPECT_EQ(slide->setter, &ZoLayout::SetPosition);
    ZoLayoutVectorAnimation* lift = gui.LayoutAnchorLinearAnimation("lift");
    ASSERT_NE(lift, nullptr);
    // The two-value endValue gives a z of 0.
    EXPECT_EQ(lift->endValue, ZoVector3f32(1, 1, 0));
    EXPECT_EQ(lift->setter, &ZoLayout::SetAnchor);
    ZoColorAnimation* fade = gui.ColorLinearAnimation("fade");
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->startValue, ZoColor(255, 255, 255, 0));
    // The missing alpha of endValue becomes 255.
    EXPECT_EQ(fade->endValue, ZoColor(10, 20, 30, 255));
    EXPECT_EQ(fade->setter, &Zo3DObject2::SetColor);
    ZoRotationAnimation* spin = gui.RotationLinearAnimation("spin");
    ASSERT_NE(spin, nullptr);
    // The table is axis (0, 0, 1) and angle 180. The half angle is 90, so z = sin 90 = 1 and w =
    // cos 90 = 0.
    EXPECT_NEAR(spin->endValue.z, 1.0f, 1e-6f);
    EXPECT_NEAR(spin->endValue.w, 0.0f, 1e-6f);
    EXPECT_EQ(spin->setter, &Zo3DObject2::SetRotation);

    // Value reads globals of the screen's Lua state, including the constants the constructors use,
    // such as Percent, which is 1.
    EXPECT_EQ(gui.Value("columns").F64(), 3.0);
    EXPECT_STREQ(gui.Value("title").String().CStr(), "Observatory");
    EXPECT_TRUE(gui.Value("missing").IsNone());
    EXPECT_EQ(gui.Value("Percent").F64(), 1.0);
}

// Each lookup searches its own kind; the general one every layout kind in
// its order, and no animation.
TEST_F(LuaGUITest, LookupsByKindAndName) {
    Load("ZoButtonLayout{ name = 'shared' }\n"
         "ZoLayout{ name = 'shared' }\n"
         "ZoSpriteLayout{ name = 'sprite' }\n"
         "ZoLayoutPositionLinearAnimation{ name = 'anim' }\n");
    // layouts is the table of plain ZoLayout objects. The plain layout named 'shared' and the
    // button named 'shared' live in different tables, so both are kept.
    ZoLayout* plain = gui.layouts.Get("shared", nullptr);
    ASSERT_NE(plain, nullptr);
    // The general lookup finds the plain layout first, even though the button with the same name
    // was made earlier in the file.
    EXPECT_EQ(gui.Layout("shared"), plain);
    EXPECT_NE(gui.ButtonLayout("shared"), nullptr);
    EXPECT_NE(static_cast<ZoLayout*>(gui.ButtonLayout("shared")), plain);
    // The sprite is found through the general lookup. The button lookup does not search sprites,
    // and no lookup returns an animation as a layout.
    EXPECT_EQ(gui.Layout("sprite"), gui.SpriteLayout("sprite"));
    EXPECT_EQ(gui.ButtonLayout("sprite"), nullptr);
    EXPECT_EQ(gui.Layout("anim"), nullptr);
    EXPECT_NE(gui.LayoutPositionLinearAnimation("anim"), nullptr);
    EXPECT_EQ(gui.LayoutAnchorLinearAnimation("anim"), nullptr);
    EXPECT_EQ(gui.Layout("nothing"), nullptr);
}

// Sprites and buttons take all their properties before their children:
// the state layouts come first among the children even when listed last.
TEST_F(LuaGUITest, ButtonStateLayoutsPrecedeItsChildren) {
    // label is listed before upLayout in the constructor table, yet the checks below find up as
    // child 0.
    Load("local label = ZoLayout{ name = 'label' }\n"
         "ZoButtonLayout{ name = 'button', label, upLayout = ZoSpriteLayout{ name = 'up' } }\n"
         "ZoLayout{ name = 'plain', ZoLayout{ name = 'first' }, visible = false }\n");
    ZoButtonLayout* button = gui.ButtonLayout("button");
    ASSERT_EQ(button->ChildCount(), 2u);
    EXPECT_EQ(button->Child(0), gui.SpriteLayout("up"));
    EXPECT_EQ(button->Child(1), gui.Layout("label"));
}

TEST_F(LuaGUITest, NamelessObjectsAreNamedByTheirFullAddress) {
    // Neither the two layouts nor the animation is given a name.
    Load("ZoLayout{}\nZoLayout{}\nZoColorLinearAnimation{}\n");
    ASSERT_EQ(gui.layouts.Count(), 2u);
    for (auto& entry : gui.layouts) {
        char expected[32];
        // The expected name is the object's address, printed in decimal.
        std::snprintf(expected, sizeof expected, "%" PRIuPTR,
                      reinterpret_cast<uintptr_t>(entry.value));
        EXPECT_STREQ(entry.key.CStr(), expected);
        EXPECT_STREQ(entry.value->Name().CStr(), expected);
        EXPECT_EQ(gui.Layout(entry.key), entry.value);
    }
    EXPECT_EQ(gui.colorAnimations.Count(), 1u);
}

TEST_F(LuaGUITest, DuplicateNameIsRefusedAndLoggedOnce) {
    // second names a duplicate and is rejected. Only first then becomes a child of parent, because
    // the nil in second's slot adds no child and logs nothing.
    std::string log = Load("first = ZoSpriteLayout{ name = 'dup' }\n"
                           "second = ZoSpriteLayout{ name = 'dup' }\n"
                           "ZoLayout{ name = 'parent', first, second }\n");
    EXPECT_EQ(log, "spriteLayoutBindings:: multiple objects with name dup\n");
    EXPECT_EQ(gui.spriteLayouts.Count(), 1u);
    // The refused constructor returns nothing, so the global second is never set.
    EXPECT_EQ(gui.Value("second").GetKind(), ZoVariant::NONE);
    ASSERT_EQ(gui.Layout("parent")->ChildCount(), 1u);
    EXPECT_EQ(gui.Layout("parent")->Child(0), gui.SpriteLayout("dup"));
}

TEST_F(LuaGUITest, ConstructorsRefuseAnythingButATable) {
    const char* constructors[][2] = {
        {"ZoLayout", "layoutBindings"},
        {"ZoListLayout", "listLayoutBindings"},
        {"ZoSpriteLayout", "spriteLayoutBindings"},
        {"ZoButtonLayout", "buttonLayoutBindings"},
        {"ZoCheckboxLayout", "checkboxLayoutBindings"},
        {"ZoTextLayout", "textLayoutBindings"},
        {"ZoVideoLayout", "videoLayoutBindings"},
        {"ZoLayoutPositionLinearAnimation", "layoutPositionLinearAnimationBindings"},
        {"ZoLayoutAnchorLinearAnimation", "layoutAnchorLinearAnimationBindings"},
        {"ZoColorLinearAnimation", "colorLinearAnimationBindings"},
        {"ZoRotationLinearAnimation", "rotationLinearAnimationBindings"},
    };
    for (auto& constructor : constructors) {
        // select('#', ...) counts the values returned, so 0 means the constructor returned
        // nothing, not even nil.
        std::string source = std::string("results = select('#', ") + constructor[0] + "('x'))";
        std::string log = Load(source);
        EXPECT_EQ(log, std::string(constructor[1]) + ":: the lua value is not a table\n");
        EXPECT_EQ(gui.Value("results").F64(), 0.0) << constructor[0];
    }
}

// Only layouts of this very GUI may become children or state layouts.
TEST_F(LuaGUITest, ChildSlotsAcceptOnlyThisGUIsLayouts) {
    // box gets four positional values that are not layouts of this GUI: a number, a string, an
    // animation and a plain table. The button gets an animation as upLayout and a number as
    // hitZone.
    std::string log = Load("local anim = ZoColorLinearAnimation{}\n"
                           "ZoLayout{ name = 'box', 5, 'text', anim, {} }\n"
                           "ZoButtonLayout{ name = 'b', upLayout = anim, hitZone = 5 }\n");
    EXPECT_EQ(CountOf(log, "layoutBindings:: a child is not a layout of this GUI\n"), 4) << log;
    EXPECT_EQ(CountOf(log, "buttonLayoutBindings:: upLayout is not a layout of this GUI\n"), 1);
    EXPECT_EQ(CountOf(log, "buttonLayoutBindings:: hitZone is not a layout of this GUI\n"), 1);
    EXPECT_EQ(gui.Layout("box")->ChildCount(), 0u);
    EXPECT_EQ(gui.ButtonLayout("b")->UpLayout(), nullptr);
    // A rejected upLayout is not added as a child either.
    EXPECT_EQ(gui.ButtonLayout("b")->ChildCount(), 0u);

    // A layout of another GUI, handed over by program code.
    ZoLuaGUI other;
    other.Load(dir.WriteFile("other.lua", "ZoLayout{ name = 'foreign' }").c_str());
    ZoLayout* foreign = other.Layout("foreign");
    // A Lua source file cannot refer to another GUI's objects, so the constructor call is built by
    // hand, passing the foreign layout as light userdata at index 1.
    lua_State* L = gui.Context().State();
    lua_getglobal(L, "ZoLayout");
    lua_newtable(L);
    lua_pushlightuserdata(L, foreign);
    lua_rawseti(L, -2, 1);
    lua_pushstring(L, "adopter");
    lua_setfield(L, -2, "name");
    // lua_pcall takes the one table argument and discards any results.
    log = CapturedLog([&] { ASSERT_EQ(lua_pcall(L, 1, 0, 0), 0); });
    EXPECT_EQ(log, "layoutBindings:: a child is not a layout of this GUI\n");
    EXPECT_EQ(gui.Layout("adopter")->ChildCount(), 0u);
    // The rejected layout is not reparented.
    EXPECT_EQ(foreign->Parent(), nullptr);
}

// The target of a callback: it unloads the GUI it points at from inside a button or animation
// event.
struct Unloader {
    ZoLuaGUI* gui;
    bool UnloadGui() {
        gui->Unload();
        return false;
    }
};

// The button survives its own callback unloading its screen; it is deleted
// at the end of the frame.
TEST_F(LuaGUITest, UnloadFromInsideAButtonsOwnCallback) {
    Load("ZoButtonLayout{ name = 'quit', upLayout = ZoSpriteLayout{ name = 'up' } }");
    ZoButtonLayout* quit = gui.ButtonLayout("quit");
    Unloader unloader{&gui};
    quit->onValidated.Add(&unloader, &Unloader::UnloadGui);
    // Call runs the handler immediately, so the screen is unloaded while the button's own event is
    // still running.
    quit->onValidated.Call();
    EXPECT_FALSE(gui.IsLoaded());
    EXPECT_EQ(gui.ButtonLayout("quit"), nullptr);
    EXPECT_FALSE(quit->Visible()); // still alive until the end of the frame
    // The two pending objects are the button and its up sprite.
    EXPECT_EQ(PendingDeleteLaterCount(), 2u);
    FlushDeleteLater();
    EXPECT_EQ(PendingDeleteLaterCount(), 0u);
}

// Stopping a running animation while unloading may unload the GUI again.
TEST_F(LuaGUITest, UnloadFromAnAnimationStoppedByTheUnload) {
    Load("ZoLayout{ name = 'panel' }\nZoColorLinearAnimation{ name = 'fade', duration = 1000 }");
    ZoColorAnimation* fade = gui.ColorLinearAnimation("fade");
    Unloader unloader{&gui};
    fade->onStopped.Add(&unloader, &Unloader::UnloadGui);
    // The animation is playing, so Unload must stop it. Stopping fires onStopped, which calls
    // Unload again while the first Unload is still running.
    fade->Play();
    gui.Unload();
    EXPECT_FALSE(fade->IsRunning());
    // The two pending objects are the panel and the animation.
    EXPECT_EQ(PendingDeleteLaterCount(), 2u);
    FlushDeleteLater();
}

TEST_F(LuaGUITest, LoadingTwiceRunsTheFilesUnloadOnce) {
    std::string marks = dir.Path() + "/unloads.txt";
    // The file's Unload appends u when the ZoLayout constructor still returns a value while
    // unloading, and ? otherwise.
    std::string source = "ZoLayout{ name = 'only' }\n"
                         "ZoLayoutPositionLinearAnimation{ name = 'move' }\n"
                         "function Unload()\n"
                         "  local f = io.open('" +
                         marks +
                         "', 'a')\n"
                         "  f:write(ZoLayout{ name = 'late' } and 'u' or '?')\n"
                         "  f:close()\n"
                         "end\n";
    Load(source);
    // The second Load first unloads the first screen, which runs its Unload once. The counts then
    // show only the new screen's objects, without the late layout made during that Unload.
    Load(source);
    EXPECT_EQ(dir.ReadFile("unloads.txt"), "u");
    EXPECT_EQ(gui.layouts.Count(), 1u);
    EXPECT_EQ(gui.positionAnimations.Count(), 1u);
    gui.Unload();
    // The explicit Unload runs the second file's Unload, adding the second u.
    EXPECT_EQ(dir.ReadFile("unloads.txt"), "uu");
    FlushDeleteLater();
}

TEST_F(LuaGUITest, ErrorsInTheFileKeepTheObjectsMadeBefore) {
    // The error stops the chunk: before is made and after is not. Load still returns true and the
    // GUI counts as loaded.
    std::string log = Load("ZoLayout{ name = 'before' }\nerror('broken screen')\n"
                           "ZoLayout{ name = 'after' }\n");
    EXPECT_NE(log.find("Lua: "), std::string::npos);
    EXPECT_NE(log.find("broken screen\n"), std::string::npos);
    EXPECT_NE(gui.Layout("before"), nullptr);
    EXPECT_EQ(gui.Layout("after"), nullptr);
    EXPECT_TRUE(gui.IsLoaded());
}

TEST_F(LuaGUITest, MissingFileLoadsAnEmptyGUI) {
    std::string missing = dir.Path() + "/GUI/Nothing.lua";
    std::string log = CapturedLog([&] { EXPECT_TRUE(gui.Load(missing.c_str())); });
    EXPECT_NE(log.find("Nothing.lua"), std::string::npos);
    EXPECT_TRUE(gui.IsLoaded());
    EXPECT_EQ(gui.Layout("anything"), nullptr);
    // Path reports the file inside the language folder, with the language currently en, even
    // though the file does not exist.
    EXPECT_STREQ(gui.Path().CStr(), (dir.Path() + "/GUI/en/Nothing.lua").c_str());
}

TEST_F(LuaGUITest, LocalisedFileIsFoundInTheLanguageFolder) {
    dir.WriteFile("GUI/fr/Menu.lua", "ZoLayout{ name = 'french' }");
    dir.WriteFile("GUI/en/Menu.lua", "ZoLayout{ name = 'english' }");
    std::string wanted = dir.Path() + "/GUI/Menu.lua";
    // fr has its own folder, so the French file is used.
    ZoCore::Instance()->SetLanguage("fr");
    gui.Load(wanted.c_str());
    EXPECT_NE(gui.Layout("french"), nullptr);
    // de has no folder, so the English file is loaded.
    ZoCore::Instance()->SetLanguage("de");
    gui.Load(wanted.c_str());
    EXPECT_NE(gui.Layout("english"), nullptr);
}

} // namespace
