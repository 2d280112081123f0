// SPDX-License-Identifier: GPL-3.0-or-later
#include "MenuAccelerators.h"

#include <QAction>
#include <QMenu>
#include <QSet>
#include <QWidget>

namespace ui {

namespace {

bool isAcceleratorCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

} // namespace

QStringList withAccelerators(const QStringList &captions)
{
    // Letters are stored in upper case, so case doesn't separate siblings: "File" then "find"
    // gives "&File" and "f&ind".
    QSet<QChar> taken;
    QStringList result;
    result.reserve(captions.size());
    for (const QString &caption : captions) {
        QString marked;
        bool chosen = false;
        for (QChar c : caption) {
            // Qt draws a doubled ampersand as one literal "&", where a single one would mark the
            // next character.
            if (c == QLatin1Char('&')) {
                marked += QLatin1String("&&");
                continue;
            }
            if (!chosen && isAcceleratorCharacter(c) && !taken.contains(c.toUpper())) {
                taken.insert(c.toUpper());
                marked += QLatin1Char('&');
                chosen = true;
            }
            marked += c;
        }
        result.append(marked);
    }
    return result;
}

// Run this once per menu: a second pass takes the markers for caption text and turns "&File" into
// "&&&File".
void assignAccelerators(QWidget *menu)
{
    QList<QAction *> items;
    QStringList captions;
    for (QAction *action : menu->actions()) {
        // Separators are left out of both lists, so items and marked share one index.
        if (action->isSeparator())
            continue;
        items.append(action);
        captions.append(action->text());
    }
    const QStringList marked = withAccelerators(captions);
    for (qsizetype i = 0; i < items.size(); ++i) {
        items[i]->setText(marked[i]);
        // The recursive call starts with no letters taken, so a submenu may reuse its parent's.
        if (QMenu *submenu = items[i]->menu())
            assignAccelerators(submenu);
    }
}

} // namespace ui
