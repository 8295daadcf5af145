#include "platform/console.h"

#include "platform/fatal_error.h"
#include "platform/line_editor.h"

namespace sundial {
namespace {

std::string readAnswer(Console& console) {
    if (console.screen.cursorColumn > screenColumns) startNewRow(console.screen);
    console.host.beginAnswer(console.screen);

    LineEditor editor;
    bool interrupted = false;
    while (!interrupted) {
        const Key key = console.host.readKey(console.screen);
        if (key.code == KeyCode::enter) break;
        interrupted = key.code == KeyCode::ctrlBreak || (key.code == KeyCode::ctrlD && editor.text.empty());
        editLine(editor, console.screen, key);
    }
    editLine(editor, console.screen, {KeyCode::end});
    startNewRow(console.screen);
    console.host.endAnswer(console.screen, editor.text);
    if (interrupted) throw FatalError(Failure::interrupted);
    return editor.text;
}

std::vector<std::string> splitAtCommas(const std::string& line) {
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
                                   std::size_t count) {
    const auto fits = [kind](const std::string& item) { return kind == ItemKind::text || wholeTextToNumber(item); };
    while (true) {
        printItems(console.screen, {prompt, mark == QuestionMark::yes ? "? " : ""}, LineEnd::open);
        auto items = splitAtCommas(readAnswer(console));
        if (items.size() == count && std::ranges::all_of(items, fits)) return items;
        // In a form, the message and the repeated question land on rows that hold other things.
        eraseRestOfRow(console.screen);
        printItems(console.screen, {"Ricominciare da capo"});
        eraseRestOfRow(console.screen);
    }
}

bool isYes(const std::string& answer) {
    return answer == "s" || answer == "S";
}

bool readYes(Console& console, const char* prompt, QuestionMark mark) {
    return isYes(readItems(console, prompt, mark, ItemKind::text, 1).front());
}

void readPause(Console& console, const char* prompt, QuestionMark mark) {
    readItems(console, prompt, mark, ItemKind::number, 1);
}

}  // namespace sundial
