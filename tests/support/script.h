#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/fatal_error.h"
#include "solar/site_data.h"
#include "support/scratch.h"

// A routine run in the test's own process, on a screen that can be inspected.

namespace sundial {

struct Playback {
    std::vector<Screen> questions;  ///< the screen as each question was asked
    Screen last;
    std::optional<Failure> failure;  ///< `interrupted` when the answers ran out
};

/// The answers are bytes as a terminal sends them, each followed by Enter.
Playback play(const std::function<void(Console&)>& routine, const Answers& answers);

std::optional<Failure> failureOf(const std::function<void()>& action);

/// UTF-8, without trailing blanks.
std::string rowText(const Screen& screen, int row);

/// A line end, then the rows up to the last that holds something, each with its line end.
std::string screenText(const Screen& screen);

const Cell& cellAt(const Screen& screen, int row, int column);

int pixelAt(const Screen& screen, int x, int y);
int countPixels(const Screen& screen, Colour colour);

SiteData siteOf(const char* latitude, const char* longitude, const char* wallAngle = "90", const char* gnomon = "100");

}  // namespace sundial
