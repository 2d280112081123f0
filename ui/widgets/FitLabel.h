// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace ui {

// A one-line label whose size is that of its text in its font: as wide as the text's advance,
// as high as a line. The window fits itself around it as it grows and shrinks. It grows no
// wider than the screens are together: nothing past that could ever be seen, and a pattern of
// a million letters would otherwise make a window (and its backing store) millions of pixels
// wide, shaped and painted whole at every change.
class FitLabel : public QLabel
{
    Q_OBJECT

public:
    explicit FitLabel(QWidget *parent = nullptr);

    void setText(const QString &text);
    // The whole text it was given, also the part past the screens' edge that is not drawn.
    QString text() const { return m_text; }
    // True when the text reaches past the screens' edge, so that any more of it would not show
    // either. (False until the label is polished and measured with a text.)
    bool reachesPastScreens() const { return m_cut; }

protected:
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;

private:
    void fit();

    QString m_text;
    bool m_cut = false;
    bool m_fitted = false; // measured once: from then on an empty text is fitted too
};

} // namespace ui
