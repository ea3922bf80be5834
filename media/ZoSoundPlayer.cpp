/*
 * Ties a non-repeating music to two buttons: the click handlers and the music's onStopped all lead
 * to Start or Finish, which swap which button is visible. Each Set override stores the value on
 * the player and forwards it to both buttons through ForBothButtons, so the buttons stay placed
 * with the player.
 */
#include "media/ZoSoundPlayer.h"

// Repeat is turned off because the sound manager fires onStopped only for musics that do not
// repeat; with repeat on, the play button would never come back by itself.
ZoSoundPlayer::ZoSoundPlayer() {
    music.SetRepeat(false);
    stopButton.SetVisible(false);
    playButton.hitZone.onClicked.Add(this, &ZoSoundPlayer::OnPlayClicked);
    stopButton.hitZone.onClicked.Add(this, &ZoSoundPlayer::OnStopClicked);
    music.onStopped.Add(this, &ZoSoundPlayer::OnMusicStopped);
}

ZoSoundPlayer::~ZoSoundPlayer() {
    music.Stop();
}

void ZoSoundPlayer::SetAudioFile(const ZoString& path) {
    music.SetRepeat(false);
    music.Load(ZoPath(path));
}

void ZoSoundPlayer::Start() {
    music.Play();
    playButton.SetVisible(false);
    stopButton.SetVisible(true);
}

void ZoSoundPlayer::Finish() {
    music.Stop();
    playButton.SetVisible(true);
    stopButton.SetVisible(false);
}

bool ZoSoundPlayer::OnPlayClicked() {
    Start();
    return false;
}

bool ZoSoundPlayer::OnStopClicked() {
    Finish();
    return false;
}

bool ZoSoundPlayer::OnMusicStopped() {
    Finish();
    return false;
}

void ZoSoundPlayer::SetScreen(ZoScreen* s) {
    screen = s;
    ForBothButtons([&](ZoSpriteButton& b) { b.SetScreen(s); });
}

void ZoSoundPlayer::SetParent(ZoI3DObject* p) {
    parent = p;
    ForBothButtons([&](ZoSpriteButton& b) { b.SetParent(p); });
}

void ZoSoundPlayer::SetPosition(const ZoVector3f32& v) {
    // The base class stores the position here, unlike the other setters, which assign their field
    // directly.
    Zo3DObject::SetPosition(v);
    ForBothButtons([&](ZoSpriteButton& b) { b.SetPosition(v); });
}

void ZoSoundPlayer::SetScale(const ZoVector3f32& v) {
    scale = v;
    ForBothButtons([&](ZoSpriteButton& b) { b.SetScale(v); });
}

void ZoSoundPlayer::SetAnchor(const ZoVector3f32& v) {
    anchor = v;
    ForBothButtons([&](ZoSpriteButton& b) { b.SetAnchor(v); });
}

void ZoSoundPlayer::SetRotationAngle(float degrees) {
    rotationAngle = degrees;
    ForBothButtons([&](ZoSpriteButton& b) { b.SetRotationAngle(degrees); });
}

void ZoSoundPlayer::SetOpacity(float a) {
    opacity = a;
    ForBothButtons([&](ZoSpriteButton& b) { b.SetOpacity(a); });
}
