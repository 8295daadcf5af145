#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace sundial {

enum class WriteResult { done, noSpace, timedOut, fault };

/// Owns an open file.
class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    ~Descriptor() { close(); }

    int number() const { return number_; }
    bool isOpen() const { return number_ >= 0; }

    /// Some file systems report a failed write only now.
    WriteResult close();

private:
    int number_;
};

/// The path of `name` in `folder`: the exact name, else the same name in another case.
std::string findFile(const std::string& folder, const std::string& name);

/// Only a regular file can be read: anything else might never end.
std::string readWholeFile(const std::string& path);

enum class WriteMode { replace, append };

/// Never waits, not even for a pipe that nobody reads. The result is not open after a failure.
Descriptor openForWriting(const std::string& path, WriteMode mode);

/// Gives up when the file has taken nothing for as long as `patience`, if that is given.
WriteResult writeAll(int descriptor, std::string_view bytes, std::optional<std::chrono::milliseconds> patience = {});

/// To standard output. Output that is lost ends the program.
void writeOutput(std::string_view bytes);

}  // namespace sundial
