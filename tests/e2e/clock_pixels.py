"""Reading the clock's picture from a screenshot: where its centre is and
what lies along a hand's direction."""

import math
import subprocess

import harness as h

CENTRE = (22 + 142, 19 + 224.5)  # where the hands turn, in the main window


def screen_pixels(path):
    """The screenshot as a function (x, y) -> (r, g, b)."""
    width, height = h.SCREEN
    raw = subprocess.run(["convert", str(path), "-depth", "8", "rgb:-"], capture_output=True,
                         check=True).stdout
    return lambda x, y: tuple(raw[(y * width + x) * 3:(y * width + x) * 3 + 3])


def clock_picture(window):
    """A sample of the dial's pixels on the screen, enough to see a hand move."""
    pixel = screen_pixels(h.screenshot(h.STATE / "ticking.png"))
    return [pixel(x, y) for y in range(window["top"] + 60, window["top"] + 400, 4)
            for x in range(window["left"] + 40, window["left"] + 300, 4)]


def wait_for_hands_to_move(window, timeout=10):
    first = clock_picture(window)
    h.wait_for(lambda: clock_picture(window) != first, timeout=timeout, what="the hands to move")


def along(pixel, window, clockwise_degrees, radii):
    """The pixels at the given distances from the centre in the direction of
    a hand turned clockwise from 12 by that angle."""
    cx = window["left"] + CENTRE[0]
    cy = window["top"] + CENTRE[1]
    a = math.radians(clockwise_degrees)
    return [pixel(round(cx + r * math.sin(a)), round(cy - r * math.cos(a))) for r in radii]


def is_red(rgb):
    r, g, b = rgb
    return r > 150 and g < 90 and b < 90


def is_light(rgb):
    return min(rgb) > 150
