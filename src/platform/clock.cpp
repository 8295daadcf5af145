/*
 * Formats the current local time; the nine chars hold the eight of "hh:mm:ss" and the terminating
 * null.
 */
#include "platform/clock.h"

#include <array>
#include <ctime>

namespace sundial {

std::string timeOfDayText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 9> text{};
    std::strftime(text.data(), text.size(), "%H:%M:%S", &local);
    return text.data();
}

}  // namespace sundial
