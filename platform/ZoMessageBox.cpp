#include "platform/ZoMessageBox.h"

#include "foundation/ZoLog.h"
#include "platform/ZoTerminal.h"

#include <SDL2/SDL.h>

#include <cstdio>

namespace {

void ShowSystemWarning(const char* text, const char* caption) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, caption, text, nullptr) != 0)
        Log("[ZoMessageBox::ShowWarning] %s\n", text);
}

ZoMessageBox::Handler currentHandler = ShowSystemWarning;

} // namespace

// Also on the terminal: a player who started the game from one sees why it
// stops even when no box can be shown.
void ZoMessageBox::ShowWarning(const char* text) {
    std::FILE* terminal = ZoTerminal::Stream();
    std::fprintf(terminal, "%s: %s\n", CAPTION, text);
    std::fflush(terminal);
    currentHandler(text, CAPTION);
}

void ZoMessageBox::SetHandler(Handler handler) {
    currentHandler = handler ? handler : ShowSystemWarning;
}
