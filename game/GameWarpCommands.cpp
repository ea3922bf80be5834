// What the scene scripts ask of the controller beyond scene changes: script
// sprites, the field of view, the wait timer, sounds, health, comic
// sequences, puzzles and the end of the game.
#include "game/GameWarp.h"

#include "foundation/ZoLog.h"
#include "game/Application.h"
#include "gui/ZoSpriteLayout.h"
#include "media/ZoSoundManager.h"
#include "warp/ZoWarp.h"

namespace {

const int kScriptSprites = 5;

bool SpriteIndexValid(int index, const char* operation) {
    if (index >= 0 && index < kScriptSprites)
        return true;
    Log("[GameWarp::%s] sprite index %d outside 0-4; ignored\n", operation, index);
    return false;
}

} // namespace

bool GameWarp::LoadSprite(int index, const ZoString& path, const ZoVector3f32& position) {
    if (!SpriteIndexValid(index, "LoadSprite"))
        return false;
    ZoSprite& sprite = scriptSprites[index];
    const bool loaded = sprite.Load(path);
    sprite.SetPosition(position);
    sprite.SetVisible(loaded);
    return loaded;
}

bool GameWarp::UnloadSprite(int index) {
    if (!SpriteIndexValid(index, "UnloadSprite"))
        return false;
    scriptSprites[index].Unload();
    scriptSprites[index].SetVisible(false);
    return true;
}

bool GameWarp::SetFOV(float degrees) {
    if (!(degrees > 0.0f && degrees < 180.0f)) {
        Log("[GameWarp::SetFOV] field of view %f outside (0, 180); ignored\n", degrees);
        return false;
    }
    ForBothWarps([degrees](ZoWarp& warp) { warp.SetFOV(degrees); });
    return true;
}

void GameWarp::Wait(double milliseconds) {
    const double delay = milliseconds > 0.0 ? milliseconds * 1000.0 : 0.0;
    waitTimer.Stop();
    waitTimer.ClearAlarm();
    waitTimer.Start();
    waitTimer.SetAlarm(delay < 1.8e19 ? uint64_t(delay) : UINT64_MAX);
}

bool GameWarp::OnWaitFinished() {
    waitTimer.Stop();
    script.Execute("OnWaitFinished");
    return false;
}

void GameWarp::PlaySound(const ZoString& path, int channel) {
    if (channel == 1) {
        ZoSoundManager::Instance()->PlaySFX(path);
    } else if (channel == -1) {
        ambientSound.Load(ZoPath(path));
        ambientSound.Play();
    }
}

void GameWarp::StopSound(const ZoString& path) {
    if (ambientSound.Name() == ZoPath(path))
        ambientSound.Stop();
    ZoSoundManager::Instance()->StopSFX(path);
}

void GameWarp::PauseAmbientSound(bool paused) {
    if (paused) {
        if (ambientSound.IsPlaying())
            ambientSound.Pause();
    } else if (ambientSound.IsPaused()) {
        ambientSound.Play();
    }
}

void GameWarp::SetHealthShown(bool on) {
    for (const char* name : {"healthEmpty", "healthFull"})
        if (ZoLayout* sprite = inGame.Layout(name))
            sprite->SetVisible(on);
}

// The full gauge is cropped from the top and keeps the height of the health
// left (a gauge sized in fractions of its parent).
bool GameWarp::OnHealthChanged(float value) {
    if (ZoSpriteLayout* full = inGame.SpriteLayout("healthFull")) {
        full->SetCropTop(1.0f - value);
        ZoVector3f32 size = full->SizeProperty();
        size.y = value;
        full->SetSize(size);
    }
    script.Execute("OnHealthChanged", ZoVariant(double(value)));
    return false;
}

void GameWarp::DisplayBD(const ZoString& name, int n, bool flag) {
    if (!comics.Queue(name, n, flag))
        return;
    if (host)
        host->music.Pause();
}

bool GameWarp::OnComicsFinished() {
    if (!host)
        return false;
    Application* application = host;
    if (application->MusicOn && !application->music.Name().IsEmpty())
        application->music.Play();
    return false;
}

void GameWarp::ShowPuzzle(int n) {
    features.puzzles.Show(n);
}

// Asked for while the planks move (the game starting beneath them), the
// portrait transition follows once they are open; asked for again, nothing
// more happens.
void GameWarp::FinishGame() {
    if (!started || finishing || !host)
        return;
    finishing = true;
    interaction = false;
    RotationAnim& rotation = host->rotationAnim;
    if (rotation.IsRunning())
        rotation.onOpened.Add(this, &GameWarp::OnPlanksOpened, 0.0f);
    else
        StartFinishing();
}

void GameWarp::StartFinishing() {
    RotationAnim& rotation = host->rotationAnim;
    rotation.onPortraitCovered.Add(this, &GameWarp::OnPortraitCovered, 0.0f);
    rotation.StartPortrait();
}

bool GameWarp::OnPlanksOpened() {
    host->rotationAnim.onOpened.Remove(this, &GameWarp::OnPlanksOpened);
    StartFinishing();
    return false;
}

bool GameWarp::OnPortraitCovered() {
    Application* application = host;
    Shutdown();
    application->mainMenu.Load();
    return false;
}

// An end of the game that was asked for but not reached yet is forgotten.
void GameWarp::ForgetFinishing() {
    finishing = false;
    if (!host)
        return;
    host->rotationAnim.onOpened.Remove(this, &GameWarp::OnPlanksOpened);
    host->rotationAnim.onPortraitCovered.Remove(this, &GameWarp::OnPortraitCovered);
}

const ZoString* GameWarp::LocalisedText(const ZoString& id) const {
    return host ? host->texts.GetValue(id) : nullptr;
}
