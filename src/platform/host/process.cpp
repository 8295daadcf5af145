/*
 * Finds the running program's folder through `/proc` and replaces the process image, throwing
 * `FatalError` when either fails.
 */
#include "platform/host/process.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>

#include "platform/fatal_error.h"

namespace sundial {

std::string ownFolder() {
    std::array<char, PATH_MAX> buffer;
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length <= 0) throw FatalError(Failure::fileNotFound);
    // `readlink` adds no terminating null, so the length must be passed.
    const std::string path(buffer.data(), length);
    return path.substr(0, path.rfind('/'));
}

void replaceProcess(const std::string& path) {
    execl(path.c_str(), path.c_str(), nullptr);
    // Reached only on failure, since a successful `execl` does not return.
    throw FatalError(errno == ENOENT ? Failure::fileNotFound : Failure::deviceFault);
}

}  // namespace sundial
