#pragma once

#include <cstdio>

// The program's single log function. Standard output is redirected to the log
// file at start-up, so every line lands there. The text is written exactly as
// formatted (no prefix, time stamp or level) and flushed at once, so that a
// crash never loses the lines that led to it.
// By convention a message begins with the bracketed name of the operation and
// ends with a newline: Log("[ZoFile::Open_2] Le fichier %s n'existe pas.\n", name).
// Answers the number of characters written, or a negative value on error.
int Log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A second stream that receives a copy of every line (the terminal, when
// the player asked for it); null for none. The stream is borrowed.
void SetLogCopy(std::FILE* stream);
