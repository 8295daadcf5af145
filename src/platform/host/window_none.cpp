#include "platform/host/window.h"

namespace sundial {

// Built in place of window_sdl.cpp where the headers of SDL2 are missing.
std::unique_ptr<Window> openWindow(const std::string& /*title*/) {
    return nullptr;
}

}  // namespace sundial
