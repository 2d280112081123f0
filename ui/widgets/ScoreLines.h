// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Bounds.h"

#include <QAbstractListModel>
#include <QFont>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// The lines of a score file as the score list's items. The bytes are kept as they were read and
// turned into text only for the rows the view asks for, so a file of a million lines loads in
// the time it takes to read it.
class ScoreLines : public QAbstractListModel
{
    Q_OBJECT

public:
    // The most characters of a line that the view is handed: what a score list item keeps of
    // its line (platform/Bounds.h, which says why it is enough).
    static constexpr std::size_t kShownChars = platform::kScoreItemBytes;

    explicit ScoreLines(QObject *parent = nullptr);

    // What the view can show of a row: its width in pixels and the font it draws in. A row is
    // handed on only as far as it reaches past that width (by more than any one character is
    // wide), and never beyond kShownChars characters.
    void setShownWidth(const QFont &font, int width);

    void setLines(std::vector<std::string> lines);
    void clear();
    const std::vector<std::string> &lines() const { return m_lines; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    std::string_view shownPart(const std::string &line) const;

    std::vector<std::string> m_lines;
    std::array<float, 256> m_advance {}; // of each byte in the list's font
    float m_shownWidth = 0; // 0: not known yet, cut at kShownChars only
    QFont m_font; // and the width, that m_advance and m_shownWidth were taken for
    int m_width = 0;
};

} // namespace ui
