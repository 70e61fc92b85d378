// A font for one test, deleted when the test ends.
#pragma once

#include "win/windows.h"

#include <string>

namespace gdi_test {

class ScopedFont {
public:
    ScopedFont(const std::string& face, int height, int weight = win::FW_NORMAL, win::BYTE italic = 0,
               win::BYTE underline = 0, win::BYTE strikeout = 0, win::BYTE pitch_and_family = 0, int width = 0)
        : m_font(win::CreateFont(height, width, 0, 0, weight, italic, underline, strikeout, win::ANSI_CHARSET, 0, 0,
                                 0, pitch_and_family, face.c_str()))
    {
    }
    ~ScopedFont() { win::DeleteObject(m_font); }
    ScopedFont(const ScopedFont&) = delete;
    ScopedFont& operator=(const ScopedFont&) = delete;

    operator win::HFONT() const { return m_font; }

private:
    win::HFONT m_font;
};

// A window device context for one test.
class ScopedDC {
public:
    explicit ScopedDC(win::HWND window = 0x1234) : m_window(window), m_dc(win::GetDC(window)) {}
    ~ScopedDC() { win::ReleaseDC(m_window, m_dc); }
    ScopedDC(const ScopedDC&) = delete;
    ScopedDC& operator=(const ScopedDC&) = delete;

    operator win::HDC() const { return m_dc; }

private:
    win::HWND m_window;
    win::HDC m_dc;
};

} // namespace gdi_test
