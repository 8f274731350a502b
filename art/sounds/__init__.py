"""Synthesises every sound effect, voice and piece of music."""
