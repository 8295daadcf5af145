/*
 * Builds the text of the fatal report: `what` chooses the message for the failure, and
 * `describeFailure` adds the program name and the place.
 */
#include "platform/fatal_error.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace sundial {

const char* FatalError::what() const noexcept {
    switch (failure) {
        case Failure::divisionByZero: return "Divisione per zero";
        case Failure::overflow: return "Overflow";
        case Failure::illegalCall: return "Chiamata di funzione non lecita";
        case Failure::fileNotFound: return "File non trovato";
        case Failure::inputPastEnd: return "Input oltre la fine del file";
        case Failure::deviceUnavailable: return "Periferica non disponibile";
        case Failure::outOfPaper: return "Carta esaurita";
        case Failure::deviceFault: return "Difetto di periferica";
        case Failure::deviceTimeout: return "Timeout di periferica";
        // Without a `default`, a compiler can warn about an enumerator that has no case.
        case Failure::interrupted: break;
    }
    return "*Interruzione*";
}

std::string describeFailure(const FatalError& error, std::string programName) {
    // Short names are padded to eight characters; longer ones stay whole.
    programName.resize(std::max<std::size_t>(programName.size(), 8), ' ');
    std::array<char, 10> place{};
    std::snprintf(place.data(), place.size(), "%04X:%04X", error.place.file, error.place.line);
    return error.what() + (" nel modulo " + programName) + " all'indirizzo " + place.data();
}

}  // namespace sundial
