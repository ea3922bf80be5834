#pragma once

#include "foundation/ZoThread.h"

#include <atomic>
#include <cstdint>

class ZoBufferedFile;

// The read-ahead thread of a ZoBufferedFile: walks the file front to back in
// spans of SPAN bytes, loading the chunks still pending, until nothing is
// pending or it is told to quit.
class ZoBufferedFileReader : public ZoThread {
public:
    // Large enough that one read per span costs little next to its copy,
    // small enough that a Read waiting on the reader waits briefly.
    static const uint32_t SPAN = 64 * 1024;

    ZoBufferedFileReader() = default;
    ~ZoBufferedFileReader() override;

    void Setup(ZoBufferedFile* owner, uint32_t size);
    // Asks the running reader to end after the span it is loading.
    void SetQuit(bool value) { quit.store(value); }

protected:
    void Run() override;

private:
    std::atomic<bool> quit{false};
    uint32_t size = 0;
    ZoBufferedFile* owner = nullptr;
};
