// 32-bit top-down device-independent bitmaps: the memory layout of Bitmap32,
// so our pictures reach GDI without conversion.
#pragma once

#include <windows.h>

#include "gfx/bitmap32.h"

BITMAPINFO TopDownBitmapInfo(int width, int height);

// The colour as GDI writes it; the alpha is dropped.
constexpr COLORREF ToColourRef(Colour32 colour) { return RGB(colour.r, colour.g, colour.b); }

// Copies the bitmap one to one to (left, top) of the device context.
void PaintBitmap(HDC dc, const Bitmap32& image, int left, int top);
