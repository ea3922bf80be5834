/*
 * Formats with "%f", parses the text back with sscanf, and rewrites it as "%.17g" unless it
 * matched exactly.
 */
#include "foundation/ZoNumberText.h"

#include <cstdio>

void ZoFormatNumber(double value, char* text, size_t size) {
    std::snprintf(text, size, "%f", value);
    double readBack = 0.0;
    if (std::sscanf(text, "%lf", &readBack) == 1 && readBack == value)
        return;
    std::snprintf(text, size, "%.17g", value);
}
