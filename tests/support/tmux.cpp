/*
 * Runs a program in a detached tmux session, so that a test can type to it and read what it draws.
 * Requests to tmux go through command(), on the object's own socket. Construction starts the
 * server and waits for the prompt. Sending keys does not wait for their effect, so a test calls
 * shows() before it relies on the result.
 */
#include "support/tmux.h"

namespace sundial {

Tmux::Tmux(int columns, int rows, const std::string& display) {
    writeFile("tmux.conf", "set -g status off\nset -g history-limit 5000\n");
    // The inner shell writes its own process number and then execs the program, which keeps that
    // number, so "pid" names the program and not a wrapper.
    writeFile("start", R"sh(mode=$(stty -g)
sh -c 'echo $$ >pid; exec "$0"' "$1"
status=$?
echo "status $status$([ "$(stty -g)" = "$mode" ] && echo ' restored')"
)sh");
    // The desktop's libraries keep memory to the end, which is no leak of ours.
    const std::string desktop = display.empty() ? "" : "DISPLAY=" + display + " ASAN_OPTIONS=detect_leaks=0";
    command("-f tmux.conf new-session -d -x " + std::to_string(columns) + " -y " + std::to_string(rows) +
            " env -u DISPLAY -u WAYLAND_DISPLAY " + desktop + " 'PS1=$ ' HISTFILE= bash --norc --noediting");
    EXPECT_TRUE(shows("$"));
}

Tmux::~Tmux() {
    command("kill-server");
}

std::string Tmux::command(const std::string& arguments) const {
    const Outcome outcome = runShell("LC_ALL=C.UTF-8 tmux -u -S " + shellWord(socket_) + ' ' + arguments);
    EXPECT_EQ(outcome.status, 0) << arguments << ": " << outcome.output;
    return outcome.output;
}

void Tmux::start(const std::string& program) const {
    answer({"sh start " + programPath(program)});
}

void Tmux::answer(const Answers& answers) const {
    // With -l the text goes as characters, so "Left" is typed and not pressed, and -- lets an
    // answer such as "-0.07" through.
    for (const std::string& text : answers) command("send-keys -l -- " + shellWord(text + '\r'));
}

void Tmux::press(const std::string& key) const {
    command("send-keys " + key);
}

void Tmux::resize(int columns, int rows) const {
    command("resize-window -x " + std::to_string(columns) + " -y " + std::to_string(rows));
    // tmux passes a new size on after a delay.
    const std::string size = std::to_string(rows) + ' ' + std::to_string(columns) + '\n';
    // stty prints rows first: resize(80, 24) waits for "24 80".
    EXPECT_TRUE(eventually([&] { return runShell("stty size -F " + query("#{pane_tty}")).output == size; }));
}

std::string Tmux::screen(const std::string& options) const {
    return command("capture-pane -p " + options);
}

std::string Tmux::query(const std::string& format) const {
    return linesOf(command("display-message -p " + shellWord(format))).at(0);
}

testing::AssertionResult Tmux::shows(const std::string& text) const {
    if (eventually([&] { return screen().find(text) != std::string::npos; })) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "no \"" << text << "\" in\n" << screen();
}

}  // namespace sundial
