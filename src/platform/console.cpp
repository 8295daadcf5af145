/*
 * Puts questions on the screen and turns keys into answers. They all go through `readAnswer`,
 * which passes keys from the host to the line editor until Enter or an interruption. `readItems`
 * splits the line at commas and repeats the question until count and kind fit; yes-or-no questions
 * and pauses are calls of it for one item.
 */
#include "platform/console.h"

#include "platform/fatal_error.h"
#include "platform/line_editor.h"

namespace sundial {
namespace {

constexpr const char* refusal = "Ricominciare da capo";

std::string readAnswer(Console& console) {
    if (console.screen.cursorColumn > screenColumns) startNewRow(console.screen);
    console.host.beginAnswer(console.screen);

    LineEditor editor;
    bool interrupted = false;
    while (!interrupted) {
        const Key key = console.host.readKey(console.screen);
        if (key.code == KeyCode::enter) break;
        // Ctrl+D interrupts only while the line is empty; otherwise it is an ordinary key for the
        // editor.
        interrupted = key.code == KeyCode::ctrlBreak || (key.code == KeyCode::ctrlD && editor.text.empty());
        editLine(editor, console.screen, key);
    }
    // The cursor may stand inside the answer, so it goes to the end first; otherwise the new row
    // could be one that a long answer still covers.
    editLine(editor, console.screen, {KeyCode::end});
    startNewRow(console.screen);
    console.host.endAnswer(console.screen, editor.text);
    // Thrown only after `endAnswer`, so an interrupted answer is also closed for the host.
    if (interrupted) throw FatalError(Failure::interrupted);
    return editor.text;
}

std::vector<std::string> splitAtCommas(const std::string& line) {
    // Starting with one item makes an empty line one empty item; "1,,2" gives three, the middle
    // one empty.
    std::vector<std::string> items(1);
    for (const char character : line) {
        if (character == ',') {
            items.emplace_back();
        } else {
            items.back() += character;
        }
    }
    return items;
}

}  // namespace

std::string readLine(Console& console, const char* prompt) {
    printItems(console.screen, {prompt}, LineEnd::open);
    return readAnswer(console);
}

std::string readLineAt(Console& console, int row, int column) {
    placeCursor(console.screen, row, column);
    return readAnswer(console);
}

std::vector<std::string> readItems(Console& console, const char* prompt, QuestionMark mark, ItemKind kind,
                                   std::size_t count, std::optional<int> refusalRow) {
    const auto fits = [kind](const std::string& item) { return kind == ItemKind::text || wholeTextToNumber(item); };
    Screen& screen = console.screen;
    const std::vector<Row> form = screen.rows;  // all of it: a long answer runs on over the rows below its own
    const int row = screen.cursorRow;
    const int column = screen.cursorColumn;
    for (bool refused = false;; refused = true) {
        printItems(screen, {prompt, mark == QuestionMark::yes ? "? " : ""}, LineEnd::open);
        auto items = splitAtCommas(readAnswer(console));
        if (items.size() == count && std::ranges::all_of(items, fits)) {
            // An accepted answer takes away the refusal that an earlier round left on the form.
            if (refused && refusalRow) eraseRow(screen, *refusalRow);
            return items;
        }
        if (refusalRow) {
            // The copy is older than the refusal, so the refusal has to be printed after the
            // restoring, or it would be wiped out. The cursor then goes back to where the prompt
            // began.
            restoreText(screen, form);
            printAt(screen, *refusalRow, 1, {refusal});
            placeCursor(screen, row, column);
        } else {
            printItems(screen, {refusal});
        }
    }
}

bool isYes(const std::string& answer) {
    return answer == "s" || answer == "S";
}

bool readYes(Console& console, const char* prompt, QuestionMark mark, std::optional<int> refusalRow) {
    // `readItems` returns exactly one item here; "s,s" makes two and is refused.
    return isYes(readItems(console, prompt, mark, ItemKind::text, 1, refusalRow).front());
}

void readPause(Console& console, const char* prompt, QuestionMark mark) {
    // The answer is dropped but still checked: an empty line passes, while "abc" repeats the
    // question.
    readItems(console, prompt, mark, ItemKind::number, 1);
}

}  // namespace sundial
