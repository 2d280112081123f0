// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListView>
#include <QPointer>

#include <string>
#include <vector>

namespace ui {

class ScoreLines;

// The score list: the lines of a score file, one item each, all of one height. While it shows
// it covers the window's other controls, so it holds the keyboard focus: keys move through its
// lines and never reach a control under it.
class ScoreList : public QListView
{
    Q_OBJECT
    Q_PROPERTY(int itemHeight READ itemHeight WRITE setItemHeight)

public:
    explicit ScoreList(QWidget *parent = nullptr);

    void setLines(std::vector<std::string> lines);
    void clear();
    const std::vector<std::string> &lines() const;

    int itemHeight() const { return m_itemHeight; }
    void setItemHeight(int height);

    // Shown, the list takes the focus and keeps in mind the control that held it. A hidden
    // control cannot hold the focus, and hiding this one gives it to no other.
    void setVisible(bool visible) override;
    // After the list was hidden: the focus goes back to the control that held it when the
    // list came up, if that control can still take it.
    void returnFocus();

signals:
    // A double click anywhere in the list, on an item or below the last one.
    void doubleClickedAnywhere();
    // Escape, Return or the keypad's Enter: the keys that close the list.
    void closeKeyPressed();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void updateShownWidth();

    ScoreLines *m_lines;
    int m_itemHeight = 16;
    QPointer<QWidget> m_focusBefore;
};

} // namespace ui
