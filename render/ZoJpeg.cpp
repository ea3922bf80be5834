#include "render/ZoJpeg.h"

#include "foundation/ZoLog.h"
#include "foundation/ZoString.h"
#include "platform/ZoFile.h"
#include "render/ZoZlib.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <jerror.h>
#include <jpeglib.h>
#include <vector>

// libjpeg's default error handler ends the process. Ours formats the message
// and longjmps back to the function holding the setjmp (ReadHeader or
// ReadPixels). Those functions and every callback libjpeg calls keep only
// plain data in their frames, so the jump never skips a destructor.

namespace {

// libjpeg may use this much working memory (progressive pictures keep all
// their coefficients); beyond it a picture is refused instead of swapping.
constexpr long kMaxWorkingMemory = 128L << 20;
// A progressive picture with more scans than this is a decode-time bomb.
constexpr int kMaxScans = 1000;
constexpr size_t kStreamChunk = 16384;
constexpr int kRowsPerCall = 16;

struct JpegTrap {
    jpeg_error_mgr manager;
    jmp_buf jump;
    bool truncated;
    char message[JMSG_LENGTH_MAX];
};

struct StreamSource {
    jpeg_source_mgr manager;
    ZoStream* stream;
    JOCTET buffer[kStreamChunk];
};

const JOCTET kFakeEnd[2] = {0xFF, JPEG_EOI};

void StopOnError(j_common_ptr info) {
    JpegTrap* trap = reinterpret_cast<JpegTrap*>(info->err);
    (*info->err->format_message)(info, trap->message);
    longjmp(trap->jump, 1);
}

// Warnings are not printed. Running out of data (the file ends, or a scan's
// data end before its last block) is remembered: libjpeg would go on with
// grey rows, but the picture is damaged.
void NoteMessage(j_common_ptr info, int level) {
    JpegTrap* trap = reinterpret_cast<JpegTrap*>(info->err);
    int code = info->err->msg_code;
    if (level < 0 && (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER))
        trap->truncated = true;
    if (level < 0)
        info->err->num_warnings++;
}

void StopEndlessScans(j_common_ptr info) {
    j_decompress_ptr decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (decompress->input_scan_number > kMaxScans) {
        JpegTrap* trap = reinterpret_cast<JpegTrap*>(info->err);
        snprintf(trap->message, sizeof trap->message, "more than %d scans", kMaxScans);
        longjmp(trap->jump, 1);
    }
}

void StartSource(j_decompress_ptr) {}
void EndSource(j_decompress_ptr) {}

boolean FillFromStream(j_decompress_ptr info) {
    StreamSource* source = reinterpret_cast<StreamSource*>(info->src);
    uint32_t got = source->stream->Read(source->buffer, sizeof source->buffer);
    if (got == 0 || got > sizeof source->buffer) {
        WARNMS(info, JWRN_JPEG_EOF);
        source->manager.next_input_byte = kFakeEnd;
        source->manager.bytes_in_buffer = 2;
        return TRUE;
    }
    source->manager.next_input_byte = source->buffer;
    source->manager.bytes_in_buffer = got;
    return TRUE;
}

void SkipInStream(j_decompress_ptr info, long count) {
    jpeg_source_mgr* source = info->src;
    while (count > 0) {
        if (source->bytes_in_buffer == 0)
            (*source->fill_input_buffer)(info);
        size_t step = static_cast<size_t>(count) < source->bytes_in_buffer
                          ? static_cast<size_t>(count)
                          : source->bytes_in_buffer;
        source->next_input_byte += step;
        source->bytes_in_buffer -= step;
        count -= static_cast<long>(step);
    }
}

void UseStream(jpeg_decompress_struct& info, StreamSource& source, ZoStream* stream) {
    memset(&source.manager, 0, sizeof source.manager);
    source.stream = stream;
    source.manager.init_source = StartSource;
    source.manager.fill_input_buffer = FillFromStream;
    source.manager.skip_input_data = SkipInStream;
    source.manager.resync_to_restart = jpeg_resync_to_restart;
    source.manager.term_source = EndSource;
    info.src = &source.manager;
}

struct JpegInput {
    StreamSource* streamSource; // null: read from memory
    const uint8_t* bytes;
    uint64_t size;
};

bool ReadHeader(jpeg_decompress_struct& info, JpegTrap& trap, const JpegInput& input) {
    if (setjmp(trap.jump))
        return false;
    jpeg_create_decompress(&info);
    info.mem->max_memory_to_use = kMaxWorkingMemory;
    if (input.streamSource)
        UseStream(info, *input.streamSource, input.streamSource->stream);
    else
        jpeg_mem_src(&info, input.bytes, static_cast<unsigned long>(input.size));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = info.num_components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_calc_output_dimensions(&info);
    return true;
}

bool ReadPixels(jpeg_decompress_struct& info, JpegTrap& trap, uint8_t* pixels, size_t rowBytes) {
    if (setjmp(trap.jump))
        return false;
    jpeg_start_decompress(&info);
    JSAMPROW rows[kRowsPerCall];
    // A damaged picture is refused as soon as it shows, not after decoding
    // all of its (possibly huge) remaining rows.
    while (info.output_scanline < info.output_height && !trap.truncated) {
        // Scanline n (from 1) lands in row height - n: bottom row first.
        JDIMENSION first = info.output_scanline;
        JDIMENSION count = info.output_height - first;
        if (count > kRowsPerCall)
            count = kRowsPerCall;
        for (JDIMENSION i = 0; i < count; ++i)
            rows[i] = pixels + (info.output_height - 1 - first - i) * rowBytes;
        if (jpeg_read_scanlines(&info, rows, count) == 0)
            break;
    }
    if (!trap.truncated)
        jpeg_finish_decompress(&info);
    return true;
}

bool Fail(ZoDecodedPicture& picture, const char* reason) {
    picture.Clear();
    Log("[ZoJpeg::LoadFromStream] Image JPEG illisible : %s\n", reason);
    return false;
}

// Decodes one picture; for a stream source, gives back the bytes read past
// the picture's end.
bool Decode(const JpegInput& input, ZoDecodedPicture& picture) {
    picture.Clear();
    jpeg_decompress_struct info;
    memset(&info, 0, sizeof info);
    JpegTrap trap;
    memset(&trap, 0, sizeof trap);
    info.err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = StopOnError;
    trap.manager.emit_message = NoteMessage;
    jpeg_progress_mgr progress = {};
    progress.progress_monitor = StopEndlessScans;

    bool ok = ReadHeader(info, trap, input);
    bool wrongFormat = ok && info.num_components != 1 && info.num_components != 3;
    if (ok && !wrongFormat) {
        info.progress = &progress;
        ZoPixelFormat format =
            info.num_components == 1 ? ZoPixelFormat::LUMINANCE : ZoPixelFormat::RGB8;
        if (!picture.Allocate(info.output_width, info.output_height, format)) {
            snprintf(trap.message, sizeof trap.message, "picture too large");
            ok = false;
        } else {
            ok = ReadPixels(info, trap, picture.Pixels(), picture.RowBytes()) && !trap.truncated;
            if (ok && info.output_scanline != info.output_height)
                ok = false;
            if (!ok && trap.message[0] == '\0')
                snprintf(trap.message, sizeof trap.message, "the file ends too early");
        }
    }
    if (ok && input.streamSource) {
        ZoStream* stream = input.streamSource->stream;
        stream->Seek(stream->Tell() - static_cast<uint32_t>(info.src->bytes_in_buffer));
    }
    jpeg_destroy_decompress(&info);
    if (wrongFormat) {
        picture.Clear();
        Log("ZoJpeg::LoadFromStream: wrong format\n");
        return false;
    }
    return ok || Fail(picture, trap.message);
}

} // namespace

bool ZoJpeg::LoadFromFile(const ZoString& path, ZoDecodedPicture& picture, bool zlibWrapped) {
    picture.Clear();
    if (!ZoFile::Exists(path)) {
        Log("[ZoJpeg::LoadFromFile] Le fichier : %s n'existe pas.\n", path.CStr());
        return false;
    }
    ZoFile file(path);
    if (!file.IsOpen())
        return false;
    return zlibWrapped ? LoadZlibFromStream(file, picture) : LoadFromStream(file, picture);
}

bool ZoJpeg::LoadFromStream(ZoStream& stream, ZoDecodedPicture& picture) {
    std::unique_ptr<StreamSource> source(new StreamSource);
    source->stream = &stream;
    return Decode(JpegInput{source.get(), nullptr, 0}, picture);
}

bool ZoJpeg::LoadZlibFromStream(ZoStream& stream, ZoDecodedPicture& picture) {
    picture.Clear();
    ZoByteBlock payload;
    uint32_t payloadSize = 0;
    const char* error = nullptr;
    if (!ZoZlib::ReadContainer(stream, payload, payloadSize, error)) {
        Log("[ZoJpeg::LoadFromStream] Conteneur jpg.zlib illisible : %s\n", error);
        return false;
    }
    return LoadFromMemory(payload.get(), payloadSize, picture);
}

bool ZoJpeg::LoadFromMemory(const uint8_t* bytes, uint64_t size, ZoDecodedPicture& picture) {
    if (!bytes || size == 0 || size > 0xFFFFFFFFu)
        return Fail(picture, "no data");
    return Decode(JpegInput{nullptr, bytes, size}, picture);
}
