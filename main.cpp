#include "Form1.h"
#include "LayoutFrame.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QResource>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>

namespace {

// The window's icon from the raw pixels the build decoded from its 64-pixel
// PNG: a width and a height as 32-bit integers, then premultiplied ARGB rows.
// One size: the window manager scales it, and desktops take the large icons
// from the installed theme through the desktop entry. Reading the PNG itself
// would go through Qt's image readers, whose scan of the image-format
// plugins would cost more than the rest of the icon. Pixels of any other
// length than the size says leave the window with no icon of its own. A
// Windows build has none: there the icon is the program's own resource,
// which Qt gives every window.
QIcon windowIcon()
{
    const QByteArray data = QResource(QStringLiteral(":/icons/novelion-64.argb")).uncompressedData();
    std::int32_t size[2] = {};
    if (data.size() < static_cast<qsizetype>(sizeof size))
        return {};
    std::memcpy(size, data.constData(), sizeof size);
    const auto [width, height] = size;
    constexpr std::int32_t kLargest = 1024;
    if (width <= 0 || height <= 0 || width > kLargest || height > kLargest ||
        data.size() != static_cast<qsizetype>(sizeof size) + qsizetype{width} * height * 4)
        return {};
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    const char* row = data.constData() + sizeof size;
    for (int y = 0; y < height; ++y, row += width * 4)
        std::memcpy(image.scanLine(y), row, static_cast<std::size_t>(width) * 4);
    return QIcon(QPixmap::fromImage(std::move(image)));
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Ties the window to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("jp.example.novelion"));
    if (const QIcon icon = windowIcon(); !icon.isNull())
        QApplication::setWindowIcon(icon);

    gui::Form1 form;
    // On X the window manager keeps the form's one size. On Wayland the
    // compositor decides sizes: there the form lives in a frame that takes
    // whatever size it is given.
    std::optional<gui::LayoutFrame> frame;
    QWidget* window = &form;
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        window = &frame.emplace(form);
    window->show();
    const int status = app.exec();
#if QT_VERSION < QT_VERSION_CHECK(6, 9, 0)
    // The Wayland client of Qt 6.4 and 6.8 can hang for good as the
    // application is torn down: the display waits for its event thread,
    // which waits in wl_display_read_events for a read the main thread
    // prepared and never finished (seen on both, a few closes in ten). The
    // window is closed by now and the game keeps nothing, so the program
    // ends here rather than tear the connection down.
    if (frame) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
#endif
    return status;
}
