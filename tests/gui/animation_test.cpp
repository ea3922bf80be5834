/*
 * Exercises the animation layer through gtest: sampling and parsing curves, typed curve animations
 * that push interpolated values into a target's setter, the class-wide running list stepped by
 * ZoAnimation::UpdateAll, and movements that drive a Zo3DObject's channels either absolutely
 * (ZoMovement2) or additively (ZoMovement3). Tests build curves with Curve and read them back with
 * Samples. They move time by calling Update with StartTime() plus an offset instead of waiting.
 * Tests that leave an animation mid-run call Stop before returning, because the running list and
 * RunningCount are static and outlive each test. Movement curves can also be read from a binary
 * stream written by WriteCurves.
 */
#include "foundation/ZoString.h"
#include "gui/Zo3DObject.h"
#include "gui/ZoCurveAnim.h"
#include "gui/ZoMovement2.h"
#include "gui/ZoMovement3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace {

// Appends the samples in the order given; an empty list yields an empty curve.
ZoCurve Curve(std::initializer_list<double> samples) {
    ZoCurve curve;
    for (double s : samples)
        curve.PushBack(s);
    return curve;
}

// Copies the samples into a std::vector so whole curves can be compared with EXPECT_EQ and printed
// on failure.
std::vector<double> Samples(const ZoCurve& curve) {
    return std::vector<double>(curve.begin(), curve.end());
}

// One SampleCurve expectation: the curve, the time read, the duration the samples span and the
// result.
struct SampleCase {
    ZoCurve curve;
    double t;
    double duration;
    double expected;
};

TEST(SampleCurve, ReadsTheSamplesLinearly) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The cases show that samples are spread evenly over the duration and read linearly. For
    // example, {0, 0.5, 1} over 1000 puts samples at 0, 500 and 1000, so t = 250 lies halfway
    // between 0 and 0.5 and gives 0.25. A time at or past the duration gives the last sample, and
    // so do a zero duration and a NaN time. A negative time gives the first sample, a single
    // sample is constant and an empty curve gives 0.
    const SampleCase cases[] = {
        {Curve({0, 1}), 1000, 2000, 0.5},
        {Curve({0, 0.5, 1}), 250, 1000, 0.25},
        {Curve({0, 0.5, 1}), 750, 1000, 0.75},
        {Curve({0, 2, 1}), 1000, 1000, 1}, // at the duration: the last sample
        {Curve({0, 2, 1}), 5000, 1000, 1}, // after it as well
        {Curve({0.3}), 10, 1000, 0.3},     // one sample is constant
        {Curve({0.3}), -10, 1000, 0.3},
        {Curve({}), 10, 1000, 0}, // empty: nothing to read
        {Curve({4, 8}), 0, 0, 8}, // no duration: the end at once
        {Curve({4, 8}), -5, 0, 8},
        {Curve({4, 8}), -5, 100, 4},  // before the start: the first
        {Curve({4, 8}), nan, 100, 8}, // no time to read: the end
        {Curve({0, 1}), 999.9999999999, 1000, 0.9999999999999},
    };
    for (const SampleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "t=" << c.t << " duration=" << c.duration);
        // The 1e-9 tolerance absorbs rounding in the interpolation.
        EXPECT_NEAR(SampleCurve(c.curve, c.t, c.duration), c.expected, 1e-9);
    }
}

// Whitespace and empty fields between commas are skipped, and exponents and signs are accepted.
// Parsing stops at the first field that is not a number and keeps what came before: "1,x,3" gives
// {1}. "1 2" also gives {1}, since a space does not separate numbers.
TEST(ParseInterpolation, ReadsCommaSeparatedNumbers) {
    const struct {
        const char* text;
        std::vector<double> expected;
    } cases[] = {
        {"0,1", {0, 1}},
        {"0, ,,  0.5,1", {0, 0.5, 1}},
        {"  2.5", {2.5}},
        {"0 ,\n  1", {0, 1}},
        {"1e-1,-3", {0.1, -3}},
        {"", {}},
        {"abc", {}},
        {"1,x,3", {1}},
        {"1 2", {1}},
        {"1,", {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Samples(ParseInterpolation(c.text)), c.expected);
    }
    // A null pointer gives an empty curve.
    EXPECT_TRUE(ParseInterpolation(nullptr).IsEmpty());
}

// A target with setters of the shapes the curve animations take.
struct Target {
    ZoVector3f32 vector;
    ZoColor color;
    ZoQuaternion rotation;
    // Starts at -1, a value no case expects, so a test can tell whether SetValue ran.
    float value = -1;
    void SetVector(const ZoVector3f32& v) { vector = v; }
    void SetColor(const ZoColor& c) { color = c; }
    void SetRotation(const ZoQuaternion& q) { rotation = q; }
    void SetValue(float v) { value = v; }
};

// Runs `action` when the signal fires.
struct Listener {
    std::function<void()> action;
    // Has the bool-returning shape that the signals' Add takes. The action runs inside the firing
    // signal, so it sees the animation's state at that moment.
    bool Fire() {
        action();
        return false;
    }
};

TEST(CurveAnim, InterpolatesAndAppliesTheEndValueBeforeFinishing) {
    Target target;
    ZoCurveAnim2<Target, ZoVector3f32> anim;
    anim.SetTarget(&target, &Target::SetVector);
    anim.startValue = {0, 10, 0};
    anim.endValue = {100, 20, -4};
    anim.duration = 1000;
    ZoVector3f32 seenAtFinish{-1, -1, -1};
    bool runningAtFinish = true;
    // Records the target and IsRunning at the moment onFinished fires. This shows that the end
    // value is already applied, and the animation already counts as stopped, when listeners hear
    // of it.
    Listener finished{[&] {
        seenAtFinish = target.vector;
        runningAtFinish = anim.IsRunning();
    }};
    anim.onFinished.Add(&finished, &Listener::Fire);

    anim.Play();
    // 250 of 1000 is a quarter: x = 0 + 0.25 * 100 = 25 and y = 10 + 0.25 * 10 = 12.5. The curve
    // left unset therefore behaves linearly here.
    anim.Update(anim.StartTime() + 250);
    EXPECT_FLOAT_EQ(target.vector.x, 25);
    EXPECT_FLOAT_EQ(target.vector.y, 12.5f);
    EXPECT_TRUE(anim.IsRunning());
    // 1200 is past the duration, so this single update applies endValue and finishes the
    // animation.
    anim.Update(anim.StartTime() + 1200);
    EXPECT_FLOAT_EQ(seenAtFinish.x, 100);
    EXPECT_FLOAT_EQ(seenAtFinish.z, -4);
    EXPECT_FALSE(runningAtFinish);
    EXPECT_FALSE(anim.IsRunning());
}

// duration is never set here, yet an update at the start time already reaches the end: the target
// gets 7 and onFinished fires exactly once.
TEST(CurveAnim, ZeroDurationFinishesAtItsFirstUpdate) {
    Target target;
    ZoCurveAnim<Target> anim;
    anim.SetTarget(&target, &Target::SetValue);
    anim.startValue = 3;
    anim.endValue = 7;
    int finishedCount = 0;
    Listener finished{[&] { ++finishedCount; }};
    anim.onFinished.Add(&finished, &Listener::Fire);
    anim.Play();
    anim.Update(anim.StartTime());
    EXPECT_FLOAT_EQ(target.value, 7);
    EXPECT_EQ(finishedCount, 1);
    EXPECT_FALSE(anim.IsRunning());
}

TEST(CurveAnim, ColoursStayBytesWhateverTheCurve) {
    Target target;
    ZoCurveAnim2<Target, ZoColor> anim;
    anim.SetTarget(&target, &Target::SetColor);
    // Until it is assigned, startValue is opaque black.
    EXPECT_EQ(anim.startValue, ZoColor(0, 0, 0, 255)); // until set
    anim.endValue = ZoColor(255, 100, 0, 0);
    anim.duration = 1000;
    anim.Play();
    // Halfway: the end red 255 * 0.5 = 127.5 becomes 127 and green 100 * 0.5 = 50. For alpha, the
    // start part 255 * 0.5 = 127.5 becomes 127 and the end part adds 0.
    anim.Update(anim.StartTime() + 500);
    // Each half taken to a byte before adding.
    EXPECT_EQ(target.color, ZoColor(127, 50, 0, 127));

    // A one-sample curve holds its value for the whole run. Each case therefore weights the end by
    // the sample and the start by one minus it, and each part is clamped to 0..255. For example,
    // with 1e300 both end red and end green clamp to 255, and the start alpha 255 * (1 - 1e300)
    // clamps to 0.
    const struct {
        double sample;
        ZoColor expected;
    } overshoots[] = {
        {1.5, ZoColor(255, 150, 0, 0)},   // 382 -> 255; 255 * -0.5 -> 0
        {-1.0, ZoColor(0, 0, 0, 255)},    // 255 * 2 -> 255; -255 -> 0
        {1e300, ZoColor(255, 255, 0, 0)}, // far out of range
    };
    for (const auto& c : overshoots) {
        SCOPED_TRACE(c.sample);
        anim.curve = Curve({c.sample});
        // Each case plays again and reads 10 into the run; with one sample, the time does not
        // change the result.
        anim.Play();
        anim.Update(anim.StartTime() + 10);
        EXPECT_EQ(target.color, c.expected);
    }
    // The last run is still at 10 of 1000, so it is stopped to leave the running list.
    anim.Stop();
}

// Halfway from the default start to 90 degrees about z must equal 45 degrees about z, so rotations
// are blended along the sphere, not componentwise.
TEST(CurveAnim, RotationsTurnSpherically) {
    Target target;
    ZoCurveAnim2<Target, ZoQuaternion> anim;
    anim.SetTarget(&target, &Target::SetRotation);
    anim.endValue = ZoQuaternion::FromAxisAngleDegrees({0, 0, 1}, 90);
    anim.duration = 100;
    anim.Play();
    anim.Update(anim.StartTime() + 50);
    ZoQuaternion half = ZoQuaternion::FromAxisAngleDegrees({0, 0, 1}, 45);
    EXPECT_NEAR(target.rotation.z, half.z, 1e-5);
    EXPECT_NEAR(target.rotation.w, half.w, 1e-5);
    anim.Stop();
}

// With no target set, the animation still advances and fires onFinished once, here at 20 past the
// start with a duration of 10. It finishes on its own, so no Stop is needed.
TEST(CurveAnim, WithoutTargetItOnlyKeepsTime) {
    ZoCurveAnim2<Target, ZoVector3f32> anim;
    anim.duration = 10;
    int finishedCount = 0;
    Listener finished{[&] { ++finishedCount; }};
    anim.onFinished.Add(&finished, &Listener::Fire);
    anim.Play();
    anim.Update(anim.StartTime() + 20);
    EXPECT_EQ(finishedCount, 1);
}

// Each float is widened to a double in order; 0.25 and 2.0 are exact in float, so exact comparison
// holds.
TEST(CurveAnim, SetCurveWidensFloats) {
    ZoCurveAnim<Target> anim;
    ZoArray<float> values;
    values.PushBack(0.25f);
    values.PushBack(2.0f);
    anim.SetCurve(values);
    EXPECT_EQ(Samples(anim.curve), (std::vector<double>{0.25, 2.0}));
}

// Counts its updates and runs a hook on each.
class Probe : public ZoAnimation {
public:
    // Replaces the per-frame step so the walk over the running list can be observed without curves
    // or targets; the hook runs inside UpdateAll.
    void Update(double) override {
        ++updates;
        if (hook)
            hook();
    }
    int updates = 0;
    std::function<void()> hook;
};

// UpdateAll walks a copy of the list taken before the first update. second, stopped by first's
// hook, is still updated in that walk, while late, started in the hook, waits for the next call.
TEST(Animation, UpdateAllWalksACopyOfTheRunningList) {
    Probe first, second, late;
    first.Play();
    second.Play();
    // The first stops the second and starts another during the walk.
    first.hook = [&] {
        second.Stop();
        late.Play();
    };
    ZoAnimation::UpdateAll();
    EXPECT_EQ(first.updates, 1);
    EXPECT_EQ(second.updates, 1); // stopped during the walk, updated once
    EXPECT_EQ(late.updates, 0);   // started during the walk: next frame
    // The hook is cleared so the second walk only counts, leaving second out and taking late in.
    first.hook = nullptr;
    ZoAnimation::UpdateAll();
    EXPECT_EQ(second.updates, 1);
    EXPECT_EQ(late.updates, 1);
    // first and late are still running, so both are stopped to restore the running list.
    first.Stop();
    late.Stop();
}

// first's hook destroys doomed while doomed is still in the walk's copy. The walk must skip it,
// and the destruction of a running animation fires onStopped and takes it off the running list.
TEST(Animation, OneDestroyedDuringTheWalkIsSkipped) {
    Probe first;
    auto doomed = std::make_unique<Probe>();
    int stopped = 0;
    Listener onStop{[&] { ++stopped; }};
    doomed->onStopped.Add(&onStop, &Listener::Fire);
    first.Play();
    doomed->Play();
    first.hook = [&] { doomed.reset(); };
    // The count is read after both have joined, so before - 1 means only doomed left.
    uint32_t before = ZoAnimation::RunningCount();
    ZoAnimation::UpdateAll(); // sanitizers catch a use after free
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(ZoAnimation::RunningCount(), before - 1);
    first.Stop();
}

// A second Play while running does not join the list again. Pausing neither leaves the list nor
// counts as a stop: the later Stop still fires onStopped once and brings the count back to before.
TEST(Animation, StopFiresOnlyWhenRunningAndPlayTwiceJoinsOnce) {
    Probe probe;
    int stopped = 0;
    Listener onStop{[&] { ++stopped; }};
    probe.onStopped.Add(&onStop, &Listener::Fire);
    uint32_t before = ZoAnimation::RunningCount();
    probe.Play();
    probe.Play();
    EXPECT_EQ(ZoAnimation::RunningCount(), before + 1);
    probe.Pause();
    probe.Stop();
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(ZoAnimation::RunningCount(), before);
}

// --- movements -------------------------------------------------------------------

void WriteCurves(ZoString* stream, const std::vector<std::vector<double>>& curves) {
    // Each curve is written as a 4-byte sample count followed by that many 8-byte doubles, in
    // channel order. The stream is then rewound so the reader starts at the first count.
    for (const std::vector<double>& curve : curves) {
        uint32_t count = uint32_t(curve.size());
        stream->Write(&count, 4); // little-endian on the machines we build for
        for (double sample : curve)
            stream->Write(&sample, 8);
    }
    stream->Seek(0);
}

// One channel driven over 1000 by the linear curve {0, 1}, read at atMs through read and compared
// with expected.
struct Movement2Case {
    const char* name;
    int channel;
    double start, end;
    double atMs;
    // Reads the driven property of the target.
    float (*read)(Zo3DObject&);
    float expected;
};

TEST(Movement2, DrivesEachChannelAbsolutely) {
    // Values are absolute. For example, x from 10 to 110 at 500 gives 60 whatever x was before, z
    // from 5 to 5 stays 5, and opacity from 1 to 0 at 750 gives 0.25.
    const Movement2Case cases[] = {
        {"x", ZO_MOVE_POSITION_X, 10, 110, 500, [](Zo3DObject& o) { return o.Position().x; }, 60},
        {"y", ZO_MOVE_POSITION_Y, 0, -50, 1000, [](Zo3DObject& o) { return o.Position().y; }, -50},
        {"z", ZO_MOVE_POSITION_Z, 5, 5, 300, [](Zo3DObject& o) { return o.Position().z; }, 5},
        {"rotation", ZO_MOVE_ROTATION_Z, 0, 90, 250,
         [](Zo3DObject& o) { return o.RotationAngle(); }, 22.5f},
        {"scale", ZO_MOVE_SCALE_XY, 1, 3, 500, [](Zo3DObject& o) { return o.Scale().y; }, 2},
        {"opacity", ZO_MOVE_OPACITY, 1, 0, 750, [](Zo3DObject& o) { return o.Opacity(); }, 0.25f},
    };
    for (const Movement2Case& c : cases) {
        SCOPED_TRACE(c.name);
        Zo3DObject object;
        // The object starts with values that no case aims at, so the checks below can see that
        // untouched channels keep them.
        object.SetPosition({1, 2, 3});
        object.SetScale({1, 1, 7});
        ZoMovement2 move;
        move.channels[c.channel].startValue = c.start;
        move.channels[c.channel].endValue = c.end;
        move.channels[c.channel].curve = Curve({0, 1});
        move.duration = 1000;
        // SetTarget alone starts the movement, as the assertion checks; no Play call is needed.
        move.SetTarget(&object);
        ASSERT_TRUE(move.IsRunning());
        move.Update(move.StartTime() + c.atMs);
        EXPECT_NEAR(c.read(object), c.expected, 1e-4);
        // The channels that are off keep their values.
        if (c.channel != ZO_MOVE_POSITION_X) {
            EXPECT_FLOAT_EQ(object.Position().x, 1);
        }
        if (c.channel != ZO_MOVE_SCALE_XY) {
            EXPECT_FLOAT_EQ(object.Scale().x, 1);
        }
        // Scale z is never driven, even in the scale case, so the scale channel touches only x and
        // y.
        EXPECT_FLOAT_EQ(object.Scale().z, 7);
    }
}

TEST(Movement2, FinishesOneUpdateAfterApplyingTheEndAndReplaysFromTheStart) {
    Zo3DObject object;
    ZoMovement2 move;
    move.channels[ZO_MOVE_POSITION_X].startValue = 0;
    move.channels[ZO_MOVE_POSITION_X].endValue = 100;
    move.channels[ZO_MOVE_POSITION_X].curve = Curve({0, 1});
    move.duration = 1000;
    int finishedCount = 0;
    float xAtFinish = -1;
    Listener finished{[&] {
        ++finishedCount;
        xAtFinish = object.Position().x;
    }};
    move.onFinished.Add(&finished, &Listener::Fire);

    move.SetTarget(&object);
    // 1500 is past the duration. This update applies the end value, but the movement stays running
    // and onFinished has not fired yet.
    move.Update(move.StartTime() + 1500);
    EXPECT_FLOAT_EQ(object.Position().x, 100);
    EXPECT_TRUE(move.IsRunning());
    EXPECT_EQ(finishedCount, 0);
    // The next update finishes the movement, and the end value is still in place when listeners
    // run.
    move.Update(move.StartTime() + 1600);
    EXPECT_FALSE(move.IsRunning());
    EXPECT_EQ(finishedCount, 1);
    EXPECT_FLOAT_EQ(xAtFinish, 100);

    // Played again it runs anew instead of stopping at once.
    move.Play();
    // StartTime now refers to the new run: 250 of 1000 gives x = 25 from start 0, and
    // finishedCount stays at 1.
    move.Update(move.StartTime() + 250);
    EXPECT_TRUE(move.IsRunning());
    EXPECT_FLOAT_EQ(object.Position().x, 25);
    EXPECT_EQ(finishedCount, 1);
    move.Stop();
}

TEST(Movement3, AddsItsChangeOnTopOfOtherMovements) {
    Zo3DObject object;
    object.SetPosition({40, 0, 0});
    ZoMovement3 right, left;
    // startValue is left unset; right's change reaches +100 and left's reaches -20.
    right.channels[ZO_MOVE_POSITION_X].endValue = 100;
    right.channels[ZO_MOVE_POSITION_X].curve = Curve({0, 1});
    right.duration = 1000;
    left.channels[ZO_MOVE_POSITION_X].endValue = -20;
    left.channels[ZO_MOVE_POSITION_X].curve = Curve({0, 1});
    left.duration = 1000;
    right.SetTarget(&object);
    left.SetTarget(&object);
    // The two movements are updated alternately at the same times. Each adds only its own change,
    // so after the last step x = 40 + 100 - 20 = 120.
    for (double t : {0.0, 300.0, 700.0, 1000.0}) {
        right.Update(right.StartTime() + t);
        left.Update(left.StartTime() + t);
    }
    EXPECT_FLOAT_EQ(object.Position().x, 120);

    // Played again, the first update takes the change back.
    right.Update(0);
    EXPECT_FALSE(right.IsRunning());
    right.Play();
    // x drops from 120 to 20, which is 40 minus left's 20, so right's earlier +100 is gone; at
    // 1000 it is added again, giving 120.
    right.Update(right.StartTime());
    EXPECT_FLOAT_EQ(object.Position().x, 20);
    right.Update(right.StartTime() + 1000);
    EXPECT_FLOAT_EQ(object.Position().x, 120);
    right.Stop();
    left.Stop();
}

TEST(Movement3, DrivesRotationScaleAndOpacityRelatively) {
    Zo3DObject object;
    object.SetRotationAngle(10);
    object.SetScale({2, 3, 4});
    object.SetOpacity(0.5f);
    ZoMovement3 move;
    move.channels[ZO_MOVE_ROTATION_Z].endValue = 90;
    move.channels[ZO_MOVE_SCALE_XY].endValue = 1;
    move.channels[ZO_MOVE_OPACITY].endValue = -0.5f;
    for (int c : {ZO_MOVE_ROTATION_Z, ZO_MOVE_SCALE_XY, ZO_MOVE_OPACITY})
        move.channels[c].curve = Curve({0, 1});
    move.duration = 100;
    move.SetTarget(&object);
    // Halfway, every change is half added: rotation 10 + 45 = 55, scale x 2.5 and y 3.5 with z
    // untouched at 4, and opacity 0.5 - 0.25 = 0.25.
    move.Update(move.StartTime() + 50);
    EXPECT_FLOAT_EQ(object.RotationAngle(), 55);
    EXPECT_FLOAT_EQ(object.Scale().x, 2.5f);
    EXPECT_FLOAT_EQ(object.Scale().y, 3.5f);
    EXPECT_FLOAT_EQ(object.Scale().z, 4);
    EXPECT_FLOAT_EQ(object.Opacity(), 0.25f);
    move.Stop();
}

TEST(MovementStream, OpacityOnlyLeavesEverythingElse) {
    Zo3DObject object;
    object.SetPosition({5, 6, 7});
    object.SetRotationAngle(30);
    object.SetScale({2, 2, 2});
    object.SetOpacity(0.9f);
    ZoString stream;
    // Six curves in channel order, and only the sixth, which feeds opacity, has samples; empty
    // curves leave their channels untouched.
    WriteCurves(&stream, {{}, {}, {}, {}, {}, {0, 1}});
    ZoMovement2 move;
    // Takes the target, the duration and the curves; Play then starts the run.
    move.ConfigureFromStream(&object, 1000, stream);
    move.Play();
    // The opacity equals the curve's samples here, 0 at the start and 1 at the end, while the
    // other properties keep what they were given.
    move.Update(move.StartTime());
    EXPECT_FLOAT_EQ(object.Opacity(), 0);
    move.Update(move.StartTime() + 1000);
    EXPECT_FLOAT_EQ(object.Opacity(), 1);
    EXPECT_EQ(object.Position(), ZoVector3f32(5, 6, 7));
    EXPECT_FLOAT_EQ(object.RotationAngle(), 30);
    EXPECT_EQ(object.Scale(), ZoVector3f32(2, 2, 2));
    move.Stop();
}

TEST(MovementStream, AStreamEndingInsideACurveKeepsWhatWasRead) {
    ZoString stream;
    WriteCurves(&stream, {{1, 2}, {3}});
    // A third curve announcing a million samples, cut after one.
    ZoString cut;
    // Announces 1000000 samples but supplies only one, with value 9.
    uint32_t huge = 1000000;
    double one = 9;
    cut.Write(stream.CStr(), stream.Length());
    cut.Write(&huge, 4);
    cut.Write(&one, 8);
    cut.Seek(0);
    ZoMovement3 move;
    move.channels[ZO_MOVE_OPACITY].curve = Curve({5});
    // Reading stops at the end of the stream. The first two curves are complete, and the third
    // keeps its one sample. Opacity held {5} before and is now empty, so configuring replaces
    // curves even for channels the stream never reaches.
    move.ConfigureFromStream(nullptr, 100, cut);
    EXPECT_EQ(Samples(move.channels[ZO_MOVE_POSITION_X].curve), (std::vector<double>{1, 2}));
    EXPECT_EQ(Samples(move.channels[ZO_MOVE_POSITION_Y].curve), (std::vector<double>{3}));
    EXPECT_EQ(Samples(move.channels[ZO_MOVE_POSITION_Z].curve), (std::vector<double>{9}));
    EXPECT_TRUE(move.channels[ZO_MOVE_OPACITY].curve.IsEmpty());
    // Without a target it runs and finishes harmlessly.
    move.Play();
    // 200 is past duration 100: the first update applies the end and the second finishes the
    // movement, with no target to write to.
    move.Update(move.StartTime() + 200);
    move.Update(move.StartTime() + 300);
    EXPECT_FALSE(move.IsRunning());
}

} // namespace
