/*
 * Scans the string once: two or three lower-case letters, then the end, or an underscore followed
 * by two or three letters or digits and the end. "es_419" passes; "en_" and "engl" fail.
 */
#include "foundation/ZoLanguageCode.h"

#include <cstddef>

namespace {

bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}

bool IsRegionCharacter(char c) {
    return IsLower(c) || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

} // namespace

bool ZoIsUsableLanguageCode(const char* code) {
    if (!code)
        return false;
    size_t i = 0;
    while (IsLower(code[i]))
        ++i;
    if (i < 2 || i > 3)
        return false;
    if (code[i] == '\0')
        return true;
    if (code[i] != '_')
        return false;
    const size_t regionStart = ++i;
    while (IsRegionCharacter(code[i]))
        ++i;
    const size_t regionLength = i - regionStart;
    return code[i] == '\0' && regionLength >= 2 && regionLength <= 3;
}
