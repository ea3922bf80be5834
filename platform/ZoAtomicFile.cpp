#include "platform/ZoAtomicFile.h"

#include "foundation/ZoPath.h"
#include "platform/ZoFile.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool WriteAll(int fd, const char* bytes, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        size -= size_t(written);
    }
    return true;
}

// The temporary file sits beside the target, so the rename stays within one
// file system and replaces the target in one step.
std::string TemporaryTemplate(const std::string& target) {
    return target + ".XXXXXX";
}

// mkstemp makes the file private to its owner; the target gets the mode
// any other new file of the program would get.
bool GiveUsualMode(int fd) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return ::fchmod(fd, 0666 & ~mask) == 0;
}

} // namespace

bool ZoAtomicFile::Write(const ZoString& path, const void* data, size_t size) {
    const ZoPath resolved = ZoFile::ResolvePath(path);
    if (resolved.IsEmpty())
        return false;
    const std::string target = resolved.CStr();
    std::string temporary = TemporaryTemplate(target);
    const int fd = ::mkstemp(&temporary[0]);
    if (fd < 0)
        return false;
    bool ok = GiveUsualMode(fd);
    ok = ok && WriteAll(fd, static_cast<const char*>(data), size);
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && std::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok)
        ::unlink(temporary.c_str());
    return ok;
}
