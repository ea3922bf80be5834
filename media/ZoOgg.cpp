/*
 * Decodes an Ogg Vorbis file through vorbisfile into 16-bit signed little-endian interleaved
 * samples. vorbisfile reads the ZoFile through the four static callbacks, with the object itself
 * as the data source. open must succeed before decode or decodeAll, because it fixes the channels,
 * rate and chunk size for the whole stream. decode refills the reused sampleBlock one chunk at a
 * time, decodeAll gathers every remaining chunk into wholeFile, and close releases vorbisfile, the
 * file and both buffers.
 */
#include "media/ZoOgg.h"

#include "foundation/ZoLog.h"

#include <cstdio>
#include <cstring>

ZoOgg::~ZoOgg() {
    close();
}

bool ZoOgg::open(const ZoString& filename) {
    close();
    if (!HasExtension(filename, "ogg")) {
        return false;
    }
    if (!file.Open_2(filename, ZoFile::READ)) {
        Log("[ZoOgg::open(const ZoString& filename)] File %s exist but can't be opened.\n",
            filename.CStr());
        return false;
    }
    // Passing this as the data source is what lets each static callback reach the file member.
    if (ov_open_callbacks(this, &vorbis, nullptr, 0, callbacks) != 0) {
        // A refused stream is cleared by vorbisfile without its close
        // callback: the file is ours to close.
        Log("[ZoOgg::open(const ZoString& filename)] ov_open_callbacks error.\n");
        close();
        return false;
    }
    vorbisOpen = true;
    vorbis_info* info = ov_info(&vorbis, -1);
    if (!info) {
        Log("[ZoOgg::open(const ZoString& filename)] ov_info error.\n");
        close();
        return false;
    }
    // A header may claim up to 255 channels and any 32-bit rate.
    if (info->rate < 1 || info->rate > long(kMaxFrequency)) {
        Log("[ZoOgg::open(const ZoString& filename)] file name : %s error : Unsupported sample "
            "format.\n",
            filename.CStr());
        close();
        return false;
    }
    channelCount = static_cast<uint8_t>(info->channels);
    rate = static_cast<int>(info->rate);
    bits = 16;
    // bits is fixed at 16 because decode always asks ov_read for 2-byte words.
    chunkSize = ChunkSizeFor(channelCount, 16, static_cast<uint32_t>(rate));
    return true;
}

bool ZoOgg::decode(uint8_t** buffer, size_t& bufferSize) {
    bufferSize = 0;
    if (!vorbisOpen || chunkSize == 0) {
        return false;
    }
    // The block is reallocated only when its size differs from chunkSize, as it does after close
    // emptied it; otherwise it is reused, which overwrites the samples handed out by the previous
    // call.
    if (sampleBlock.size() != chunkSize) {
        sampleBlock.assign(chunkSize, 0);
    }
    size_t filled = 0;
    while (filled < chunkSize) {
        int link = 0;
        // The arguments 0, 2 and 1 ask for little-endian, 16-bit, signed samples; got is a byte
        // count, 0 at the end of the stream and negative on an error, and either of those ends the
        // chunk.
        long got = ov_read(&vorbis, reinterpret_cast<char*>(sampleBlock.data() + filled),
                           static_cast<int>(chunkSize - filled), 0, 2, 1, &link);
        if (got <= 0) {
            break;
        }
        // A chained stream whose next link changes the format would mix two
        // layouts in one chunk: it ends the sound here.
        vorbis_info* info = ov_info(&vorbis, link);
        if (!info || info->channels != channelCount || info->rate != rate) {
            break;
        }
        filled += static_cast<size_t>(got);
    }
    size_t frameBytes = channelCount * 2u;
    // Drops a trailing partial frame: with 2 channels frameBytes is 4, so 4099 filled bytes become
    // 4096.
    filled -= filled % frameBytes;
    if (channelCount == 6) {
        ReorderSixChannels(reinterpret_cast<int16_t*>(sampleBlock.data()), filled / frameBytes);
    }
    *buffer = sampleBlock.data();
    bufferSize = filled;
    return filled > 0;
}

uint8_t* ZoOgg::decodeAll(size_t& size) {
    size = 0;
    std::vector<uint8_t> all;
    uint8_t* chunk = nullptr;
    size_t chunkBytes = 0;
    while (decode(&chunk, chunkBytes)) {
        all.insert(all.end(), chunk, chunk + chunkBytes);
    }
    // Swapping keeps the returned pointer valid until the next decodeAll or close.
    wholeFile.swap(all);
    if (wholeFile.empty()) {
        return nullptr;
    }
    size = wholeFile.size();
    return wholeFile.data();
}

void ZoOgg::ReorderSixChannels(int16_t* samples, size_t frames) {
    for (size_t f = 0; f < frames; ++f) {
        int16_t* s = samples + f * 6;
        int16_t old[6];
        // The frame is copied first because the permutation reads slots it has already
        // overwritten.
        std::memcpy(old, s, sizeof old);
        s[0] = old[0];
        s[1] = old[2];
        s[2] = old[1];
        s[3] = old[5];
        s[4] = old[3];
        s[5] = old[4];
    }
}

void ZoOgg::close() {
    if (vorbisOpen) {
        ov_clear(&vorbis);
        vorbisOpen = false;
    }
    file.Close();
    std::vector<uint8_t>().swap(sampleBlock);
    std::vector<uint8_t>().swap(wholeFile);
    channelCount = 0;
    rate = 0;
    bits = 0;
    chunkSize = 0;
}

size_t ZoOgg::ReadCallback(void* data, size_t size, size_t count, void* source) {
    ZoOgg* self = static_cast<ZoOgg*>(source);
    size_t bytes = size * count;
    // Rejects a product that wrapped (found by dividing it back) or one larger than the 32-bit
    // Read takes; returning 0 tells vorbisfile nothing was read.
    if (size == 0 || bytes / size != count || bytes > 0xFFFFFFFFu) {
        return 0;
    }
    return self->file.Read(data, static_cast<uint32_t>(bytes));
}

int ZoOgg::SeekCallback(void* source, ogg_int64_t offset, int whence) {
    ZoFile& file = static_cast<ZoOgg*>(source)->file;
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) {
        base = file.Tell();
    } else if (whence == SEEK_END) {
        base = file.Size();
    } else if (whence != SEEK_SET) {
        return -1;
    }
    // For example, SEEK_END with offset -10 on a 1000-byte file gives 990; a target below zero or
    // beyond 32 bits returns -1 before Seek is called.
    ogg_int64_t target = base + offset;
    if (target < 0 || target > 0xFFFFFFFFll) {
        return -1;
    }
    return file.Seek(static_cast<uint32_t>(target)) ? 0 : -1;
}

int ZoOgg::CloseCallback(void* source) {
    static_cast<ZoOgg*>(source)->file.Close();
    return 0;
}

long ZoOgg::TellCallback(void* source) {
    return static_cast<long>(static_cast<ZoOgg*>(source)->file.Tell());
}
