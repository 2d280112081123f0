// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextEdit>

namespace ui {

// A memo that takes whole lines (through addLine) and keeps its last line in view.
class LineMemo : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit LineMemo(QWidget *parent = nullptr);

    void addLine(const QString &line);
    QStringList lines() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void takePendingFont();

    bool m_fontPending = false;
};

} // namespace ui
