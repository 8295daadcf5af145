#include "platform/host/plain_stream.h"

#include <unistd.h>

#include <csignal>

#include "platform/fatal_error.h"
#include "platform/host/files.h"
#include "platform/host/input.h"
#include "platform/host/transcript.h"

namespace sundial {
namespace {

class PlainStream : public Host {
public:
    PlainStream() { watchSignals({SIGINT}); }

    void beginAnswer(Screen& screen) override { put(transcribeQuestion(screen)); }

    Key readKey(Screen& /*screen*/) override {
        while (!closed_) {
            const InputEvent event = nextInput();
            if (event.kind == InputEvent::Kind::signal) break;
            if (event.kind == InputEvent::Kind::endOfInput) {
                closed_ = true;
                if (lineBegun_) return {KeyCode::enter};  // the last line may lack its line end
            } else if (event.value != '\r') {             // waiting for the LF leaves the next program a whole line
                lineBegun_ = event.value != '\n';
                if (const auto key = parseKey(parser_, static_cast<char>(event.value))) return *key;
            }
        }
        return {KeyCode::ctrlBreak};
    }

    void endAnswer(Screen& screen, const std::string& answer) override { put(transcribeAnswer(screen, answer)); }

    void finish(Screen& screen) override { put(transcribeRows(screen)); }

private:
    /// Output that is lost ends the program, and the report of it waits for no key.
    void put(const std::string& text) {
        if (writeAll(STDOUT_FILENO, text) == WriteResult::done) return;
        closed_ = true;
        throw FatalError(Failure::deviceFault);
    }

    KeyParser parser_;
    bool lineBegun_ = false;
    bool closed_ = false;
};

}  // namespace

std::unique_ptr<Host> openPlainStream() {
    return std::make_unique<PlainStream>();
}

}  // namespace sundial
