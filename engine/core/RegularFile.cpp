#include "engine/core/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

// Opens without blocking and keeps the descriptor only when it names a regular file.
int OpenRegular(const std::string& path, int flags, std::string& error, bool* missing = nullptr) {
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) {
        if (missing) *missing = errno == ENOENT;
        // A FIFO opened for writing without a reader refuses with ENXIO.
        error = errno == ENXIO ? "it is not a regular file" : std::strerror(errno);
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = S_ISDIR(st.st_mode) ? "it is a directory" : "it is not a regular file";
        ::close(fd);
        return -1;
    }
    // Regular files ignore the flag, but later writes should not see it.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

} // namespace

FileRead ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& text,
                         std::string& error) {
    text.clear();
    bool missing = false;
    const int fd = OpenRegular(path, O_RDONLY, error, &missing);
    if (fd < 0) return missing ? FileRead::Missing : FileRead::Failed;
    struct stat st {};
    ::fstat(fd, &st);
    if (static_cast<std::size_t>(st.st_size) > maxBytes) {
        ::close(fd);
        error = "it is larger than " + std::to_string(maxBytes) + " bytes";
        return FileRead::Failed;
    }
    text.resize(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    // The size may change under us; read until end of file, within the limit.
    for (;;) {
        if (got == text.size()) {
            if (text.size() >= maxBytes + 1) break;
            text.resize(std::min(maxBytes + 1, text.size() + 4096));
        }
        const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = std::strerror(errno);
            ::close(fd);
            text.clear();
            return FileRead::Failed;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    text.resize(got);
    if (got > maxBytes) {
        text.clear();
        error = "it is larger than " + std::to_string(maxBytes) + " bytes";
        return FileRead::Failed;
    }
    return FileRead::Ok;
}

std::FILE* OpenRegularFileForAppend(const std::string& path, std::string& error) {
    const int fd = OpenRegular(path, O_WRONLY | O_APPEND | O_CREAT, error);
    if (fd < 0) return nullptr;
    std::FILE* f = ::fdopen(fd, "a");
    if (!f) {
        error = std::strerror(errno);
        ::close(fd);
    }
    return f;
}

} // namespace engine
