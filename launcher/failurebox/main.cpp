// SPDX-License-Identifier: GPL-3.0-or-later
// viselitsa-failure-box TEXT: the launcher's message box for a start that failed. The launcher
// itself stays free of the toolkit, so that a start that works loads it only once, in the
// game; it hands over to this program only when there is a failure to show. Ends with status
// 1 once the box is closed: the game did not start.
#include "ui/widgets/ToolkitStartUp.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    // The toolkit sees no argument of ours: the text is not an option to it.
    int toolkitArgc = 1;
    // A display that is set but cannot be reached ends here with status 1 as well.
    ui::beginToolkitStartUp();
    QApplication app(toolkitArgc, argv);
    ui::endToolkitStartUp();
    QMessageBox::critical(nullptr, QStringLiteral("Виселица"), QString::fromUtf8(argv[1]));
    return 1;
}
