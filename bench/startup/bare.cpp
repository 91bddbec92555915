// The toolkit's floor for the start-up and idle benchmarks: a window of the
// game's size holding the same number and kinds of child widgets, with the
// same texts, fonts and colours, and nothing else: no game, no refresh
// logic, no resources. Whatever the game costs beyond this program is the
// game's own.
//
// The widgets, with the game's layout in twips (15 to the pixel):
//   117 plain coloured boxes: 36 cells each holding an answer swatch (72),
//       3 thin strips inside cells, 34 frame and grid bars, 7 palette boxes
//       and the picture box;
//   13 labels, 3 line edits, 4 push buttons and one timer.
// The first button starts the timer at one second, and each tick writes a
// new text into the third line edit: the floor of a running clock.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <cstdint>

namespace {

constexpr int kTwipsPerPixel = 15;

QRect pixels(int left, int top, int width, int height)
{
    return {left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel, height / kTwipsPerPixel};
}

// Layout colours are 0x00BBGGRR; kDefault marks the toolkit's default.
constexpr std::uint32_t kDefault = 0xFFFFFFFF;

QColor colour(std::uint32_t bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// A box that fills itself with one colour, or with the palette's window
// colour when it has none of its own.
class Box : public QWidget {
public:
    Box(QWidget* parent, QRect geometry, std::uint32_t bgr)
        : QWidget(parent)
        , fill_(bgr == kDefault ? QColor() : colour(bgr))
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setGeometry(geometry);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), fill_.isValid() ? fill_ : palette().window().color());
    }

private:
    QColor fill_;
};

struct Bar {
    int left, top, width, height;
    std::uint32_t bgr;
};

constexpr std::uint32_t kFrame = 0x00008080;
constexpr std::uint32_t kHighlight = 0x00C0FFC0;
constexpr std::uint32_t kPlain = 0x00C0C0C0;

constexpr Bar kBars[] = {
    {360, 480, 4455, 135, kFrame},      {360, 4800, 4455, 135, kFrame},     {360, 600, 135, 4215, kFrame},
    {4680, 600, 135, 4215, kFrame},     {3960, 600, 135, 1455, kHighlight}, {1080, 600, 135, 1455, kHighlight},
    {1080, 3360, 135, 1455, kHighlight}, {3960, 3360, 135, 1455, kHighlight}, {1800, 1200, 135, 3015, kHighlight},
    {3240, 1200, 135, 3015, kHighlight}, {1200, 1920, 2775, 135, kHighlight}, {1200, 3360, 2775, 135, kHighlight},
    {480, 1200, 1335, 135, kHighlight}, {3360, 1200, 1335, 135, kHighlight}, {480, 4080, 1335, 135, kHighlight},
    {3360, 4080, 1335, 135, kHighlight}, {1920, 2640, 1335, 135, kHighlight}, {2520, 2040, 135, 1335, kHighlight},
    {3960, 2040, 135, 1335, kPlain},    {1080, 2040, 135, 1335, kPlain},    {2520, 600, 135, 1335, kPlain},
    {2520, 3480, 135, 1335, kPlain},    {1800, 600, 135, 615, kPlain},      {3240, 600, 135, 615, kPlain},
    {1800, 4200, 135, 615, kPlain},     {3240, 4200, 135, 615, kPlain},     {1920, 1200, 1335, 135, kPlain},
    {1920, 4080, 1335, 135, kPlain},    {3360, 2640, 1335, 135, kPlain},    {480, 2640, 1335, 135, kPlain},
    {480, 1920, 615, 135, kPlain},      {4080, 1920, 615, 135, kPlain},     {480, 3360, 615, 135, kPlain},
    {4080, 3360, 615, 135, kPlain},
};

constexpr Bar kPalette[] = {
    {480, 5760, 375, 375, 0x000000FF},  {960, 5760, 375, 375, 0x00FF0000},  {1440, 5760, 375, 375, 0x0000FFFF},
    {1920, 5760, 375, 375, 0x0000FF00}, {2400, 5760, 375, 375, 0x000080FF}, {2880, 5760, 375, 375, 0x00C000C0},
    {3960, 5640, 615, 615, 0x0000FFFF},
};

struct TextFont {
    double points;
    bool bold;
    bool italic;
};

QFont gothic(TextFont font)
{
    QFont gothic(QStringLiteral("IPAPGothic"));
    gothic.setPointSizeF(font.points);
    gothic.setBold(font.bold);
    gothic.setItalic(font.italic);
    return gothic;
}

struct Caption {
    int left, top, width, height;
    const char* text;
    bool centred;
    std::uint32_t back, fore;
    TextFont font;
};

constexpr TextFont kSmall{11.25, false, false};

const QString kRuleCaption = QStringLiteral("　ノベリオン (全10問）") + QString(15, u' ') + QString(11, u'\u3000')
                             + QString(5, u' ')
                             + QStringLiteral("　ルール　　6X6の枠に6色の色が縦・横・対角線に重複しないように１色ずつ入ります。");

const Caption kLabels[] = {
    {5760, 120, 3255, 375, "ノベリオン", true, 0x0000C0C0, 0x000000FF, {14.25, false, true}},
    {5400, 840, 1695, 495, "第　　　　問", false, kDefault, kDefault, {15.75, false, false}},
    {5400, 1920, 2295, 495, "お手つき回数　　　　回", false, kDefault, kDefault, kSmall},
    {5640, 2520, 3255, 735, "", true, 0x00FFC0C0, 0x000000C0, {11.25, true, false}},
    {5400, 3600, 855, 495, "時間", true, kDefault, kDefault, {15.75, false, false}},
    {720, 5280, 2295, 255, "使用する色（6色）", true, kDefault, kDefault, kSmall},
    {3720, 5280, 975, 375, "　選択色", false, kDefault, kDefault, kSmall},
    {240, 6600, 8775, 615, "毎月新しいパズルを掲載しています。ほかのパズルもぜひお楽しみください。", false, kDefault,
     0x0000C000, kSmall},
    {1320, 7200, 6975, 375, "tovaniギャラリー　パズルコーナー", true, 0x0000C0C0, 0x0000C000, {18, false, false}},
    {240, 7680, 8775, 975, nullptr, false, 0x00C0FFC0, 0x00FF8080, {14.25, true, false}},
    {240, 8640, 2655, 255, "ご意見ご感想はこちらまで", false, kDefault, 0x000080FF, kSmall},
    {1800, 8880, 7095, 375, "https://example.jp/puzzle/    メール puzzle@example.jp", false, kDefault, 0x00008000,
     kSmall},
    {120, 9240, 8895, 615, "問題はすべて一通りの答えになるように作られています。", false, kDefault, 0x00008080, kSmall},
};

struct Edit {
    int left, top, width, height;
    const char* text;
    TextFont font;
};

constexpr Edit kEdits[] = {
    {5760, 720, 735, 420, "1", {14.25, false, false}},
    {6840, 1800, 375, 375, "", kSmall},
    {6240, 3480, 2415, 495, "", {18, true, false}},
};

struct Button {
    int left, top, width, height;
    const char* caption;
    std::uint32_t back;
};

constexpr Button kButtons[] = {
    {7920, 720, 1095, 615, "問題セット", 0x000000FF},
    {7920, 1560, 1095, 615, "解答を見る", kDefault},
    {7200, 720, 375, 375, "▲", kDefault},
    {7200, 1200, 375, 375, "▼", kDefault},
};

void addLabel(QWidget* window, const Caption& caption)
{
    auto* label = new QLabel(caption.text ? QString::fromUtf8(caption.text) : kRuleCaption, window);
    label->setGeometry(pixels(caption.left, caption.top, caption.width, caption.height));
    label->setFont(gothic(caption.font));
    label->setWordWrap(true);
    label->setAlignment(caption.centred ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
    QPalette palette = label->palette();
    if (caption.back != kDefault) {
        palette.setColor(QPalette::Window, colour(caption.back));
        label->setAutoFillBackground(true);
    }
    if (caption.fore != kDefault)
        palette.setColor(QPalette::WindowText, colour(caption.fore));
    label->setPalette(palette);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("tovaniギャラリー　ノベリオン"));
    window.setFixedSize(633, 655);
    window.move(1875 / kTwipsPerPixel, 2700 / kTwipsPerPixel);

    for (int i = 0; i < 36; ++i) {
        const int row = i / 6;
        const int column = i % 6;
        const bool diagonal = row == column || row + column == 5;
        auto* cell = new Box(&window, pixels(480 + 720 * column, 600 + 720 * row, 615, 615),
                             diagonal ? 0x00C0FFC0 : kDefault);
        new Box(cell, pixels(120, 120, 375, 375), diagonal ? 0x00FFFFC0 : kDefault);
        if (i == 1)
            new Box(cell, pixels(600, 0, 15, 135), kDefault);
        if (i == 7)
            new Box(cell, pixels(0, 600, 615, 15), kDefault);
        if (i == 17)
            new Box(cell, pixels(0, 600, 495, 15), kDefault);
    }
    for (const Bar& bar : kBars)
        new Box(&window, pixels(bar.left, bar.top, bar.width, bar.height), bar.bgr);
    for (const Bar& swatch : kPalette)
        new Box(&window, pixels(swatch.left, swatch.top, swatch.width, swatch.height), swatch.bgr);
    new Box(&window, pixels(7080, 4200, 1455, 2055), kDefault);

    for (const Caption& caption : kLabels)
        addLabel(&window, caption);

    QLineEdit* edits[3] = {};
    for (int i = 0; i < 3; ++i) {
        edits[i] = new QLineEdit(QString::fromUtf8(kEdits[i].text), &window);
        edits[i]->setGeometry(pixels(kEdits[i].left, kEdits[i].top, kEdits[i].width, kEdits[i].height));
        edits[i]->setFont(gothic(kEdits[i].font));
        edits[i]->setAlignment(Qt::AlignCenter);
    }

    QPushButton* buttons[4] = {};
    for (int i = 0; i < 4; ++i) {
        buttons[i] = new QPushButton(QString::fromUtf8(kButtons[i].caption), &window);
        buttons[i]->setGeometry(
            pixels(kButtons[i].left, kButtons[i].top, kButtons[i].width, kButtons[i].height));
        if (kButtons[i].back != kDefault) {
            QPalette palette = buttons[i]->palette();
            palette.setColor(QPalette::Button, colour(kButtons[i].back));
            buttons[i]->setPalette(palette);
        }
    }

    QTimer timer;
    timer.setInterval(100);
    int seconds = 0;
    QObject::connect(buttons[0], &QPushButton::clicked, &timer, [&] {
        seconds = 0;
        timer.start(1000);
    });
    QObject::connect(&timer, &QTimer::timeout, edits[2], [&] {
        seconds = seconds < 32767 ? seconds + 1 : 0;
        edits[2]->setText(QString::number(seconds));
    });

    window.show();
    return app.exec();
}
