#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>

#define ZO_PRINTF_FORMAT(fmt, args) __attribute__((format(printf, fmt, args)))
#define ZO_SCANF_FORMAT(fmt, args) __attribute__((format(scanf, fmt, args)))

// Abstract sequential byte stream. The typed operations write and read
// numbers either as raw little-endian bytes (textMode 0) or as decimal text
// (textMode non-zero).
class ZoStream {
public:
    ZoStream() = default;
    ZoStream(const ZoStream&) = delete;
    ZoStream& operator=(const ZoStream&) = delete;
    virtual ~ZoStream();

    virtual uint32_t Write(const void* data, uint32_t count) = 0;
    virtual uint32_t Read(void* data, uint32_t count) = 0;
    virtual bool Seek(uint32_t newPosition) = 0;
    virtual uint32_t Tell() = 0;
    virtual bool Eof() = 0;

    int32_t TextMode() const { return textMode; }
    void SetTextMode(int32_t value) { textMode = value; }
    uint32_t Capacity() const { return capacity; }

    // Replaces the stream's content by the formatted text (any length).
    uint32_t Format(const char* format, ...) ZO_PRINTF_FORMAT(2, 3);
    uint32_t FormatV(const char* format, va_list args);
    // Writes at most `size` formatted characters; longer text is cut.
    uint32_t Printf(uint32_t size, const char* format, ...) ZO_PRINTF_FORMAT(3, 4);

    uint32_t WriteInt(int value);
    uint32_t WriteUInt(unsigned value);
    uint32_t WriteDouble(double value);
    uint32_t WriteChar(char value);
    uint32_t WriteText(const char* text);

    // Each answers the number of bytes consumed; the destination is only
    // written when a number was actually read.
    uint32_t ReadInt(int& value);
    uint32_t ReadUInt(unsigned& value);
    uint32_t ReadUShort(unsigned short& value);
    uint32_t ReadDouble(double& value);
    uint32_t ReadFloat(float& value);
    uint32_t ReadChar(char& value);

    // Conversions %d %u %f %c %s %%. A "%s" must carry a width ("%15s" fills
    // at most 15 characters plus the terminator); a "%s" without width ends
    // the scan unfilled. Answers the number of conversions that read input.
    uint32_t Scanf(const char* format, ...) ZO_SCANF_FORMAT(2, 3);
    // As Scanf, but every "%s" takes two arguments: the buffer and its size
    // in bytes as a size_t (terminator included), as in `buf, sizeof buf`.
    uint32_t ScanfBounded(const char* format, ...);

    ZoStream& operator<<(int value);
    ZoStream& operator<<(unsigned value);
    ZoStream& operator<<(char value);
    ZoStream& operator<<(const char* text);
    ZoStream& operator>>(int& value);
    ZoStream& operator>>(unsigned& value);
    ZoStream& operator>>(unsigned short& value);
    ZoStream& operator>>(double& value);
    ZoStream& operator>>(float& value);
    ZoStream& operator>>(char& value);
    ZoStream& operator>>(unsigned char& value);

protected:
    // Frees the buffer and rewinds; used before Format writes new content.
    void ResetBuffer();

    uint32_t position = 0;
    int32_t textMode = 0;
    uint32_t capacity = 0;
    char* buffer = nullptr;

private:
    bool ReadByte(char& c);
    void GiveBack();
    template <typename Number> uint32_t ReadBinary(Number& value);
    bool ReadNegativeSign();
    template <typename Accumulate> bool ReadDigitRun(Accumulate accumulate, char& stop);
    template <typename Whole> uint32_t ReadWhole(Whole& value, bool signAllowed);
    template <typename Real> uint32_t ReadReal(Real& value);
    bool MatchLiteral(char expected);
    bool ReadWord(char* out, size_t size, char delimiter);
    bool ScanOne(char conversion, va_list& args);
    uint32_t ScanV(const char* format, va_list args, bool sizedStrings);
};
