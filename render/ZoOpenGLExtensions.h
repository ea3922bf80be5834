#pragma once

#include <SDL2/SDL_opengl.h>

// A family of optional OpenGL entry points, loaded once the context exists.
class ZoExtensions {
public:
    virtual ~ZoExtensions() = default;
    // Fetches the entry points; answers whether they are usable.
    virtual bool LoadExtensions() = 0;
};

// The framebuffer-object entry points (GL_EXT_framebuffer_object). They stay
// null when the driver does not offer the extension; the program runs without
// them (nothing draws through a framebuffer object yet).
class ZoOpenGLExtensions : public ZoExtensions {
public:
    PFNGLISRENDERBUFFEREXTPROC glIsRenderbufferEXT = nullptr;
    PFNGLBINDRENDERBUFFEREXTPROC glBindRenderbufferEXT = nullptr;
    PFNGLDELETERENDERBUFFERSEXTPROC glDeleteRenderbuffersEXT = nullptr;
    PFNGLGENRENDERBUFFERSEXTPROC glGenRenderbuffersEXT = nullptr;
    PFNGLRENDERBUFFERSTORAGEEXTPROC glRenderbufferStorageEXT = nullptr;
    PFNGLGETRENDERBUFFERPARAMETERIVEXTPROC glGetRenderbufferParameterivEXT = nullptr;
    PFNGLISFRAMEBUFFEREXTPROC glIsFramebufferEXT = nullptr;
    PFNGLBINDFRAMEBUFFEREXTPROC glBindFramebufferEXT = nullptr;
    PFNGLDELETEFRAMEBUFFERSEXTPROC glDeleteFramebuffersEXT = nullptr;
    PFNGLGENFRAMEBUFFERSEXTPROC glGenFramebuffersEXT = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSEXTPROC glCheckFramebufferStatusEXT = nullptr;
    PFNGLFRAMEBUFFERTEXTURE2DEXTPROC glFramebufferTexture2DEXT = nullptr;
    PFNGLFRAMEBUFFERRENDERBUFFEREXTPROC glFramebufferRenderbufferEXT = nullptr;
    PFNGLGETFRAMEBUFFERATTACHMENTPARAMETERIVEXTPROC glGetFramebufferAttachmentParameterivEXT =
        nullptr;

    // Reads the current context's extension list and loads from it.
    bool LoadExtensions() override;
    // Loads the entry points when `extensionList` (the GL_EXTENSIONS text, may
    // be null) names GL_EXT_framebuffer_object and every entry point resolves;
    // otherwise logs the failure and leaves every pointer null.
    bool LoadExtensionsFrom(const char* extensionList);
    bool FramebufferObjectsLoaded() const { return glBindFramebufferEXT != nullptr; }

    // Whether the space-separated `extensionList` holds the whole word `name`.
    static bool HasExtension(const char* extensionList, const char* name);

private:
    void Clear();
    bool FetchEntryPoints();
};
