"""The builder that the rooms are written against: scenery, layout nodes and lamps in one posed space."""

import random
from collections import Counter
from contextlib import contextmanager
from dataclasses import dataclass, field

from mathutils import Matrix, Vector, geometry

from kit import MeshBuilder, material, pose
from kit.palette import mix, shade

from . import atlas
from .plan import HEIGHT

LIGHT_MAP = "office_light.jpg"


@dataclass(eq=False)
class Node:
    """A root node of the model. One that `moves` casts no baked shadow and hides nothing."""
    name: str
    origin: Vector = field(default_factory=Vector)
    moves: bool = False

    @property
    def is_scenery(self):
        return self.name.startswith("static.")

    @property
    def is_indoors(self):
        return self.is_scenery and not self.name.startswith("static.city.")


@dataclass(eq=False)
class Part:
    """One primitive. `detail` scales its light map's resolution and `gain` its brightness."""
    node: Node
    frame: Matrix
    detail: float
    gain: float


@dataclass(eq=False)
class Face:
    part: Part
    points: list
    colours: list
    uvs: list
    material: object
    smooth: bool
    bake_uvs: list = None
    light_uvs: list = None

    @property
    def normal(self):
        return geometry.normal(self.points)

    @property
    def is_baked(self):
        return "lightMap" in self.material

    @property
    def casts_shadow(self):
        """A picture casts none: its shadow would show round its edges, on the frame just behind."""
        return not self.part.node.moves and not self.uvs


@dataclass
class Lamp:
    """A panel of `size` that shines along its -Z, or a spot if it has a `cone`."""
    matrix: Matrix
    watts: float
    colour: tuple
    size: tuple = None
    cone: float = None


def from_spans(xs, ys, zs):
    """The centre and size of the box between three (low, high) spans."""
    spans = (xs, ys, zs)
    return tuple((low + high) / 2 for low, high in spans), tuple(high - low for low, high in spans)


def around(middle, width):
    return middle - width / 2, middle + width / 2


def facing(direction):
    """The upright rotation whose +Y points along `direction`."""
    return Vector(direction).to_track_quat("Y", "Z").to_matrix().to_4x4()


class OfficeBuilder(MeshBuilder):
    def __init__(self, atlas_image=None):
        super().__init__(material("Baked", light_map=LIGHT_MAP))
        self.plain = self.material
        self.printed = material("BakedPrint", light_map=LIGHT_MAP, texture=atlas_image)
        self.glowing = material("Glow", unlit=True)
        self.screen = material("GlowPrint", unlit=True, texture=atlas_image)
        self.glass = material("Glass", unlit=True, alpha=0.16, double_sided=True)
        self.random = random.Random(7)

        self.scenery = []
        self.masses = []  # (node, matrix of the cube -1..1) for each box, which hides what is inside it
        self.layout = {}
        self.lamps = []
        self._node = None
        # Signs, bulbs and glass are few and everywhere: one node for them all saves most of the draw calls.
        self._fittings = Node("static.fittings.1")
        self._detail = self._gain = 1.0
        self._counts = Counter()

    # Scenery

    @contextmanager
    def node(self, name, moves=False):
        """Sends what is added inside the block to a node of its own, whose origin is the present one."""
        outer, self._node = self._node, Node(name, self.matrix.to_translation(), moves)
        yield
        self._node = outer

    def chunk(self, room):
        """A piece of merged scenery that is culled as one."""
        return self.node(self._numbered(f"static.{room}."))

    @contextmanager
    def baked_with(self, detail=1.0, gain=1.0):
        outer = self._detail, self._gain
        self._detail, self._gain = detail, gain
        yield
        self._detail, self._gain = outer

    def add(self, points, faces, colour, smooth=False, uvs=None):
        super().add(points, faces, colour, smooth, uvs)
        is_fitting = self._node.is_indoors and self.material != self.plain
        node = self._fittings if is_fitting else self._node
        part = Part(node, self.matrix.to_quaternion().to_matrix(), self._detail, self._gain)
        self.scenery += [Face(part, [self.points[i] for i in indices], *rest) for indices, *rest in self.faces]
        self.points, self.faces = [], []

    def box(self, centre, size, colour, bevel=0.0, omit=(), smooth=False):
        first = len(self.scenery)
        super().box(centre, size, colour, bevel, omit, smooth)
        self.masses.append((self._node, self.matrix @ pose(centre, scale=[(s - bevel) / 2 for s in size])))
        if bevel:
            self._highlight_bevels(self.scenery[first:])

    def slab(self, xs, ys, zs, colour, bevel=0.0):
        self.box(*from_spans(xs, ys, zs), colour, bevel)

    def block(self, base, size, colour, bevel=0.0):
        """A box that stands on `base`."""
        self.box((base[0], base[1], base[2] + size[2] / 2), size, colour, bevel)

    def picture(self, name, centre, width, lit=False, tint=(1, 1, 1)):
        """An upright picture from the atlas; a `lit` one gives its own light, as a screen does."""
        with self.using(self.screen if lit else self.printed):
            self.quad(centre, (width, atlas.height_of(name, width)), tint, atlas.region(name))

    @staticmethod
    def _highlight_bevels(faces):
        # A bevel is narrower than a texel of the light map, so its glint is painted on.
        for face in faces:
            if max(map(abs, face.normal @ face.part.frame)) < 0.95:
                face.colours = [mix(shade(c, 1.12 + 0.2 * face.normal.z), (1, 1, 1), 0.015) for c in face.colours]

    # Layout

    def solid(self, name, xs, ys, zs):
        """Stops the player and the ray. A name that ends in # is numbered."""
        self._layout_box(f"solid.{name}", xs, ys, zs)

    def barrier(self, name, xs, ys):
        """Stops only the player. It is taller than what it guards, so that nothing can be climbed."""
        self._layout_box(f"barrier.{name}", xs, ys, (0, 2))

    def volume(self, name, xs, ys):
        self._layout_box(f"volume.{name}", xs, ys, (0, 2.2))

    def room(self, name, xs, ys):
        """A room that is entered by one door, whose anchor faces into it: the marker leads whoever
        is on the other side of its walls through that door first."""
        self._layout_box(f"room.{name}", xs, ys, (0, HEIGHT))

    def target(self, tag, xs, ys, zs, marker=None):
        """The box that the ray must hit. Its marker floats over it unless given a place."""
        self._layout_box(f"target.{tag}", xs, ys, zs)
        self.marker(tag, marker or (sum(xs) / 2, sum(ys) / 2, zs[1] + 0.2))

    def marker(self, tag, at):
        self._place(f"marker.{tag}", Matrix.Translation(self.matrix @ Vector(at)))

    def anchor(self, name, at=(0, 0, 0), turn=0):
        self._place(f"at.{name}", self.matrix @ pose(at, turn))

    def pickup(self, prop, tag, at, size, turn=0):
        """Where a prop rests, with a target of `size` around it."""
        self.anchor(prop, at, turn)
        self.target(tag, around(at[0], size[0]), around(at[1], size[1]), (at[2] - 0.02, at[2] + size[2]))

    def view(self, name, eye, subject):
        self._place(f"view.{name}", self.matrix @ pose(eye) @ facing(Vector(subject) - Vector(eye)))

    def _layout_box(self, name, xs, ys, zs):
        centre, size = from_spans(xs, ys, zs)
        if name.endswith("#"):
            name = self._numbered(name[:-1])
        self._place(name, self.matrix @ pose(centre, scale=[s / 2 for s in size]))

    def _place(self, name, matrix):
        if name in self.layout:
            raise ValueError(f"the layout has two nodes called {name}")
        self.layout[name] = matrix

    def _numbered(self, stem):
        self._counts[stem] += 1
        return f"{stem}{self._counts[stem]}"

    # Lamps, which exist only for the bake

    def panel_lamp(self, at, size, watts, colour, turn=(0, 0, 0)):
        self.lamps.append(Lamp(self.matrix @ pose(at, turn), watts, colour, size=size))

    def spot_lamp(self, at, watts, colour, cone=110, turn=(0, 0, 0)):
        self.lamps.append(Lamp(self.matrix @ pose(at, turn), watts, colour, cone=cone))
