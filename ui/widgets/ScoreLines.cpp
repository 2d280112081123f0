// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScoreLines.h"

#include "GameText.h"
#include "platform/Memory.h"

#include <QFontMetricsF>

#include <algorithm>
#include <utility>

namespace ui {

ScoreLines::ScoreLines(QObject *parent)
    : QAbstractListModel(parent)
{ }

void ScoreLines::setShownWidth(const QFont &font, int width)
{
    if (m_shownWidth > 0 && font == m_font && width == m_width)
        return;
    m_font = font;
    m_width = width;
    const QFontMetricsF metrics(font);
    float widest = 0;
    for (int byte = 0; byte < 256; ++byte) {
        const char c = static_cast<char>(byte);
        m_advance[static_cast<std::size_t>(byte)]
            = static_cast<float>(metrics.horizontalAdvance(toUnicode(std::string_view(&c, 1))));
        widest = std::max(widest, m_advance[static_cast<std::size_t>(byte)]);
    }
    // One character more than fills the row: kerning may pull the drawn text in a little.
    m_shownWidth = static_cast<float>(width) + widest;
}

std::string_view ScoreLines::shownPart(const std::string &line) const
{
    std::string_view text = std::string_view(line).substr(0, kShownChars);
    if (m_shownWidth <= 0)
        return text;
    float reach = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        reach += m_advance[static_cast<unsigned char>(text[i])];
        if (reach > m_shownWidth)
            return text.substr(0, i + 1);
    }
    return text;
}

void ScoreLines::setLines(std::vector<std::string> lines)
{
    beginResetModel();
    m_lines = std::move(lines);
    endResetModel();
}

void ScoreLines::clear()
{
    setLines({});
    // A large file's lines and its read buffer end up in heap pages that the allocator keeps
    // for reuse once freed; emptying the list is when they go back to the system.
    platform::returnFreeMemory();
}

int ScoreLines::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
}

QVariant ScoreLines::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return toUnicode(shownPart(m_lines[static_cast<std::size_t>(index.row())]));
    return {};
}

} // namespace ui
