#pragma once

#include <cstddef>

// Numbers written into the program's text files. "%f" (six decimals) when
// that text reads back as the same number, which keeps the files readable;
// otherwise the shortest "%.17g" form, which always reads back exactly.
// Both forms read back with "%lf".
void ZoFormatNumber(double value, char* text, size_t size);
