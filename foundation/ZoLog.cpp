#include "foundation/ZoLog.h"

#include <cstdarg>
#include <cstdio>

int Log(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    int written = std::vprintf(format, arguments);
    va_end(arguments);
    std::fflush(stdout);
    return written;
}
