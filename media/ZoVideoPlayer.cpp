/*
 * Ties a video sprite, its music and a button together. Setting the video file opens the video,
 * sizes the button to the video's pixels and shows the first frame. Each click toggles video and
 * music together and fires onPlay or onPause. Screen, parent, position and size changes go to the
 * object itself, the video and the button alike.
 */
#include "media/ZoVideoPlayer.h"

ZoVideoPlayer::ZoVideoPlayer() {
    // Stays hidden until SetVideoFile opens a video.
    video.SetVisible(false);
}

ZoVideoPlayer::~ZoVideoPlayer() {
    button.onClicked.Remove(this, &ZoVideoPlayer::OnButtonClicked);
    music.Stop();
}

void ZoVideoPlayer::SetVideoFile(const ZoString& path) {
    // The path is kept even when opening fails.
    videoFile = path;
    if (!video.Open(path))
        return;
    const float w = float(video.VideoWidth()), h = float(video.VideoHeight());
    button.SetSize({w, h, 1.0f});
    // Removing first keeps a second SetVideoFile from adding the handler twice.
    button.onClicked.Remove(this, &ZoVideoPlayer::OnButtonClicked);
    button.onClicked.Add(this, &ZoVideoPlayer::OnButtonClicked);
    button.SetVisible(true);
    video.SetVisible(true);
    // The first frame, held at the start.
    video.Play();
    video.Pause();
}

void ZoVideoPlayer::SetAudioFile(const ZoString& path) {
    audioFile = path;
    music.Load(ZoPath(path));
}

void ZoVideoPlayer::TogglePlay() {
    // A player without sound has no music to start.
    const bool sound = !music.Name().IsEmpty();
    if (video.IsPlaying()) {
        video.Pause();
        if (sound)
            music.Pause();
        onPause.Call();
    } else {
        video.Play();
        if (sound)
            music.Play();
        onPlay.Call();
    }
}

bool ZoVideoPlayer::OnButtonClicked() {
    TogglePlay();
    return false;
}

void ZoVideoPlayer::SetScreen(ZoScreen* s) {
    screen = s;
    video.SetScreen(s);
    button.SetScreen(s);
}

void ZoVideoPlayer::SetParent(ZoI3DObject* p) {
    parent = p;
    video.SetParent(p);
    button.SetParent(p);
}

void ZoVideoPlayer::SetPosition(const ZoVector3f32& v) {
    Zo3DObject::SetPosition(v);
    video.SetPosition(v);
    button.SetPosition(v);
}

void ZoVideoPlayer::SetSize(const ZoVector3f32& v) {
    Zo3DObject::SetSize(v);
    video.SetSize(v);
    button.SetSize(v);
}
