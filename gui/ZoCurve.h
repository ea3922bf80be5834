#pragma once

#include "foundation/ZoArray.h"
#include "render/ZoColor.h"
#include "render/ZoQuaternion.h"
#include "render/ZoVector3f32.h"

class ZoStream;

// The shape of an animation over time: samples read linearly, the first at
// time 0 and the last at the duration.
using ZoCurve = ZoArray<double>;

// The curve's value at time t of `duration`: the last sample at or after the
// duration (or for a duration of 0 or less); the samples around t mixed
// linearly before it. One sample is constant; an empty curve gives 0.
double SampleCurve(const ZoCurve& curve, double t, double duration);

// The "Interpolation" text of a movement channel: a number, then for each
// further sample a comma, any number of commas and spaces, and the number.
// Reading stops at the first text that does not fit (an empty curve when
// even the first number is missing).
ZoCurve ParseInterpolation(const char* text);

// A curve as written by game code: a 32-bit count, then that many 64-bit
// IEEE floats, all little-endian. A stream that ends early leaves the
// samples read so far and answers false.
bool ReadCurve(ZoStream& stream, ZoCurve* curve);

// Values between start (a = 0) and end (a = 1); a may leave 0..1 (curves
// that overshoot).
float Interpolate(float start, float end, double a);
ZoVector3f32 Interpolate(const ZoVector3f32& start, const ZoVector3f32& end, double a);
// Per channel start × (1 − a) + end × a, each product taken to a byte first
// (clamped to 0..255, as is the sum).
ZoColor Interpolate(const ZoColor& start, const ZoColor& end, double a);
// Spherical interpolation.
ZoQuaternion Interpolate(const ZoQuaternion& start, const ZoQuaternion& end, double a);
