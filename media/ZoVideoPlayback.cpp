/*
 * Drives one video's play state around a decoder and a timer. Open shows the first picture as
 * fresh. Update asks the decoder for the frames due at the timer's time and hands new pixels to
 * the surface. The end of the data runs Stop and then the end signal.
 */
#include "media/ZoVideoPlayback.h"

ZoVideoPlayback::ZoVideoPlayback(ZoVideoSurface& target, const char* logName)
    : surface(target), decoder(logName) {}

ZoVideoPlayback::~ZoVideoPlayback() = default;

bool ZoVideoPlayback::Open(const ZoString& path) {
    Close();
    // Bumped even when opening fails, so Update can tell that an Open was made from inside the
    // onStopped handlers.
    ++generation;
    if (!decoder.Open(path))
        return false;
    surface.ShowVideoPicture(decoder.Picture(), true);
    return true;
}

void ZoVideoPlayback::Close() {
    if (!decoder.IsOpen())
        return;
    playing = paused = used = false;
    timer.Stop();
    decoder.Close();
    surface.DropVideoPicture();
}

void ZoVideoPlayback::Play() {
    if (playing)
        return;
    // A stopped video's decoder has used its headers, so playing again reopens the same path.
    if (used) {
        const ZoString path = decoder.Path();
        if (!Open(path))
            return;
    }
    if (!decoder.IsOpen())
        return;
    if (!paused)
        decoder.Begin();
    playing = true;
    paused = false;
    timer.Start();
    Update();
}

void ZoVideoPlayback::Pause() {
    if (!playing)
        return;
    playing = false;
    paused = true;
    timer.Pause();
}

void ZoVideoPlayback::Stop() {
    decoder.Rewind();
    used = decoder.IsOpen();
    playing = paused = false;
    timer.Stop();
    onStopped.Call();
}

void ZoVideoPlayback::Update() {
    if (!playing || !decoder.IsOpen())
        return;
    ZoVideoDecoder::Step step = decoder.DecodeUntil(timer.GetTimeFromStart());
    if (step.newPicture)
        surface.ShowVideoPicture(decoder.Picture(), false);
    if (!step.ended)
        return;
    const uint32_t ending = generation;
    Stop();
    // A handler of onStopped that opened another video has moved on.
    if (generation == ending)
        onEnded.Call();
}
