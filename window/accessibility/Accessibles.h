#pragma once

#include <QAccessible>

class QLabel;
class QLineEdit;
class QWidget;

namespace gui {

// Interfaces that Qt's accessibility builds for the window's own controls,
// in place of the generic ones:
// - the game's window (the form, or on Wayland the frame that holds it) is a
//   frame, not the filler Qt makes of a plain widget;
// - a play cell or palette swatch is a button whose press action does what
//   a click does, and which takes the keyboard cursor on "set focus";
// - the message label is a status bar with readable text, which tells each
//   new message as a text change;
// - the text boxes are editable lines (TextBoxAccessible);
// - the announcer (makeAnnouncer) is a notification inside the status bar.
// Qt 6.4 asks for an interface only once assistive technology listens; 6.8
// also at a control's first accessibility event, listened to or not.
QAccessibleInterface* accessibleControl(const QString& className, QObject* object);

// Registers accessibleControl with Qt, once per process; before any control
// is made, so that Qt makes none of their interfaces without it.
void installAccessibleControls();

// Tells assistive technology that the message label now shows `shown`
// instead of `before`.
void announceMessage(QObject* label, const QString& before, const QString& shown);

// Builds the window's announcer: a widget that is never shown, inside the
// message label, through which the window tells a screen reader what a key
// or click changed.
//
// Orca 43 speaks a change only in the object that has the focus, and Qt
// 6.4's AT-SPI bridge sends a name or description change with the object as
// the event's data where Orca expects the new text (Orca logs "bad content
// sent to speak()" and says nothing), so neither a changed cell nor the
// selected colour nor a new message would be heard. What Orca does speak,
// from any object, is a notification being shown: its name, and without
// the word "notification" when it sits in a status bar. Newer Qt has an
// announcement event for this; 6.4 has not.
QWidget* makeAnnouncer(QLabel* message);

// Has the announcer say `text`, once. Nothing while no assistive technology
// listens.
void announce(QWidget* announcer, const QString& text);

// Puts `text` into the box without telling assistive technology about the
// change: for the texts the window itself writes (the clock every second,
// the miss count, a stepped problem number), which the announcer tells
// where they are news. Orca would read each one in a focused box: the
// clock, every second, after a Tab into the time box.
void setTextUntold(QLineEdit* box, const QString& text);

} // namespace gui
