"""Everything in the office that moves, is carried or is alive."""

from functools import partial

from . import appliances, carried, dressing, hands, people, plants

# Each builder adds one prop at the origin and returns its root node, which bears the same name.
BUILDERS = {
    "Laptop": appliances.laptop,
    "Printer": appliances.printer,
    "CoffeeMachine": appliances.coffee_machine,
    "Scanner": partial(appliances.scanner, people.scanning_palm()),
    "Dustbin": appliances.dustbin,
    "WallSocket": appliances.wall_socket,
    **{name: partial(plants.plant, name) for name in plants.KINDS},
    "Document": carried.document,
    "CoffeeCup": carried.coffee_cup,
    "Charger": carried.charger,
    "PluggedCharger": carried.plugged_charger,
    "Wrench": carried.wrench,
    "WateringCan": carried.watering_can,
    "LunchBox": carried.lunch_box,
    "File": carried.file,
    "MessyCup": carried.messy_cup,
    "WaterBottle": carried.water_bottle,
    "Tissue": carried.tissue,
    "Phone": carried.phone,
    "Mess": dressing.mess,
    "Marker": dressing.marker,
    **{name: partial(people.seated, name) for name in people.SEATED},
    "Cook": people.cook,
    "PlayerDouble": people.player_double,
    "Hands": hands.hands,
    **{f"Held{thing}": partial(hands.held, thing) for thing in hands.HOLDS},
}
