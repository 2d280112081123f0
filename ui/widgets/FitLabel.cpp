// SPDX-License-Identifier: GPL-3.0-or-later
#include "FitLabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QScreen>

#include <algorithm>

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
    m_text = text;
    if (testAttribute(Qt::WA_WState_Polished))
        fit(); // hands the label what it draws
    else
        QLabel::setText(text);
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
    if (event->type() == QEvent::Polish || event->type() == QEvent::ScreenChangeInternal)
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
    // Nor while it has never had a text: an empty label draws nothing, and its font would be
    // loaded at start-up only to be measured. It is measured with its first text.
    if (!m_fitted && m_text.isEmpty())
        return;
    m_fitted = true;
    const QFontMetrics metrics(font());
    const QScreen *where = screen();
    const int widest = where ? where->virtualGeometry().width() : QWIDGETSIZE_MAX;
    // Add up the characters' advances only as far as the screens reach, plus one character
    // (kerning aside); a text that ends before that is measured whole, as it is drawn.
    const int reach = widest + metrics.maxWidth();
    int sum = 0;
    qsizetype shown = 0;
    while (shown < m_text.size() && sum <= reach)
        sum += metrics.horizontalAdvance(m_text.at(shown++));
    m_cut = shown < m_text.size();
    const QString drawn = m_cut ? m_text.left(shown) : m_text;
    if (QLabel::text() != drawn)
        QLabel::setText(drawn);
    resize(std::min(metrics.horizontalAdvance(drawn), widest), metrics.height());
}

} // namespace ui
