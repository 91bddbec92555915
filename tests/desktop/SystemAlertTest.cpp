// The alert where no sound can be had: each alert still gives exactly one
// fallback beep, on the GUI thread, and beeps keep the spacing sounds keep;
// the same of the beep-only alert that Windows sounds; and the reading of
// the desktop's event-sound switch from its XSETTINGS property.
// (The sound itself is heard in the end-to-end tests, from a real server.)

#include "BeepAlert.h"
#include "EventSoundSetting.h"
#include "SystemAlert.h"

#include <QEventLoop>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using Bytes = std::vector<unsigned char>;
Q_DECLARE_METATYPE(Bytes)
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

// An _XSETTINGS_SETTINGS property, written in either byte order.
class Settings {
public:
    explicit Settings(bool bigEndian) : big_(bigEndian)
    {
        bytes_ = {static_cast<unsigned char>(big_ ? 1 : 0), 0, 0, 0};
        number(7, 4);  // serial
        number(0, 4);  // count, filled in by data()
    }
    Settings& integer(const std::string& name, std::int32_t value)
    {
        head(0, name);
        number(static_cast<std::uint32_t>(value), 4);
        return *this;
    }
    Settings& string(const std::string& name, const std::string& value)
    {
        head(1, name);
        number(static_cast<std::uint32_t>(value.size()), 4);
        text(value);
        return *this;
    }
    Settings& colour(const std::string& name)
    {
        head(2, name);
        for (int i = 0; i < 4; ++i)
            number(0xffff, 2);
        return *this;
    }
    Bytes data() const
    {
        Bytes out = bytes_;
        for (int i = 0; i < 4; ++i)
            out[8 + static_cast<std::size_t>(i)] = byte(count_, 4, i);
        return out;
    }

private:
    unsigned char byte(std::uint32_t value, int size, int i) const
    {
        return static_cast<unsigned char>(value >> (big_ ? 8 * (size - 1 - i) : 8 * i));
    }
    void number(std::uint32_t value, int size)
    {
        for (int i = 0; i < size; ++i)
            bytes_.push_back(byte(value, size, i));
    }
    void text(const std::string& s)
    {
        bytes_.insert(bytes_.end(), s.begin(), s.end());
        while (bytes_.size() % 4)
            bytes_.push_back(0);
    }
    void head(unsigned char type, const std::string& name)
    {
        bytes_.push_back(type);
        bytes_.push_back(0);
        number(static_cast<std::uint32_t>(name.size()), 2);
        text(name);
        number(3, 4); // last-change serial
        ++count_;
    }

    bool big_;
    Bytes bytes_;
    std::uint32_t count_ = 0;
};

const std::string kSwitch = "Net/EnableEventSounds";

// Either platform's alert, from a test row's library: none names the
// beep-only alert of Windows.
class AnyAlert {
public:
    AnyAlert(const QString& library, std::function<void()> beep)
    {
        if (library.isEmpty())
            beepOnly_.emplace(std::move(beep));
        else
            theme_.emplace(desktop::SystemAlert::Options{library.toStdString(), "bell", std::move(beep)});
    }
    void sound() { beepOnly_ ? beepOnly_->sound() : theme_->sound(); }

private:
    std::optional<desktop::BeepAlert> beepOnly_;
    std::optional<desktop::SystemAlert> theme_;
};

} // namespace

class SystemAlertTest : public QObject {
    Q_OBJECT

    QTemporaryDir runtime;

private slots:
    void initTestCase()
    {
        // A private runtime directory with no sound server in it, and no X
        // display whose root window could name the user's server.
        QVERIFY(runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        qunsetenv("PULSE_SERVER");
        qunsetenv("DISPLAY");
    }

    void fallsBackOncePerAlert_data()
    {
        QTest::addColumn<QString>("library");
        QTest::newRow("no libcanberra") << QStringLiteral("libnovelion-no-such-library.so.0");
        QTest::newRow("no sound server") << QStringLiteral("libcanberra.so.0");
        QTest::newRow("beep only, as on Windows") << QString();
    }
    void fallsBackOncePerAlert()
    {
        QFETCH(QString, library);
        int beeps = 0;
        std::vector<Qt::HANDLE> threads;
        {
            AnyAlert alert(library, [&] {
                ++beeps;
                threads.push_back(QThread::currentThreadId());
            });
            for (int i = 0; i < 3; ++i)
                alert.sound();
            QTRY_COMPARE_WITH_TIMEOUT(beeps, 3, 5000);
            alert.sound();
            QTRY_COMPARE_WITH_TIMEOUT(beeps, 4, 5000);
            QTest::qWait(300);
            QCOMPARE(beeps, 4);
        }
        for (Qt::HANDLE thread : threads)
            QCOMPARE(thread, QThread::currentThreadId());
    }

    // Two alerts from one click (a miss that also completes the board) are
    // two beeps, as they would be two sounds, the spacing apart. Only the
    // order and a lower bound on the gap are asserted. Each beep is timed as
    // it runs on the GUI thread, which waits for it in an event loop; the
    // worker spaces the beeps as it posts them, and the GUI thread may wake
    // for the first a little later than for the second (by up to 2 ms seen
    // on a loaded machine), so the bound leaves kLateness for that. Unspaced
    // beeps came within a few milliseconds of each other. The first alert
    // comes after one that already fell back, so both take the path where
    // the sound is not even tried.
    void spacesFallbackBeeps_data() { fallsBackOncePerAlert_data(); }
    void spacesFallbackBeeps()
    {
        QFETCH(QString, library);
        using Clock = std::chrono::steady_clock;
        std::vector<Clock::time_point> beeps;
        QEventLoop loop;
        AnyAlert alert(library, [&] {
            beeps.push_back(Clock::now());
            loop.quit();
        });
        alert.sound();
        QTRY_COMPARE_WITH_TIMEOUT(beeps.size(), std::size_t{1}, 5000);
        beeps.clear();
        alert.sound();
        alert.sound();
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
        limit.start(5000);
        while (beeps.size() < 2 && limit.isActive())
            loop.exec();
        QCOMPARE(beeps.size(), std::size_t{2});
        const std::chrono::duration<double, std::milli> gap = beeps[1] - beeps[0];
        constexpr std::chrono::milliseconds kLateness{50};
        QVERIFY2(gap >= desktop::AlertSpacing::kSpacing - kLateness,
                 qPrintable(QStringLiteral("the beeps came %1 ms apart").arg(gap.count())));
    }

    void readsTheSwitch_data()
    {
        QTest::addColumn<Bytes>("property");
        QTest::addColumn<std::optional<int>>("value");
        for (const bool big : {false, true}) {
            const char* order = big ? "MSB first" : "LSB first";
            QTest::addRow("%s: off", order) << Settings(big).integer(kSwitch, 0).data() << std::optional(0);
            QTest::addRow("%s: on after a string, a colour and an integer", order)
                << Settings(big).string("Net/ThemeName", "Adwaita").colour("Gtk/Colour").integer("Xft/DPI", 98304)
                       .integer(kSwitch, 1).data()
                << std::optional(1);
            QTest::addRow("%s: absent", order)
                << Settings(big).integer("Net/EnableInputFeedbackSounds", 0).data() << std::optional<int>();
        }
        QTest::newRow("a string of that name is no answer")
            << Settings(false).string(kSwitch, "0").data() << std::optional<int>();
        const Bytes whole = Settings(false).string("Net/ThemeName", "Adwaita").integer(kSwitch, 0).data();
        QTest::newRow("cut short") << Bytes(whole.begin(), whole.end() - 2) << std::optional<int>();
        QTest::newRow("no header") << Bytes(whole.begin(), whole.begin() + 8) << std::optional<int>();
        Bytes unknownType = whole;
        unknownType[12] = 9;
        QTest::newRow("an unknown type") << unknownType << std::optional<int>();
    }
    void readsTheSwitch()
    {
        QFETCH(Bytes, property);
        QFETCH(std::optional<int>, value);
        QCOMPARE(desktop::EventSoundSetting::findInteger(property.data(), property.size(), kSwitch), value);
    }

    void withoutX11EventSoundsCountAsWanted() { QVERIFY(desktop::EventSoundSetting(std::nullopt).enabled()); }
};

QTEST_MAIN(SystemAlertTest)
#include "SystemAlertTest.moc"
