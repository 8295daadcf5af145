#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace sundial {

/// For its lifetime, the current directory is a new folder that holds the sample `coord.dat`.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

private:
    std::filesystem::path previous_ = std::filesystem::current_path();
    std::string path_;
};

void writeFile(const std::string& name, const std::string& contents);
std::string readFile(const std::string& name);

/// Without their line ends, LF or CR LF.
std::vector<std::string> linesOf(const std::string& text);

/// The rows of the construction tables among the lines of `text`, without the blanks around them.
std::vector<std::string> tableRowsOf(const std::string& text);

struct Outcome {
    int status;
    std::string output;  ///< standard output and standard error
};

Outcome runShell(const std::string& command);

/// For the shell.
std::string shellWord(const std::string& text);
std::string programPath(const std::string& name);

using Answers = std::vector<std::string>;

Answers operator+(Answers first, const Answers& second);

/// Each followed by LF.
std::string typed(const Answers& answers);

/// Runs a real executable, with `input` as its standard input.
Outcome runExecutable(const std::string& name, const std::string& input);

/// Whether `condition` comes true within a generous time.
bool eventually(const std::function<bool()>& condition);

}  // namespace sundial
