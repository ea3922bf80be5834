/*
 * Builds formatted output, typed number input and output, and a small scanf on top of five virtual
 * primitives: Write, Read, Seek, Tell and Eof. Typed operations choose raw bytes or decimal text
 * from textMode. Text parsing reads one byte at a time and uses GiveBack, a Seek one byte back, to
 * return the byte that ended a token, so derived streams must support seeking backwards. ScanV
 * walks the format, turning each character into a literal match, a word read or a typed read, and
 * stops at the first failure.
 */
#include "foundation/ZoStream.h"

#include <cstdio>
#include <cstring>
#include <vector>

ZoStream::~ZoStream() {
    delete[] buffer;
}

void ZoStream::ResetBuffer() {
    delete[] buffer;
    buffer = nullptr;
    position = 0;
    capacity = 0;
}

uint32_t ZoStream::Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    uint32_t written = FormatV(format, args);
    va_end(args);
    return written;
}

uint32_t ZoStream::FormatV(const char* format, va_list args) {
    // The text is produced before the buffer is released, so that arguments
    // pointing into this very stream's text stay readable.
    va_list sizing;
    va_copy(sizing, args);
    int needed = vsnprintf(nullptr, 0, format, sizing);
    va_end(sizing);
    // `needed` is the text length without the terminator; a negative answer leaves a one-byte
    // empty buffer and nothing is written.
    std::vector<char> text(needed > 0 ? size_t(needed) + 1 : 1, '\0');
    if (needed > 0)
        vsnprintf(text.data(), text.size(), format, args);
    // After the reset, Write starts again at position 0 on an empty buffer, so the new text
    // replaces the old content rather than extending it.
    ResetBuffer();
    return Write(text.data(), needed > 0 ? uint32_t(needed) : 0);
}

// Writes at the current position without resetting; strnlen measures the possibly cut text, so
// size 4 with "%d" of 123456 writes "1234".
uint32_t ZoStream::Printf(uint32_t size, const char* format, ...) {
    if (size == 0)
        return 0;
    // One byte more than the limit so that exactly `size` characters fit
    // before the terminator C99 vsnprintf always writes.
    std::vector<char> text(size_t(size) + 1, '\0');
    va_list args;
    va_start(args, format);
    vsnprintf(text.data(), text.size(), format, args);
    va_end(args);
    return Write(text.data(), uint32_t(strnlen(text.data(), size)));
}

uint32_t ZoStream::WriteInt(int value) {
    // Binary mode copies the raw bytes of the int. Text mode writes bare digits with no separator,
    // so 12 followed by 34 reads back as 1234.
    if (!textMode)
        return Write(&value, sizeof value);
    // 16 bytes hold the longest 32-bit int, "-2147483648" (11 characters), plus its terminator.
    char text[16];
    int n = snprintf(text, sizeof text, "%d", value);
    return Write(text, uint32_t(n));
}

uint32_t ZoStream::WriteUInt(unsigned value) {
    if (!textMode)
        return Write(&value, sizeof value);
    char text[16];
    int n = snprintf(text, sizeof text, "%u", value);
    return Write(text, uint32_t(n));
}

uint32_t ZoStream::WriteDouble(double value) {
    if (!textMode)
        return Write(&value, sizeof value);
    // "%f" of the largest double needs 316 characters.
    char text[352];
    int n = snprintf(text, sizeof text, "%f", value);
    return Write(text, uint32_t(n));
}

uint32_t ZoStream::WriteChar(char value) {
    return Write(&value, 1);
}

uint32_t ZoStream::WriteText(const char* text) {
    // A null text writes nothing and answers 0.
    if (!text)
        return 0;
    return Write(text, uint32_t(strlen(text)));
}

bool ZoStream::ReadByte(char& c) {
    return Read(&c, 1) == 1;
}

// Puts back the character just read, so that the next read sees it again.
void ZoStream::GiveBack() {
    uint32_t here = Tell();
    // At position 0 there is nothing to put back, so the call does nothing.
    if (here > 0)
        Seek(here - 1);
}

template <typename Number> uint32_t ZoStream::ReadBinary(Number& value) {
    Number read;
    // A short read still advances the stream by `got` bytes and answers that count, while `value`
    // keeps its old contents.
    uint32_t got = Read(&read, sizeof read);
    if (got == sizeof read)
        value = read;
    return got;
}

bool ZoStream::ReadNegativeSign() {
    char c;
    // At stream end this answers false without a put-back; any byte other than '-' is returned to
    // the stream.
    if (!ReadByte(c))
        return false;
    if (c == '-')
        return true;
    GiveBack();
    return false;
}

// Reads digits while there are any, feeding each to `accumulate`. Answers
// whether a non-digit ended the run (it is left in `stop`, already read);
// false means the stream ended.
template <typename Accumulate> bool ZoStream::ReadDigitRun(Accumulate accumulate, char& stop) {
    while (ReadByte(stop)) {
        if (stop < '0' || stop > '9')
            return true;
        accumulate(stop - '0');
    }
    return false;
}

template <typename Whole> uint32_t ZoStream::ReadWhole(Whole& value, bool signAllowed) {
    // The consumed count is taken from Tell(), so it includes the sign, while the byte that ended
    // the digits is put back and not counted.
    uint32_t start = Tell();
    bool negative = signAllowed && ReadNegativeSign();
    // Unsigned arithmetic wraps on long digit strings instead of overflowing.
    uint32_t magnitude = 0;
    char stop;
    // Example: "42," reads 4 and 2, stops at ',', puts it back and consumes 2; "-7" at stream end
    // needs no put-back, consumes 2 and stores 0u - 7 cast to int, which is -7.
    if (ReadDigitRun([&](int digit) { magnitude = magnitude * 10u + uint32_t(digit); }, stop))
        GiveBack();
    uint32_t consumed = Tell() - start;
    if (consumed > 0)
        value = static_cast<Whole>(negative ? 0u - magnitude : magnitude);
    return consumed;
}

template <typename Real> uint32_t ZoStream::ReadReal(Real& value) {
    uint32_t start = Tell();
    // Only plain decimals are read: "1e3" consumes just "1".
    bool negative = ReadNegativeSign();
    Real whole = 0;
    char stop;
    bool ended = ReadDigitRun([&](int digit) { whole = whole * 10 + Real(digit); }, stop);
    // Example: "2.5x" builds whole 2, then fraction 5/10 = 0.5, puts 'x' back, consumes 3 bytes
    // and stores 2.5; "3.x" consumes "3." and stores 3.
    if (ended && stop == '.') {
        float divisor = 10.0f;
        float fraction = 0.0f;
        ended = ReadDigitRun(
            [&](int digit) {
                fraction += float(digit) / divisor;
                divisor *= 10.0f;
            },
            stop);
        whole = whole + Real(fraction);
    }
    // `ended` is false only when the stream ran out, and then no byte past the number was read.
    if (ended)
        GiveBack();
    uint32_t consumed = Tell() - start;
    if (consumed > 0)
        value = negative ? -whole : whole;
    return consumed;
}

uint32_t ZoStream::ReadInt(int& value) {
    return textMode ? ReadWhole(value, true) : ReadBinary(value);
}

uint32_t ZoStream::ReadUInt(unsigned& value) {
    return textMode ? ReadWhole(value, false) : ReadBinary(value);
}

uint32_t ZoStream::ReadUShort(unsigned short& value) {
    return textMode ? ReadWhole(value, false) : ReadBinary(value);
}

uint32_t ZoStream::ReadDouble(double& value) {
    return textMode ? ReadReal(value) : ReadBinary(value);
}

uint32_t ZoStream::ReadFloat(float& value) {
    return textMode ? ReadReal(value) : ReadBinary(value);
}

uint32_t ZoStream::ReadChar(char& value) {
    // Reads one raw byte in either mode, so a text stream yields the character itself, not a
    // parsed digit.
    return ReadBinary(value);
}

ZoStream& ZoStream::operator<<(int value) {
    WriteInt(value);
    return *this;
}

ZoStream& ZoStream::operator<<(unsigned value) {
    WriteUInt(value);
    return *this;
}

ZoStream& ZoStream::operator<<(char value) {
    WriteChar(value);
    return *this;
}

ZoStream& ZoStream::operator<<(const char* text) {
    WriteText(text);
    return *this;
}

ZoStream& ZoStream::operator>>(int& value) {
    ReadInt(value);
    return *this;
}

ZoStream& ZoStream::operator>>(unsigned& value) {
    ReadUInt(value);
    return *this;
}

ZoStream& ZoStream::operator>>(unsigned short& value) {
    ReadUShort(value);
    return *this;
}

ZoStream& ZoStream::operator>>(double& value) {
    ReadDouble(value);
    return *this;
}

ZoStream& ZoStream::operator>>(float& value) {
    ReadFloat(value);
    return *this;
}

ZoStream& ZoStream::operator>>(char& value) {
    ReadChar(value);
    return *this;
}

ZoStream& ZoStream::operator>>(unsigned char& value) {
    ReadBinary(value);
    return *this;
}

// Answers the count of conversions done before the first failure.
uint32_t ZoStream::Scanf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    uint32_t conversions = ScanV(format, args, false);
    va_end(args);
    return conversions;
}

uint32_t ZoStream::ScanfBounded(const char* format, ...) {
    va_list args;
    va_start(args, format);
    uint32_t conversions = ScanV(format, args, true);
    va_end(args);
    return conversions;
}

// A literal format character must be the next one in the stream; carriage
// returns in the stream are skipped so that CRLF text matches "\n".
bool ZoStream::MatchLiteral(char expected) {
    char c;
    while (ReadByte(c)) {
        if (c == expected)
            return true;
        // A mismatch leaves that byte consumed, and ScanV then stops.
        if (c != '\r')
            return false;
    }
    return false;
}

// Copies one word ended by `delimiter` (skipping delimiters around it) into
// `out`, cutting it to size - 1 characters; the rest of a long word is
// consumed and dropped. Answers false when the stream held no word.
bool ZoStream::ReadWord(char* out, size_t size, char delimiter) {
    char c;
    bool have = ReadByte(c);
    while (have && c == delimiter)
        have = ReadByte(c);
    if (!have)
        return false;
    size_t n = 0;
    while (have && c != delimiter) {
        // `n + 1 < size` keeps the last byte for the terminator, so `size` must be at least 1,
        // which ScanV checks.
        if (n + 1 < size)
            out[n++] = c;
        have = ReadByte(c);
    }
    out[n] = '\0';
    // Delimiter runs after the word are eaten as well; the first other byte is put back for the
    // next conversion.
    while (have && c == delimiter)
        have = ReadByte(c);
    if (have)
        GiveBack();
    return true;
}

// Reads one typed value, taking its destination pointer from `args`; success means the read
// consumed at least one byte.
bool ZoStream::ScanOne(char conversion, va_list& args) {
    switch (conversion) {
    case 'd':
        return ReadInt(*va_arg(args, int*)) > 0;
    case 'u':
        return ReadUInt(*va_arg(args, unsigned*)) > 0;
    case 'f':
        return ReadFloat(*va_arg(args, float*)) > 0;
    case 'c':
        return ReadChar(*va_arg(args, char*)) > 0;
    case '%': {
        char dropped;
        return ReadByte(dropped);
    }
    default:
        // Any other conversion letter ends the scan.
        return false;
    }
}

// Reads the width digits of a conversion ("%15s"), if any.
static bool ParseWidth(const char*& f, size_t& width) {
    bool hasWidth = false;
    for (width = 0; *f >= '0' && *f <= '9'; ++f) {
        // Growth stops once width reaches a million, so a long digit run cannot overflow.
        if (width < 1000000)
            width = width * 10 + size_t(*f - '0');
        hasWidth = true;
    }
    return hasWidth;
}

uint32_t ZoStream::ScanV(const char* format, va_list args, bool sizedStrings) {
    va_list rest;
    // Copied into a local va_list so it can be passed by reference to ScanOne, which advances it
    // past each pointer it uses.
    va_copy(rest, args);
    uint32_t conversions = 0;
    const char* f = format;
    while (*f) {
        if (*f != '%') {
            // Format characters, spaces included, must appear exactly; unlike C scanf, there is no
            // whitespace skipping.
            if (!MatchLiteral(*f++))
                break;
            continue;
        }
        ++f;
        size_t width;
        bool hasWidth = ParseWidth(f, width);
        char conversion = *f;
        // A width only applies to "%s"; "%5d", or a format that ends right after '%', stops the
        // scan.
        if (!conversion || (hasWidth && conversion != 's'))
            break;
        ++f;
        bool ok;
        if (conversion == 's') {
            char* out = va_arg(rest, char*);
            size_t size = sizedStrings ? va_arg(rest, size_t) : 0;
            // Scanf has no buffer size, so the width alone sets it (width 15 gives 16 bytes), and
            // a "%s" without width keeps size 0 and fails. ScanfBounded takes the smaller of width
            // + 1 and the given size: "%3s" into a 16-byte buffer reads 3 characters, into a
            // 2-byte buffer only 1.
            if (hasWidth && (!sizedStrings || width + 1 < size))
                size = width + 1;
            // The character after "%s" is its delimiter and is consumed by ReadWord rather than
            // matched as a literal: "%15s,%d" on "abc,,12" fills "abc", skips both commas and
            // reads 12. When "%s" ends the format, the delimiter is '\0', so the word runs to a
            // zero byte or to the stream end.
            char delimiter = *f;
            if (delimiter)
                ++f;
            ok = size > 0 && ReadWord(out, size, delimiter);
        } else {
            ok = ScanOne(conversion, rest);
        }
        if (!ok)
            break;
        ++conversions;
    }
    va_end(rest);
    return conversions;
}
