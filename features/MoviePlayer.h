#pragma once

#include "foundation/ZoString.h"
#include "media/ZoMusic.h"

class GameWarp;
class ZoVideoLayout;

// The full-screen story videos of the scene scripts: the video plays in the
// in-game interface's "video" layout with its sound track, scene interaction
// off. A click on the screen shows the skip button; skipping or the end of
// the video hides them, brings the application music back (music option
// on) and runs the script's OnMovieFinished with the video's path, once.
class MoviePlayer {
public:
    MoviePlayer() = default;
    ~MoviePlayer();
    MoviePlayer(const MoviePlayer&) = delete;
    MoviePlayer& operator=(const MoviePlayer&) = delete;

    // The sound is the language's file beside `audio` when there is one. A
    // video that cannot be opened shows an empty picture until skipped.
    void Play(GameWarp& game, const ZoString& video, const ZoString& audio);
    // The skip button: ends the running movie.
    void Stop();
    // End of the game: the movie goes without OnMovieFinished.
    void Abort();
    bool IsRunning() const { return running; }
    ZoMusic& Music() { return music; }

private:
    bool OnVideoStopped();
    void Hook(ZoVideoLayout* layout);
    void Unhook();
    void HideInterface();

    GameWarp* game = nullptr;
    ZoVideoLayout* hooked = nullptr;
    ZoMusic music;
    ZoString videoPath;
    bool running = false;
};
