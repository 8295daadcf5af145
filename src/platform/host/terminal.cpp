#include "platform/host/terminal.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <optional>
#include <utility>

#include "platform/host/files.h"
#include "platform/host/input.h"
#include "platform/host/painter.h"
#include "platform/host/terminal_mode.h"
#include "platform/host/window.h"

namespace sundial {
namespace {

using std::chrono::milliseconds;

/// An escape byte that nothing follows for this long is the Esc key.
constexpr milliseconds escapeDelay{100};

/// The window's events cannot be waited for together with the terminal's, so they are fetched this often.
constexpr milliseconds windowInterval{30};

TerminalSize terminalSize() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) return {24, 80};
    return {size.ws_row, size.ws_col};
}

class Terminal : public Host {
public:
    explicit Terminal(std::string windowTitle) : windowTitle_(std::move(windowTitle)) {
        watchSignals({SIGINT, SIGTSTP, SIGCONT, SIGWINCH});
        mode_.emplace();
    }

    Key readKey(Screen& screen) override {
        bool shown = false;
        while (true) {
            if (const auto key = window_ ? window_->nextKey() : std::nullopt) {
                if (key->code == KeyCode::ctrlBreak) window_.reset();
                return *key;
            }
            // In the background this waits for the foreground, whose signal must be seen before we paint.
            if (!mode_) mode_.emplace();
            // The screen is shown only once all that has already arrived is dealt with.
            const InputEvent event = nextInput(shown ? longestWait() : milliseconds(0));
            if (event.kind == InputEvent::Kind::timeout) {
                if (!std::exchange(shown, true)) {
                    show(screen, take());
                } else if (!parser_.sequence.empty()) {
                    parser_.sequence.clear();
                    return {KeyCode::unknown};
                }
                continue;
            }
            shown = false;
            if (const auto key = handle(event, screen)) return *key;
        }
    }

    void finish(Screen& screen) override {
        window_.reset();
        const std::string opening = take();
        writeOutput(opening + paintLastFrame(canvas_, composeFrame(screen, canvas_.size, Moment::leaving)));
        giveBack();
    }

private:
    std::optional<milliseconds> longestWait() const {
        if (!parser_.sequence.empty()) return escapeDelay;
        if (window_) return windowInterval;
        return std::nullopt;
    }

    std::optional<Key> handle(InputEvent event, Screen& screen) {
        if (event.kind == InputEvent::Kind::endOfInput) return Key{KeyCode::ctrlBreak};
        if (event.kind == InputEvent::Kind::byte) {
            const auto key = parseKey(parser_, static_cast<char>(event.value));
            if (key != Key{KeyCode::ctrlZ}) return key;
            suspend(wholeJob);
            return std::nullopt;
        }
        if (event.value == SIGINT) return Key{KeyCode::ctrlBreak};
        if (event.value == SIGTSTP) suspend(getpid());
        if (event.value == SIGCONT) giveBack();  // whoever had the terminal meanwhile has changed it
        if (event.value == SIGWINCH && isPainted()) resize(screen);
        return std::nullopt;
    }

    bool isPainted() const { return !canvas_.rows.empty(); }

    /// What must precede a frame: nothing, or what starts afresh below whatever the terminal shows.
    std::string take() {
        if (!mode_) mode_.emplace();
        return isPainted() ? "" : '\n' + beginCanvas(canvas_, terminalSize());
    }

    void giveBack() {
        mode_.reset();
        canvas_ = {};
    }

    void show(Screen& screen, const std::string& opening) {
        frame_ = composeFrame(screen, canvas_.size, Moment::waiting);
        writeOutput(opening + paintFrame(canvas_, frame_));

        const bool wasGraphics = std::exchange(graphicsShown_, isGraphics(screen));
        if (graphicsShown_ != wasGraphics) window_ = graphicsShown_ ? openWindow(windowTitle_) : nullptr;
        if (window_) window_->show(screen);
    }

    /// A terminal keeps the cursor on its line of text: growing, it may bring rows back from the scrollback,
    /// and shrinking, it pushes our top rows there. Neither must lose or repeat a row.
    void resize(Screen& screen) {
        const TerminalSize size = terminalSize();
        const int pushedOut = std::max(frame_.cursorRow + 1 - size.rows, 0);
        for (int row = 0; row < pushedOut; ++row) {
            const int source = frame_.sources[row];
            if (source >= 0) screen.rows[source].state = RowState::recorded;
        }
        const int rowsAbove = frame_.cursorRow - pushedOut;
        const std::string toTopRow = rowsAbove > 0 ? "\x1B[" + std::to_string(rowsAbove) + 'A' : "";
        show(screen, toTopRow + beginCanvas(canvas_, size));
    }

    /// Takes the screen away, to be painted anew on return: left there, its rows would be kept twice.
    void suspend(pid_t processes) {
        if (isPainted()) writeOutput(paintLastFrame(canvas_, {}));
        giveBack();
        const auto handler = std::signal(SIGTSTP, SIG_DFL);
        kill(processes, SIGTSTP);
        std::signal(SIGTSTP, handler);
    }

    static constexpr pid_t wholeJob = 0;

    std::optional<TerminalMode> mode_;
    Canvas canvas_;
    Frame frame_;  ///< the last one painted
    KeyParser parser_;
    std::string windowTitle_;
    std::unique_ptr<Window> window_;
    bool graphicsShown_ = false;
};

}  // namespace

bool hasTerminal() {
    return isatty(STDIN_FILENO) != 0 && isatty(STDOUT_FILENO) != 0;
}

std::unique_ptr<Host> openTerminal(const std::string& windowTitle) {
    return std::make_unique<Terminal>(windowTitle);
}

}  // namespace sundial
