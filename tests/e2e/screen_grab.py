"""Rectangles of the X display read straight from the server: fast enough
to watch a window's frames as they come (a screenshot through a file
takes a tenth of a second)."""

import ctypes

import harness as h


class Screen:
    """Reads rectangles of the X display straight from the server, fast
    enough to watch a window's first frames."""

    def __init__(self):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x11.XGetImage.restype = ctypes.c_void_p
        self.x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                       ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x11.XDestroyImage.argtypes = [ctypes.c_void_p]
        self.display = self.x11.XOpenDisplay(h.DISPLAY.encode())
        if not self.display:
            raise AssertionError(f"cannot open display {h.DISPLAY}")
        self.root = self.x11.XDefaultRootWindow(self.display)

    def grab(self, left, top, width, height):
        """The rectangle's pixels as rows of 32-bit words, top first."""
        z_pixmap, all_planes = 2, (1 << 64) - 1
        image = self.x11.XGetImage(self.display, self.root, left, top, width, height, all_planes, z_pixmap)
        if not image:
            raise AssertionError("XGetImage failed")
        # struct XImage: width, height, xoffset, format (ints), char* data, ... bytes_per_line at 44
        data = ctypes.c_void_p.from_address(image + 16).value
        stride = ctypes.c_int.from_address(image + 44).value
        rows = ctypes.string_at(data, stride * height)
        self.x11.XDestroyImage(image)
        return bytes(b for y in range(height) for b in rows[y * stride:y * stride + width * 4]) \
            if stride != width * 4 else rows
