"""Drives Cycles, and keeps whole renders so that overlays need not render their base again."""

import os
from dataclasses import dataclass

import bpy
import numpy as np
from mathutils import Matrix

from . import exr
from .cameras import SENSOR
from .darkroom import Negative, develop
from .folder import digest
from .paths import NEGATIVES

LOOK = 2  # Raise this when a change to the settings, the denoiser or the grade should remake every picture.
KEPT_NEGATIVES = 60
CYCLES = {
    "max_bounces": 6,
    "diffuse_bounces": 2,
    "glossy_bounces": 2,
    "transmission_bounces": 6,
    "transparent_max_bounces": 12,
    "use_fast_gi": True,
    "ao_bounces_render": 2,
    "caustics_reflective": False,
    "caustics_refractive": False,
    "sample_clamp_indirect": 3,
    "blur_glossy": 1,
    "filter_width": 1.3,
    "use_adaptive_sampling": False,
    "use_denoising": False,
    "use_auto_tile": False,
}


@dataclass(frozen=True)
class Quality:
    samples: int
    scale: float  # Pixels to a unit.
    transparent: bool = False

    def pixels(self, size):
        return tuple(max(1, round(side * self.scale)) for side in size)


def prepare():
    """An empty scene with the game's render settings, which a group may still adjust."""
    bpy.data.batch_remove(list(bpy.data.objects))
    scene = bpy.context.scene
    scene.render.engine = "CYCLES"
    for name, value in CYCLES.items():
        setattr(scene.cycles, name, value)
    scene.render.use_persistent_data = True
    scene.render.use_compositing = scene.render.use_sequencer = False
    scene.render.image_settings.file_format = "OPEN_EXR_MULTILAYER"
    scene.render.image_settings.exr_codec = "NONE"
    scene.render.image_settings.color_depth = "32"
    bpy.context.view_layer.cycles.denoising_store_passes = True
    bpy.context.view_layer.use_pass_material_index = True
    bpy.context.view_layer.pass_alpha_threshold = 0
    scene.camera = bpy.data.objects.new("camera", bpy.data.cameras.new("camera"))
    scene.collection.objects.link(scene.camera)
    NEGATIVES.mkdir(parents=True, exist_ok=True)
    for old in sorted(NEGATIVES.glob("*.npz"), key=os.path.getmtime)[:-KEPT_NEGATIVES]:
        old.unlink(missing_ok=True)


def _mark_glass():
    """Lets the denoiser tell see-through materials by their index."""
    for material in bpy.data.materials:
        if material.use_nodes and not material.pass_index:
            if any(node.type in ("BSDF_TRANSPARENT", "BSDF_GLASS") for node in material.node_tree.nodes):
                material.pass_index = 1


def _aim(camera):
    width, height = camera.size
    body = bpy.context.scene.camera
    body.matrix_world = Matrix.Translation(camera.eye) @ camera.rotation.to_4x4()
    body.data.sensor_fit, body.data.sensor_width = "HORIZONTAL", SENSOR
    body.data.lens = camera.focal * SENSOR / width
    body.data.shift_x = (width / 2 - camera.axis[0]) / width
    body.data.shift_y = (height / 2 - camera.axis[1]) / width
    body.data.clip_start, body.data.clip_end = camera.clip, 1000


def render(camera, quality, box=None):
    """The scene as it stands; only the pixels of `box` (left, top, right, bottom), if given."""
    scene = bpy.context.scene
    settings = scene.render
    _aim(camera)
    _mark_glass()
    width, height = settings.resolution_x, settings.resolution_y = quality.pixels(camera.size)
    settings.film_transparent = quality.transparent
    scene.cycles.samples = quality.samples
    settings.use_border = settings.use_crop_to_border = box is not None
    if box:
        # Blender truncates a border to whole pixels, so each edge is set a little past its pixel.
        left, top, right, bottom = box
        settings.border_min_x, settings.border_max_x = (left + 0.25) / width, (right + 0.25) / width
        settings.border_min_y, settings.border_max_y = (height - bottom + 0.25) / height, (
            height - top + 0.25
        ) / height
    file = NEGATIVES / f"{os.getpid()}.exr"
    settings.filepath = str(file)
    bpy.ops.render.render(write_still=True)
    channels = exr.read(file)
    file.unlink()
    return develop(channels, scene.view_settings.exposure)


def _kept_file(fingerprint, quality):
    return NEGATIVES / f"{digest(LOOK, fingerprint, quality)}.npz"


def keep(negative, fingerprint, quality):
    np.savez(_kept_file(fingerprint, quality), **vars(negative))


def kept(fingerprint, quality):
    file = _kept_file(fingerprint, quality)
    return Negative(**np.load(file)) if file.exists() else None
