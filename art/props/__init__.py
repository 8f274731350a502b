"""Fixtures that move or are switched, and what ends up on the floor."""
