"""The baby, the husbands, the guest and the dog. Nobody speaks a real language."""

from dataclasses import replace

from .catalogue import LOUD, NORMAL, SOFT, sound
from .synthesis import fade, in_room, noise, wrapped
from .throat import Throat, phrase

BABY = Throat(scale=1.7, softness=1.5, breath=0.06)
UPSET_BABY = replace(BABY, softness=0.8, rasp=0.35, tremble=0.022, breath=0.1)
HUSBAND = Throat(scale=0.97, softness=1.0, rasp=0.4, breath=0.1)
MOTHER = Throat(scale=1.15)
GUEST = Throat(scale=1.04, softness=1.35, breath=0.07)
DOG = Throat(scale=2.3, softness=2.4, breath=0.04, tremble=0.012)


def gasp(seconds):
    return 0.12 * fade(noise(seconds, 1400, 3600), seconds * 0.7, seconds * 0.3)


def giggle(throat, shapes, pitches):
    breathy = replace(throat, breath=0.3)
    parts = []
    for pitch in pitches:
        parts += [gasp(0.04), breathy.say(shapes, 0.095, pitch, pitch * 1.1, pitch * 0.88), 0.03]
    return phrase(*parts)


@sound()
def baby_happy():
    squeal = BABY.say("eAAi", 0.4, 480, 700, 780, 640)
    chuckle = giggle(BABY, "Ae", (620, 590, 550, 510, 480))
    return in_room(phrase(squeal, 0.05, chuckle, gasp(0.14), 0.8 * BABY.say("Aa@", 0.35, 540, 610, 440)))


@sound()
def baby_sad():
    whimper = replace(UPSET_BABY, softness=1.3, rasp=0.15)
    sobs = [0.6 * whimper.say("@e", 0.15, pitch, pitch * 1.1, pitch * 0.9) for pitch in (410, 430)]
    return in_room(phrase(sobs[0], 0.1, sobs[1], 0.12, whimper.say("meAe@m", 0.85, 420, 500, 450, 380, 320)))


@sound(LOUD)
def baby_cry():
    def wail(seconds, top):
        return UPSET_BABY.say("wAAAAae@", seconds, top * 0.72, top, top, top * 0.95, top * 0.88, top * 0.66)

    sob = 0.7 * UPSET_BABY.say("eA", 0.16, 400, 470, 390)
    breath = phrase(0.06, gasp(0.16), 0.06)
    return in_room(phrase(sob, 0.08, wail(1.05, 510), breath, wail(0.75, 550), breath, wail(1.15, 520)))


@sound(SOFT, loops=True)
def baby_talk():
    babble = phrase(
        BABY.say("aaguuu", 0.65, 380, 400, 470, 420), 0.6,
        BABY.say("daadaadaa", 0.85, 400, 450, 390, 440, 360), 0.9,
        BABY.say("guugaaa", 0.7, 450, 490, 400, 370), 0.7,
        BABY.say("maamaaa", 0.75, 370, 420, 390, 500), 0.8,
        BABY.say("baabuu", 0.55, 430, 400, 520),
    )
    return wrapped(in_room(babble), 7.8)


@sound(NORMAL - 2, loops=True)
def husband_angry():
    grumble = phrase(
        HUSBAND.say("eeei", 0.4, 150, 200, 175, 120), 0.35,
        HUSBAND.say("ra@mbl@ramb@l", 1.05, 120, 150, 115, 145, 125, 92), 0.3,
        replace(HUSBAND, rasp=0.8).say("grrr@rm", 0.75, 95, 115, 108, 80), 0.9,
        gasp(0.1), HUSBAND.say("@mm", 0.3, 165, 140, 90),
    )
    return wrapped(in_room(grumble), 5.6)


@sound(NORMAL - 2, loops=True)
def guest_sad():
    sigh = replace(GUEST, breath=0.3).say("aaoou", 1.1, 185, 205, 160, 125, 110)
    return wrapped(in_room(phrase(gasp(0.35), 0.05, sigh, 0.6, GUEST.say("m@mm", 0.6, 155, 165, 125, 115))), 4.2)


@sound()
def chatter():
    return in_room(phrase(
        GUEST.say("blaablaablaa", 0.85, 155, 190, 150, 180, 135), 0.12,
        GUEST.say("dinelomadiwee", 0.95, 150, 180, 140, 160, 140, 220), 0.2,
        0.8 * MOTHER.say("m@m", 0.18, 200, 195), 0.04, 0.8 * MOTHER.say("m@m", 0.25, 220, 280), 0.15,
        GUEST.say("onabelidanoo", 0.9, 200, 155, 180, 150, 125), 0.1,
        giggle(GUEST, "aA", (235, 220, 205, 185)),
    ))


@sound(SOFT, loops=True)
def dog_sad():
    yelps = [DOG.say("ui@u", 0.26, top * 0.8, top, top * 0.95, top * 0.7) for top in (1250, 1180)]
    whine = DOG.say("ui@@ou", 0.95, 850, 1200, 1120, 1000, 820, 620)
    return wrapped(in_room(phrase(yelps[0], 0.12, yelps[1], 0.15, whine, 0.7, 0.7 * yelps[1])), 3.8)
