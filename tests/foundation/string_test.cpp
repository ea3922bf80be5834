/*
 * Tests ZoString as a text buffer: construction, the path queries FileName and Extension with
 * their in-place edits, case changes, substrings, growth, formatting and comparison. Several tests
 * pass the string's own text, or the string itself, as an argument, so each edit must cope with
 * its source moving when the buffer is reallocated. The last test shows Read, Seek and Write
 * sharing one position, with writes overwriting text and then extending it.
 */
#include <gtest/gtest.h>

#include "foundation/ZoString.h"

#include <string>

// A default string has no buffer, yet CStr still gives an empty C string, and text mode starts at
// 1.
TEST(ZoString, DefaultIsEmptyWithoutStorage) {
    ZoString s;
    EXPECT_STREQ(s.CStr(), "");
    EXPECT_EQ(s.Length(), 0u);
    EXPECT_EQ(s.Capacity(), 0u);
    EXPECT_EQ(s.TextMode(), 1);
    EXPECT_STREQ(s.FileName(), "");
    EXPECT_STREQ(s.Extension(), "");
}

TEST(ZoString, ConstructorsCopyExactly) {
    // A null pointer gives an empty string, and the length form copies only the first 3
    // characters.
    EXPECT_STREQ(ZoString(static_cast<const char*>(nullptr)).CStr(), "");
    EXPECT_STREQ(ZoString("abcdef", 3).CStr(), "abc");
    EXPECT_STREQ(ZoString(-42).CStr(), "-42");
    ZoString original("text");
    ZoString copy(original);
    copy.Append('!');
    EXPECT_STREQ(original.CStr(), "text");
    EXPECT_STREQ(copy.CStr(), "text!");
    // The source's capacity equals its length, so construction allocates no spare room.
    EXPECT_EQ(original.Capacity(), 4u);
}

// A name that starts with a dot has no extension, and a directory part ends at either kind of
// slash or at a drive colon.
TEST(ZoString, PathQueries) {
    struct Case {
        const char* text;
        const char* fileName;
        const char* extension;
    } cases[] = {
        {"a.b", "a.b", "b"},    {".ab", ".ab", ""},
        {"ab", "ab", ""},       {"dir.x/file", "file", "x/file"},
        {"C:file", "file", ""}, {"d\\e/f.png", "f.png", "png"},
        {"dir/", "", ""},
    };
    for (const Case& c : cases) {
        ZoString s(c.text);
        EXPECT_STREQ(s.FileName(), c.fileName) << c.text;
        EXPECT_STREQ(s.Extension(), c.extension) << c.text;
    }
}

// RemoveExtension cuts at the last dot, even a leading one, so ".ab" becomes empty; KeepDirectory
// keeps the trailing slash. Length is checked too, so each edit must update the stored length.
TEST(ZoString, InPlaceEdits) {
    struct Case {
        const char* text;
        ZoString& (ZoString::*edit)();
        const char* expected;
    } cases[] = {
        {".ab", &ZoString::RemoveExtension, ""},
        {"a.b.c", &ZoString::RemoveExtension, "a.b"},
        {"abc", &ZoString::RemoveExtension, "abc"},
        {"dir/sub/file.png", &ZoString::KeepDirectory, "dir/sub/"},
        {"file.png", &ZoString::KeepDirectory, ""},
        {"C:file", &ZoString::RemoveDirectory, "file"},
        {"file", &ZoString::RemoveDirectory, "file"},
        {"a/b\\c", &ZoString::RemoveDirectory, "c"},
    };
    for (const Case& c : cases) {
        ZoString s(c.text);
        (s.*c.edit)();
        EXPECT_STREQ(s.CStr(), c.expected) << c.text;
        EXPECT_EQ(s.Length(), strlen(c.expected)) << c.text;
    }
}

// Extension() points into the string being changed, so SetExtension must read its argument before
// rewriting the text.
TEST(ZoString, SetExtensionAcceptsItsOwnExtension) {
    ZoString s("pic.png");
    s.SetExtension("jpg");
    EXPECT_STREQ(s.CStr(), "pic.jpg");
    s.SetExtension(s.Extension());
    EXPECT_STREQ(s.CStr(), "pic.jpg");
}

// Only ASCII letters change; the digit, the underscore and the byte 0xE9 stay as they are.
TEST(ZoString, CaseChangesOnlyAsciiLetters) {
    ZoString s("aZ9\xe9_");
    EXPECT_STREQ(s.UpperCopy().CStr(), "AZ9\xe9_");
    EXPECT_STREQ(s.LowerCopy().CStr(), "az9\xe9_");
    s.ToUpper();
    EXPECT_STREQ(s.CStr(), "AZ9\xe9_");
}

// Mid's second argument is an inclusive end index: Mid(2, 4) takes indexes 2, 3 and 4. Both Mid
// and SubString clamp to the length, and a start at or past the end gives an empty string.
TEST(ZoString, MidAndSubString) {
    ZoString s("abcdefg");
    EXPECT_STREQ(s.Mid(2, 4).CStr(), "cde");
    EXPECT_STREQ(s.Mid(5, 99).CStr(), "fg");
    EXPECT_STREQ(ZoString("abc").Mid(9, 12).CStr(), "");
    EXPECT_STREQ(ZoString().Mid(0, 3).CStr(), "");
    EXPECT_STREQ(ZoString("abcdef").SubString(2, 99).CStr(), "cdef");
    EXPECT_STREQ(ZoString("abcdef").SubString(6, 2).CStr(), "");
}

TEST(ZoString, GrowthIsExact) {
    ZoString s;
    // The first append allocates exactly the length: 2 bytes for "ab".
    s.Append("ab");
    EXPECT_EQ(s.Capacity(), 2u);
    s.Append('c');
    EXPECT_EQ(s.Capacity(), 4u); // Append(char) reserves one byte more than it needs
    s.Assign("x");
    EXPECT_EQ(s.Capacity(), 4u); // never shrinks
    EXPECT_STREQ(s.CStr(), "x");
}

// Arguments pointing into the string's own text must survive the buffer
// being reallocated or released.
TEST(ZoString, OperationsOnItsOwnText) {
    ZoString s("abc");
    s.Append(s);
    EXPECT_STREQ(s.CStr(), "abcabc");
    s.Append(s.CStr());
    EXPECT_STREQ(s.CStr(), "abcabcabcabc");
    // Offset 9 of the 12-character "abcabcabcabc" is the final "abc", which gets appended. Later,
    // offset 12 of the 15 characters keeps only the last "abc".
    s.Append(s.CStr() + 9);
    EXPECT_STREQ(s.CStr(), "abcabcabcabcabc");
    s.Assign(s.CStr() + 12);
    EXPECT_STREQ(s.CStr(), "abc");
    s.Assign(s);
    EXPECT_STREQ(s.CStr(), "abc");
    s.Format("%s-%s", s.CStr(), s.CStr());
    EXPECT_STREQ(s.CStr(), "abc-abc");
    s.Seek(4);
    // From position 4, the 7 characters "abc-abc" overwrite the old "abc" and extend the text to 4
    // + 7 = 11 characters while the source buffer may move.
    s.Write(s.CStr(), s.Length()); // grows while reading its own text
    EXPECT_STREQ(s.CStr(), "abc-abc-abc");
}

TEST(ZoString, AssigningAnEmptyStringEmpties) {
    ZoString text("x");
    ZoString never;
    text = never; // the source has no storage at all
    EXPECT_STREQ(text.CStr(), "");
    EXPECT_EQ(text.Length(), 0u);
    text.Assign("");
    EXPECT_EQ(text.Length(), 0u);
}

// Format replaces the whole content and leaves the position at the new end: 2 for "-5".
TEST(ZoString, FormatReplacesContent) {
    ZoString s("xyz");
    s.Format("%d", -5);
    EXPECT_STREQ(s.CStr(), "-5");
    EXPECT_EQ(s.Length(), 2u);
    EXPECT_EQ(s.Tell(), 2u);
    s.Format("%s", "");
    EXPECT_STREQ(s.CStr(), "");
    EXPECT_EQ(s.Length(), 0u);
}

// 5000 characters plus two angle brackets give 5002, so Format's output is not cut to a fixed
// size.
TEST(ZoString, FormatHasNoLengthLimit) {
    std::string big(5000, 'q');
    ZoString s;
    s.Format("<%s>", big.c_str());
    EXPECT_EQ(s.Length(), 5002u);
    EXPECT_EQ(std::string(s.CStr()), "<" + big + ">");
}

// Ordering compares unsigned byte values: "B" comes before "a", and 0xE9 comes after "a", which
// only holds if bytes are unsigned. A null C string equals the empty string.
TEST(ZoString, ComparisonIsByteWise) {
    EXPECT_LT(ZoString("abc"), ZoString("abd"));
    EXPECT_LT(ZoString("ab"), ZoString("abc"));
    EXPECT_LT(ZoString("B"), ZoString("a"));
    EXPECT_LT(ZoString("a"), ZoString("\xe9"));
    EXPECT_FALSE(ZoString("abc") < ZoString("abc"));
    EXPECT_TRUE(ZoString("abc") == "abc");
    EXPECT_TRUE("abc" == ZoString("abc"));
    EXPECT_TRUE(ZoString("abc") != ZoString("ABC"));
    EXPECT_TRUE(ZoString() == static_cast<const char*>(nullptr));
    EXPECT_STREQ((ZoString("ab") + "cd").CStr(), "abcd");
}

// Read returns how many bytes it copied: 2 when only "lo" is left. Seek accepts any position up to
// the length and refuses one past it without moving. Writing "OOO" at 4 replaces the final "o" and
// adds two characters.
TEST(ZoString, StreamReadSeekEof) {
    ZoString s("hello");
    char out[8] = {};
    EXPECT_EQ(s.Read(out, 3), 3u);
    EXPECT_STREQ(out, "hel");
    EXPECT_EQ(s.Read(out, 8), 2u);
    EXPECT_TRUE(s.Eof());
    EXPECT_TRUE(s.Seek(5));
    EXPECT_TRUE(s.Eof());
    EXPECT_FALSE(s.Seek(6));
    EXPECT_EQ(s.Tell(), 5u);
    EXPECT_TRUE(s.Seek(1));
    s.Write("EL", 2);
    EXPECT_STREQ(s.CStr(), "hELlo");
    s.Seek(4);
    s.Write("OOO", 3);
    EXPECT_STREQ(s.CStr(), "hELlOOO");
}
