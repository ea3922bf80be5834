/*
 * Same holder as ZoSound but without an existence check: open hands the name straight to
 * OpenSoundDecoder and logs any refusal, and close deletes the decoder so IsOpen turns false.
 */
#include "media/ZoSoundStreamed.h"

#include "foundation/ZoLog.h"
#include "media/ZoSoundDecoders.h"

ZoSoundStreamed::~ZoSoundStreamed() {
    close();
}

bool ZoSoundStreamed::open(const ZoString& filename) {
    close();
    decoder = OpenSoundDecoder(filename);
    if (!decoder) {
        Log("[ZoSoundStreamed::open(const ZoString& filename)] can't open file : %s. File type may "
            "not be supported.\n",
            filename.CStr());
        return false;
    }
    return true;
}

void ZoSoundStreamed::close() {
    delete decoder;
    decoder = nullptr;
}
