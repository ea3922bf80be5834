/*
 * Keeps a duplicate of standard error's descriptor as a stream of its own, so output still reaches
 * the original terminal after standard error is reopened on a file.
 */
#include "platform/ZoTerminal.h"

#include "foundation/ZoLog.h"

#include <unistd.h>

void ZoTerminal::Keep() {
    if (kept)
        return;
    std::fflush(stderr);
    const int descriptor = dup(fileno(stderr));
    if (descriptor < 0)
        return;
    kept = fdopen(descriptor, "w");
    if (!kept)
        close(descriptor);
}

std::FILE* ZoTerminal::Stream() {
    return kept ? kept : stderr;
}

void ZoTerminal::CopyLog(bool on) {
    SetLogCopy(on ? Stream() : nullptr);
}

void ZoTerminal::Release() {
    SetLogCopy(nullptr);
    if (kept)
        std::fclose(kept);
    kept = nullptr;
}
