#include "LineMemo.h"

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
