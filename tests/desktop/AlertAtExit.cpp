// The program's alert across an exit while the X server stalls, as
// stalled-x-exit.sh drives it:
//   alert-at-exit READY GO
// One alert, played; then READY is made, and the program waits for GO to
// appear while the script stops the X server; a second alert, and a return
// from main while it is being sounded. The script lets the X server go on
// only after the alert has given up waiting for its worker, so the
// application object frees its X connection while the worker may still be
// waiting for the X server.

#include "SystemAlert.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

namespace {

void runEventsFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 3)
        return 2;
    desktop::SystemAlert::soundForProgram();
    // Long enough for the worker to load libcanberra, connect and play, so
    // the second alert goes straight to reading the desktop's switch.
    runEventsFor(1000);

    QFile ready(QString::fromLocal8Bit(argv[1]));
    if (!ready.open(QIODevice::WriteOnly))
        return 2;
    ready.close();
    while (!QFile::exists(QString::fromLocal8Bit(argv[2])))
        runEventsFor(10);

    desktop::SystemAlert::soundForProgram();
    // The worker takes the alert before the program ends, and waits for
    // the stopped X server.
    runEventsFor(100);
    return 0;
}
