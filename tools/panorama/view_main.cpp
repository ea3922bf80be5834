// warpview: shows a panorama `.wp` file (and the scene description beside
// it) in a window, turned by dragging as in the game, with its animations
// playing. With --shot it renders one frame once every panorama picture is
// loaded, writes it as PNG and exits. Markers are shown with their first
// picture kind; pointing highlights them and a click prints what it hit.
// With --pick X,Y it prints what a click at window pixel (X, Y) would hit
// and exits.
#include "foundation/ZoString.h"
#include "gui/ZoAnimation.h"
#include "gui/ZoGuiCamera.h"
#include "platform/ZoInterfaceSpace.h"
#include "render/ZoRenderer.h"
#include "tools/pictures/PictureFile.h"
#include "warp/ZoSceneWarp.h"
#include "warp/ZoWarp.h"
#include "warp/ZoWarpView.h"
#include <SDL2/SDL.h>
#include <SDL2/SDL_opengl.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const char* kUsage =
    "usage: warpview FILE.wp [--size WxH] [--yaw DEG] [--pitch DEG] [--fov DEG] [--shot OUT.png]\n"
    "                [--pick X,Y]\n"
    "Shows the panorama FILE.wp (with FILE.xml beside it when present). Drag with the\n"
    "left button to look around; Escape quits. --shot renders one frame into OUT.png\n"
    "and exits (non-zero when the file cannot be loaded). A click prints what it hit\n"
    "(entry name or exit target path); --pick X,Y prints what a click at window pixel\n"
    "(X, Y), counted from the top left, would hit, and exits.\n";

// Parsed command line. `pick` is true only when both --pick numbers were read.
struct Options {
    std::string file, shot;
    bool pick = false;
    int pickX = 0, pickY = 0;
    int width = 960, height = 640;
    float yaw = 0, pitch = 0, fov = 45;
};

// An unknown option, an option with no value or a second file name makes parsing fail. Values that
// sscanf or atof cannot read leave the fields as they were or set them to 0; sizes that are not
// positive are then rejected.
bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--size" && hasValue)
            std::sscanf(argv[++i], "%dx%d", &o.width, &o.height);
        else if (arg == "--yaw" && hasValue)
            o.yaw = float(std::atof(argv[++i]));
        else if (arg == "--pitch" && hasValue)
            o.pitch = float(std::atof(argv[++i]));
        else if (arg == "--fov" && hasValue)
            o.fov = float(std::atof(argv[++i]));
        else if (arg == "--pick" && hasValue)
            o.pick = std::sscanf(argv[++i], "%d,%d", &o.pickX, &o.pickY) == 2;
        else if (arg == "--shot" && hasValue)
            o.shot = argv[++i];
        else if (arg[0] != '-' && o.file.empty())
            o.file = arg;
        else
            return false;
    }
    return !o.file.empty() && o.width > 0 && o.height > 0;
}

// Prints every name a click reports.
class HitPrinter {
public:
    // Counts the reported names so that --pick can print "nothing" when a click hit none.
    bool OnHit(const ZoString& name) {
        std::printf("hit: %s\n", name.CStr());
        ++hits;
        return false;
    }
    int hits = 0;
};

// Pictures every marker of the scene with kind 0 and shows them all.
void ShowMarkers(ZoWarp& warp) {
    // Every marker index of every animation is set, as well as marker 0 of each exit.
    for (ZoWarp::AnimData* entry : warp.animations)
        for (uint32_t i = 0; i < entry->markerIndices.Count(); ++i)
            warp.SetMarker(entry->name, 0, i);
    for (const ZoWarp::ExitData& exit : warp.exits) {
        const ZoString target = exit.targetPath;
        // The marker is found by the linked warp name, without the "3D\\".
        if (target.Length() > 3)
            warp.SetMarker(target.SubString(3, target.Length() - 3), 0, 0);
    }
    warp.SetMarkersShown(true);
}

// A click at window pixel (x, y), y counted from the top.
void ClickAt(ZoWarp& warp, int height, int x, int y) {
    // The pointer is moved before the click, so the warp sees the same position for both. The y
    // coordinate is turned to count from the bottom.
    const float up = float(height - y);
    warp.PointerMovedTo(float(x), up);
    warp.Click(float(x), up);
}

// glReadPixels returns the bottom row first, so picture row y comes from buffer row height - 1 -
// y. Alpha is dropped and the picture has three channels.
bool WriteShot(const std::string& path, int width, int height) {
    std::vector<uint8_t> rgba(size_t(width) * height * 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    zotools::Canvas canvas(width, height, 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint8_t* p = &rgba[(size_t(height - 1 - y) * width + x) * 4];
            canvas.Set(x, y, {p[0], p[1], p[2], 255});
        }
    std::string error;
    if (!zotools::WritePicture(path, canvas, 90, &error)) {
        std::fprintf(stderr, "warpview: %s\n", error.c_str());
        return false;
    }
    return true;
}

// Every animation is shown from frame 0. An entry with no frames still gets an end frame of 1, and
// each one is added to the active list with its timer started.
void StartAllEntries(ZoWarp& warp) {
    for (ZoWarp::AnimData* entry : warp.animations) {
        entry->shown = true;
        entry->loops = -1;
        entry->firstFrame = 0;
        entry->endFrame = entry->frameCount > 0 ? entry->frameCount : 1;
        entry->timer.Start();
        warp.activeAnimations.PushBack(entry);
    }
}

// Window pixels are scaled to interface coordinates with y flipped; for example, x 480 in a window
// 960 wide maps to half of kZoInterfaceWidth.
ZoWarpViewInput PointerState(SDL_Window* window) {
    int x = 0, y = 0, w = 1, h = 1;
    const uint32_t buttons = SDL_GetMouseState(&x, &y);
    SDL_GetWindowSize(window, &w, &h);
    ZoWarpViewInput input;
    input.leftDown = (buttons & SDL_BUTTON(SDL_BUTTON_LEFT)) != 0;
    input.pointer = {int32_t(x * kZoInterfaceWidth / w), int32_t((h - y) * kZoInterfaceHeight / h)};
    return input;
}

// Uses the window size given in the options, not the current window size, and flips y to the same
// bottom-up convention as PointerState.
ZoPoint2i InterfacePoint(const Options& o, int x, int y) {
    return {int32_t(x * kZoInterfaceWidth / o.width),
            int32_t((o.height - y) * kZoInterfaceHeight / o.height)};
}

int FinishRun(SDL_Window* window, SDL_GLContext context, int status) {
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    return status;
}

// In --shot mode the window is hidden. Blending is enabled before anything is drawn. The inner
// block makes sure the warp is destroyed before FinishRun deletes the GL context.
int Run(const Options& o) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    const uint32_t flags =
        SDL_WINDOW_OPENGL | (o.shot.empty() ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN);
    SDL_Window* window = SDL_CreateWindow("warpview", SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "warpview: no OpenGL window: %s\n", SDL_GetError());
        return 1;
    }
    int status = 0;
    // The game's renderer state for the marker pictures: alpha blending.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    {
        ZoWarp warp;
        if (!warp.Load(ZoPath(o.file.c_str()))) {
            std::fprintf(stderr, "warpview: cannot load %s\n", o.file.c_str());
            status = 1;
        } else {
            // The description path replaces the file's extension with .xml. The panorama is shown
            // whether or not that file loads.
            std::string xml = o.file.substr(0, o.file.rfind('.')) + ".xml";
            ZoSceneWarp().Load(&warp, ZoPath(xml.c_str()));
            warp.SetActive(true);
            warp.SetViewportSize(uint32_t(o.width), uint32_t(o.height));
            warp.SetFOV(o.fov);
            StartAllEntries(warp);
            // The markers are set up and the hit printer is registered before the first click or
            // frame, so --pick sees both. The camera takes the starting yaw and pitch right away.
            FitGuiCamera(float(o.width), float(o.height));
            ShowMarkers(warp);
            HitPrinter printer;
            warp.hitCallbacks.Add(&printer, &HitPrinter::OnHit, 0);
            ZoWarpView view;
            view.SetYaw(o.yaw);
            view.SetPitch(o.pitch);
            warp.camera.SetOrientation(view.CameraOrientation());
            // --pick clicks once before any frame is drawn. The loop below is then skipped because
            // `running` starts false.
            if (o.pick) {
                ClickAt(warp, o.height, o.pickX, o.pickY);
                if (printer.hits == 0)
                    std::printf("hit: nothing\n");
            }
            int pressX = 0, pressY = 0;
            for (bool running = !o.pick; running;) {
                SDL_Event event;
                while (SDL_PollEvent(&event)) {
                    if (event.type == SDL_QUIT ||
                        (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE))
                        running = false;
                    // The press position is stored so that the release can be compared with it in
                    // interface coordinates. Only a release close enough to its press, as judged
                    // by IsClick, counts as a click; a drag does not.
                    if (event.type == SDL_MOUSEBUTTONDOWN &&
                        event.button.button == SDL_BUTTON_LEFT) {
                        view.SetDragging(true, PointerState(window));
                        pressX = event.button.x;
                        pressY = event.button.y;
                    }
                    if (event.type == SDL_MOUSEMOTION)
                        warp.PointerMovedTo(float(event.motion.x),
                                            float(o.height - event.motion.y));
                    if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
                        const ZoPoint2i press = InterfacePoint(o, pressX, pressY);
                        const ZoPoint2i release = InterfacePoint(o, event.button.x, event.button.y);
                        if (ZoWarpView::IsClick(press, release))
                            warp.Click(float(event.button.x), float(o.height - event.button.y));
                        // Any marker press ends with each left release, whether or not it was a
                        // click.
                        warp.CancelMarkerPress();
                    }
                }
                ZoAnimation::UpdateAll();
                // In --shot mode the pointer is ignored, so the view keeps the yaw and pitch given
                // on the command line.
                if (o.shot.empty()) {
                    const ZoWarpViewInput input = PointerState(window);
                    view.Update(input);
                    // As in the game: a drag takes the highlights away.
                    if (view.MovedFromPress(input.pointer))
                        warp.CancelMarkerPress();
                }
                warp.camera.SetOrientation(view.CameraOrientation());
                warp.Update();
                glClearColor(0, 0, 0, 1);
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                warp.Draw();
                // The shot is taken from the first frame drawn. glFinish makes the drawing
                // complete before the pixels are read, and the break skips the swap.
                if (!o.shot.empty()) {
                    glFinish();
                    status = WriteShot(o.shot, o.width, o.height) ? 0 : 1;
                    break;
                }
                SDL_GL_SwapWindow(window);
            }
        }
    }
    return FinishRun(window, context, status);
}

} // namespace

// Exit status: 0 on success or help, 2 for bad arguments, 1 when SDL, the window or the panorama
// cannot be set up, or when the shot cannot be written.
int main(int argc, char** argv) {
    if (argc == 2 && (!std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h"))) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "warpview: %s\n", SDL_GetError());
        return 1;
    }
    // SDL_Quit is left out on purpose: it unloads the GL driver, whose
    // never-freed blocks the leak checker then can no longer attribute.
    return Run(options);
}
