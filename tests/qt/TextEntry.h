#pragma once

#include "FormHarness.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>

// How text gets into a box: typed key by key, committed by an input method
// (how full-width digits and emoji arrive), or pasted from the clipboard
// with Ctrl+V (how huge texts and control characters arrive). Each one goes
// through the box's own editing, so the window hears of it by the same
// textEdited signal as any other edit.
enum class Entry { Keys, InputMethod, Paste };
Q_DECLARE_METATYPE(Entry)

// Replaces the whole text of `box` as a player would: click into it, select
// all, delete, then enter the new text. Keys only carry ASCII.
inline void enterText(FormHarness& h, QLineEdit* box, const QString& text, Entry how)
{
    h.click(box);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
    switch (how) {
    case Entry::Keys:
        QTest::keyClicks(box, text);
        break;
    case Entry::InputMethod: {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(box, &commit);
        break;
    }
    case Entry::Paste:
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        break;
    }
}
