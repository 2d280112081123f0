// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineMemo.h"

#include <QEvent>
#include <QScrollBar>

namespace ui {

LineMemo::LineMemo(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setUndoRedoEnabled(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    // A line of the memo's font only just fits its height. The padding lies outside the
    // document, so the last line, scrolled to the top, sits where a first line would.
    document()->setDocumentMargin(0);
    setViewportMargins(2, 2, 2, 0);
}

void LineMemo::changeEvent(QEvent *event)
{
    // Until the memo is polished, just before it is first shown, its font may still change (the
    // form's fonts are put in place after it is built); laying the document out in each would
    // load fonts that are never drawn. The font the memo ends up with reaches it at polish.
    if (event->type() == QEvent::FontChange && !testAttribute(Qt::WA_WState_Polished)) {
        m_fontPending = true;
        return;
    }
    QPlainTextEdit::changeEvent(event);
}

bool LineMemo::event(QEvent *event)
{
    if (event->type() == QEvent::Polish && m_fontPending) {
        m_fontPending = false;
        QEvent fontChange(QEvent::FontChange);
        QPlainTextEdit::changeEvent(&fontChange);
    }
    return QPlainTextEdit::event(event);
}

void LineMemo::addLine(const QString &line)
{
    appendPlainText(line);
    // The scroll value counts lines: the last one at the top.
    verticalScrollBar()->setValue(document()->blockCount() - 1);
}

QStringList LineMemo::lines() const
{
    if (document()->isEmpty())
        return {};
    return toPlainText().split(QLatin1Char('\n'));
}

} // namespace ui
