"""Paint. A drawing is SVG text, and later parts cover earlier ones. A motif is a drawing of 100 by 100 units."""

import zlib

from kit.palette import SNOW, blend, srgb

SHADOW = "#5a3650"
OUTLINE_WIDTH = 1.7  # units

EVERYWHERE = 'filterUnits="userSpaceOnUse" x="-60" y="-60" width="460" height="260"'

# "plump" darkens a shape's lower edge and lights its upper one. "sticker" puts a white rim and a shadow under it.
FILTERS = f"""
<filter id="plump" {EVERYWHERE}>
  <feGaussianBlur in="SourceAlpha" stdDeviation="1.5" result="soft"/>
  <feComponentTransfer in="SourceGraphic" result="dark">
    <feFuncR type="gamma" amplitude="0.93" exponent="1.3"/>
    <feFuncG type="gamma" amplitude="0.88" exponent="1.3"/>
    <feFuncB type="gamma" amplitude="0.92" exponent="1.3"/>
  </feComponentTransfer>
  <feOffset in="soft" dx="-1.6" dy="-3.2"/>
  <feComposite in="dark" operator="out"/>
  <feComposite in2="SourceGraphic" operator="atop" result="shaded"/>
  <feOffset in="soft" dx="1" dy="2" result="lowered"/>
  <feFlood flood-color="white" flood-opacity="0.45"/>
  <feComposite in2="lowered" operator="out"/>
  <feComposite in2="shaded" operator="atop"/>
</filter>
<filter id="sticker" {EVERYWHERE}>
  <feGaussianBlur in="SourceAlpha" stdDeviation="2"/>
  <feColorMatrix values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  0 0 0 14 -0.9" result="rim"/>
  <feGaussianBlur stdDeviation="0.9"/>
  <feOffset dy="1.2"/>
  <feColorMatrix values="0 0 0 0 0.35  0 0 0 0 0.21  0 0 0 0 0.31  0 0 0 0.3 0"/>
  <feMerge><feMergeNode/><feMergeNode in="rim"/><feMergeNode in="SourceGraphic"/></feMerge>
</filter>"""


def richer(color, power=1.5):
    """The same hue, deeper and more saturated."""
    return "#" + "".join(f"{round(channel**power * 255):02x}" for channel in srgb(color))


def lighter(color, amount=0.4):
    return blend(color, SNOW, amount)


def darker(color, amount=0.2):
    return blend(richer(color, 1 + amount * 1.5), SHADOW, amount)


def outline_of(color):
    return darker(color, 0.45)


def flat(color, *shapes, swell=0, opacity=1):
    """The shapes in one plain colour."""
    paths = (f'<path d="{shape.path}" fill="{color if shape.filled else "none"}" '
             f'stroke-width="{shape.thickness + 2 * swell}"/>' for shape in shapes)
    return f'<g stroke="{color}" opacity="{opacity}">{"".join(paths)}</g>'


def inked(color, *shapes):
    """A small detail: plain colour with a thin outline."""
    return flat(outline_of(color), *shapes, swell=OUTLINE_WIDTH * 0.7) + flat(color, *shapes)


def solid(color, *shapes, pattern=""):
    """The shapes as one plump, outlined body, with a pattern printed on it."""
    body = flat(color, *shapes) + (inside(pattern, *shapes) if pattern else "")
    return flat(outline_of(color), *shapes, swell=OUTLINE_WIDTH) + f'<g filter="url(#plump)">{body}</g>'


def shine(*shapes, opacity=0.7):
    return flat(SNOW, *shapes, opacity=opacity)


def sticker(drawing):
    return f'<g filter="url(#sticker)">{drawing}</g>'


def name_for(text):
    return f"d{zlib.crc32(text.encode()):x}"


def masked(drawing, mask):
    name = name_for(mask)
    area = 'maskUnits="userSpaceOnUse" x="-100" y="-100" width="2200" height="1400"'
    return f'<mask id="{name}" {area}>{mask}</mask><g mask="url(#{name})">{drawing}</g>'


def inside(drawing, *shapes):
    return masked(drawing, flat("white", *shapes))


def blurred(drawing, radius):
    name = name_for(f"blur {radius}")
    return (f'<filter id="{name}" x="-1" y="-1" width="3" height="3"><feGaussianBlur stdDeviation="{radius}"/></filter>'
            f'<g filter="url(#{name})">{drawing}</g>')


def graded(kind, geometry, stops, shape):
    marks = "".join(f'<stop offset="{offset}" stop-color="{color}" stop-opacity="{opacity}"/>'
                    for offset, color, opacity in stops)
    name = name_for(kind + geometry + marks)
    return f'<{kind} id="{name}" {geometry}>{marks}</{kind}>' + flat(f"url(#{name})", shape)


def fading(shape, top, bottom):
    """The shape, changing colour from top to bottom."""
    return graded("linearGradient", 'x2="0" y2="1"', ((0, top, 1), (1, bottom, 1)), shape)


def glow(shape, color, *stops, reach=0.5):
    """The shape in a colour whose opacity follows (distance from the middle, opacity) stops."""
    return graded("radialGradient", f'r="{reach}"', [(offset, color, opacity) for offset, opacity in stops], shape)


def placed(motif, x=50, y=50, scale=1, turn=0):
    """The motif with its middle at (x, y)."""
    return f'<g transform="translate({x} {y}) rotate({turn}) scale({scale}) translate(-50 -50)">{motif}</g>'


def mirrored(motif):
    return f'<g transform="translate(100 0) scale(-1 1)">{motif}</g>'


def both_sides(motif):
    return motif + mirrored(motif)


def layers(*drawings):
    return "".join(drawings)


def lettering(words, x, y, size, color, swell=0):
    """Centred words in the game's typeface."""
    return (f'<text x="{x}" y="{y}" font-family="Comfortaa" font-weight="bold" font-size="{size}" text-anchor="middle" '
            f'fill="{color}" stroke="{color}" stroke-width="{2 * swell}">{words}</text>')
