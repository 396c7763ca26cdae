"""One module for each part of the floor."""

from . import cafeteria, city, lounge, manager, print_corner, reception, workspace

ROOMS = (reception, manager, workspace, print_corner, lounge, cafeteria, city)
