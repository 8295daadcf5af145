/*
 * Runs a dialogue over pipes or files: questions, answers and the final rows go out as
 * transcripts, while input bytes pass through the key parser until one completes a key. An
 * interrupt or the end of the input is read as Ctrl+Break.
 */
#include "platform/host/plain_stream.h"

#include <csignal>

#include "platform/host/files.h"
#include "platform/host/input.h"
#include "platform/host/transcript.h"

namespace sundial {
namespace {

class PlainStream : public Host {
public:
    PlainStream() { watchSignals({SIGINT}); }

    void beginAnswer(Screen& screen) override { writeOutput(transcribeQuestion(screen)); }

    Key readKey(Screen& /*screen*/) override {
        while (!closed_) {
            const InputEvent event = nextInput();
            // `closed_` stays false, so the next call goes on reading.
            if (event.kind == InputEvent::Kind::signal) break;
            if (event.kind == InputEvent::Kind::endOfInput) {
                closed_ = true;
                // Input that ends in "ab" with no line end gives a, b and Enter, and Ctrl+Break on
                // every later call.
                if (lineBegun_) return {KeyCode::enter};  // the last line may lack its line end
            } else if (event.value != '\r') {             // waiting for the LF leaves the next program a whole line
                lineBegun_ = event.value != '\n';
                if (const auto key = parseKey(parser_, static_cast<char>(event.value))) return *key;
            }
        }
        return {KeyCode::ctrlBreak};
    }

    void endAnswer(Screen& screen, const std::string& answer) override {
        writeOutput(transcribeAnswer(screen, answer));
    }

    void finish(Screen& screen) override { writeOutput(transcribeRows(screen)); }

private:
    KeyParser parser_;
    bool lineBegun_ = false;
    bool closed_ = false;
};

}  // namespace

std::unique_ptr<Host> openPlainStream() {
    return std::make_unique<PlainStream>();
}

}  // namespace sundial
