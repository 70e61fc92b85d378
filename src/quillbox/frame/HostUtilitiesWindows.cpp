// QBENABLEWINDOW and QBDISABLEWINDOW.
#include "quillbox.h"
#include "quillbox/frame/Settings.h"
#include "win/windows.h"

extern "C" {

// EnableWindow's result: nonzero when the window was disabled before.
int16_t QBENABLEWINDOW(uint16_t window)
{
    return win::EnableWindow(window, 1);
}

// With the debug flag set the window stays as it is, so that a debugger
// session never finds the host's windows locked.
void QBDISABLEWINDOW(uint16_t window)
{
    if (quillbox::settings().debug == 0)
        win::EnableWindow(window, 0);
}

} // extern "C"
