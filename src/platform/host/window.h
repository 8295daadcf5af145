#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/keys.h"
#include "platform/screen.h"

namespace sundial {

/// A desktop window that shows a graphics screen.
class Window {
public:
    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    virtual ~Window() = default;

    virtual void show(const Screen& screen) = 0;

    /// Attends to the desktop without waiting, and returns the next key typed. Closing the window is Ctrl+Break.
    virtual std::optional<Key> nextKey() = 0;
};

/// Null, and not a word about it, when there is no desktop, no font or no SDL2.
std::unique_ptr<Window> openWindow(const std::string& title);

}  // namespace sundial
