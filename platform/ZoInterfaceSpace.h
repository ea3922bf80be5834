#pragma once

// The virtual screen of the XML screens, the markers and the panorama's
// pointer work: 480 x 320 units, origin at the bottom left, y upwards,
// stretched over the whole window.
constexpr float kZoInterfaceWidth = 480.0f;
constexpr float kZoInterfaceHeight = 320.0f;
