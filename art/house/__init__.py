"""The house: how a room is built, what stands in it, and the rooms themselves. See docs/house.md."""
