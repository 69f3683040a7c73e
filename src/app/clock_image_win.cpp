/*
 * Copies a 32-bit image from memory to a device context, unscaled.
 */
#include "app/clock_image_win.h"

void PaintClockImage(HDC dc, const Bitmap32& image, int left, int top) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = image.Width();
    info.bmiHeader.biHeight = -image.Height();  // rows top first
    info.bmiHeader.biPlanes = 1;
    // Rows of 32-bit pixels fill whole DWORDs, so the format puts no padding between them.
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    SetDIBitsToDevice(dc, left, top, image.Width(), image.Height(), 0, 0, 0, image.Height(),
                      image.Bytes(), &info, DIB_RGB_COLORS);
}
