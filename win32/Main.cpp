#include "ColourBox.h"
#include "Form1.h"

#include <windows.h>

#include <commctrl.h>

#include <cstdlib>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show)
{
    // The system's themed controls, which the manifest asks for.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    win32::ColourBox::registerClass(instance);
    win32::Form1::registerClass(instance);

    win32::Form1 form(instance);
    form.show(show);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (form.preTranslate(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

// The C++ library's default end for an uncaught exception prints the
// exception's demangled type on the standard error stream, which a Windows
// GUI program does not have, and links in the whole demangler (45 kB) for
// it. The game throws nothing it does not catch; should it ever, the program
// ends at once, as the default handler would after its message.
namespace __gnu_cxx {
void __verbose_terminate_handler() { std::abort(); }
} // namespace __gnu_cxx
