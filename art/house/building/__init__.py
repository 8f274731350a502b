"""Turns a floor plan and its furniture into a lit room with colliders."""
