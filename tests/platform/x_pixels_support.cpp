/*
 * Opens a new connection to the X server named by DISPLAY on each call, reads one root-window
 * pixel, and returns bits 16 to 23 as red.
 */
#include "platform/x_pixels.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

int XShownRed(int x, int y)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return -1;
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
    const int red = image ? int(XGetPixel(image, 0, 0) >> 16 & 0xFF) : -1;
    if (image)
        XDestroyImage(image);
    XCloseDisplay(display);
    return red;
}
