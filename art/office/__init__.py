"""The office floor: its looks, its light map and the layout that the game reads."""
