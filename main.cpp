#include "Form1.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Ties the window to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("jp.example.novelion"));
    QIcon icon;
    for (const int size : {48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/novelion-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);

    gui::Form1 form;
    form.show();
    return app.exec();
}
