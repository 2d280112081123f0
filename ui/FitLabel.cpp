// SPDX-License-Identifier: GPL-3.0-or-later
#include "FitLabel.h"

#include <QEvent>
#include <QFontMetrics>

namespace ui {

FitLabel::FitLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setMargin(0);
    setIndent(0);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void FitLabel::setText(const QString &text)
{
    QLabel::setText(text);
    fit();
}

void FitLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fit();
}

bool FitLabel::event(QEvent *event)
{
    const bool handled = QLabel::event(event);
    if (event->type() == QEvent::Polish)
        fit();
    return handled;
}

void FitLabel::fit()
{
    // Until it is polished, just before it is first shown, the label's font may still change
    // (the form's fonts are put in place after it is built): measuring it would load fonts
    // that are never drawn.
    if (!testAttribute(Qt::WA_WState_Polished))
        return;
    const QFontMetrics metrics(font());
    resize(metrics.horizontalAdvance(text()), metrics.height());
}

} // namespace ui
