/*
 * Tests ZoPath, a string that keeps itself normalised. The first character stays as written, and
 * each later run of slashes or backslashes becomes one slash. Dot segments such as "./" and "../"
 * are left alone. Each change, whether by Append, Assign, assignment or Format, normalises again.
 * Extension edits and the static FileNameOf and DirectoryOf helpers are covered too.
 */
#include <gtest/gtest.h>

#include "foundation/ZoPath.h"

TEST(ZoPath, NormalisesSeparators) {
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"GUI\\\\menu//main.lua", "GUI/menu/main.lua"},
        {"a\\\\b", "a/b"},
        {"//server/x", "//server/x"},
        {"\\a\\b", "\\a/b"},
        {"\\\\\\a", "\\/a"},
        {"./x/../y/", "./x/../y/"},
        {"Dir\\File.PNG", "Dir/File.PNG"},
        {"/", "/"},
        {"", ""},
    };
    // Streams the input on failure so the failing case is named.
    for (const Case& c : cases)
        EXPECT_STREQ(ZoPath(c.text).CStr(), c.expected) << c.text;
}

// Appending "//x" to "a/" merges the slashes at the join into one. After Format, Tell equals
// Length, so the position sits at the end.
TEST(ZoPath, EveryChangeKeepsItNormalised) {
    ZoPath p("a/");
    p.Append("//x");
    EXPECT_STREQ(p.CStr(), "a/x");
    p.Append('\\');
    p.Append(ZoString("\\y"));
    EXPECT_STREQ(p.CStr(), "a/x/y");
    p.Assign("b\\\\c");
    EXPECT_STREQ(p.CStr(), "b/c");
    p = ZoString("d//e");
    EXPECT_STREQ(p.CStr(), "d/e");
    p.Format("%s\\\\%s", "f", "g");
    EXPECT_STREQ(p.CStr(), "f/g");
    EXPECT_EQ(p.Tell(), p.Length());
}

// Only the last dot counts: "pic.tar.gz" has extension "gz". Unlike ZoString::Extension, a name
// starting with a dot has that part as its extension.
TEST(ZoPath, ExtensionOperations) {
    ZoPath p("dir/pic.tar.gz");
    EXPECT_STREQ(p.ExtensionOf().CStr(), "gz");
    EXPECT_STREQ(p.RemoveExtension().CStr(), "dir/pic.tar");
    EXPECT_STREQ(p.SetExtension("png").CStr(), "dir/pic.png");
    EXPECT_STREQ(ZoPath("noext").ExtensionOf().CStr(), "");
    EXPECT_STREQ(ZoPath(".hidden").ExtensionOf().CStr(), "hidden");
}

// A drive prefix such as "C:" counts as the directory, and a trailing slash leaves an empty file
// name.
TEST(ZoPath, FileNameAndDirectoryOf) {
    struct Case {
        const char* text;
        const char* fileName;
        const char* directory;
    } cases[] = {
        {"dir/sub/file.png", "file.png", "dir/sub/"},
        {"file.png", "file.png", ""},
        {"C:file", "file", "C:"},
        {"dir/", "", "dir/"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        ZoString text(c.text);
        EXPECT_STREQ(ZoPath::FileNameOf(text).CStr(), c.fileName) << c.text;
        EXPECT_STREQ(ZoPath::DirectoryOf(text).CStr(), c.directory) << c.text;
    }
}
