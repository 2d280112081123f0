// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>

#include <string>
#include <vector>

namespace ui {

// The lines of a score file as the score list's items. The bytes are kept as they were read and
// turned into text only for the rows the view asks for, so a file of a million lines loads in
// the time it takes to read it.
class ScoreLines : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit ScoreLines(QObject *parent = nullptr);

    void setLines(std::vector<std::string> lines);
    void clear();
    const std::vector<std::string> &lines() const { return m_lines; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    std::vector<std::string> m_lines;
};

} // namespace ui
