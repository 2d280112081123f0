// SPDX-License-Identifier: GPL-3.0-or-later
#include "LetterBox.h"

#include "GameText.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <optional>

namespace ui {

namespace {

constexpr std::uint8_t kBackspace = 0x08;
constexpr std::uint8_t kReturn = 0x0D;
constexpr std::uint8_t kEscape = 0x1B;
constexpr std::uint8_t kCtrlBackspace = 0x7F;

// Ctrl with a key gives the control code of the terminal tradition: Ctrl+A 0x01 ... Ctrl+Z
// 0x1A, Ctrl+[ 0x1B ... Ctrl+_ 0x1F.
std::optional<std::uint8_t> controlCode(int key)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return static_cast<std::uint8_t>(key - Qt::Key_A + 1);
    switch (key) {
    case Qt::Key_BracketLeft:
        return 0x1B;
    case Qt::Key_Backslash:
        return 0x1C;
    case Qt::Key_BracketRight:
        return 0x1D;
    case Qt::Key_AsciiCircum:
        return 0x1E;
    case Qt::Key_Underscore:
        return 0x1F;
    case Qt::Key_Backspace:
        return kCtrlBackspace;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 0x0A;
    default:
        return std::nullopt;
    }
}

// Keys that would put text into the box, or take back what the handler emptied, without
// typing a character: they are closed.
bool insertsBehindTheHandler(const QKeyEvent &event)
{
    switch (event.key()) {
    case Qt::Key_Paste:
    case Qt::Key_Undo:
    case Qt::Key_Redo:
        return true;
    default:
        return event.matches(QKeySequence::Paste) || event.matches(QKeySequence::Undo)
            || event.matches(QKeySequence::Redo);
    }
}

// What a key event types: the control code of a key that has one (Backspace, Return, Escape;
// with Ctrl a letter types its control code, as Ctrl+V gives 0x16), the first character of its
// text for any other, or nothing for a key that types no character (arrows, Home, End, Delete,
// Tab, Alt with a key). A character is left as it is: it is converted when it is offered.
std::optional<char32_t> typedCharacter(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers mods = event.modifiers();
    const bool ctrl = mods & Qt::ControlModifier;
    const bool alt = mods & (Qt::AltModifier | Qt::MetaModifier);
    const int key = event.key();

    if (ctrl && !alt)
        return controlCode(key);
    // With Alt a key belongs to the menu, not to the box.
    if (alt)
        return std::nullopt;
    switch (key) {
    case Qt::Key_Backspace:
        return kBackspace;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return kReturn;
    case Qt::Key_Escape:
        return kEscape;
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return std::nullopt;
    default:
        break;
    }
    const QString text = event.text();
    if (text.isEmpty())
        return std::nullopt;
    const char32_t first = text.toUcs4().value(0);
    if (isControlCode(first))
        return std::nullopt;
    return first;
}

} // namespace

LetterBox::LetterBox(QWidget *parent)
    : QLineEdit(parent)
{
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    setDragEnabled(false);
}

bool LetterBox::offer(std::uint8_t &key)
{
    if (m_keyHook)
        m_keyHook(key);
    return key != 0;
}

void LetterBox::enter(std::uint8_t key)
{
    const QString typed = fromByte(key); // the one conversion on the way out
    // Into an empty box, setting the text is the insertion seen from outside (the same change,
    // cursor and notices) without the undo step that insert() records.
    if (text().isEmpty())
        setText(typed);
    else
        insert(typed);
}

void LetterBox::clear()
{
    // setText() drops the undo history; an empty box has nothing to empty and records nothing.
    if (text().isEmpty())
        QLineEdit::clear();
    else
        setText(QString());
}

void LetterBox::offerCharacters(const QString &text)
{
    for (char32_t c : text.toUcs4()) {
        if (isControlCode(c))
            continue;
        std::uint8_t key = toByte(c); // the one conversion on the way in
        if (offer(key))
            enter(key);
    }
}

void LetterBox::keyPressEvent(QKeyEvent *event)
{
    const std::optional<char32_t> typed = typedCharacter(*event);
    if (!typed) {
        if (event->modifiers() & (Qt::AltModifier | Qt::MetaModifier) && !event->text().isEmpty())
            event->ignore(); // Alt with a character: the menu's, never the box's text
        else if (insertsBehindTheHandler(*event))
            event->accept();
        else
            QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();

    if (isControlCode(*typed)) {
        const auto code = static_cast<std::uint8_t>(*typed);
        std::uint8_t key = code;
        if (!offer(key))
            return;
        // A control code handed back unchanged does what the key does in any line edit.
        if (key == code)
            QLineEdit::keyPressEvent(event);
        else
            enter(key);
        return;
    }

    // Characters composed into one event (a dead key and its letter) are offered one by one.
    offerCharacters(event->text());
}

void LetterBox::inputMethodEvent(QInputMethodEvent *event)
{
    // The preedit text only shows what is being composed; the commit is typed text and goes
    // through the handler character by character. Replacements of existing text are dropped.
    // The handler empties the box, and emptying a box that shows a composition tells the input
    // method to start over, which throws away what it goes on composing after the commit. So the
    // composition shown leaves the box first, and the event's own shows once the commit is in.
    if (!event->commitString().isEmpty()) {
        QInputMethodEvent shownNoMore;
        QLineEdit::inputMethodEvent(&shownNoMore);
        offerCharacters(event->commitString());
    }
    QInputMethodEvent preedit(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&preedit);
    event->accept();
}

void LetterBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton) {
        event->accept(); // X11 pastes the selection on the middle button
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void LetterBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

// No menu with Paste, and nothing dropped in.
void LetterBox::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();
}
void LetterBox::dragEnterEvent(QDragEnterEvent *event)
{
    event->ignore();
}
void LetterBox::dropEvent(QDropEvent *event)
{
    event->ignore();
}

} // namespace ui
