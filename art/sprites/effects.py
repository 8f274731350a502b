"""Particles and the overlays that cover the screen. White ones are tinted where they are used."""

from kit.palette import COCOA, RED, SKIN, SNOW

from .drawing import blurred, darker, fading, flat, glow, masked
from .shapes import around, blob, box, disc, through, tube
from .sprite import Sprite, square
from .symbols import NOTES

PARTICLE_SIZE = 64  # pixels
WHOLE = box(0, 0, 100, 100, 0)
RAYS = 14


def particles():
    soft_dot = glow(WHOLE, SNOW, (0, 1), (0.35, 0.7), (0.7, 0.2), (1, 0))
    lobes = (disc(*around(50, 50, 17, angle), 18) for angle in range(10, 370, 72))
    return {
        "glow": soft_dot,
        "puff": blurred(flat(SNOW, *lobes), 5.5),
        "drop": flat(SNOW, blob("M50 8Q78 46 77 64A27 27 0 0 1 23 64Q22 46 50 8")),
        "notes": flat(SNOW, *NOTES),
        "crumb": flat(SNOW, blob("M26 34L56 20L80 44L68 76L30 72", 14)),
    }


def sun_rays():
    step = 360 / RAYS
    wedges = (blob(through((50, 50), around(50, 50, 60, index * step), around(50, 50, 60, (index + 0.5) * step)))
              for index in range(RAYS))
    rays = masked(flat(SNOW, *wedges), glow(WHOLE, SNOW, (0.2, 0.9), (1, 0)))
    return rays + glow(WHOLE, SNOW, (0, 0.9), (0.55, 0))


def eyelid():
    """The upper lid, seen from inside. All but its lowest quarter is solid."""
    lid = blob("M-40 -40H552V246Q256 150 -40 246")
    skin = fading(box(-40, -40, 592, 320, 0), darker(COCOA, 0.5), darker(SKIN, 0.85))
    return Sprite(masked(skin, blurred(flat(SNOW, lid), 4)), 512, 256, smooth=True)


def veins():
    """Grows from the upper left corner."""
    branches = (("M-2 4Q14 8 22 20T44 34", 2.2), ("M44 34Q56 36 62 46T78 54", 1.2), ("M22 20Q20 34 28 44T32 64", 1.4),
                ("M28 44Q38 48 42 58", 0.8), ("M16 -2Q26 8 40 8T62 16", 1.8), ("M62 16Q72 22 86 20", 0.9),
                ("M40 8Q48 16 48 24", 0.9), ("M-2 28Q10 36 8 52T16 76", 1.7), ("M16 76Q20 82 18 92", 0.8),
                ("M8 52Q16 54 20 62", 0.8), ("M62 46Q60 54 64 62", 0.7))
    drawing = blurred(flat(darker(RED, 0.2), *(tube(*branch) for branch in branches)), 0.25)
    return masked(drawing, glow(disc(0, 0, 100), SNOW, (0.4, 0.95), (1, 0)))


def sprites():
    for name, drawing in particles().items():
        yield f"particles/{name}", square(drawing, PARTICLE_SIZE, smooth=True)
    yield "effects/sun-rays", square(sun_rays(), 512, smooth=True)
    yield "effects/eyelid", eyelid()
    vignette = glow(WHOLE, darker(RED, 0.1), (0.42, 0), (0.72, 0.45), (1, 0.9), reach=0.7)
    yield "effects/vignette", square(vignette, 256, smooth=True)
    yield "effects/veins", square(veins(), 384, smooth=True)
