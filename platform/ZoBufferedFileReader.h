#pragma once

#include "foundation/ZoThread.h"

#include <atomic>
#include <cstdint>

class ZoBufferedFile;

// The read-ahead thread of a ZoBufferedFile: walks the file front to back,
// loading every chunk still pending, until nothing is pending or it is told
// to quit. All loading happens under the owner's mutex.
class ZoBufferedFileReader : public ZoThread {
public:
    ZoBufferedFileReader() = default;
    ~ZoBufferedFileReader() override;

    void Setup(ZoBufferedFile* owner, uint32_t size, uint32_t step);
    // Asks the running reader to end after the chunk it is loading.
    void SetQuit(bool value) { quit.store(value); }

protected:
    void Run() override;

private:
    std::atomic<bool> quit{false};
    uint32_t size = 0;
    uint32_t step = 0;
    ZoBufferedFile* owner = nullptr;
};
