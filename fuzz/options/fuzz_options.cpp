// Feeds arbitrary bytes to the application as its options file: the
// constructor reads it (window size and mode, flags, language), the
// destructor writes the options back.
#include "game/Application.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string optionsPath;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("ALSOFT_DRIVERS", "null", 0);
    // A display of SDL's own: the desktop size is asked on every run.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // The options are written back on every run: memory, not disk.
    char home[] = "/dev/shm/zo_fuzz_options_XXXXXX";
    char fallback[] = "/tmp/zo_fuzz_options_XXXXXX";
    const char* folder = mkdtemp(home);
    if (!folder)
        folder = mkdtemp(fallback);
    if (!folder || chdir(folder) != 0)
        std::abort();
    setenv("HOME", folder, 1);
    unsetenv("XDG_DOCUMENTS_DIR");
    unsetenv("XDG_CONFIG_HOME");
    const std::string documents = std::string(folder) + "/Documents";
    mkdir(documents.c_str(), 0700);
    mkdir((documents + "/Veridane Part 2").c_str(), 0700);
    optionsPath = documents + "/Veridane Part 2/options.xml";
    // The log goes nowhere: one line per broken input would drown the run.
    if (!std::freopen("/dev/null", "w", stdout))
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FILE* file = std::fopen(optionsPath.c_str(), "wb");
    if (!file)
        return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    Application::Instance();
    Application::DestroyInstance();
    return 0;
}
