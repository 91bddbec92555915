// The buttons as Qt's Windows platform gets them (Controls.cpp applies this
// there; these tests apply it on the offscreen platform): 問題セット keeps
// its red in the classic Windows style it is given, the others keep the
// platform's style, and every caption is in the family of the layout's
// texts at the toolkit's size.

#include "Controls.h"
#include "FontBook.h"
#include "FormLayout.h"
#include "QtColour.h"

#include <QApplication>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QWidget>

class WindowsLookTest : public QObject {
    Q_OBJECT

private slots:
    void buttonsKeepTheLayout()
    {
        QWidget parent;
        for (const form::ButtonRow& row : form::kButtons) {
            QPushButton* button = gui::makeButton(row, &parent);
            const qreal defaultSize = button->font().pointSizeF();
            gui::fitButtonToWindows(button, row);
            const QString name = button->objectName();
            QCOMPARE(button->font().families(), QStringList{gui::FontBook::family()});
            QCOMPARE(button->font().pointSizeF(), defaultSize);
            if (row.background.isDefault()) {
                QCOMPARE(button->style(), QApplication::style());
                continue;
            }
            QCOMPARE(button->style()->name(), QStringLiteral("windows"));
            // The face, left of the caption and inside the bevel.
            const QImage face = button->grab().toImage();
            const QColor pixel = face.pixelColor(6, face.height() / 2);
            QVERIFY2(pixel == gui::qtColour(row.background),
                     qPrintable(QStringLiteral("%1's face is %2").arg(name, pixel.name())));
        }
    }
};

QTEST_MAIN(WindowsLookTest)
#include "WindowsLookTest.moc"
