#include "platform/line_editor.h"

#include <algorithm>

namespace sundial {
namespace {

/// The number of cells before the cursor, in reading order.
int cursorOffset(const Screen& screen) {
    return (screen.cursorRow - 1) * screenColumns + screen.cursorColumn - 1;
}

void placeCursorAtOffset(Screen& screen, int offset) {
    placeCursor(screen, offset / screenColumns + 1, offset % screenColumns + 1);
}

/// The same cell, but a row that is just full does not yet count as left: Enter then skips no row.
void placeCursorAfter(Screen& screen, int offset) {
    placeCursorAtOffset(screen, offset - 1);
    ++screen.cursorColumn;
}

void applyKey(LineEditor& editor, Key key) {
    const auto length = static_cast<int>(editor.text.size());
    switch (key.code) {
        case KeyCode::character:
            if (length < longestAnswer) editor.text.insert(editor.caret++, 1, key.character);
            break;
        case KeyCode::backspace:
            if (editor.caret > 0) editor.text.erase(--editor.caret, 1);
            break;
        case KeyCode::del: editor.text.erase(editor.caret, 1); break;
        case KeyCode::left: editor.caret = std::max(editor.caret - 1, 0); break;
        case KeyCode::right: editor.caret = std::min(editor.caret + 1, length); break;
        case KeyCode::home: editor.caret = 0; break;
        case KeyCode::end: editor.caret = length; break;
        default: break;
    }
}

}  // namespace

void editLine(LineEditor& editor, Screen& screen, Key key) {
    const LineEditor before = editor;
    applyKey(editor, key);
    if (editor.text == before.text && editor.caret == before.caret) return;

    int start = cursorOffset(screen) - before.caret;
    if (editor.text != before.text) {
        std::string echo = editor.text;
        echo.resize(std::max(echo.size(), before.text.size()));  // empties the cell that a deletion frees
        placeCursorAtOffset(screen, start);
        writeText(screen, echo);
        start = cursorOffset(screen) - static_cast<int>(echo.size());  // the screen may have scrolled
    }
    if (editor.caret > 0 && editor.caret == static_cast<int>(editor.text.size())) {
        placeCursorAfter(screen, start + editor.caret);
    } else {
        placeCursorAtOffset(screen, start + editor.caret);
    }
}

}  // namespace sundial
