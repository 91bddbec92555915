#pragma once

#include "LayoutTypes.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace gui {

class ColourBox;
class FontBook;

// Builders that turn one row of a layout table into its Qt control, named
// after the control so that tests and accessibility tools can find it.

ColourBox* makeBox(const QString& name, form::TwipsRect place, game::Colour colour, QWidget* parent);
QLabel* makeLabel(const form::LabelRow& row, FontBook& fonts, QWidget* parent);
QLineEdit* makeTextBox(const form::TextBoxRow& row, FontBook& fonts, QWidget* parent);
QPushButton* makeButton(const form::ButtonRow& row, QWidget* parent);
// What makeButton adds on Qt's Windows platform, where the native look
// loses two things of the layout's buttons; elsewhere the toolkit's style
// keeps both.
void fitButtonToWindows(QPushButton* button, const form::ButtonRow& row);
// Picture4 with its picture.
QLabel* makePicture(QWidget* parent);

} // namespace gui
