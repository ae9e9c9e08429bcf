"""The brass bed."""

import kit as k

from .palette import HEATHER, LAVENDER, LINEN, ROSE, WHITE

WIDTH, LENGTH, MATTRESS = 1.36, 1.9, 0.5


@k.prop
def _bedstead_end(root, height):
    brass, half = k.brass(), WIDTH / 2 + 0.03

    def crown(x):
        return height - 0.06 + 0.12 * (1 - (x / half) ** 2)

    for x in (-half, half):
        k.cylinder(0.02, height, brass, at=(x, 0, 0), parent=root)
        k.sphere(0.038, brass, at=(x, 0, height + 0.03), parent=root)
        for z in (0.28, height - 0.06):
            k.torus(0.021, 0.008, brass, at=(x, 0, z), parent=root)
    k.tube([(x, 0, crown(x)) for x in (-half, -half / 2, 0, half / 2, half)], 0.013, brass, parent=root)
    k.tube([(-half, 0, 0.28), (half, 0, 0.28)], 0.012, brass, parent=root)
    for x in k.spread(9, 2 * half - 0.1):
        k.tube([(x, 0, 0.28), (x, 0, crown(x))], 0.007, brass, parent=root)
        k.sphere(0.019, k.ceramic(WHITE), at=(x, 0, crown(x) - 0.13), scale=(1, 1, 1.4), parent=root)


@k.prop
def bed(root):
    _bedstead_end(0.78, at=(0, LENGTH / 2 + 0.02, 0), parent=root)
    _bedstead_end(0.62, at=(0, -LENGTH / 2 - 0.06, 0), parent=root)
    k.box((WIDTH - 0.02, LENGTH - 0.02, 0.26), k.fabric(WHITE), 0.06, at=(0, 0, MATTRESS - 0.26), parent=root)
    k.drape(WIDTH, 0.25, k.fabric(LINEN), 16, 0.012, at=(0, 0.01 - LENGTH / 2, 0.27), parent=root)
    k.throw(
        (WIDTH - 0.08, 1.25),
        (0.4, 0.3),
        k.fabric("#e3d8f0"),
        0.06,
        0.008,
        at=(0, -0.29, MATTRESS + 0.012),
        parent=root,
    )
    for cloth, depth, y in ((k.fabric(WHITE), 0.3, 0.27), (k.gingham(ROSE, WHITE, 0.05), 0.5, -0.55)):
        k.throw((WIDTH - 0.03, depth), (0.34, 0), cloth, 0.06, at=(0, y, MATTRESS + 0.026), parent=root)
    for side in (-1, 1):
        k.cushion(
            (0.64, 0.42, 0.17), k.fabric(WHITE), at=(0.33 * side, 0.78, 0.57), turn=(38, 0, 0), parent=root
        )
    for x, cloth, size in ((-0.24, k.fabric(HEATHER), 0.36), (0.22, k.stripes(LAVENDER, WHITE, 0.03), 0.34)):
        k.cushion((size + 0.04, size, 0.13), cloth, at=(x, 0.58, 0.61), turn=(50, 0, -25 * x), parent=root)
