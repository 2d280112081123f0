// SPDX-License-Identifier: GPL-3.0-or-later
// A window font whose text is not 13 pixels high: the form is scaled to it. A font
// configuration of the test's own gives the family "MS Sans Serif" to DejaVu Math TeX Gyre,
// whose line at 11 pixels is 11 pixels high, so the form is laid out at 11/13 of its design.
#include "FormFixture.h"

#include "ui/Unit1.h"
#include "ui/widgets/DesignDensity.h"
#include "ui/widgets/Fonts.h"

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using namespace testing_support;

namespace {
const QString kFontFolder = QStringLiteral("/usr/share/fonts/truetype/dejavu");
const QString kFontFile = kFontFolder + QStringLiteral("/DejaVuMathTeXGyre.ttf");
} // namespace

class DesignDensityTest : public FormTest
{
    Q_OBJECT

private slots:
    void windowFontMeasuresOtherwise();
    void placesSizesAndFontsAreScaled();
    void scoreListIsScaledToo();
};

void DesignDensityTest::windowFontMeasuresOtherwise()
{
    QCOMPARE(ui::formFontFamily(), QString("MS Sans Serif"));
    QFont design = form()->font();
    design.setPixelSize(11);
    QCOMPARE(QFontMetrics(design).height(), 11);
}

void DesignDensityTest::placesSizesAndFontsAreScaled()
{
    // Each edge at 11/13 of its designed place, rounded; then the window fits its controls,
    // which moves them 20 pixels to the left.
    QCOMPARE(form()->centralWidget()->size(), QSize(218, 190));
    const std::pair<QWidget *, QRect> places[] = {
        { form()->S, QRect(48, 0, 102, 102) },
        { form()->PB, QRect(48, 0, 102, 102) },
        { form()->E, QRect(21, 102, 21, 17) },
        { form()->M, QRect(0, 169, 218, 21) },
        { form()->LE, QRect(0, 149, 218, 18) },
        { form()->LELabel, QRect(0, 135, 19, 11) },
        { form()->LB, QRect(0, 0, 461, 190) },
    };
    for (const auto &[widget, place] : places) {
        const QRect at = widget->geometry();
        const QByteArray name = widget->objectName().toUtf8();
        QVERIFY2(at == place,
            qPrintable(QString::asprintf(
                "%s: %d,%d %dx%d", name.constData(), at.x(), at.y(), at.width(), at.height())));
    }
    QCOMPARE(form()->L->pos(), QPoint(48, 102));

    const std::pair<QWidget *, int> fonts[] = {
        { form(), 9 },
        { form()->E, 9 },
        { form()->LE, 9 },
        { form()->L, 16 },
        { form()->M, 14 },
        { form()->LB, 11 },
    };
    for (const auto &[widget, pixels] : fonts) {
        QCOMPARE(widget->font().pixelSize(), pixels);
        QCOMPARE(QFontInfo(widget->font()).family(), QString("MS Sans Serif"));
    }
    // The pattern label fits its text in its scaled font.
    m_fx.writeWords("КОТ");
    m_fx.writeScores();
    form()->N2->trigger();
    QCOMPARE(form()->L->height(), QFontMetrics(form()->L->font()).height());
    QCOMPARE(form()->L->pos(), QPoint(48, 102));
}

void DesignDensityTest::scoreListIsScaledToo()
{
    m_fx.writeScores();
    form()->N25->trigger();
    QCOMPARE(form()->centralWidget()->size(), QSize(461, 190));
    QCOMPARE(form()->LB->property("itemHeight").toInt(), 14);
    QTest::mouseDClick(form()->LB->viewport(), Qt::LeftButton);
    QCOMPARE(form()->centralWidget()->size(), QSize(218, 190));
}

// The font configuration must be in place before the application loads its fonts.
int main(int argc, char *argv[])
{
    if (!QFile::exists(kFontFile)) {
        std::fprintf(stderr, "missing %s (fonts-dejavu-extra; scripts/deps.sh test installs it)\n",
            qPrintable(kFontFile));
        return 1;
    }
    QTemporaryDir fonts;
    QFile config(fonts.filePath("fonts.conf"));
    if (!fonts.isValid() || !config.open(QIODevice::WriteOnly))
        return 1;
    const QString text = QStringLiteral(R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>%1</dir>
  <cachedir>%2</cachedir>
  <match target="scan">
    <test name="family"><string>DejaVu Math TeX Gyre</string></test>
    <edit name="family" mode="assign_replace"><string>MS Sans Serif</string></edit>
  </match>
</fontconfig>
)");
    config.write(text.arg(kFontFolder, fonts.filePath("cache")).toUtf8());
    config.close();
    qputenv("FONTCONFIG_FILE", config.fileName().toLocal8Bit());

    QApplication application(argc, argv);
    DesignDensityTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "DesignDensityTest.moc"
