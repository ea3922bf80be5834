#pragma once

namespace zotest {

// The program's window as start-up makes it, without the application: named
// "Veridane Part 2", windowed at width x height, with its OpenGL context
// (current), the renderer and the input manager. Fails the test (fatally)
// when the window or the context cannot be made.
void OpenMainWindow(int width, int height);

} // namespace zotest
