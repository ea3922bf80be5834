#pragma once

#include <cstdio>

// The terminal the program was started from: standard error as it was before
// the log file took it over, so that a player who started the game from a
// terminal still sees why it stops.
class ZoTerminal {
public:
    // Keeps a stream on the current standard error; once, before the log
    // redirection (later calls do nothing).
    static void Keep();
    // The kept stream, or standard error when none was kept.
    static std::FILE* Stream();
    // Every log line also goes to the kept stream (on) or not (off).
    static void CopyLog(bool on);
    // Closes the kept stream (and stops the log copy).
    static void Release();

private:
    inline static std::FILE* kept = nullptr;
};
