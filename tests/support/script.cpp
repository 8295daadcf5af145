/*
 * Runs console routines inside the test process, with prepared answers in place of a keyboard.
 * play turns the answers into bytes, ScriptedHost feeds them to the console as keys and copies the
 * screen at each question, and the result also holds the last screen and any failure. The other
 * functions read such screens or build a converted site.
 */
#include "support/script.h"

#include <algorithm>
#include <utility>

namespace sundial {
namespace {

class ScriptedHost : public Host {
public:
    ScriptedHost(std::string input, std::vector<Screen>& questions) : input_(std::move(input)), questions_(questions) {}

    void beginAnswer(Screen& screen) override { questions_.push_back(screen); }

    // One key may take several bytes, as ì does in UTF-8, so the parser keeps its state between
    // bytes. Once the input is used up, Ctrl-Break ends a routine that would otherwise wait for
    // ever.
    Key readKey(Screen& /*screen*/) override {
        while (position_ < input_.size()) {
            if (const auto key = parseKey(parser_, input_[position_++])) return *key;
        }
        return {KeyCode::ctrlBreak};
    }

    void finish(Screen& /*screen*/) override {}

private:
    std::string input_;
    std::size_t position_ = 0;
    KeyParser parser_;
    std::vector<Screen>& questions_;
};

}  // namespace

Playback play(const std::function<void(Console&)>& routine, const Answers& answers) {
    Playback playback;
    ScriptedHost host(typed(answers), playback.questions);
    Console console{host};
    playback.failure = failureOf([&] { routine(console); });
    // Taken after a failure too, so it shows the screen at which the routine stopped.
    playback.last = console.screen;
    return playback;
}

std::optional<Failure> failureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const FatalError& error) {
        return error.failure;
    }
    return std::nullopt;
}

std::string rowText(const Screen& screen, int row) {
    std::string text;
    for (const Cell& cell : screen.rows.at(row - 1).cells) appendUtf8(text, glyphOf(cell.character));
    // On a blank row the search returns npos, and npos + 1 is 0, so the whole text is erased.
    return text.erase(text.find_last_not_of(' ') + 1);
}

std::string screenText(const Screen& screen) {
    std::string text = "\n";
    for (int row = 1; row <= screen.mode.rows; ++row) text += rowText(screen, row) + '\n';
    return text.erase(text.find_last_not_of('\n') + 1) + '\n';
}

const Cell& cellAt(const Screen& screen, int row, int column) {
    return screen.rows.at(row - 1).cells.at(column - 1);
}

int pixelAt(const Screen& screen, int x, int y) {
    // Counts from 0, unlike rows and columns of text; an x beyond the width would land in a later
    // row.
    return screen.pixels.at(y * pixelWidth + x);
}

int countPixels(const Screen& screen, Colour colour) {
    return static_cast<int>(std::ranges::count(screen.pixels, colour));
}

SiteData siteOf(const char* latitude, const char* longitude, const char* wallAngle, const char* gnomon) {
    SiteData site;
    site.latitudeText = latitude;
    site.longitudeText = longitude;
    site.wallAngleText = wallAngle;
    site.gnomonLengthText = gnomon;
    // Reads the texts, so it must come after all four are set.
    convertSiteData(site);
    return site;
}

}  // namespace sundial
