"""The items: their props (`items.props.item`), their pictures, and the pads' shared plates."""


def build(group):
    # Imported here because only Blender can load the models.
    from . import pictures

    pictures.build(group)
