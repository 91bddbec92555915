// The family the window's texts are set in, chosen from what a system has
// installed: the design font, its substitutes, any Japanese family, and with
// none of those the toolkit's default, never a family that is not there.

#include "FontBook.h"

#include <QTest>

class FontBookTest : public QObject {
    Q_OBJECT

private slots:
    void choosesAnInstalledFamily_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QStringList>("japanese");
        QTest::addColumn<QString>("chosen");
        const QString design = QString::fromUtf8(gui::FontBook::kFamily);
        const QString ipa = QStringLiteral("IPAPGothic");
        const QString noto = QStringLiteral("Noto Sans CJK JP");
        const QString mincho = QStringLiteral("IPAPMincho");
        const QString gothic = QStringLiteral("Some Gothic");
        QTest::newRow("design font") << QStringList{design, ipa} << QStringList{design, ipa} << design;
        QTest::newRow("first substitute") << QStringList{ipa, noto} << QStringList{noto, ipa} << ipa;
        QTest::newRow("a later substitute") << QStringList{noto} << QStringList{noto} << noto;
        QTest::newRow("a Japanese gothic") << QStringList{mincho, gothic} << QStringList{mincho, gothic} << gothic;
        QTest::newRow("any Japanese family") << QStringList{mincho} << QStringList{mincho} << mincho;
        QTest::newRow("no Japanese family") << QStringList{QStringLiteral("DejaVu Sans")} << QStringList{}
                                            << QStringLiteral("Toolkit Default");
    }
    void choosesAnInstalledFamily()
    {
        QFETCH(QStringList, installed);
        QFETCH(QStringList, japanese);
        QFETCH(QString, chosen);
        const auto has = [&](const QString& family) { return installed.contains(family); };
        QCOMPARE(gui::FontBook::chooseFamily(has, japanese, QStringLiteral("Toolkit Default")), chosen);
    }
};

QTEST_MAIN(FontBookTest)
#include "FontBookTest.moc"
