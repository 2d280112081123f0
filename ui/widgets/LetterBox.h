// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

#include <cstdint>
#include <functional>
#include <utility>

namespace ui {

// The letter box: every character typed into it is offered first, as one Windows-1251 byte,
// to the key hook it is given. On return 0 discards the character; any other value is what
// the box takes. Nothing else may put text into the box: paste, drops, middle-click and the
// input method's commits either go through the hook too or are closed. Each character is
// converted once on its way in (to the byte offered) and once on its way out (the byte taken).
class LetterBox : public QLineEdit
{
    Q_OBJECT

public:
    // Called with each typed character before the box takes it; it may change the byte in place.
    using KeyHook = std::function<void(std::uint8_t &key)>;

    explicit LetterBox(QWidget *parent = nullptr);

    // Without a hook the box takes every character as it is typed.
    void setKeyHook(KeyHook hook) { m_keyHook = std::move(hook); }

public slots:
    // Empties the box with the same signals and notices as QLineEdit::clear(), but keeps no
    // step of undo history: the box never offers undo, and the game empties it at every key,
    // so a history would grow with every key of the session.
    void clear();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // Offers one byte; true when the box is to take it.
    bool offer(std::uint8_t &key);
    void enter(std::uint8_t key);
    void offerCharacters(const QString &text);
    KeyHook m_keyHook;
};

} // namespace ui
