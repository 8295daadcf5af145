#pragma once

#include <chrono>
#include <initializer_list>
#include <optional>

// Standard input and the signals, as one queue of events.

namespace sundial {

struct InputEvent {
    enum class Kind { byte, endOfInput, signal, timeout };

    Kind kind;
    int value = 0;  ///< the byte, or the signal's number
};

/// From now on these signals arrive as events, and a write that fails returns an error instead of a signal.
void watchSignals(std::initializer_list<int> signals);

/// Has `handler` called for a signal, unless whoever started the program asked for it to be ignored.
void handleSignal(int signal, void (*handler)(int));

/// Takes one byte at a time, so that what a program does not use is left for the next one.
InputEvent nextInput(std::optional<std::chrono::milliseconds> timeout = {});

}  // namespace sundial
