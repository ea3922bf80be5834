#pragma once
// What the panorama benchmarks share: one hidden OpenGL window for the whole
// run, bare libjpeg decoding and the floors drawn without the engine.
#include <SDL2/SDL.h>
#include <SDL2/SDL_opengl.h>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace benchmark {
class State;
}
class ZoCamera;
class ZoWarp;
class ZoWarpBloc;
template <typename T> class ZoArray;

namespace zobench {

const int kWidth = 1280, kHeight = 720;

// A hidden kWidth x kHeight window with a compatibility context.
struct GLContext {
    SDL_Window* window = nullptr;
    SDL_GLContext gl = nullptr;
    GLContext();
    ~GLContext();
};
GLContext& GL();

// Decodes one JPEG from memory into `out`; answers the bytes it used.
size_t DecodeJpeg(const uint8_t* data, size_t size, std::vector<uint8_t>& out, int& w, int& h);

// One block's colour and alpha pictures merged and uploaded into `name`,
// as the loading floors do it. `zlib`: each picture in the compressed
// container.
void DecodeAndUpload(const std::string& block, bool zlib, GLuint name);

// The blocks' textured quads with the camera's matrices and the warp's
// state, straight to OpenGL.
void DrawQuads(const ZoCamera& camera, const ZoArray<ZoWarpBloc>& blocks);

// Times frames of the warp drawn by the engine (`direct` false) or of its
// quads drawn straight to OpenGL (`direct` true), with an "fps" counter.
void TimeFrames(benchmark::State& state, ZoWarp& warp, bool direct);

} // namespace zobench
