// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScoreList.h"

#include "ScoreLines.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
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

    // Rows as wide as the list, like a list box's, so that laying out the rows shapes no text.
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return { m_list->viewport()->width(), m_list->itemHeight() };
    }

    // The style draws the row's panel, selection and focus; the text is drawn here, once and
    // cut at the row's right end (the style would lay it out twice, to measure and to draw).
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override
    {
        QStyleOptionViewItem row = option;
        initStyleOption(&row, index);
        const QString text = std::exchange(row.text, QString());
        const QWidget *widget = row.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &row, painter, widget);
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QPalette::ColorGroup group = !(row.state & QStyle::State_Enabled) ? QPalette::Disabled
            : (row.state & QStyle::State_Active)                                ? QPalette::Normal
                                                 : QPalette::Inactive;
        painter->save();
        painter->setFont(row.font);
        painter->setPen(row.palette.color(group,
            row.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        // At a point on the baseline, clipped to the row: drawing into a rectangle would first
        // lay the text out as a paragraph, looking for line breaks in a text of one line.
        const QRect box = row.rect.adjusted(margin, 0, -margin, 0);
        const QFontMetrics metrics(row.font);
        painter->setClipRect(box, Qt::IntersectClip);
        painter->drawText(QPoint(box.left(),
                              box.top() + (box.height() - metrics.height()) / 2 + metrics.ascent()),
            text);
        painter->restore();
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
    setTextElideMode(Qt::ElideNone);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setContextMenuPolicy(Qt::NoContextMenu);
}

void ScoreList::setLines(std::vector<std::string> lines)
{
    m_lines->setLines(std::move(lines));
    // A list that holds the focus keeps a line under its cursor, for the keys and the screen
    // reader; the new lines would leave it none.
    if (window()->focusWidget() == this && m_lines->rowCount() > 0)
        selectionModel()->setCurrentIndex(m_lines->index(0), QItemSelectionModel::NoUpdate);
}

void ScoreList::clear()
{
    m_lines->clear();
    // The view keeps the room of its row layout (some bytes a row) for the longest list it has
    // laid out, however short the list is afterwards: 7 MB after a million lines, and more with
    // every game while the score file grows. Only a new layout of the list mode hands it back; the
    // round trip through the other mode makes one and keeps every setting of this list.
    setViewMode(IconMode);
    setViewMode(ListMode);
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
    const bool showing = visible && isHidden();
    if (showing)
        m_focusBefore = window()->focusWidget();
    QListView::setVisible(visible);
    if (showing)
        setFocus(Qt::OtherFocusReason);
}

void ScoreList::returnFocus()
{
    QWidget *back = m_focusBefore;
    m_focusBefore = nullptr;
    if (!isHidden() || !back || back == this)
        return;
    if (back->isVisible() && back->isEnabled() && back->focusPolicy() != Qt::NoFocus)
        back->setFocus(Qt::OtherFocusReason);
}

void ScoreList::updateShownWidth()
{
    // Only for a list that shows: measuring its font at start-up, while it is hidden, would load
    // a font that may never be drawn.
    if (isVisible())
        m_lines->setShownWidth(font(), viewport()->width());
}

void ScoreList::showEvent(QShowEvent *event)
{
    QListView::showEvent(event);
    updateShownWidth();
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

void ScoreList::keyPressEvent(QKeyEvent *event)
{
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (plain) {
            event->accept();
            emit closeKeyPressed();
            return;
        }
        break;
    default:
        break;
    }
    QListView::keyPressEvent(event);
}

bool ScoreList::focusNextPrevChild(bool next)
{
    // The controls under the list are out of sight: Tab keeps the focus in it.
    if (isVisible())
        return true;
    return QListView::focusNextPrevChild(next);
}

void ScoreList::mouseDoubleClickEvent(QMouseEvent *event)
{
    QListView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit doubleClickedAnywhere();
}

} // namespace ui
