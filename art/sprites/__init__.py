"""Draws every picture of the interface as SVG and renders it to PNG."""
