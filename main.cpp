#include "Form1.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Ties the window to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("jp.example.novelion"));
    // One size, read as the PNG it is: the window manager scales it, and
    // decoding every size (and probing the image plugins for the format)
    // would add a good part of the window's start-up cost. Desktops take
    // the large icons from the installed theme through the desktop entry.
    QImageReader icon(QStringLiteral(":/icons/novelion-64.png"), "png");
    icon.setAutoDetectImageFormat(false);
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon.read())));

    gui::Form1 form;
    form.show();
    return app.exec();
}
