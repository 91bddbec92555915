// The window as a screen reader meets it: the names and states it reads
// through QAccessible, and the announcements that let it follow the game,
// after real clicks.

#include "FormHarness.h"

#include "PuzzleBook.h"

#include <QAccessible>

// Qt switches accessibility on only when the platform says an assistive
// technology listens; Qt's own accessibility tests switch it through the
// platform integration in the same way.
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

struct Announcement {
    QObject* object;
    QAccessible::Event type;
    QString inserted; // of a text change
    QString said;     // what the window announced: an announcement's message, or
                      // before Qt 6.8 the name of the notification shown
};

std::vector<Announcement>& announcements()
{
    static std::vector<Announcement> heard;
    return heard;
}

// Stands in for the platform's bridge to assistive technology, which Qt
// passes each announcement to while accessibility is on.
void hear(QAccessibleEvent* event)
{
    QString inserted;
    if (event->type() == QAccessible::TextUpdated)
        inserted = static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
    QString said;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement)
        said = static_cast<QAccessibleAnnouncementEvent*>(event)->message();
#endif
    if (QAccessibleInterface* face = event->accessibleInterface();
        face && event->type() == QAccessible::ObjectShow && face->role() == QAccessible::Notification)
        said = face->text(QAccessible::Name);
    announcements().push_back({event->object(), event->type(), inserted, said});
}

QAccessibleInterface* face(QObject* control) { return QAccessible::queryAccessibleInterface(control); }

void act(QObject* control, const QString& action) { face(control)->actionInterface()->doAction(action); }
void press(QObject* control) { act(control, QAccessibleActionInterface::pressAction()); }
// Qt's push buttons answer a press action with an animated click, which
// clicks a moment later.
bool pressButton(QAbstractButton* button)
{
    press(button);
    return QTest::qWaitFor([button] { return !button->isDown(); });
}

void switchAccessibilityOn() { QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true); }

QString spoken(QWidget* control, QAccessible::Text text)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    return face ? face->text(text) : QStringLiteral("(no interface)");
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FormHarness> h;

    // A cell's state: its name up to its place.
    QString state(int cell) const
    {
        const QString name = spoken(h->cell(cell), QAccessible::Name);
        const QString place = QStringLiteral("、%1行%2列").arg(cell / 6 + 1).arg(cell % 6 + 1);
        return name.endsWith(place) ? name.chopped(place.size()) : QStringLiteral("(named %1)").arg(name);
    }
    QString selectedName() const { return spoken(h->swatch(9), QAccessible::Name); }

    // What the window's announcer said, in order.
    static QStringList said()
    {
        QStringList texts;
        for (const Announcement& a : announcements())
            if (!a.said.isEmpty())
                texts << a.said;
        return texts;
    }
    static long long renamedCells(const FormHarness& form)
    {
        long long count = 0;
        for (int i = 0; i < 36; ++i)
            count += heard(form.cell(i), QAccessible::NameChanged);
        return count;
    }

    // How many cells were renamed after the last news was told. Orca 48 reads
    // the focused cell again when its name changes, cutting off what it was
    // saying, and Orca 43 drops a notification it takes up while more than
    // 50 events wait behind it: the news comes last.
    static long long toldAfterTheNews()
    {
        long long behind = 0;
        for (const Announcement& a : announcements())
            behind = !a.said.isEmpty() ? 0 : behind + (a.type == QAccessible::NameChanged ? 1 : 0);
        return behind;
    }

    // How often `type` was announced for `object`; any object when null.
    // The texts told as inserted into the control named `name`.
    QStringList heardText(const QString& name) const
    {
        QStringList texts;
        for (const Announcement& a : announcements())
            if (a.type == QAccessible::TextUpdated && a.object == h->control(name))
                texts << a.inserted;
        return texts;
    }

    static long long heard(const QObject* object, QAccessible::Event type)
    {
        return std::count_if(announcements().begin(), announcements().end(), [&](const Announcement& a) {
            return a.type == type && (!object || a.object == object);
        });
    }

private slots:
    // Without a screen reader the window keeps no accessible texts, which
    // would cost start-up time; when one starts listening it gets them all.
    void initTestCase()
    {
        QAccessible::installUpdateHandler(hear);
        QVERIFY(!QAccessible::isActive());
        FormHarness quiet;
        QVERIFY(quiet.cell(14)->accessibleName().isEmpty());
        QVERIFY(quiet.swatch(9)->accessibleName().isEmpty());
        QVERIFY(!quiet.control("Label3")->findChild<QWidget*>(QStringLiteral("Announcer")));

        switchAccessibilityOn();
        QVERIFY(QAccessible::isActive());
        QCOMPARE(spoken(quiet.cell(14), QAccessible::Name), QStringLiteral("問題未設定、3行3列"));
        QCOMPARE(spoken(quiet.swatch(9), QAccessible::Name), QStringLiteral("選択色 黄"));
    }
    void cleanupTestCase() { QAccessible::installUpdateHandler(nullptr); }

    void init()
    {
        h = std::make_unique<FormHarness>();
        QVERIFY(h->exposed());
        announcements().clear();
    }
    void cleanup() { h.reset(); }

    void controlsHaveJapaneseNames_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        // The state first, then the place: rows, then columns, both from 1.
        QTest::newRow("first cell") << "Picture1(0)" << QStringLiteral("問題未設定、1行1列");
        QTest::newRow("end of the first row") << "Picture1(5)" << QStringLiteral("問題未設定、1行6列");
        QTest::newRow("cell 14") << "Picture1(14)" << QStringLiteral("問題未設定、3行3列");
        QTest::newRow("start of the last row") << "Picture1(30)" << QStringLiteral("問題未設定、6行1列");
        QTest::newRow("last cell") << "Picture1(35)" << QStringLiteral("問題未設定、6行6列");
        const char* colours[] = {"赤", "青", "黄", "緑", "橙", "紫"};
        for (int k = 0; k < 6; ++k)
            QTest::addRow("swatch %d", k) << QStringLiteral("Picture2(%1)").arg(k) << QString::fromUtf8(colours[k]);
        QTest::newRow("selected colour") << "Picture2(9)" << QStringLiteral("選択色 黄");
        QTest::newRow("problem number") << "Text1" << QStringLiteral("問題番号");
        QTest::newRow("misses") << "Text2" << QStringLiteral("お手つき回数");
        QTest::newRow("time") << "Text3" << QStringLiteral("時間");
        QTest::newRow("set problem") << "Command1" << QStringLiteral("問題セット");
        QTest::newRow("show answer") << "Command2" << QStringLiteral("解答を見る");
        QTest::newRow("number up") << "Command3" << QStringLiteral("問題番号を上げる");
        QTest::newRow("number down") << "Command4" << QStringLiteral("問題番号を下げる");
    }
    void controlsHaveJapaneseNames()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QCOMPARE(spoken(h->control(control), QAccessible::Name), name);
    }

    // Problem 1 starts with cell 0 orange and cell 1 yellow; cell 3 is
    // empty and wants blue.
    void placementIsNamedAndAnnounced()
    {
        h->click("Command1");
        QCOMPARE(state(0), QStringLiteral("橙"));
        QCOMPARE(state(1), QStringLiteral("黄"));
        QCOMPARE(state(3), QStringLiteral("空き"));

        announcements().clear();
        h->click(h->swatch(1));
        QCOMPARE(selectedName(), QStringLiteral("選択色 青"));
        QCOMPARE(heard(h->swatch(9), QAccessible::NameChanged), 1);

        h->click(h->cell(3));
        QCOMPARE(state(3), QStringLiteral("青"));
        QCOMPARE(heard(h->cell(3), QAccessible::NameChanged), 1);
        QCOMPARE(renamedCells(*h), 1);
        QCOMPARE(said(), (QStringList{QStringLiteral("選択色 青"), QStringLiteral("青")}));
        QCOMPARE(toldAfterTheNews(), 0);
    }

    // A screen reader hears about real changes only: choosing the colour
    // already selected, or a miss, changes no cell and no swatch.
    void unchangedStateIsNotAnnounced()
    {
        h->click("Command1");
        announcements().clear();

        h->click(h->swatch(2)); // yellow, as selected from the start
        h->click(h->cell(3));   // yellow is wrong there
        QCOMPARE(h->beeps, 1);
        QCOMPARE(selectedName(), QStringLiteral("選択色 黄"));
        QCOMPARE(state(3), QStringLiteral("空き"));
        QCOMPARE(heard(h->swatch(9), QAccessible::NameChanged), 0);
        QCOMPARE(renamedCells(*h), 0);
        // The choice and the miss are told all the same.
        QCOMPARE(said(), (QStringList{QStringLiteral("選択色 黄"), QStringLiteral("お手つき 1回")}));
    }

    // A new problem repaints the board: each cell whose state changed is
    // announced once, every other cell not at all.
    void newProblemAnnouncesEachChangedCell()
    {
        h->click("Command1");
        QStringList before;
        for (int i = 0; i < 36; ++i)
            before << state(i);
        announcements().clear();
        h->click("Command3"); // problem 2
        h->click("Command1");

        int changed = 0;
        for (int i = 0; i < 36; ++i) {
            const bool differs = state(i) != before[i];
            changed += differs ? 1 : 0;
            QVERIFY2(heard(h->cell(i), QAccessible::NameChanged) == (differs ? 1 : 0),
                     qPrintable(QStringLiteral("cell %1: %2 -> %3").arg(i).arg(before[i], state(i))));
        }
        // Problem 1's givens emptied, problem 2's painted, one cell in both.
        QCOMPARE(changed, 15);
        // The new number and then the problem are told, not the cells; the
        // message is the same as before, and told again.
        QCOMPARE(said(), (QStringList{QStringLiteral("2"), QStringLiteral("お手つきは１０回までです。")}));
        QCOMPARE(toldAfterTheNews(), 0);
    }

    // The window tells its news through Qt's announcement event where Qt has
    // one (6.8), where Orca says nothing before it; before 6.8 through a
    // notification that is never shown on screen, which Orca 43 speaks
    // without its role word in the status bar. Without either, Orca 43
    // would hear no news at all.
    void newsIsAnnounced()
    {
        h->click("Command1");
        h->click(h->swatch(1));
        h->click(h->cell(3));
        QCOMPARE(said(), (QStringList{QStringLiteral("お手つきは１０回までです。"), QStringLiteral("選択色 青"),
                                      QStringLiteral("青")}));
        auto* announcer = h->control("Label3")->findChild<QWidget*>(QStringLiteral("Announcer"));
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        QVERIFY(!announcer);
        QCOMPARE(heard(nullptr, QAccessible::Announcement), 3);
        for (const Announcement& a : announcements())
            if (a.type == QAccessible::Announcement)
                QCOMPARE(a.object, h->control("Label3")->window());
#else
        QVERIFY(announcer && announcer->isHidden());
        QCOMPARE(face(announcer)->role(), QAccessible::Notification);
        QCOMPARE(face(announcer)->parent()->role(), QAccessible::StatusBar);
#endif
    }

    // Cells and swatches are buttons with a press action; the boxes the
    // player cannot act on are not.
    void boxesThePlayerUsesAreButtons_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("button");
        QTest::addColumn<bool>("focusable");
        QTest::newRow("cell 0") << "Picture1(0)" << true << true;
        QTest::newRow("cell 35") << "Picture1(35)" << true << true;
        QTest::newRow("swatch 0") << "Picture2(0)" << true << true;
        QTest::newRow("swatch 5") << "Picture2(5)" << true << true;
        QTest::newRow("selected colour") << "Picture2(9)" << true << false;
        QTest::newRow("answer swatch") << "Picture3(0)" << false << false;
        QTest::newRow("grid line") << "Picture9" << false << false;
        QTest::newRow("strip") << "Picture13" << false << false;
    }
    void boxesThePlayerUsesAreButtons()
    {
        QFETCH(QString, control);
        QFETCH(bool, button);
        QFETCH(bool, focusable);
        QAccessibleInterface* box = face(h->control(control));
        QCOMPARE(box->role() == QAccessible::Button, button);
        const QStringList actions = box->actionInterface() ? box->actionInterface()->actionNames() : QStringList();
        QCOMPARE(actions.contains(QAccessibleActionInterface::pressAction()), button);
        QCOMPARE(box->state().focusable, focusable);
    }

    // A press action is a click: a swatch chooses its colour, a cell is
    // judged, a miss sounds the alert, the tenth miss's message is told.
    void pressActionsPlay()
    {
        QVERIFY(pressButton(h->control<QAbstractButton>("Command1")));
        press(h->swatch(1));
        QCOMPARE(selectedName(), QStringLiteral("選択色 青"));
        press(h->cell(3));
        QCOMPARE(state(3), QStringLiteral("青"));
        QCOMPARE(h->beeps, 0);

        announcements().clear();
        for (int miss = 1; miss <= 10; ++miss)
            press(h->cell(3)); // painted already
        QCOMPARE(h->beeps, 10);
        QCOMPARE(spoken(h->textBox("Text2"), QAccessible::Value), QStringLiteral("10"));
        QCOMPARE(heardText(QStringLiteral("Label3")), QStringList{QStringLiteral("お手つきを１０回したのでやり直しです。")});
        QCOMPARE(said().size(), 10);
        QCOMPARE(said().first(), QStringLiteral("お手つき 1回"));
        QCOMPARE(said().last(), QStringLiteral("お手つき 10回、お手つきを１０回したのでやり直しです。"));
        // The miss box's own text changes are not told: the announcer tells them.
        QCOMPARE(heard(h->textBox("Text2"), QAccessible::TextUpdated), 0);
    }

    // "Set focus" puts the keyboard cursor on the cell, and the focus move
    // is told with the cell's name and state, as a screen reader speaks it.
    void focusMoveIsTold()
    {
        QVERIFY(h->active());
        h->click("Command1");
        announcements().clear();
        act(h->cell(20), QAccessibleActionInterface::setFocusAction());
        QVERIFY(h->cell(20)->hasFocus());
        QCOMPARE(heard(h->cell(20), QAccessible::Focus), 1);
        QCOMPARE(spoken(h->cell(20), QAccessible::Name), QStringLiteral("青、4行3列"));
        QTest::keyClick(h->cell(20), Qt::Key_Right);
        QCOMPARE(heard(h->cell(21), QAccessible::Focus), 1);
        QCOMPARE(spoken(h->cell(21), QAccessible::Name), QStringLiteral("空き、4行4列"));
        QVERIFY(face(h->cell(21))->state().focused);
        // An edge: the cursor stays, and the cell is told again.
        act(h->cell(5), QAccessibleActionInterface::setFocusAction());
        announcements().clear();
        for (Qt::Key edge : {Qt::Key_Up, Qt::Key_Right})
            QTest::keyClick(h->cell(5), edge);
        QVERIFY(h->cell(5)->hasFocus());
        QCOMPARE(said(), QStringList(2, spoken(h->cell(5), QAccessible::Name)));
    }

    // With the answers shown a cell tells its answer too; an answer swatch
    // is named by its cell alone, so a hidden answer gives nothing away.
    void shownAnswersAreTold()
    {
        h->click("Command1");
        QCOMPARE(spoken(h->answer(3), QAccessible::Name), QStringLiteral("1行4列の答え"));
        h->click("Command2");
        QCOMPARE(state(3), QStringLiteral("空き、答え 青"));
        QCOMPARE(state(0), QStringLiteral("橙、答え 橙"));
        QCOMPARE(spoken(h->answer(3), QAccessible::Name), QStringLiteral("1行4列の答え"));
        h->click("Command2");
        QCOMPARE(state(3), QStringLiteral("空き"));
    }

    // Each new message is told once, as a text change of the status bar
    // that holds it; a message that stays is not told again.
    void messagesAreToldOnce()
    {
        QAccessibleInterface* message = face(h->control("Label3"));
        QCOMPARE(message->role(), QAccessible::StatusBar);
        h->click("Command1");
        h->click("Command1");
        QCOMPARE(heardText(QStringLiteral("Label3")), QStringList{QStringLiteral("お手つきは１０回までです。")});
        QCOMPARE(message->textInterface()->text(0, message->textInterface()->characterCount()),
                 QStringLiteral("お手つきは１０回までです。"));
    }

    // The clock runs without a word, however often it ticks: the time box's
    // text changes are not told. The end of the game is, with the colour
    // that ended it.
    void clockIsQuietEndIsTold()
    {
        h->click("Command1");
        announcements().clear();
        for (int second = 0; second < 3; ++second)
            h->tick();
        QCOMPARE(h->textBox("Text3")->text(), QStringLiteral(" 0: 0: 3"));
        QCOMPARE(heard(h->textBox("Text3"), QAccessible::TextUpdated), 0);
        QVERIFY(said().isEmpty());

        const game::Puzzle& one = game::puzzle(1);
        for (int i = 0; i < 36; ++i)
            if (one.givens[static_cast<std::size_t>(i)] == 0) {
                press(h->swatch(one.solution[static_cast<std::size_t>(i)] - 1));
                press(h->cell(i));
            }
        const QRegularExpression end(QStringLiteral("^(赤|青|黄|緑|橙|紫)、正解です。時間は 0: 0: 3でした。$"));
        QVERIFY2(end.match(said().last()).hasMatch(), qPrintable(said().last()));
        QCOMPARE(said().filter(QStringLiteral("正解です")).size(), 1);
        // The last cell is renamed with its answer shown, every other cell
        // too, and all of it before the end is told.
        QCOMPARE(toldAfterTheNews(), 0);
    }

    // The help's list draws its lines on a viewport. Qt's list interface
    // (6.4 to 6.8) counts only the lines as its children and warns, "Fix my
    // children", when asked for the viewport's index, which Orca 48 asks as
    // the help opens and closes; asked of the viewport's parent, the
    // question has a quiet answer.
    void helpViewportIsAskedQuietly()
    {
        QTest::keyClick(h->cell(0), Qt::Key_F1);
        auto* help = h->form.findChild<QDialog*>(QStringLiteral("Help"));
        QVERIFY(help && QTest::qWaitForWindowExposed(help));
        auto* lines = help->findChild<QListWidget*>();
        QAccessibleInterface* viewport = face(lines->viewport());
        QVERIFY(viewport && viewport->parent());
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Fix my children")));
        QCOMPARE(viewport->parent()->indexOfChild(viewport), -1);
        QVERIFY(face(lines)->childCount() == lines->count());
        help->reject();
    }

    // A text box's text is one run of attributes, from its start to its end:
    // Qt 6.4's own interface answers with an empty run, after which Orca
    // reads no text at all.
    void textBoxTextIsOneRun()
    {
        QAccessibleTextInterface* text = face(h->textBox("Text1"))->textInterface();
        QVERIFY(text);
        int start = -1;
        int end = -1;
        text->attributes(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(0, 1));
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("1"));
        QVERIFY(face(h->textBox("Text1"))->state().editable);
    }

    // Whatever sets the problem number box's text, typing or assistive
    // technology, the game reads what the box shows.
    void numberSetThroughAccessibilityIsTheOneSet_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("replace text") << 0;
        QTest::newRow("set value") << 1;
        QTest::newRow("insert text") << 2;
    }
    void numberSetThroughAccessibilityIsTheOneSet()
    {
        QFETCH(int, way);
        QAccessibleInterface* box = face(h->textBox("Text1"));
        switch (way) {
        case 0:
            box->editableTextInterface()->replaceText(0, 1, QStringLiteral("3"));
            break;
        case 1:
            box->setText(QAccessible::Value, QStringLiteral("3"));
            break;
        case 2:
            box->editableTextInterface()->deleteText(0, 1);
            box->editableTextInterface()->insertText(0, QStringLiteral("3"));
            break;
        }
        QCOMPARE(h->textBox("Text1")->text(), QStringLiteral("3"));
        QVERIFY(pressButton(h->control<QAbstractButton>("Command1")));
        const game::Puzzle& three = game::puzzle(3);
        for (int i = 0; i < 36; ++i)
            QCOMPARE(h->form.game().answerColour(i), game::colourOfNumber(three.solution[static_cast<std::size_t>(i)]));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
