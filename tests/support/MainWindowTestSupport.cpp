/*
 * Repeats the window start-up in order: settings, creation, an OpenGL context on the new window's
 * handle, then the renderer and the input.
 */
#include "support/MainWindowTestSupport.h"

#include "platform/ZoMainWindow.h"
#include "platform/ZoOpenGLContext.h"
#include "platform/ZoStartup.h"
#include "render/ZoRenderer.h"

#include <gtest/gtest.h>

namespace zotest {

void OpenMainWindow(int width, int height) {
    ZoMainWindow* window = ZoMainWindow::Instance();
    window->SetName("Veridane Part 2");
    window->SetFullScreen(false);
    window->SetSize(ZoVector3f32(float(width), float(height), 0));
    // A failing ASSERT returns from this function here, skipping the later steps.
    ASSERT_TRUE(window->create());
    ZoOpenGLContext::Initialize(window->Handle());
    ASSERT_TRUE(ZoOpenGLContext::HasContext());
    ZoRenderer::Instance()->Init();
    ZoStartup::StartInput(window);
}

} // namespace zotest
