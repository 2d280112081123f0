// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScoreLines.h"

#include "Cp1251.h"

#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace ui {

ScoreLines::ScoreLines(QObject *parent)
    : QAbstractListModel(parent)
{ }

void ScoreLines::setLines(std::vector<std::string> lines)
{
    beginResetModel();
    m_lines = std::move(lines);
    endResetModel();
}

void ScoreLines::clear()
{
    setLines({});
#if defined(__GLIBC__)
    // A large file's lines and its read buffer end up in heap pages that the allocator keeps
    // for reuse once freed; emptying the list is when they go back to the system.
    ::malloc_trim(0);
#endif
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
        return toUnicode(m_lines[static_cast<std::size_t>(index.row())]);
    return {};
}

} // namespace ui
