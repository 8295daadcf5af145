/*
 * Finds, reads and writes files through system calls. For input, `findFile` gives the path that
 * `readWholeFile` loads, and both throw on failure. For output, `openForWriting` gives a
 * descriptor whose number `writeAll` can write to, and failures come back as a value for the
 * caller to judge; `writeOutput` turns them into a `FatalError` for standard output.
 */
#include "platform/host/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <memory>

#include "platform/fatal_error.h"

namespace sundial {
namespace {

// Opening a pipe or device does not wait for the other side, a terminal does not become the
// controlling one, and a program started by `exec` does not inherit the descriptor. Because of
// `O_NONBLOCK`, `writeAll` has to cope with `EAGAIN`.
constexpr int commonFlags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

WriteResult resultOf(int error) {
    if (error == ENOSPC || error == EDQUOT) return WriteResult::noSpace;
    return error == ETIMEDOUT ? WriteResult::timedOut : WriteResult::fault;
}

struct CloseDirectory {
    void operator()(DIR* directory) const { closedir(directory); }
};

}  // namespace

WriteResult Descriptor::close() {
    // The number is given up before the result is known, so a failed close is not tried again on a
    // number that may already be reused.
    if (!isOpen() || ::close(std::exchange(number_, -1)) == 0) return WriteResult::done;
    return resultOf(errno);
}

std::string findFile(const std::string& folder, const std::string& name) {
    std::string exact = folder + '/' + name;
    // The exact spelling wins. On errors other than a missing file the path is returned too, and
    // opening it reports the trouble.
    if (access(exact.c_str(), F_OK) == 0 || errno != ENOENT) return exact;

    // Of several spellings take the first in byte order: a directory lists its entries in no fixed one.
    std::string found;
    // A folder that cannot be opened leaves this null; the loop then finds nothing and the file
    // counts as not found.
    const std::unique_ptr<DIR, CloseDirectory> directory(opendir(folder.c_str()));
    while (const dirent* entry = directory ? readdir(directory.get()) : nullptr) {
        // Of PLOTT.DAT and Plott.dat this keeps the first, as "L" sorts before "l".
        if (strcasecmp(entry->d_name, name.c_str()) == 0 && (found.empty() || entry->d_name < found)) {
            found = entry->d_name;
        }
    }
    if (found.empty()) throw FatalError(Failure::fileNotFound);
    return folder + '/' + found;
}

std::string readWholeFile(const std::string& path) {
    const Descriptor file(open(path.c_str(), O_RDONLY | commonFlags));
    if (!file.isOpen()) throw FatalError(errno == ENOENT ? Failure::fileNotFound : Failure::deviceFault);
    struct stat status = {};
    // A directory can be opened for reading as well, so the kind is checked on the open
    // descriptor.
    if (fstat(file.number(), &status) != 0 || !S_ISREG(status.st_mode)) throw FatalError(Failure::deviceFault);

    std::string contents;
    std::array<char, 16384> block;
    while (const ssize_t count = read(file.number(), block.data(), block.size())) {
        if (count < 0) throw FatalError(Failure::deviceFault);
        contents.append(block.data(), count);
    }
    return contents;
}

Descriptor openForWriting(const std::string& path, WriteMode mode) {
    const int flags = O_WRONLY | O_CREAT | (mode == WriteMode::append ? O_APPEND : O_TRUNC) | commonFlags;
    // A failed open does not throw: the caller has to ask the descriptor whether it is open.
    return Descriptor(open(path.c_str(), flags, 0666));
}

WriteResult writeAll(int descriptor, std::string_view bytes, std::optional<std::chrono::milliseconds> patience) {
    using Clock = std::chrono::steady_clock;
    // Measures the time since the last progress, not the whole write: a slow device that keeps
    // taking bytes does not time out.
    std::optional<Clock::time_point> stalledSince;
    while (!bytes.empty()) {
        const ssize_t count = write(descriptor, bytes.data(), bytes.size());
        if (count > 0) {
            bytes.remove_prefix(count);
            stalledSince.reset();
            continue;
        }
        // A full device, an interrupting signal and a count of 0 are tried again; other errors end
        // the write with part of the bytes possibly written.
        if (count < 0 && errno != EAGAIN && errno != EINTR) return resultOf(errno);
        if (!stalledSince) stalledSince = Clock::now();
        // Without `patience` the wait has no limit.
        if (patience && Clock::now() - *stalledSince > *patience) return WriteResult::timedOut;
        // A plain pause: a printer port reports itself ready to `poll` even while it is busy.
        poll(nullptr, 0, 10);
    }
    return WriteResult::done;
}

void writeOutput(std::string_view bytes) {
    if (writeAll(STDOUT_FILENO, bytes) != WriteResult::done) throw FatalError(Failure::deviceFault);
}

}  // namespace sundial
