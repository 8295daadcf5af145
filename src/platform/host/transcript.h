#pragma once

#include <string>

#include "platform/screen.h"

// The screen as running text: each function returns, as plain UTF-8, what it has not returned before.

namespace sundial {

/// The rows written since the last question, then the new question, its line left open for the answer.
std::string transcribeQuestion(Screen& screen);

/// The answer that ends the question's line.
std::string transcribeAnswer(Screen& screen, const std::string& answer);

/// The rows written since the last question.
std::string transcribeRows(Screen& screen);

}  // namespace sundial
