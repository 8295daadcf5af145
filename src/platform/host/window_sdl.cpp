/*
 * Shows a graphics screen in a desktop window through SDL2, which is loaded at run time.
 * openWindow gives null unless a desktop, the library, both fonts and the window itself are all to
 * be had. The window keeps the last image that show rasterised, so that it can be painted again
 * without the screen. Desktop events are handled only inside nextKey, which therefore has to be
 * called regularly even when no key is expected.
 */
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <string_view>

#include "platform/fatal_error.h"
#include "platform/host/files.h"
#include "platform/host/raster.h"
#include "platform/host/window.h"

namespace sundial {
namespace {

constexpr const char* fontFile = "/usr/share/fonts/opentype/terminus/terminus-bold.otb";

/// Both graphics screens are shown at 4:3, which makes their circles round.
constexpr int smallestWidth = 640;
constexpr int smallestHeight = 480;

/// SDL2 is loaded when the first window is wanted: with all that it needs, it takes longer to load
/// than any of the programs takes to run.
struct Sdl {
    // Members are initialised in order of declaration, so `library` and `complete` must stay above
    // the function pointers, whose initialisers use them through find.
    void* library = dlopen("libSDL2-2.0.so.0", RTLD_LAZY);
    bool complete = library != nullptr;

    template <typename Function>
    Function* find(const char* name) {
        // One missing function leaves `complete` false for good: later lookups are skipped and
        // give null. No pointer may be called before `complete` has been checked.
        void* address = complete ? dlsym(library, name) : nullptr;
        complete = address != nullptr;
        return reinterpret_cast<Function*>(address);
    }

// NOLINTNEXTLINE(bugprone-macro-parentheses): the argument is the name being declared
#define LOAD_FROM_SDL(name) decltype(SDL_##name)* name = find<decltype(SDL_##name)>("SDL_" #name)
    // This declares a member CreateRGBSurfaceWithFormatFrom that points to the SDL function of
    // that name. Its type comes from the header through decltype, which does not evaluate the
    // function and so needs no linking to SDL2.
    LOAD_FROM_SDL(CreateRGBSurfaceWithFormatFrom);
    LOAD_FROM_SDL(CreateWindow);
    LOAD_FROM_SDL(DestroyWindow);
    LOAD_FROM_SDL(FillRect);
    LOAD_FROM_SDL(FreeSurface);
    LOAD_FROM_SDL(GetCurrentVideoDriver);
    LOAD_FROM_SDL(GetDisplayBounds);
    LOAD_FROM_SDL(GetWindowSurface);
    LOAD_FROM_SDL(Init);
    LOAD_FROM_SDL(PollEvent);
    LOAD_FROM_SDL(Quit);
    LOAD_FROM_SDL(SetHint);
    LOAD_FROM_SDL(SetWindowMinimumSize);
    LOAD_FROM_SDL(UpdateWindowSurface);
    LOAD_FROM_SDL(UpperBlitScaled);
#undef LOAD_FROM_SDL
};

/// The desktop's libraries complain on standard error, which is the terminal that we are painting.
class Silence {
public:
    Silence() { dup2(Descriptor(open("/dev/null", O_WRONLY | O_CLOEXEC)).number(), STDERR_FILENO); }
    ~Silence() { dup2(saved_.number(), STDERR_FILENO); }

private:
    // Initialised before the constructor's body runs, so it duplicates the real standard error
    // before dup2 replaces that.
    Descriptor saved_{fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)};
};

struct Fonts {
    Font for350Lines;
    Font for480Lines;
};

std::optional<Fonts> loadFonts() {
    // An unreadable file counts the same as a font without one of the two sizes: the window is
    // done without, and the program goes on.
    try {
        const std::string file = readWholeFile(fontFile);
        const auto small = parseFont(file, cellHeight(graphics640x350));
        const auto large = parseFont(file, cellHeight(graphics640x480));
        if (small && large) return Fonts{*small, *large};
        return std::nullopt;
    } catch (const FatalError&) {
        return std::nullopt;
    }
}

// None for keys that type text: those arrive as SDL_TEXTINPUT, and reporting them here too would
// enter them twice.
std::optional<KeyCode> editingKey(SDL_Keysym key) {
    const bool control = (key.mod & KMOD_CTRL) != 0;
    if (control && (key.sym == SDLK_c || key.sym == SDLK_PAUSE)) return KeyCode::ctrlBreak;
    switch (key.sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::enter;
        case SDLK_BACKSPACE: return KeyCode::backspace;
        case SDLK_DELETE: return KeyCode::del;
        case SDLK_LEFT: return KeyCode::left;
        case SDLK_RIGHT: return KeyCode::right;
        case SDLK_HOME: return KeyCode::home;
        case SDLK_END: return KeyCode::end;
        case SDLK_ESCAPE: return KeyCode::unknown;
        default: return std::nullopt;
    }
}

class SdlWindow : public Window {
public:
    SdlWindow(const Sdl& sdl, const Fonts& fonts, const std::string& title) : sdl_(sdl), fonts_(fonts) {
        // Hints for the driver are read by Init, so they come first. This one keeps SDL from
        // catching SIGINT and SIGTERM itself.
        sdl_.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        sdl_.SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        sdl_.SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        sdl_.SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
        // An early return leaves `window_` null, which openWindow detects through isOpen. The
        // destructor still runs and calls Quit.
        if (sdl_.Init(SDL_INIT_VIDEO) != 0) return;
        const std::string_view driver = sdl_.GetCurrentVideoDriver();
        // The environment can override the driver hint, so the driver in use is checked as well.
        if (driver != "x11" && driver != "wayland") return;
        // A still picture needs no 3D driver, and X11 can do without one.
        if (driver == "x11") sdl_.SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

        // At most half the desktop's width, to leave room for the terminal.
        SDL_Rect desktop{};
        sdl_.GetDisplayBounds(0, &desktop);
        // Whole steps only: a desktop of 2560x1440 gives min(1280 / 640, 1440 / 480) = 2, a window
        // of 1280x960. If the bounds are unknown, `desktop` stays zero and the zoom is 1.
        const int zoom = std::max(std::min(desktop.w / 2 / smallestWidth, desktop.h / smallestHeight), 1);
        window_ = sdl_.CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                    zoom * smallestWidth, zoom * smallestHeight, SDL_WINDOW_RESIZABLE);
        // Any smaller, and lines one pixel thick would drop out.
        if (isOpen()) sdl_.SetWindowMinimumSize(window_, smallestWidth, smallestHeight);
    }

    ~SdlWindow() override {
        if (isOpen()) sdl_.DestroyWindow(window_);
        sdl_.Quit();
    }

    bool isOpen() const { return window_ != nullptr; }

    void show(const Screen& screen) override {
        image_ = rasterise(screen, screen.mode == graphics640x350 ? fonts_.for350Lines : fonts_.for480Lines);
        repaint();
    }

    std::optional<Key> nextKey() override {
        bool damaged = false;
        // The whole queue is emptied before painting, so a burst of window events costs one
        // repaint. Keys beyond the first wait in `keys_` for later calls.
        for (SDL_Event event; sdl_.PollEvent(&event) != 0;) {
            if (event.type == SDL_QUIT) keys_.push_back({KeyCode::ctrlBreak});
            if (event.type == SDL_WINDOWEVENT) damaged = true;
            if (event.type == SDL_KEYDOWN) {
                if (const auto code = editingKey(event.key.keysym)) keys_.push_back({*code});
            }
            if (event.type == SDL_TEXTINPUT) {
                // One event can carry several characters, and each byte in the code page becomes a
                // key of its own.
                for (const char byte : toCodePage(event.text.text)) keys_.push_back({KeyCode::character, byte});
            }
        }
        if (damaged) repaint();
        if (keys_.empty()) return std::nullopt;
        const Key key = keys_.front();
        keys_.pop_front();
        return key;
    }

private:
    void repaint() {
        // Fetched anew each time, because resizing the window makes the earlier surface invalid.
        SDL_Surface* target = sdl_.GetWindowSurface(window_);
        if (target == nullptr || image_.empty()) return;
        // The surface borrows the pixels of `image_` without copying them, so `image_` must not
        // change until FreeSurface, which leaves them alone.
        SDL_Surface* source =
            sdl_.CreateRGBSurfaceWithFormatFrom(image_.data(), pixelWidth, static_cast<int>(image_.size()) / pixelWidth,
                                                32, pixelWidth * sizeof(std::uint32_t), SDL_PIXELFORMAT_RGB888);
        // The largest 4:3 area that fits, centred: a target of 1000x600 gives a width of min(1000,
        // 800) = 800, a height of 600 and a bar of 100 on either side.
        const int width = std::min(target->w, target->h * smallestWidth / smallestHeight);
        const int height = width * smallestHeight / smallestWidth;
        SDL_Rect place{(target->w - width) / 2, (target->h - height) / 2, width, height};
        sdl_.FillRect(target, nullptr, 0);
        sdl_.UpperBlitScaled(source, nullptr, target, &place);
        sdl_.FreeSurface(source);
        sdl_.UpdateWindowSurface(window_);
    }

    // Lasts as long as the window. It is in place before Init, and is undone only after the
    // destructor's body has called Quit.
    Silence silence_;
    const Sdl& sdl_;
    Fonts fonts_;
    SDL_Window* window_ = nullptr;
    std::vector<std::uint32_t> image_;
    std::deque<Key> keys_;
};

}  // namespace

std::unique_ptr<Window> openWindow(const std::string& title) {
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) return nullptr;
    // Loaded once, on the first call that finds a desktop. A failure is kept too, and not tried
    // again.
    static const Sdl sdl;
    const auto fonts = loadFonts();
    if (!sdl.complete || !fonts) return nullptr;
    auto window = std::make_unique<SdlWindow>(sdl, *fonts, title);
    if (!window->isOpen()) return nullptr;
    return window;
}

}  // namespace sundial
