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
    // Until the memo has a line to show, a new font is only noted: laying the empty document
    // out in it would load a font at start-up that draws nothing (the form's fonts are put in
    // place after it is built, and its first line may come much later). The font the memo
    // has by then reaches the document with that line.
    if (event->type() == QEvent::FontChange && document()->isEmpty()) {
        m_fontPending = true;
        return;
    }
    QPlainTextEdit::changeEvent(event);
}

void LineMemo::takePendingFont()
{
    if (!m_fontPending)
        return;
    m_fontPending = false;
    QEvent fontChange(QEvent::FontChange);
    QPlainTextEdit::changeEvent(&fontChange);
}

void LineMemo::addLine(const QString &line)
{
    takePendingFont();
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
