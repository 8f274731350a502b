"""The two guests at the dining table."""

from functools import partial

import numpy as np

from figures import outfits
from figures.adult import WRIST, Adult
from figures.anatomy import place_hand
from figures.face import Expression, blinking
from figures.rig import SIDES, glide, wave
from kit import maths
from kit.recipes import model

# The Guest component sets his height, and hangs the cake from a bone at this offset and turn.
GUEST_HEIGHT = 0.17
CAKE_OFFSET = (-0.274, 0.19, -0.122)
CAKE_TURN = (-47, -231, 54)

DISH = np.array([0, 1.21, 0.8])  # the foot of the cake on its dish
# His right wrist and hand: at rest, holding the cake from the side, and with it at his mouth.
ON_TABLE, RESTING_TURN = np.array([0.37, 1.105, 0.4]), (-4, -8, 0)
WRIST_FROM_CAKE, GRASP_TURN = np.array([0.25, 0.09, -0.11]), (0, 0, -90)
AT_MOUTH = np.array([0.25, 1.55, 0.29])
LOOP_SECONDS = 4
MEAL_SECONDS = 4
TAKES_AT, FINISHES_AT = 0.9, 3.0  # seconds into the meal

PLEASANT = Expression("Content", brow_lift=0.1)
WEARY = Expression("Frown", lid="HeavyLid", brow_lift=-0.1, brow_tilt=12)
YAWNING = Expression("Round", "Shut", brow_lift=0.3, brow_tilt=14)
TALKING = Expression("Smile", brow_lift=0.35)
LAUGHING = Expression("Grin", "Laughing", brow_lift=0.3)
EAGER = Expression("Grin", brow_lift=0.45)
SAVOURING = Expression("Content", "Laughing", brow_lift=0.25)


def rest_hand(pose, side, fist=0.15):
    place_hand(pose, side, ON_TABLE, RESTING_TURN, fist)


def idle(face, pose, phase):
    pose.turn("Spine", 4)
    pose.turn("Chest", 1.2 * wave(phase, 2))
    pose.turn("Head", -6, 14 * wave(phase), 3 * wave(phase, lag=0.2))
    for side in SIDES:
        rest_hand(pose, side)
    face.express(pose, PLEASANT, blink=blinking(phase * LOOP_SECONDS, 1.0, 3.0))


def bored(face, pose, phase):
    yawn = glide(phase, [(0.55, 0), (0.68, 1), (0.8, 1), (0.9, 0)])
    pose.turn("Spine", 11, 0, 3)
    pose.turn("Chest", 4 - 4 * yawn)
    pose.turn("Head", -12 - 8 * yawn, 0, 13)
    place_hand(pose, "Left", (0.27, 1.41, 0.27), (-78, -40, -40), fist=0.9, elbow=(0.3, -1, 0.5))
    rest_hand(pose, "Right", fist=0.05 + 0.22 * wave(phase, 10))
    face.express(pose, YAWNING if yawn > 0.1 else WEARY, blinking(phase * LOOP_SECONDS, 1.0), opening=1 + 1.2 * yawn)


def chatting(face, pose, phase):
    laugh = glide(phase, [(0.66, 0), (0.72, 1), (0.92, 1), (1, 0)])
    pose.turn("Spine", 4 - 6 * laugh, 4 * wave(phase))
    pose.turn("Chest", 2.5 * laugh * wave(phase, 16))
    pose.turn("Head", -4 + 4 * wave(phase, 5), 0, 6 * wave(phase, 2))
    for side, sign in SIDES.items():
        beat = wave(phase, 3, lag=0.2 * sign)
        place_hand(pose, side, (0.35 + 0.05 * beat, 1.27 + 0.06 * beat, 0.38), (-25, 14 + 14 * beat, -115), fist=0.1)
    syllable = 1 + 0.35 * wave(phase, 15) + 0.15 * wave(phase, 7)
    face.express(pose, LAUGHING if laugh > 0.3 else TALKING, blinking(phase * LOOP_SECONDS, 1.3), opening=syllable)


def eating(face, pose, phase):
    seconds = phase * MEAL_SECONDS
    # His hands rest on the cake for a moment, so that the event finds them there at any frame rate.
    times = (0, TAKES_AT - 0.15, TAKES_AT + 0.15, 1.7, FINISHES_AT, MEAL_SECONDS - 0.2)

    def staged(resting, at_dish, at_mouth):
        return glide(seconds, list(zip(times, (resting, at_dish, at_dish, at_mouth, at_mouth, resting))))

    munching = glide(seconds, [(1.6, 0), (1.8, 1), (FINISHES_AT - 0.1, 1), (FINISHES_AT + 0.1, 0)])
    bite = munching * wave(seconds, 2.5)
    pose.turn("Spine", staged(4, 14, 2))
    pose.turn("Head", -4 + 4 * bite)
    wrist = staged(ON_TABLE, DISH + WRIST_FROM_CAKE, AT_MOUTH) - (0, 0, 0.02 * bite)
    for side in SIDES:
        place_hand(pose, side, wrist, staged(RESTING_TURN, GRASP_TURN, np.add(GRASP_TURN, (-10, 0, 0))), fist=0.2)
    expression = EAGER if seconds < 1.7 else LAUGHING if seconds < FINISHES_AT else SAVOURING
    face.express(pose, expression, opening=1 - 0.35 * (munching + bite))


def add_cake_holder(figure):
    """Adds the node from which the component's fixed offset and turn stand the cake between his hands."""
    upright = maths.rotation(GRASP_TURN).inv()
    holder = upright * maths.rotation(CAKE_TURN).inv()
    figure.point("CakeHolder", "RightHand", WRIST - upright.apply(WRIST_FROM_CAKE) - holder.apply(CAKE_OFFSET), holder)


def guest(look):
    man = Adult(look)
    figure = man.figure(origin=(0, GUEST_HEIGHT, 0))
    add_cake_holder(figure)
    for name, animate in (("Idle", idle), ("Bored", bored), ("Chat", chatting)):
        figure.clip(name, LOOP_SECONDS, partial(animate, man.face))
    events = {TAKES_AT: "TakeFood", FINISHES_AT: "Eated"}
    figure.clip("Eat", MEAL_SECONDS, partial(eating, man.face), loop=False, events=events)
    return figure.finished()


model("figures/chat-guest")(partial(guest, outfits.CHAT_GUEST))
model("figures/dinner-guest")(partial(guest, outfits.DINNER_GUEST))
