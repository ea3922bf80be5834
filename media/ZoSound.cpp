/*
 * Keeps at most one decoder, chosen by OpenSoundDecoder for a file that exists; open deletes any
 * previous one first, and close deletes it and leaves Decoder null.
 */
#include "media/ZoSound.h"

#include "foundation/ZoLog.h"
#include "media/ZoSoundDecoders.h"
#include "platform/ZoFile.h"

ZoSound::~ZoSound() {
    close();
}

bool ZoSound::open(const ZoString& filename) {
    close();
    if (!ZoFile::Exists(filename)) {
        return false;
    }
    decoder = OpenSoundDecoder(filename);
    if (!decoder) {
        Log("[ZoSound::open(const ZoString& filename)] can't open file : %s. File type may not be "
            "supported.\n",
            filename.CStr());
        return false;
    }
    return true;
}

void ZoSound::close() {
    delete decoder;
    decoder = nullptr;
}
