"""The colours of faces, skin and hair, which nothing else in the game shares."""

from kit import palette

EYE_WHITE = "#fffdfa"
PUPIL = "#1f1a26"
LASH = "#4a2c22"
MOUTH = "#8f3340"
TONGUE = "#f58b94"
TEAR = "#8fd0ff"
NAIL = "#f58a9b"

BLUE_EYES = "#58a0dc"
GREEN_EYES = "#63a877"
BROWN_EYES = "#a8683a"

FAIR_SKIN = palette.SKIN
WARM_SKIN = "#f9c4a2"
TAN_SKIN = "#eab48c"
BROWN_SKIN = "#bd8560"

CHESTNUT_HAIR = "#a86c3e"
DARK_HAIR = "#64402e"
BLACK_HAIR = "#43353c"
GINGER_HAIR = "#cf7a42"
GREY_HAIR = "#e6e3e8"

# Skin and hair are made in white and get their tone afterwards, so these multiply whatever tone that is.
CHEEK = "#ffb9c8"
EYELID = "#fbe9e6"
SKIN_SHADE = "#e2aaa6"
CLOTH_SHADE = "#9c94bc"
HAIR_SHADE = "#8c8490"
