"""Things and faces, each drawn in a square of 100 units, from which the sprites are put together."""
