/*
 * Samples, parses and reads curves of evenly spaced doubles, and blends floats, vectors, colors
 * and quaternions by a factor a. SampleCurve maps a time in [0, duration) onto sample indices and
 * interpolates linearly between neighbours. ParseInterpolation reads comma-separated numbers from
 * text. ReadCurve reads a 32-bit little-endian count, then that many 64-bit little-endian doubles.
 */
#include "gui/ZoCurve.h"

#include "foundation/ZoStream.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

// For example, 5 samples, duration 2 and t = 0.75 give c = 0.75 * 4 / 2 = 1.5 and i = 1, so the
// result is 0.5 * curve[2] + 0.5 * curve[1]. A time at or past duration, a non-positive or NaN
// duration, or a single sample gives the last sample. A negative time gives curve[0].
double SampleCurve(const ZoCurve& curve, double t, double duration) {
    uint32_t n = curve.Count();
    if (n == 0)
        return 0.0;
    if (n == 1 || !(t < duration) || !(duration > 0.0))
        return curve[n - 1];
    double c = t * double(n - 1) / duration;
    if (!(c > 0.0))
        c = 0.0; // also a NaN time
    uint32_t i = uint32_t(c);
    // This catches a c that reaches n - 1 through rounding.
    if (i >= n - 1)
        return curve[n - 1];
    return (c - i) * curve[i + 1] + (i + 1 - c) * curve[i];
}

namespace {

bool ReadNumber(const char** at, double* value) {
    char* end = nullptr;
    *value = std::strtod(*at, &end);
    if (end == *at)
        return false;
    *at = end;
    return true;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

} // namespace

// Reading stops at the first gap: "1, 2, x" gives {1, 2}. Runs of commas and blanks count as one
// separator, so "1,,2" gives {1, 2}. Text that does not start with a number gives an empty curve.
ZoCurve ParseInterpolation(const char* text) {
    ZoCurve curve;
    if (!text)
        return curve;
    const char* at = text;
    double value = 0.0;
    if (!ReadNumber(&at, &value))
        return curve;
    curve.PushBack(value);
    for (;;) {
        while (IsBlank(*at)) // XML text may break its lines before a comma
            ++at;
        if (*at != ',')
            break;
        while (*at == ',' || IsBlank(*at))
            ++at;
        if (!ReadNumber(&at, &value))
            break;
        curve.PushBack(value);
    }
    return curve;
}

namespace {

bool ReadLittleEndian(ZoStream& stream, uint8_t* bytes, uint32_t count) {
    return stream.Read(bytes, count) == count;
}

} // namespace

// A short stream returns false and leaves the samples read so far in curve.
bool ReadCurve(ZoStream& stream, ZoCurve* curve) {
    curve->Clear();
    uint8_t bytes[8];
    if (!ReadLittleEndian(stream, bytes, 4))
        return false;
    uint32_t count = uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 |
                     uint32_t(bytes[3]) << 24;
    // Sample by sample: a broken count must not allocate before the bytes
    // are there.
    for (uint32_t i = 0; i < count; ++i) {
        if (!ReadLittleEndian(stream, bytes, 8))
            return false;
        uint64_t bits = 0;
        // bytes[7] ends up most significant, which makes each sample little-endian.
        for (int b = 7; b >= 0; --b)
            bits = bits << 8 | bytes[b];
        double value;
        std::memcpy(&value, &bits, sizeof value);
        curve->PushBack(value);
    }
    return true;
}

// The factor is not clamped: a = 0 gives start, a = 1 gives end, and values outside extrapolate.
float Interpolate(float start, float end, double a) {
    return float(start * (1.0 - a) + end * a);
}

ZoVector3f32 Interpolate(const ZoVector3f32& start, const ZoVector3f32& end, double a) {
    return {Interpolate(start.x, end.x, a), Interpolate(start.y, end.y, a),
            Interpolate(start.z, end.z, a)};
}

namespace {

// Negative and NaN values become 0; others are truncated and capped at 255.
int ToByte(double value) {
    if (!(value > 0.0))
        return 0;
    return value >= 255.0 ? 255 : int(value);
}

uint8_t MixChannel(uint8_t start, uint8_t end, double a) {
    // Each part is truncated before the sum, so 255 to 255 at a = 0.5 gives 127 + 127 = 254.
    int sum = ToByte(start * (1.0 - a)) + ToByte(end * a);
    return uint8_t(sum > 255 ? 255 : sum);
}

} // namespace

ZoColor Interpolate(const ZoColor& start, const ZoColor& end, double a) {
    return ZoColor(MixChannel(start.r, end.r, a), MixChannel(start.g, end.g, a),
                   MixChannel(start.b, end.b, a), MixChannel(start.a, end.a, a));
}

ZoQuaternion Interpolate(const ZoQuaternion& start, const ZoQuaternion& end, double a) {
    return ZoQuaternion::Slerp(start, end, float(a));
}
