#pragma once

#include <QAccessible>

namespace gui {

// Interfaces that Qt's accessibility builds for the window's own controls,
// in place of the generic ones:
// - the game's window (the form, or on Wayland the frame that holds it) is a
//   frame, not the filler Qt makes of a plain widget;
// - a play cell or palette swatch is a button whose press action does what
//   a click does, and which takes the keyboard cursor on "set focus";
// - the message label is a status bar with readable text, which tells each
//   new message as a text change, so a screen reader hears it appear.
// Qt asks for an interface only once assistive technology listens.
QAccessibleInterface* accessibleControl(const QString& className, QObject* object);

// Registers accessibleControl with Qt, once per process.
void installAccessibleControls();

// Tells assistive technology that the message label now shows `shown`
// instead of `before`.
void announceMessage(QObject* label, const QString& before, const QString& shown);

} // namespace gui
