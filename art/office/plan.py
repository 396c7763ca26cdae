"""The floor plan. X runs east and Y north; spans are (low, high) pairs in metres.

    13 +---------+-------------+---------+
       | manager :             :         |
   7.5 +---------+             cafeteria |
     6 +--lift---+  workspace  +---------+ 5.5
       |reception:               lounge  |
     0 +---------+-----------------------+
       0         6           14.5       20
"""

WIDTH, DEPTH, HEIGHT = 20.0, 13.0, 3.0
WEST_LINE, EAST_LINE = 6.0, 14.5
RECEPTION_NORTH, MANAGER_SOUTH, CAFETERIA_SOUTH = 6.0, 7.5, 5.5

OUTER_WALL = 0.3
WEST_WALL, EAST_WALL = (-OUTER_WALL, 0), (WIDTH, WIDTH + OUTER_WALL)
SOUTH_WALL, NORTH_WALL = (-OUTER_WALL, 0), (DEPTH, DEPTH + OUTER_WALL)
WEST_PARTITION = (WEST_LINE - 0.1, WEST_LINE + 0.1)
EAST_PARTITION = (EAST_LINE - 0.1, EAST_LINE + 0.1)

DESK_HEIGHT = 0.75
COUNTER_HEIGHT = 0.9
DOOR_HEIGHT = 2.4

# The heights between which any camera stays. Faces that cannot be seen from there are dropped.
EYE_HEIGHTS = (0.9, 2.2)

# Turns that make something face each way.
NORTH, WEST, SOUTH, EAST = 0, 90, 180, -90

# The way the sunlight travels: in through the north and west windows.
SUNLIGHT = (0.52, -0.66, -0.54)
