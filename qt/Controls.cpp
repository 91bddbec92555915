#include "Controls.h"

#include "Artwork.h"
#include "ColourBox.h"
#include "FontBook.h"
#include "FormLayout.h"
#include "PixelRect.h"
#include "QtColour.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>

namespace gui {
using namespace form;
namespace {

void place(QWidget* control, const QString& name, TwipsRect where)
{
    control->setObjectName(name);
    control->setGeometry(pixelRect(where));
}

// Only the roles a control changes are set; the rest stay the toolkit's.
void setColours(QWidget* control, QPalette::ColorRole backRole, game::Colour back, QPalette::ColorRole textRole,
                game::Colour text)
{
    if (back.isDefault() && text.isDefault())
        return;
    QPalette palette = control->palette();
    if (!back.isDefault())
        palette.setColor(backRole, qtColour(back));
    if (!text.isDefault())
        palette.setColor(textRole, qtColour(text));
    control->setPalette(palette);
}

// Qt's platform integration for Windows, whose native style and default font
// are the system's own.
bool onWindows() { return QGuiApplication::platformName() == QLatin1String("windows"); }

} // namespace

ColourBox* makeBox(const QString& name, TwipsRect where, game::Colour colour, QWidget* parent)
{
    auto* box = new ColourBox(parent);
    place(box, name, where);
    box->setColour(colour);
    return box;
}

QLabel* makeLabel(const LabelRow& row, FontBook& fonts, QWidget* parent)
{
    const QString caption = QString::fromUtf8(row.caption);
    auto* label = new QLabel(caption, parent);
    place(label, QString::fromUtf8(row.name), row.place);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignTop | (row.align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft));
    label->setFont(row.fit == Fit::Wrap ? fonts.font(row.font)
                                         : fonts.fitted(row.font, caption, label->width(), static_cast<int>(row.fit)));
    setColours(label, QPalette::Window, row.back, QPalette::WindowText, row.text);
    label->setAutoFillBackground(!row.back.isDefault());
    return label;
}

QLineEdit* makeTextBox(const TextBoxRow& row, FontBook& fonts, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    place(box, QString::fromUtf8(row.name), row.place);
    box->setAlignment(Qt::AlignCenter);
    box->setFont(fonts.font(row.font));
    return box;
}

// The two things Windows' native look loses, given again:
// - Qt's native Windows style draws a button from the system's theme,
//   which ignores the button's colour, so 問題セット would lose its red.
//   Coloured buttons are drawn by Qt's classic Windows style instead, which
//   fills them from the palette, as the layout's era drew a coloured button
//   among themed ones.
// - The buttons use the toolkit's default font, on Windows the system's
//   dialog font, which has no Japanese letters: Windows borrows them from
//   another font, and under Wine they come small and unsmoothed. The
//   buttons keep that font's size in the family of the layout's texts.
void fitButtonToWindows(QPushButton* button, const ButtonRow& row)
{
    if (!row.background.isDefault()) {
        // One for the program, gone with the application object, which
        // outlives every window.
        static QPointer<QStyle> classic;
        if (!classic) {
            classic = QStyleFactory::create(QStringLiteral("Windows"));
            if (classic)
                classic->setParent(qApp);
        }
        if (classic)
            button->setStyle(classic);
    }
    QFont font = button->font();
    font.setFamilies({FontBook::family()});
    button->setFont(font);
}

QPushButton* makeButton(const ButtonRow& row, QWidget* parent)
{
    auto* button = new QPushButton(QString::fromUtf8(row.caption), parent);
    place(button, QString::fromUtf8(row.name), row.place);
    setColours(button, QPalette::Button, row.background, QPalette::ButtonText, kDefault);
    if (onWindows())
        fitButtonToWindows(button, row);
    return button;
}

QLabel* makePicture(QWidget* parent)
{
    auto* picture = new QLabel(parent);
    place(picture, QString::fromUtf8(kPictureName), kPicturePlace);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Drawn for the screen the window opens on.
    picture->setPixmap(artwork(picture->devicePixelRatioF()));
    return picture;
}

} // namespace gui
