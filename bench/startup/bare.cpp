// The toolkit's floor for the start-up and idle benchmarks: the game's window
// built from the same layout tables, with the same controls, texts, colours
// and fonts, and nothing else: no game, no refresh logic, no resources, no
// icon, no picture drawn. Whatever the game costs beyond this program is the
// game's own.
//
// Each coloured box is a plain widget that fills itself; the cells and
// swatches show the colours of the game's first frame. The first button
// starts the timer at one second, and each tick writes a new text into the
// time box: the floor of a running clock.

#include "FontBook.h"
#include "FormLayout.h"
#include "PixelRect.h"
#include "GridLayout.h"
#include "QtColour.h"

#include "PuzzleBook.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

namespace {

using namespace form;
using namespace gui;

// A box that fills itself with one colour, or with the palette's window
// colour when it has none of its own.
class Box : public QWidget {
public:
    Box(QWidget* parent, TwipsRect place, game::Colour colour)
        : QWidget(parent)
        , fill_(qtColour(colour))
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setGeometry(pixelRect(place));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), fill_.isValid() ? fill_ : palette().window().color());
    }

private:
    QColor fill_;
};

void setColour(QWidget* widget, QPalette::ColorRole role, game::Colour colour)
{
    if (colour.isDefault())
        return;
    QPalette palette = widget->palette();
    palette.setColor(role, qtColour(colour));
    widget->setPalette(palette);
}

void addLabel(QWidget* window, FontBook& fonts, const LabelRow& row)
{
    const QString caption = QString::fromUtf8(row.caption);
    auto* label = new QLabel(caption, window);
    label->setGeometry(pixelRect(row.place));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignTop | (row.align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft));
    label->setFont(row.fit == Fit::Wrap ? fonts.font(row.font)
                                         : fonts.fitted(row.font, caption, label->width(), static_cast<int>(row.fit)));
    setColour(label, QPalette::Window, row.back);
    setColour(label, QPalette::WindowText, row.text);
    label->setAutoFillBackground(!row.back.isDefault());
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    FontBook fonts;
    QWidget window;
    window.setWindowTitle(QString::fromUtf8(kCaption));
    const QRect client = pixelRect(kFormPlace);
    window.setFixedSize(client.size());
    window.move(client.topLeft());

    for (const LabelRow& row : kLabels)
        addLabel(&window, fonts, row);
    for (const BarRow& bar : kBars)
        new Box(&window, bar.place, bar.colour);
    Box* cells[game::kCellCount] = {};
    for (int i = 0; i < game::kCellCount; ++i) {
        const bool diagonal = game::isDiagonal(i);
        cells[i] = new Box(&window, cellPlace(i), diagonal ? game::kDiagonalCellColour : kDefault);
        new Box(cells[i], kAnswerPlace, diagonal ? game::kDiagonalAnswerColour : kDefault);
    }
    for (const StripRow& strip : kStrips)
        new Box(cells[strip.cell], strip.place, kDefault);
    for (const SwatchRow& swatch : kSwatches) {
        const auto k = static_cast<game::PaletteIndex>(swatch.index);
        new Box(&window, swatch.place,
                k == game::kSelectedSwatch ? game::kInitialSelectedColour : game::paletteColour(k));
    }
    new Box(&window, kPicturePlace, kDefault);

    // The texts of the game's first frame: problem 1, no misses, no time.
    const char* const texts[kTextBoxes.size()] = {"1", "", "-1:-1:-1"};
    QLineEdit* boxes[kTextBoxes.size()] = {};
    for (std::size_t i = 0; i < kTextBoxes.size(); ++i) {
        boxes[i] = new QLineEdit(QString::fromUtf8(texts[i]), &window);
        boxes[i]->setGeometry(pixelRect(kTextBoxes[i].place));
        boxes[i]->setAlignment(Qt::AlignCenter);
        boxes[i]->setFont(fonts.font(kTextBoxes[i].font));
    }
    QPushButton* buttons[kButtons.size()] = {};
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        buttons[i] = new QPushButton(QString::fromUtf8(kButtons[i].caption), &window);
        buttons[i]->setGeometry(pixelRect(kButtons[i].place));
        setColour(buttons[i], QPalette::Button, kButtons[i].background);
    }

    QTimer timer;
    timer.setInterval(kTimerDesignInterval);
    int seconds = 0;
    QObject::connect(buttons[0], &QPushButton::clicked, &timer, [&] {
        seconds = 0;
        timer.start(1000);
    });
    QObject::connect(&timer, &QTimer::timeout, boxes[2], [&] {
        seconds = seconds < 32767 ? seconds + 1 : 0;
        boxes[2]->setText(QString::number(seconds));
    });

    window.show();
    return app.exec();
}
