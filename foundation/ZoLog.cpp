/*
 * Formats each message twice, once for the copy stream and once for standard output; the copy
 * stream reads a va_copy because vfprintf consumes the list it reads.
 */
#include "foundation/ZoLog.h"

#include <cstdarg>
#include <cstdio>

namespace {

std::FILE* copyStream = nullptr;

} // namespace

void SetLogCopy(std::FILE* stream) {
    copyStream = stream;
}

int Log(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    if (copyStream) {
        va_list copy;
        va_copy(copy, arguments);
        std::vfprintf(copyStream, format, copy);
        va_end(copy);
        std::fflush(copyStream);
    }
    int written = std::vprintf(format, arguments);
    va_end(arguments);
    std::fflush(stdout);
    return written;
}
