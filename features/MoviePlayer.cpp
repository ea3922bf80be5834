/*
 * Plays one story video with its own sound track in the in-game GUI and ends it once. Play stops
 * the application music, turns scene interaction off and ties the "video" layout's onStopped
 * signal to OnVideoStopped. Stop goes through that signal, or calls OnVideoStopped directly when
 * nothing is hooked. OnVideoStopped clears `running`, hides the interface, brings the application
 * music back and then calls the script. Abort clears `running` and unhooks without calling the
 * script, so `running` lets each Play end at most once.
 */
#include "features/MoviePlayer.h"

#include "foundation/ZoLog.h"
#include "game/Application.h"
#include "game/GameWarp.h"
#include "gui/ZoButtonLayout.h"
#include "media/ZoLanguageFirstPath.h"
#include "media/ZoVideoLayout.h"
#include "script/ZoVariant.h"

// The game's end (Abort) has let go of the layout before the in-game
// interface went away.
MoviePlayer::~MoviePlayer() = default;

void MoviePlayer::Play(GameWarp& owner, const ZoString& video, const ZoString& audio) {
    // A running movie is dropped through Abort, so it never gets its OnMovieFinished call.
    if (running)
        Abort();
    game = &owner;
    ZoLuaGUI& gui = owner.inGame;
    if (ZoButtonLayout* background = gui.ButtonLayout("videoBackgroundButton"))
        background->SetVisible(true);
    if (ZoButtonLayout* skip = gui.ButtonLayout("skipVideoButton"))
        skip->SetVisible(false);
    // OnVideoStopped plays this music again only when MusicOn is set and the music has a name.
    if (Application* host = owner.Host())
        host->music.Stop();
    music.Load(LanguageFirstPath(audio));
    music.SetRepeat(false);
    music.Volume(1.0f);
    music.Play();
    videoPath = video;
    running = true;
    owner.SetInteraction(false);
    ZoVideoLayout* layout = gui.VideoLayout("video");
    if (!layout) {
        // Nothing could end it: the movie is over at once.
        Log("[MoviePlayer::Play] Pas de layout video : %s se termine aussitot.\n", video.CStr());
        // `running` was just set, so the whole end, including the script call, runs before Play
        // returns.
        OnVideoStopped();
        return;
    }
    // The layout is tied to OnVideoStopped before playback starts.
    Hook(layout);
    layout->open(video);
    layout->SetVisible(true);
    layout->Play();
}

void MoviePlayer::Stop() {
    if (!running)
        return;
    if (hooked)
        hooked->Stop(); // fires onStopped, which ends the movie
    else
        OnVideoStopped();
}

void MoviePlayer::Abort() {
    const bool wasRunning = running;
    // Cleared first, so any later OnVideoStopped returns without reaching the script.
    running = false;
    Unhook();
    // Unhook runs even when nothing plays, because a normal end leaves the layout hooked.
    if (!wasRunning)
        return;
    music.Stop();
    HideInterface();
}

bool MoviePlayer::OnVideoStopped() {
    // Makes a second onStopped, or a Stop after the end, do nothing.
    if (!running || !game)
        return false;
    running = false;
    GameWarp& owner = *game;
    HideInterface();
    music.Stop();
    Application* host = owner.Host();
    if (host && host->MusicOn && !host->music.Name().IsEmpty())
        host->music.Play();
    owner.SetInteraction(true);
    // Last: the script may start the next movie or change the scene.
    const ZoString finished = videoPath;
    owner.script.Execute("OnMovieFinished", ZoVariant(finished));
    return false;
}

void MoviePlayer::Hook(ZoVideoLayout* layout) {
    // The same layout as last time keeps its single subscription rather than gaining a second.
    if (hooked == layout)
        return;
    Unhook();
    hooked = layout;
    hooked->onStopped.Add(this, &MoviePlayer::OnVideoStopped, 0.0f);
}

void MoviePlayer::Unhook() {
    if (hooked) {
        hooked->onStopped.Remove(this, &MoviePlayer::OnVideoStopped);
        // The callback is removed before Close, so closing cannot end the movie.
        hooked->Close();
    }
    hooked = nullptr;
}

void MoviePlayer::HideInterface() {
    if (!game)
        return;
    ZoLuaGUI& gui = game->inGame;
    for (const char* name : {"videoBackgroundButton", "skipVideoButton"})
        if (ZoButtonLayout* button = gui.ButtonLayout(name))
            button->SetVisible(false);
    if (ZoVideoLayout* layout = gui.VideoLayout("video"))
        layout->SetVisible(false);
}
