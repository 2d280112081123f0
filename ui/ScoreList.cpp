// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScoreList.h"

#include "ScoreLines.h"

#include <QEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>

#include <utility>

namespace ui {

namespace {

class FixedHeightDelegate : public QStyledItemDelegate
{
public:
    explicit FixedHeightDelegate(ScoreList *list)
        : QStyledItemDelegate(list)
        , m_list(list)
    { }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return { QStyledItemDelegate::sizeHint(option, index).width(), m_list->itemHeight() };
    }

private:
    const ScoreList *m_list;
};

} // namespace

ScoreList::ScoreList(QWidget *parent)
    : QListView(parent)
    , m_lines(new ScoreLines(this))
{
    setModel(m_lines);
    setItemDelegate(new FixedHeightDelegate(this));
    // Every row the same height: the view then lays out a million rows without asking each.
    setUniformItemSizes(true);
    // Like the list box it stands for: a line longer than the list is cut at its right edge,
    // never scrolled to.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setContextMenuPolicy(Qt::NoContextMenu);
}

void ScoreList::setLines(std::vector<std::string> lines)
{
    m_lines->setLines(std::move(lines));
}

void ScoreList::clear()
{
    m_lines->clear();
}

const std::vector<std::string> &ScoreList::lines() const
{
    return m_lines->lines();
}

void ScoreList::setItemHeight(int height)
{
    m_itemHeight = height;
    scheduleDelayedItemsLayout();
}

void ScoreList::setVisible(bool visible)
{
    if (!visible && window()->focusWidget() == this)
        clearFocus();
    QListView::setVisible(visible);
}

void ScoreList::updateShownWidth()
{
    m_lines->setShownWidth(font(), viewport()->width());
}

void ScoreList::resizeEvent(QResizeEvent *event)
{
    QListView::resizeEvent(event);
    updateShownWidth();
}

void ScoreList::changeEvent(QEvent *event)
{
    QListView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        updateShownWidth();
}

void ScoreList::mouseDoubleClickEvent(QMouseEvent *event)
{
    QListView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit doubleClickedAnywhere();
}

} // namespace ui
