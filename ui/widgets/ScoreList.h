// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListView>

#include <string>
#include <vector>

namespace ui {

class ScoreLines;

// The score list: the lines of a score file, one item each, all of one height.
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

    // A hidden control cannot hold the focus, and hiding this one gives it to no other.
    void setVisible(bool visible) override;

signals:
    // A double click anywhere in the list, on an item or below the last one.
    void doubleClickedAnywhere();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void updateShownWidth();

    ScoreLines *m_lines;
    int m_itemHeight = 16;
};

} // namespace ui
