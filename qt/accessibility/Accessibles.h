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
// - before Qt 6.8, the announcer (see announce) is a notification inside
//   the status bar.
// - before Qt 6.9, an item view's viewport (the help list's) is its
//   view's parent's, not the view's, which disowns it with a warning.
// Qt 6.4 asks for an interface only once assistive technology listens; 6.8
// also at a control's first accessibility event, listened to or not.
QAccessibleInterface* accessibleControl(const QString& className, QObject* object);

// Registers accessibleControl with Qt, once per process; before any control
// is made, so that Qt makes none of their interfaces without it.
void installAccessibleControls();

// Tells assistive technology that the message label now shows `shown`
// instead of `before`.
void announceMessage(QObject* label, const QString& before, const QString& shown);

// Has the window tell assistive technology `text`, once, as what a key or
// click changed; `message` is the message label. Nothing while no assistive
// technology listens.
//
// From Qt 6.8 on this is Qt's announcement event, sent from the window,
// which Orca 48 speaks as a message and nothing more.
//
// Qt 6.4 has no such event, and its AT-SPI bridge sends a name or
// description change with the object as the event's data where Orca expects
// the new text (Orca logs "bad content sent to speak()" and says nothing),
// while Orca 43 speaks a change only in the object that has the focus: so
// neither a changed cell nor the selected colour nor a new message would be
// heard. What Orca does speak, from any object, is a notification being
// shown: its name, and without the word "notification" when it sits in a
// status bar. Before 6.8 the window has such a notification, never shown on
// screen, inside the message label (made when first needed), and shows it
// named by `text`. Orca 48 says the role word 「通知」 before such a name,
// which is why it is not used where the event exists.
void announce(QLabel* message, const QString& text);

// Puts `text` into the box without telling assistive technology about the
// change: for the texts the window itself writes (the clock every second,
// the miss count, a stepped problem number), which the announcer tells
// where they are news. Orca would read each one in a focused box: the
// clock, every second, after a Tab into the time box.
void setTextUntold(QLineEdit* box, const QString& text);

} // namespace gui
