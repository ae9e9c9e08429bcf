"""House plants and flowers. Each grows from `at`; `potted` puts one in a pot. Vary `seed` for twins."""

from mathutils import Vector

from .foliage import HEART, OVAL, SWORD, UP, Dice, Foliage, arching, heading
from .materials import leaf, paint
from .placing import prop
from .shapes import sphere, tube
from .tableware import pot

# Successive leaves stand this many degrees apart on most plants, so that none shades the next.
_GOLDEN = 137.5


def _stalk():
    return paint("#5f8a3a", 0.6)


@prop
def potted(root, plant, radius=0.15, pot_material=None, bellied=False, **options):
    """Any plant in a pot 1.6 times as high as its `radius`: `potted(fern, 0.12, size=0.4)`."""
    pot(radius, 1.6 * radius, pot_material, bellied, parent=root)
    plant(at=(0, 0, 1.42 * radius), parent=root, **options)


@prop
def broadleaf(root, size=0.9, count=15, colour="#2f7a3c", seed=0):
    """Large glossy leaves on long stalks."""
    dice, leaves = Dice(seed), Foliage(leaf(colour, "#62a648"))
    for index in range(count):
        age, bearing = index / count, index * _GOLDEN + 40 * seed
        stalk = arching(
            (0, 0, 0),
            heading(bearing, 88 - 24 * age),
            size * (0.85 - 0.5 * age) * dice.uniform(0.85, 1.1),
            0.5,
            3,
        )
        tube(stalk, 0.006 * size, _stalk(), sides=6, parent=root)
        length = size * dice.uniform(0.3, 0.4)
        leaves.blade(stalk[-1], heading(bearing, 35 - 45 * age), length, 0.66 * length, HEART, 1.3, fold=0.22)
    leaves.grow(root)


@prop
def parlour_palm(root, size=1.2, count=13, colour="#3f8a38", seed=0):
    """A fan of feathery fronds."""
    dice, leaves = Dice(seed), Foliage(leaf(colour, "#7db748"))
    for index in range(count):
        age = index / count
        direction = heading(index * _GOLDEN + 40 * seed, 86 - 20 * age)
        rib = arching(
            (0, 0, 0), direction, size * (1.1 - 0.4 * age) * dice.uniform(0.9, 1.1), 1.5 + 0.6 * age, 26
        )
        tube(rib, 0.004 * size, _stalk(), curved=False, sides=5, parent=root)
        leaves.frond(rib[6:], 0.2 * size, 0.022 * size)
    leaves.grow(root)


@prop
def fern(root, size=0.45, count=30, colour="#4a9638", seed=0):
    """A fountain of fronds."""
    dice, leaves = Dice(seed), Foliage(leaf(colour, "#8cc24e"))
    for index in range(count):
        direction = heading(index * _GOLDEN, 82 - 50 * index / count)
        leaves.frond(
            arching((0, 0, 0), direction, size * dice.uniform(0.8, 1.15), 2, 20),
            0.14 * size,
            0.042 * size,
            0.2,
        )
    leaves.grow(root)


@prop
def agave(root, size=0.45, count=26, colour="#5f9a82", spread=65):
    """A rosette of stiff blades; with `spread` 20 they stand upright."""
    leaves = Foliage(leaf(colour))
    for index in range(count):
        age = index / count
        direction = heading(index * _GOLDEN, 86 - spread * age)
        leaves.blade(
            direction * Vector((0.06, 0.06, 0)) * size,
            direction,
            size * (1 - 0.2 * age),
            0.15 * size,
            SWORD,
            0.4 * age,
            fold=0.6,
        )
    leaves.grow(root)


@prop
def trailing(root, size=0.6, count=11, reach=0.13, colour="#3f8a45", seed=0):
    """Ivy that spills `reach` outwards and hangs down by up to `size`."""
    dice, leaves = Dice(seed), Foliage(leaf(colour, "#8fbf5a"))
    leaves.cloud(dice, (0, 0, 0.04), (reach, reach, 0.08), 70, 0.06, 0.8)
    for index in range(count):
        rim = heading(index * _GOLDEN, 0) * reach
        strand = [
            rim + dice.direction() * 0.012 - UP * 0.035 * step
            for step in range(int(size * dice.uniform(0.35, 1) / 0.035) + 2)
        ]
        tube(strand, 0.002, _stalk(), curved=False, sides=4, parent=root)
        for point in strand:
            leaves.blade(
                point, dice.direction() + rim * 4 - UP * 0.5, 0.055, 0.044, HEART, facing=rim + UP * 0.05
            )
    leaves.grow(root)


@prop
def flowers(root, size=0.3, colour="#f4f0e6", count=11, petals=10, heart="#f0b429", spread=28, seed=0):
    """Stemmed flowers for a vase or a border: daisies, or with 5 `petals` poppies and cosmos."""
    dice, leaves, blooms = Dice(seed), Foliage(leaf()), Foliage(leaf(colour))
    for index in range(count):
        bearing = index * _GOLDEN
        stem = arching(
            (0, 0, 0), heading(bearing, 88 - spread * index / count), size * dice.uniform(0.72, 1), 0.25, 4
        )
        tube(stem, 0.007 * size, _stalk(), curved=False, sides=5, parent=root)
        blooms.rosette(stem[-1], heading(bearing, 50) + Vector((0, -0.7, 0)), 0.13 * size, petals)
        sphere(0.03 * size, paint(heart, 0.8), sides=8, at=stem[-1], parent=root)
        for point in stem[1:3]:
            leaves.blade(point, heading(dice.uniform(0, 360), 35), 0.3 * size, 0.09 * size, OVAL, 0.9)
    leaves.grow(root)
    blooms.grow(root)


@prop
def geranium(root, size=0.22, colour="#e0383a", count=10, seed=0):
    """A leafy mound of radius `size` under round flower heads; in blue or pink, a hydrangea."""
    dice, leaves, blooms = Dice(seed), Foliage(leaf("#3d7f38", "#6aa845")), Foliage(leaf(colour))
    leaves.cloud(dice, (0, 0, 0.35 * size), (0.85 * size, 0.85 * size, 0.6 * size), 190, 0.3 * size, 0.9)
    for index in range(count):
        head = (
            heading(index * _GOLDEN + 50 * seed, 85 - 72 * index / count) * size * dice.uniform(0.85, 1.05)
            + UP * 0.3 * size
        )
        for _ in range(20):
            out = dice.direction(-0.4)
            blooms.rosette(head + out * 0.16 * size, out, 0.085 * size, 4, outline=(0.2, 1, 0.6))
    leaves.grow(root)
    blooms.grow(root)


@prop
def lavender(root, size=0.45, colour="#8f78cf", count=70, seed=0):
    """A tuft of flower spikes."""
    dice, leaves, blooms = Dice(seed), Foliage(leaf("#7fa070")), Foliage(leaf(colour))
    tuft(0.65 * size, "#7fa070", 110, seed, parent=root)
    for _ in range(count):
        direction, length = dice.direction(0.75), size * dice.uniform(0.7, 1)
        leaves.blade((0, 0, 0), direction, length, 0.012 * size, (1, 1), 0)
        for step in range(14):
            blooms.blade(
                direction * length * (0.8 + step / 60),
                direction + dice.direction(),
                0.05 * size,
                0.03 * size,
                (0.3, 1, 0.2),
            )
    leaves.grow(root)
    blooms.grow(root)


@prop
def tuft(root, size=0.2, colour="#6fa63f", count=50, seed=0):
    """A clump of grass."""
    dice, leaves = Dice(seed), Foliage(leaf(colour))
    for _ in range(count):
        direction = dice.direction(0.6)
        leaves.blade(
            direction * Vector((0.3, 0.3, 0)) * size,
            direction,
            size * dice.uniform(0.6, 1),
            0.045 * size,
            (1, 1, 0.7, 0.05),
            0.8,
        )
    leaves.grow(root)
