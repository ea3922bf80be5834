#include "platform/ZoMessageBox.h"

#include "foundation/ZoLog.h"

#include <SDL2/SDL.h>

namespace {

void ShowSystemWarning(const char* text, const char* caption) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, caption, text, nullptr) != 0)
        Log("[ZoMessageBox::ShowWarning] %s\n", text);
}

ZoMessageBox::Handler currentHandler = ShowSystemWarning;

} // namespace

void ZoMessageBox::ShowWarning(const char* text) {
    currentHandler(text, CAPTION);
}

void ZoMessageBox::SetHandler(Handler handler) {
    currentHandler = handler ? handler : ShowSystemWarning;
}
