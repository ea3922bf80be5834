#pragma once

#include "gui/ZoAnimation.h"
#include "gui/ZoCurve.h"

// Interpolates a value of type V from startValue to endValue along `curve`
// over `duration` milliseconds and hands each value to `setter` of
// `target`. At the duration it applies the end value, stops, then fires
// onFinished. Without a target it only keeps time.
template <typename T, typename V, typename Setter> class ZoCurveAnimBase : public ZoAnimation {
public:
    // Linear until the creator sets its curve.
    ZoCurveAnimBase() {
        curve.PushBack(0.0);
        curve.PushBack(1.0);
    }

    void SetTarget(T* object, Setter method) {
        target = object;
        setter = method;
    }
    // Replaces the curve, each value widened to a 64-bit float.
    void SetCurve(const ZoArray<float>& values) {
        curve.Clear();
        for (float value : values)
            curve.PushBack(value);
    }

    void Update(double now) override {
        elapsed = float(now - startTime);
        double a = SampleCurve(curve, elapsed, duration);
        if (target && setter)
            (target->*setter)(Interpolate(startValue, endValue, a));
        if (duration <= elapsed) {
            Stop();
            onFinished.Call();
        }
    }

    V startValue{};
    V endValue{};
    float duration = 0.0f;
    ZoCurve curve;
    T* target = nullptr;
    Setter setter = nullptr;
    float elapsed = 0.0f;
};

// One float value; the setter takes the float. The second parameter only
// names the value type (always float: ZoCurveAnim<GameWarp, float>).
template <typename T, typename V = float>
class ZoCurveAnim : public ZoCurveAnimBase<T, float, void (T::*)(float)> {};

// A value of type V (vector, colour, rotation); the setter takes a const V&.
template <typename T, typename V>
class ZoCurveAnim2 : public ZoCurveAnimBase<T, V, void (T::*)(const V&)> {};
