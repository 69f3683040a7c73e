/*
 * Describes 32-bit top-down pixels to GDI in a BITMAPINFO and, with that description, copies a
 * whole Bitmap32 to a device context unscaled.
 */
#include "platform/dib_win.h"

BITMAPINFO TopDownBitmapInfo(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // rows top first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

void PaintBitmap(HDC dc, const Bitmap32& image, int left, int top) {
    const BITMAPINFO info = TopDownBitmapInfo(image.Width(), image.Height());
    SetDIBitsToDevice(dc, left, top, image.Width(), image.Height(), 0, 0, 0, image.Height(),
                      image.Bytes(), &info, DIB_RGB_COLORS);
}
