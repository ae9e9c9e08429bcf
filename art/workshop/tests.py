"""The workshop's promises, checked on a small scene in Blender: `scripts/art --test`."""

import sys
import tempfile
import unittest
from pathlib import Path

import bpy
import numpy as np
from PIL import Image

import kit as k

from . import renderer, survey
from .folder import Folder
from .geometry import touchable
from .group import Group
from .production import produce
from .sheets import load_picture
from .studio import camera, decal, document, face_on, hide, main_camera, move, paint, show

QUICK = {"scale": 0.2, "samples": 8}
RED_SQUARE = document(10, 10, '<rect width="10" height="10" fill="red"/>')


def stage():
    """A sunlit floor, on which a shadow falls towards +x."""
    renderer.prepare()
    survey.forget()
    k.box((20, 20, 0.1), k.paper("#c8c8c8"), at=(0, 0, -0.1))
    k.place(k.link("sun", bpy.data.lights.new("sun", "SUN")), turn=(0, -55, 0)).data.energy = 3
    return Group("room1")


def looking_down(x):
    return face_on((x, 0, 0), width=1.5, facing="+z")


class Workshop(unittest.TestCase):
    def setUp(self):
        self.path = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def make(self, group, *patterns):
        return produce(group, Folder(self.path), patterns or ("*",))

    def pixels(self, *keys):
        image, *overlays = (load_picture(Folder(self.path), key) for key in keys)
        for overlay in overlays:
            image = Image.alpha_composite(image, overlay)
        return np.asarray(image)[..., :3].astype(int)

    @staticmethod
    def two_boxes(left_x=-3, right_colour="#2060c0", with_right=True):
        group = stage()
        left = k.box((0.3, 0.3, 0.1), k.paper("#c03020"), at=(left_x, 0, 0))
        right = k.box((0.3, 0.3, 0.1), k.paper(right_colour), at=(3, 0, 0))
        group.shot("left", looking_down(-3), spots={"box": left}, **QUICK)
        if with_right:
            group.shot("right", looking_down(3), spots={"box": right}, **QUICK)
        return group

    def test_a_changed_prop_remakes_only_its_own_shots_and_moves_its_spot(self):
        self.assertEqual(self.make(self.two_boxes()), ["left", "right"])
        before = Folder(self.path).spots
        self.assertEqual(self.make(self.two_boxes()), [])
        self.assertEqual(self.make(self.two_boxes(left_x=-2.8)), ["left"])
        after = Folder(self.path).spots
        self.assertAlmostEqual(after["left"]["box"][0] - before["left"]["box"][0], 100, delta=5)
        self.assertEqual(after["right"], before["right"])
        self.assertEqual(self.make(self.two_boxes(left_x=-2.8, right_colour="#20c060")), ["right"])

    def test_a_pattern_keeps_other_pictures_but_undeclared_ones_go(self):
        self.make(self.two_boxes())
        self.assertEqual(self.make(self.two_boxes(-2.8, "#20c060"), "l*"), ["left"])
        self.assertEqual(set(Folder(self.path).entries()), {"left", "right"})
        self.make(self.two_boxes(with_right=False))
        self.assertEqual([path.name for path in self.path.glob("*.webp")], ["left.webp"])
        self.assertEqual(set(Folder(self.path).spots), {"left"})

    def test_states_are_undone(self):
        group = self.two_boxes(with_right=False)
        changes = move("box", x=0.2), paint("box", k.brass()), hide("sun"), lambda: k.sphere(1, k.brass())
        untouched = survey.Survey.take()
        self.assertNotEqual(group.shot("changed", looking_down(0), changes).survey.solids, untouched.solids)
        restored = survey.Survey.take()
        self.assertEqual((restored.solids, restored.lighting), (untouched.solids, untouched.lighting))

    def test_overlays_add_up_even_where_one_casts_its_shadow_on_the_other(self):
        group = stage()
        post = k.box((0.1, 0.3, 0.3), k.paper("#2060c0"), at=(-0.3, 0, 0))
        mat = k.box((0.3, 0.2, 0.002), k.paper("#e02010"))
        base = group.shot("base", looking_down(0), **QUICK)
        base.lying("post", post, margin=300)
        base.lying("mat", mat)
        base.variant("whole", show(post))
        self.make(group)
        self.assertLess(abs(self.pixels("base", "post") - self.pixels("whole")).mean(), 1.5)
        self.assertGreater(abs(self.pixels("base") - self.pixels("whole")).mean(), 5)
        red, green, _ = self.pixels("base", "mat", "post")[375, 375]
        self.assertGreater(red, 2 * green)

    def test_cameras_render_a_surface_where_they_say_it_is(self):
        group = stage()
        rectangle = (100, 200, 300, 400)
        cameras = {
            "pad": (face_on((0, 0, 1), 0.5, rectangle=rectangle), 0, 0),
            "wide": (main_camera((0.4, -4, 1.6), (0.4, 0, 1), width=851), 50.5, 400),
            "level": (camera((0, -3, 0.5), (0, 0, 1.2), level=True), 0, 0),
        }
        for key, (view, _, _) in cameras.items():
            centre, width, _ = view.span(rectangle, y=0)
            group.shot(key, view, lambda w=width, c=centre: decal(RED_SQUARE, w, c, glow=1), **QUICK)
        self.assertAlmostEqual(cameras["pad"][0].span(rectangle, y=0)[1], 0.5, places=4)
        self.make(group)
        for key, (view, x, y) in cameras.items():
            pixels = self.pixels(key)
            rows, columns = np.nonzero(pixels[..., 0] - pixels[..., 1] > 128)
            floor = view.size[1] - y
            seen = (columns.min() - x, floor - rows.max(), columns.max() - x, floor - rows.min())
            np.testing.assert_allclose(seen, rectangle, atol=6, err_msg=key)

    def test_spots_are_finger_sized_and_inside_the_view(self):
        for seen, spot in (
            ((100, 100, 110, 300), [61, 100, 149, 300]),
            ((740, -50, 800, 10), [662, 0, 750, 88]),
            ((760, 0, 800, 100), None),
        ):
            self.assertEqual(touchable(seen), spot)


def main():
    if not unittest.main(__name__, argv=["tests"], exit=False).result.wasSuccessful():
        sys.exit(1)
