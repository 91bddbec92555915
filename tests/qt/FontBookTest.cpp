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
        // Windows lists the design font by its English name unless the
        // system's language is Japanese; without it, a stock Windows has
        // Yu Gothic UI, an older Japanese one Meiryo, and both have a
        // Japanese gothic that must not win over them, nor their
        // Latin fonts, which draw Japanese as boxes.
        const QString yu = QStringLiteral("Yu Gothic UI");
        const QString meiryo = QStringLiteral("Meiryo");
        const QString msGothic = QStringLiteral("MS Gothic");
        const QString segoe = QStringLiteral("Segoe UI");
        QTest::newRow("design font, by its English name")
            << QStringList{segoe, QStringLiteral("MS PGothic"), yu} << QStringList{QStringLiteral("MS PGothic"), yu}
            << QStringLiteral("MS PGothic");
        QTest::newRow("Windows without it") << QStringList{segoe, msGothic, meiryo, yu}
                                            << QStringList{msGothic, meiryo, yu} << yu;
        QTest::newRow("Meiryo without Yu Gothic UI") << QStringList{segoe, msGothic, meiryo} << QStringList{msGothic, meiryo}
                                                << meiryo;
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
