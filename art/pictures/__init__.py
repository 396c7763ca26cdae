"""The pictures on the game's screens, and its sprites."""
