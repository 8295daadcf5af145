#pragma once

#include <cstdint>
#include <string>

namespace sundial {

/// A desktop of exactly one window's size, 640 by 480, kept in the current directory.
class Desktop {
public:
    Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;
    ~Desktop();

    const std::string& display() const { return display_; }

    bool hasWindow(const std::string& title) const;

    /// `keys` as xdotool names them: "s Return".
    void pressInWindow(const std::string& title, const std::string& keys) const;

    /// 0xRRGGBB.
    std::uint32_t pixel(int x, int y) const;

private:
    std::string frameBuffer_;
    std::string process_;
    std::string display_;
};

}  // namespace sundial
