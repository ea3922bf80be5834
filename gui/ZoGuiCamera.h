#pragma once

class ZoCamera;

// The camera of the 480 x 320 interface space of the XML screens: origin at
// the bottom left, y upwards, stretched over the whole window. One camera
// for the whole process, created on first use and never destroyed; the
// application keeps it in step with the window (FitGuiCamera on resize).
ZoCamera* GuiCamera();

// Viewport over the whole window, orthographic 0..480 x 0..320 with depth
// -2048..2048, identity orientation at the origin.
void FitGuiCamera(float windowWidth, float windowHeight);
