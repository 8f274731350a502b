"""One recipe for each room, in house coordinates."""
