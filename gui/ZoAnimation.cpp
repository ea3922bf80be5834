/*
 * Keeps one shared clock and one running list for all animations. Play and Stop move an animation
 * in and out of the list, and UpdateAll advances a copy of it each frame.
 */
#include "gui/ZoAnimation.h"

#include "foundation/ZoTimer.h"

ZoAnimation::ZoAnimation() {
    if (!clock)
        clock = new ZoTimer(); // shared by every animation for the process' life
}

ZoAnimation::~ZoAnimation() {
    Stop();
    // Nulls this animation in any copy UpdateAll is walking, so that loop skips it instead of
    // calling a destroyed object.
    for (ZoArray<ZoAnimation*>* walk : walks)
        for (ZoAnimation*& pending : *walk)
            if (pending == this)
                pending = nullptr;
}

double ZoAnimation::Now() {
    // The timer's count divided by 1000.
    return clock ? double(clock->GetTimeFromStart()) / 1000.0 : 0.0;
}

void ZoAnimation::RestartClock() {
    // Running animations hold start times taken on the old clock.
    if (runningList.Count() != 0)
        return;
    delete clock;
    clock = new ZoTimer();
}

void ZoAnimation::Play() {
    // Runs even when the animation is already running.
    if (clock->IsPaused())
        clock->Start();
    if (running)
        return;
    runningList.PushBack(this);
    running = true;
    startTime = Now();
}

void ZoAnimation::Stop() {
    if (!running)
        return;
    runningList.RemoveValue(this);
    running = false;
    onStopped.Call();
}

void ZoAnimation::UpdateAll() {
    if (!clock)
        return;
    if (clock->IsPaused())
        clock->Start();
    double now = Now();
    ZoArray<ZoAnimation*> copy(runningList);
    walks.PushBack(&copy);
    for (uint32_t i = 0; i < copy.Count(); ++i) {
        if (copy[i])
            copy[i]->Update(now);
    }
    walks.RemoveValue(&copy);
}
