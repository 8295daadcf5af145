#pragma once

#include <map>
#include <string>

#include "support/scratch.h"

namespace sundial {

/// Year, client, locality, its confirmation, wall angle and gnomon.
inline Answers firenzeDial() {
    return {"1984", "Niccolò", "Firenze", "", "90", "100"};
}

/// For each program, answers that take it from its first question to its end, with the site typed by hand.
inline std::map<std::string, Answers> wholeDialogues() {
    const Answers site{"Casa", "s", "Casa", "43.46", "11.15"};
    const Answers dial = Answers{"2026", "Rossi"} + site + Answers{"70", "100"};
    return {
        {"zebloni", dial + Answers(16)},
        {"zeblota", dial},
        {"farqueld", dial + Answers{"11"} + Answers(12)},
        {"kalderov", Answers{"s", "100,80"} + dial + Answers{"s", "150", "n", "", ""}},
        {"kaldemis", {"100,80", "43,46", "11,15", "100", "s", "150", "n", ""}},
        {"brundax", site + Answers{"70", "100", "13,0,0", "3,11,2026", ""}},
        {"plontera", site + Answers{"100", "3,11,2026", "13,0,0", "30", "s", "9,0,0", "-50", "n"}},
        {"torvanek", Answers{"21,03,2026"} + site + Answers{"n"}},
    };
}

constexpr const char* menuQuestion = "Numero del programma (0 per finire)?";

}  // namespace sundial
