#include "warp/ZoWarpBlockLoader.h"
#include "foundation/ZoString.h"
#include "platform/ZoFile.h"
#include "render/ZoBlockPicture.h"
#include "render/ZoDecodedPicture.h"
#include "warp/ZoWarpBloc.h"
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

// The pictures of one warp's blocks, shared by the loader and the workers.
// Jobs are claimed one at a time through `next`; a decoded job is listed in
// `done` under the mutex, which hands its picture over to the main thread.
struct ZoWarpBlockBatch {
    struct Job {
        uint32_t block = 0; // index in the warp's blocks
        uint32_t offset = 0;
        ZoDecodedPicture picture;
        bool decoded = false;
        bool seekFailed = false;
        bool finished = false; // set under the mutex, with `done`
        bool taken = false;    // by TakeDecoded, on the main thread
    };

    ZoString path;
    ZoString format;
    std::vector<Job> jobs;
    std::atomic<uint32_t> next{0};
    std::atomic<bool> cancelled{false};
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<uint32_t> done; // decoded, not taken yet
    uint32_t decodedCount = 0;  // decoded in all

    // Decodes the next unclaimed job from `stream`; false when none is left.
    bool DecodeNext(ZoStream& stream) {
        if (cancelled.load())
            return false;
        const uint32_t index = next.fetch_add(1);
        if (index >= jobs.size())
            return false;
        Job& job = jobs[index];
        if (!stream.Seek(job.offset))
            job.seekFailed = true;
        else
            job.decoded = ZoBlockPicture::Decode(stream, format, job.picture);
        {
            std::lock_guard<std::mutex> lock(mutex);
            job.finished = true;
            done.push_back(index);
            ++decodedCount;
        }
        changed.notify_all();
        return true;
    }

    bool Remaining() const { return !cancelled.load() && next.load() < jobs.size(); }

    // Waits for decoded jobs and takes them (none once all are taken).
    std::vector<uint32_t> TakeDone(uint32_t taken) {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [&] { return !done.empty() || taken == jobs.size(); });
        std::vector<uint32_t> out;
        out.swap(done);
        return out;
    }
};

namespace {

// One picture of the batch on a worker, through a file handle of its own;
// the task queues itself again while pictures remain, so that urgent work
// overtakes a background batch between two pictures.
void DecodeOnWorker(const std::shared_ptr<ZoWarpBlockBatch>& batch, ZoThreadPool& pool,
                    ZoThreadPool::Priority priority) {
    if (!batch->Remaining())
        return;
    ZoFile file;
    file.Open_2(batch->path, ZoFile::READ); // a vanished file fails every seek
    if (batch->DecodeNext(file) && batch->Remaining())
        pool.Submit([batch, &pool, priority] { DecodeOnWorker(batch, pool, priority); }, priority);
}

void Apply(ZoWarpBlockBatch::Job& job, ZoWarpBloc& block) {
    if (block.HasTexture() || block.unreadable)
        return;
    if (job.seekFailed)
        block.MarkUnreadable();
    else
        block.MakeTexture(job.picture, job.decoded);
    job.picture.Clear();
}

} // namespace

ZoWarpBlockLoader::ZoWarpBlockLoader(ZoThreadPool* chosen)
    : pool(chosen ? *chosen : ZoThreadPool::Shared()) {}

ZoWarpBlockLoader::~ZoWarpBlockLoader() {
    Cancel();
}

void ZoWarpBlockLoader::Cancel() {
    if (batch)
        batch->cancelled.store(true);
    batch.reset();
}

uint32_t ZoWarpBlockLoader::DecodedCount() const {
    if (!batch)
        return 0;
    std::lock_guard<std::mutex> lock(batch->mutex);
    return batch->decodedCount;
}

void ZoWarpBlockLoader::Start(const ZoString& filePath, const ZoString& format,
                              const ZoArray<ZoWarpBloc>& blocks, ZoThreadPool::Priority priority) {
    auto made = std::make_shared<ZoWarpBlockBatch>();
    made->path = filePath;
    made->format = format;
    for (uint32_t i = 0; i < blocks.Count(); ++i) {
        const ZoWarpBloc& block = blocks[i];
        if (block.HasTexture() || block.unreadable)
            continue;
        made->jobs.emplace_back();
        made->jobs.back().block = i;
        made->jobs.back().offset = block.offset;
    }
    if (made->jobs.empty())
        return;
    batch = made;
    Spread(priority);
}

void ZoWarpBlockLoader::Spread(ZoThreadPool::Priority priority) {
    const uint32_t tasks = std::min<uint32_t>(pool.WorkerCount(), uint32_t(batch->jobs.size()));
    std::shared_ptr<ZoWarpBlockBatch> shared = batch;
    ZoThreadPool& workers = pool;
    for (uint32_t i = 0; i < tasks; ++i)
        pool.Submit([shared, &workers, priority] { DecodeOnWorker(shared, workers, priority); },
                    priority);
}

void ZoWarpBlockLoader::Prefetch(const ZoString& filePath, const ZoString& format,
                                 const ZoArray<ZoWarpBloc>& blocks,
                                 ZoThreadPool::Priority priority) {
    if (!batch)
        Start(filePath, format, blocks, priority);
}

bool ZoWarpBlockLoader::TakeDecoded(uint32_t index, ZoWarpBloc& block) {
    if (!batch)
        return false;
    ZoWarpBlockBatch::Job* found = nullptr;
    {
        std::lock_guard<std::mutex> lock(batch->mutex);
        for (ZoWarpBlockBatch::Job& job : batch->jobs)
            if (job.block == index && job.finished && !job.taken && job.offset == block.offset)
                found = &job;
        if (found)
            found->taken = true;
    }
    // A taken job is the main thread's alone: its worker is done with it.
    if (found)
        Apply(*found, block);
    return found != nullptr;
}

void ZoWarpBlockLoader::LoadAll(ZoFile& file, const ZoString& format, ZoArray<ZoWarpBloc>& blocks) {
    const ZoString path = ZoFile::ResolvePath(file.Path());
    if (batch && !(batch->path == path && batch->format == format))
        Cancel();
    if (batch)
        Spread(ZoThreadPool::URGENT); // what is left of the prefetch goes first now
    else
        Start(path, format, blocks, ZoThreadPool::URGENT);
    std::shared_ptr<ZoWarpBlockBatch> working = std::move(batch);
    if (!working)
        return;
    // Upload what is decoded; decode here while nothing is.
    uint32_t taken = 0;
    while (taken < working->jobs.size()) {
        std::vector<uint32_t> ready;
        {
            std::lock_guard<std::mutex> lock(working->mutex);
            ready.swap(working->done);
        }
        if (ready.empty() && !working->DecodeNext(file))
            ready = working->TakeDone(taken);
        for (uint32_t index : ready) {
            ZoWarpBlockBatch::Job& job = working->jobs[index];
            if (job.block < blocks.Count() && !job.taken)
                Apply(job, blocks[job.block]);
        }
        taken += uint32_t(ready.size());
    }
    // Blocks the batch did not cover (unloaded since it was made).
    for (ZoWarpBloc& block : blocks)
        if (!block.HasTexture())
            block.LoadTexture(file, format);
}
