// Feeds arbitrary bytes to the WAV and Ogg Vorbis readers: open, stream
// every chunk, then decode the whole file again. The first byte chooses the
// reader and the buffer duration.
#include "media/ZoOgg.h"
#include "media/ZoWav.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

std::string InputPath(const char* extension) {
    return "/tmp/zo-fuzz-sound-" + std::to_string(getpid()) + extension;
}

bool WriteInput(const std::string& path, const uint8_t* data, size_t size) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        return false;
    }
    bool written = std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && written;
}

void Exercise(ZoISound& decoder, const std::string& path, int duration) {
    decoder.setBufferDuration(duration);
    if (!decoder.open(path.c_str())) {
        return;
    }
    uint8_t* block = nullptr;
    size_t size = 0;
    for (int chunks = 0; chunks < 4096 && decoder.decode(&block, size); ++chunks) {
        // Touch the first and last byte handed out.
        volatile uint8_t edge = block[0] ^ block[size - 1];
        (void)edge;
    }
    decoder.open(path.c_str());
    uint8_t* all = decoder.decodeAll(size);
    if (all && size > 0) {
        volatile uint8_t edge = all[0] ^ all[size - 1];
        (void)edge;
    }
    decoder.close();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The decoders log every streamed WAV chunk: keep the fuzzer's output quiet.
    std::freopen("/dev/null", "w", stdout);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) {
        return 0;
    }
    bool ogg = data[0] & 1;
    int duration = 1 + (data[0] >> 1) * 8; // 1 to 1017 ms, sometimes refused
    std::string path = InputPath(ogg ? ".ogg" : ".wav");
    if (!WriteInput(path, data + 1, size - 1)) {
        return 0;
    }
    if (ogg) {
        ZoOgg decoder;
        Exercise(decoder, path, duration);
    } else {
        ZoWav decoder;
        Exercise(decoder, path, duration);
    }
    std::remove(path.c_str());
    return 0;
}
