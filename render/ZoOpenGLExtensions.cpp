/*
 * Loads the GL_EXT_framebuffer_object entry points through SDL. LoadExtensions reads the current
 * context's extension string, and LoadExtensionsFrom checks for the exact extension name, then
 * fetches fourteen function pointers. Either all of them are set and true is returned, or all are
 * null and false is returned, so a caller can test the result before using any pointer.
 * glGetString needs a current OpenGL context, so LoadExtensions must run after one exists.
 */
#include "render/ZoOpenGLExtensions.h"

#include "foundation/ZoLog.h"

#include <SDL2/SDL_video.h>

#include <cstring>

namespace {

template <typename Pointer> bool Fetch(Pointer& slot, const char* name) {
    // The slot is written even on failure, leaving it null, and the return value tells whether the
    // lookup succeeded.
    slot = reinterpret_cast<Pointer>(SDL_GL_GetProcAddress(name));
    return slot != nullptr;
}

} // namespace

bool ZoOpenGLExtensions::LoadExtensions() {
    // Without a context glGetString can return null; HasExtension then answers false, and the load
    // fails with a log line.
    return LoadExtensionsFrom(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)));
}

bool ZoOpenGLExtensions::LoadExtensionsFrom(const char* extensionList) {
    // Clearing first keeps pointers from an earlier load from surviving a failed one.
    Clear();
    if (!HasExtension(extensionList, "GL_EXT_framebuffer_object") || !FetchEntryPoints()) {
        // A partly loaded set would let a caller jump through a null pointer.
        Clear();
        Log("[ZoExtensions::LoadExtensions] GL_EXT_framebuffer_object failed.\n");
        return false;
    }
    Log("[ZoExtensions::LoadExtensions] GL_EXT_framebuffer_object loaded.\n");
    return true;
}

bool ZoOpenGLExtensions::HasExtension(const char* extensionList, const char* name) {
    if (!extensionList || !name || !*name)
        return false;
    const size_t length = std::strlen(name);
    // strstr alone would also match a longer name that begins with the searched one, so each hit
    // must start and end on a space or a string boundary; the search restarts one character past
    // every rejected hit.
    for (const char* at = std::strstr(extensionList, name); at; at = std::strstr(at + 1, name)) {
        const bool startsWord = at == extensionList || at[-1] == ' ';
        // at[length] is always inside the string, since strstr matched length characters before
        // it.
        const bool endsWord = at[length] == '\0' || at[length] == ' ';
        if (startsWord && endsWord)
            return true;
    }
    return false;
}

void ZoOpenGLExtensions::Clear() {
    glIsRenderbufferEXT = nullptr;
    glBindRenderbufferEXT = nullptr;
    glDeleteRenderbuffersEXT = nullptr;
    glGenRenderbuffersEXT = nullptr;
    glRenderbufferStorageEXT = nullptr;
    glGetRenderbufferParameterivEXT = nullptr;
    glIsFramebufferEXT = nullptr;
    glBindFramebufferEXT = nullptr;
    glDeleteFramebuffersEXT = nullptr;
    glGenFramebuffersEXT = nullptr;
    glCheckFramebufferStatusEXT = nullptr;
    glFramebufferTexture2DEXT = nullptr;
    glFramebufferRenderbufferEXT = nullptr;
    glGetFramebufferAttachmentParameterivEXT = nullptr;
}

bool ZoOpenGLExtensions::FetchEntryPoints() {
    bool ok = Fetch(glIsRenderbufferEXT, "glIsRenderbufferEXT");
    // Fetch is called before `&& ok`, so every lookup still runs after an earlier failure; ok ends
    // true only when all fourteen succeed.
    ok = Fetch(glBindRenderbufferEXT, "glBindRenderbufferEXT") && ok;
    ok = Fetch(glDeleteRenderbuffersEXT, "glDeleteRenderbuffersEXT") && ok;
    ok = Fetch(glGenRenderbuffersEXT, "glGenRenderbuffersEXT") && ok;
    ok = Fetch(glRenderbufferStorageEXT, "glRenderbufferStorageEXT") && ok;
    ok = Fetch(glGetRenderbufferParameterivEXT, "glGetRenderbufferParameterivEXT") && ok;
    ok = Fetch(glIsFramebufferEXT, "glIsFramebufferEXT") && ok;
    ok = Fetch(glBindFramebufferEXT, "glBindFramebufferEXT") && ok;
    ok = Fetch(glDeleteFramebuffersEXT, "glDeleteFramebuffersEXT") && ok;
    ok = Fetch(glGenFramebuffersEXT, "glGenFramebuffersEXT") && ok;
    ok = Fetch(glCheckFramebufferStatusEXT, "glCheckFramebufferStatusEXT") && ok;
    ok = Fetch(glFramebufferTexture2DEXT, "glFramebufferTexture2DEXT") && ok;
    ok = Fetch(glFramebufferRenderbufferEXT, "glFramebufferRenderbufferEXT") && ok;
    ok = Fetch(glGetFramebufferAttachmentParameterivEXT,
               "glGetFramebufferAttachmentParameterivEXT") &&
         ok;
    return ok;
}
