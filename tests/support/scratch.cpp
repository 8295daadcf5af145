/*
 * Gives tests a folder of their own, small file and text helpers, and a way to run shell commands
 * and real executables. ScratchFolder changes the current directory of the whole process, and the
 * relative names used by writeFile, readFile and runExecutable depend on it. Commands go through
 * runShell, which returns the exit status together with the output.
 */
#include "support/scratch.h"

#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "platform/number_text.h"

namespace sundial {

ScratchFolder::ScratchFolder() : path_(std::filesystem::temp_directory_path() / "sundials-XXXXXX") {
    // mkdtemp replaces the six X in place, so path_ holds the real name afterwards.
    if (mkdtemp(path_.data()) == nullptr) throw std::runtime_error("no scratch folder");
    std::filesystem::current_path(path_);
    writeFile("coord.dat", readFile(SAMPLE_COORDINATES));
}

// Leaves the folder before deleting it, and takes error codes because a destructor must not throw.
ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(path_, ignored);
}

void writeFile(const std::string& name, const std::string& contents) {
    std::ofstream(name, std::ios::binary) << contents;
}

// A file that cannot be opened reads as empty, which lets callers poll for one that does not exist
// yet.
std::string readFile(const std::string& name) {
    std::ostringstream contents;
    contents << std::ifstream(name, std::ios::binary).rdbuf();
    return contents.str();
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        if (line.ends_with('\r')) line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> tableRowsOf(const std::string& text) {
    std::vector<std::string> rows;
    for (const std::string& line : linesOf(text)) {
        const std::string row(trimBlanks(line));
        const bool numbersOnly = row.size() > 60 && row.find_first_not_of("0123456789.- ") == std::string::npos;
        if (numbersOnly || row.starts_with("MESE ")) rows.push_back(row);
    }
    return rows;
}

Outcome runShell(const std::string& command) {
    // The exec applies to everything after it: input is empty unless the command redirects it, and
    // errors join the output.
    FILE* pipe = popen(("exec </dev/null 2>&1; " + command).c_str(), "r");
    if (pipe == nullptr) throw std::runtime_error("no shell");
    std::string output;
    for (int byte = 0; (byte = std::fgetc(pipe)) != EOF;) output += static_cast<char>(byte);
    const int status = pclose(pipe);
    // A shell killed by a signal gets 128 plus its number, as shells report it: 9 gives 137.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), output};
}

std::string shellWord(const std::string& text) {
    std::string word = "'";
    // A quote cannot stand inside single quotes, so it closes them, adds an escaped quote and
    // opens them again: it's becomes 'it'\''s'.
    for (const char character : text) word += character == '\'' ? "'\\''" : std::string(1, character);
    return word + "'";
}

std::string programPath(const std::string& name) {
    return shellWord(PROGRAM_DIR "/" + name);
}

Answers operator+(Answers first, const Answers& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

std::string typed(const Answers& answers) {
    std::string text;
    for (const std::string& answer : answers) text += answer + '\n';
    return text;
}

Outcome runExecutable(const std::string& name, const std::string& input) {
    writeFile("input", input);
    return runShell("timeout 120 " + programPath(name) + " <input");
}

bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!condition()) {
        // The time is looked at only after a failed check, so the condition is tried at least
        // once.
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

}  // namespace sundial
