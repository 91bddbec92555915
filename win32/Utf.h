/*
 * Converts strings between UTF-8 and UTF-16, measuring with one system call and filling with a
 * second, and reads a window's text into a string of the copied length.
 */
#pragma once

#include <windows.h>

#include <string>

namespace win32 {

// The form layer's texts are UTF-8; Windows' own are UTF-16.
inline std::wstring wide(const std::string& text)
{
    // The system call fails for a source length of zero, so empty text returns early.
    if (text.empty())
        return {};
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), length);
    return out;
}

inline std::string narrow(const std::wstring& text)
{
    if (text.empty())
        return {};
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), length, nullptr, nullptr);
    return out;
}

// A window's whole text.
inline std::wstring windowText(HWND window)
{
    // One more than the reported length, for the terminator GetWindowTextW writes; the resize then
    // cuts to the count copied.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

} // namespace win32
