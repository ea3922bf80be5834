#pragma once
#include "foundation/ZoArray.h"
#include "foundation/ZoThreadPool.h"
#include <memory>

class ZoFile;
class ZoString;
class ZoWarpBloc;
struct ZoWarpBlockBatch;

// Decodes the pictures of a warp's panorama blocks on worker threads. Only
// the main thread makes textures (the OpenGL context is its own); while it
// waits for pictures it decodes some itself. Workers read through file
// handles of their own and keep the batch they work on alive, so the warp,
// its file and its blocks may go away while a worker still decodes: the
// batch is cancelled and its pictures are dropped by whoever holds it last.
class ZoWarpBlockLoader {
public:
    // Null takes the program's shared pool.
    explicit ZoWarpBlockLoader(ZoThreadPool* pool = nullptr);
    ~ZoWarpBlockLoader();
    ZoWarpBlockLoader(const ZoWarpBlockLoader&) = delete;
    ZoWarpBlockLoader& operator=(const ZoWarpBlockLoader&) = delete;

    // Starts decoding, in the background, the pictures of the blocks that
    // have no texture, from the file at `filePath` (already resolved). The
    // pictures wait in memory for LoadAll. Nothing when a batch is under way.
    void Prefetch(const ZoString& filePath, const ZoString& format,
                  const ZoArray<ZoWarpBloc>& blocks,
                  ZoThreadPool::Priority priority = ZoThreadPool::BACKGROUND);
    // Gives `block`, the `index`-th of the blocks the waiting batch was made
    // from, the picture a worker decoded for it, as LoadAll would. False
    // when that picture is not decoded yet or the batch has none for this
    // block (another file position): the caller then reads it itself.
    bool TakeDecoded(uint32_t index, ZoWarpBloc& block);
    // Gives every block without a texture its texture, exactly as
    // ZoWarpBloc::LoadTexture would, one block after the other: workers
    // decode, this thread uploads what they decoded and decodes too, reading
    // through `file` (the warp's open file, at the resolved `file.Path()`).
    void LoadAll(ZoFile& file, const ZoString& format, ZoArray<ZoWarpBloc>& blocks);
    // Drops the batch under way: each worker stops after the picture it is
    // decoding.
    void Cancel();
    // True while a prefetched batch waits for LoadAll.
    bool HasBatch() const { return batch != nullptr; }
    // Pictures of the waiting batch decoded so far.
    uint32_t DecodedCount() const;

private:
    void Start(const ZoString& filePath, const ZoString& format, const ZoArray<ZoWarpBloc>& blocks,
               ZoThreadPool::Priority priority);
    // Queues the batch's tasks, one per worker.
    void Spread(ZoThreadPool::Priority priority);

    ZoThreadPool& pool;
    std::shared_ptr<ZoWarpBlockBatch> batch;
};
