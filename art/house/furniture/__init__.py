"""Pieces for the rooms. Each faces +z and stands on its origin; what hangs on a wall has its back at z = 0."""
