/*
 * Tests ZoString as a stream with one position for reads and writes. In the default text mode,
 * writes produce decimal text and reads parse digits; after SetTextMode(0), values go in and come
 * out as raw machine bytes. Readers return how many characters they consumed and leave their
 * target alone when they consume nothing. Scanf works through the format's literals and
 * conversions in order, stops at the first failure, and keeps words inside their buffers.
 */
#include <gtest/gtest.h>

#include "foundation/ZoString.h"

#include <cstring>
#include <string>

namespace {
// Copies exactly Length bytes, so zero bytes from binary writes are kept.
std::string Bytes(ZoString& s) {
    return std::string(s.CStr(), s.Length());
}
} // namespace

// WriteDouble prints six decimals, and the smallest int prints in full.
TEST(ZoStreamWrite, TextModeWritesDecimalText) {
    ZoString s;
    s.WriteInt(-5);
    EXPECT_EQ(Bytes(s), "-5");
    s << ' ' << 4000000000u << ' ' << "txt" << ' ';
    s.WriteDouble(1.5);
    // Written as -2147483647 - 1 because the literal 2147483648 does not fit in an int.
    s << ' ' << -2147483647 - 1;
    EXPECT_EQ(Bytes(s), "-5 4000000000 txt 1.500000 -2147483648");
}

// Binary writes append each value's in-memory bytes, and reading from position 0 with >> gives
// back the same values in the same order.
TEST(ZoStreamWrite, BinaryModeWritesMachineBytes) {
    ZoString s;
    s.SetTextMode(0);
    s.WriteInt(-5);
    s.WriteUInt(0x01020304u);
    s.WriteDouble(1.5);
    s.WriteChar('z');
    const unsigned char expected[] = {0xFB, 0xFF, 0xFF, 0xFF, 4, 3,    2,    1,  0,
                                      0,    0,    0,    0,    0, 0xF8, 0x3F, 'z'};
    ASSERT_EQ(s.Length(), sizeof expected);
    EXPECT_EQ(memcmp(s.CStr(), expected, sizeof expected), 0);

    s.Seek(0);
    int i = 0;
    unsigned u = 0;
    double d = 0;
    char c = 0;
    s >> i >> u >> d >> c;
    EXPECT_EQ(i, -5);
    EXPECT_EQ(u, 0x01020304u);
    EXPECT_EQ(d, 1.5);
    EXPECT_EQ(c, 'z');
    // At the end of the stream, ReadInt consumes nothing, returns 0 and leaves i as it was.
    EXPECT_EQ(s.ReadInt(i), 0u);
    EXPECT_EQ(i, -5); // untouched at the end of the stream
}

// Printf's first argument caps the characters appended: "abcdef" is cut to "abcd" and 4 is
// returned. The next call appends at the position, and a cap of 0 writes nothing.
TEST(ZoStreamWrite, PrintfCutsLongText) {
    ZoString s;
    EXPECT_EQ(s.Printf(4, "%s", "abcdef"), 4u);
    EXPECT_EQ(Bytes(s), "abcd");
    s.Printf(10, "%d", 12);
    EXPECT_EQ(Bytes(s), "abcd12");
    EXPECT_EQ(s.Printf(0, "%s", "x"), 0u);
}

// Text-mode readers: what they yield, how much they consume, and which
// character is next afterwards ('\0' for the end of the stream).
TEST(ZoStreamRead, TextModeIntegers) {
    // Unsigned readers refuse a minus sign and neither kind accepts a plus. A lone "-" is consumed
    // with the value 0, and leading zeros are read as plain decimal.
    struct Case {
        const char* text;
        bool isSigned;
        uint32_t consumed;
        long long value; // meaningful when consumed > 0
        char next;
    } cases[] = {
        {"-12x", true, 3, -12, 'x'}, {"-12", false, 0, 0, '-'},
        {"42", true, 2, 42, '\0'},   {"42", false, 2, 42, '\0'},
        {"+7", true, 0, 0, '+'},     {"x", true, 0, 0, 'x'},
        {"", true, 0, 0, '\0'},      {"-", true, 1, 0, '\0'},
        {"007 ", false, 3, 7, ' '},  {"4294967295", false, 10, 4294967295ll, '\0'},
    };
    // Both targets start at 1234, so a reader that consumes nothing can be seen leaving them
    // untouched; Tell must equal the number consumed.
    for (const Case& c : cases) {
        ZoString s(c.text);
        int si = 1234;
        unsigned ui = 1234;
        uint32_t consumed = c.isSigned ? s.ReadInt(si) : s.ReadUInt(ui);
        long long got = c.isSigned ? static_cast<long long>(si) : static_cast<long long>(ui);
        EXPECT_EQ(consumed, c.consumed) << c.text;
        EXPECT_EQ(got, c.consumed ? c.value : 1234) << c.text;
        EXPECT_EQ(s.Tell(), c.consumed) << c.text;
        char next = '\0';
        s.Read(&next, 1);
        EXPECT_EQ(next, c.next) << c.text;
    }
}

// All 30 digits are consumed even though the value no longer fits, and reading stops at the ';'.
TEST(ZoStreamRead, LongDigitStringsWrapWithoutOverflow) {
    ZoString digits("123456789012345678901234567890;");
    int i = 0;
    EXPECT_EQ(digits.ReadInt(i), 30u); // computed modulo 2^32, never undefined
    digits.Seek(0);
    unsigned short us = 0;
    EXPECT_EQ(digits.ReadUShort(us), 30u);
    // 65537 is more than 16 bits can hold, so it wraps to 65537 - 65536 = 1.
    ZoString small("65537");
    small.ReadUShort(us);
    EXPECT_EQ(us, 1); // 16-bit arithmetic
    char next = 0;
    digits.Read(&next, 1);
    EXPECT_EQ(next, ';');
}

// Reals take an optional sign and a point with digits on either side or only one side, but no
// exponent: "1e3" stops after the "1". ReadFloat consumes the same characters as ReadDouble.
TEST(ZoStreamRead, TextModeReals) {
    struct Case {
        const char* text;
        uint32_t consumed;
        double value;
        char next;
    } cases[] = {
        {"3.25;", 4, 3.25, ';'}, {"7", 1, 7.0, '\0'},  {"-0.5", 4, -0.5, '\0'},
        {"2.", 2, 2.0, '\0'},    {"1e3", 1, 1.0, 'e'}, {".5x", 2, 0.5, 'x'},
    };
    for (const Case& c : cases) {
        ZoString s(c.text);
        double d = -99;
        EXPECT_EQ(s.ReadDouble(d), c.consumed) << c.text;
        EXPECT_DOUBLE_EQ(d, c.value) << c.text;
        char next = '\0';
        s.Read(&next, 1);
        EXPECT_EQ(next, c.next) << c.text;

        ZoString again(c.text);
        float f = -99;
        EXPECT_EQ(again.ReadFloat(f), c.consumed) << c.text;
        EXPECT_FLOAT_EQ(f, float(c.value)) << c.text;
    }
}

// The format's "%%" matches a literal percent sign. The stream ends up at its end, so the format's
// "\n" also took the "\r" in front of the text's newline.
TEST(ZoStreamScanf, ConversionsAndLiterals) {
    ZoString s("12,-3,4.5,z%\r\n");
    unsigned a = 0;
    int b = 0;
    float f = 0;
    char c = 0;
    EXPECT_EQ(s.Scanf("%u,%d,%f,%c%%\n", &a, &b, &f, &c), 5u);
    EXPECT_EQ(a, 12u);
    EXPECT_EQ(b, -3);
    EXPECT_FLOAT_EQ(f, 4.5f);
    EXPECT_EQ(c, 'z');
    EXPECT_TRUE(s.Eof());
}

// Scanf stops at the first literal that does not match or the first number that is missing,
// returns the conversions done so far, and leaves later targets untouched.
TEST(ZoStreamScanf, StopsAtMismatchOrMissingNumber) {
    int a = 0, b = 77;
    ZoString mismatch("1;2");
    EXPECT_EQ(mismatch.Scanf("%d,%d", &a, &b), 1u);
    EXPECT_EQ(b, 77);
    ZoString noNumber("1,x");
    EXPECT_EQ(noNumber.Scanf("%d,%d", &a, &b), 1u);
    EXPECT_EQ(b, 77);
}

// A word ends at the next format literal, and the semicolons left in front of the next word are
// passed over. The width in the format, or the size passed to ScanfBounded, limits what is stored,
// including the terminator. guard sits next to word and would change if it were overrun.
TEST(ZoStreamScanf, WordsNeverOverrunTheirBuffer) {
    char word[6];
    char guard[4] = "ok";
    ZoString s(";;alpha;beta;;gammadelta;");
    EXPECT_EQ(s.Scanf("%5s;", word), 1u);
    EXPECT_STREQ(word, "alpha");
    EXPECT_EQ(s.ScanfBounded("%s;", word, sizeof word), 1u);
    EXPECT_STREQ(word, "beta");
    EXPECT_EQ(s.ScanfBounded("%s;", word, sizeof word), 1u);
    EXPECT_STREQ(word, "gamma"); // cut to the buffer; the rest of the word is dropped
    EXPECT_STREQ(guard, "ok");
    EXPECT_TRUE(s.Eof());

    ZoString unbounded("word;");
    strcpy(word, "keep");
    EXPECT_EQ(unbounded.Scanf("%s;", word), 0u); // a "%s" without width is refused
    EXPECT_STREQ(word, "keep");
}

// When "%s" is the last conversion, it takes everything up to the end, spaces included.
TEST(ZoStreamScanf, WordAtTheEndOfTheFormatReadsToTheEnd) {
    char name[16];
    int n = 0;
    ZoString s("7 two words");
    EXPECT_EQ(s.ScanfBounded("%d %s", &n, name, sizeof name), 2u);
    EXPECT_EQ(n, 7);
    EXPECT_STREQ(name, "two words");
}
