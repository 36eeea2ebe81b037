"""Paints each sprite of sprites.txt from the shared style: paint(resourcePath, w, h) -> SVG text.

The painters live in modules by screen; importing them registers them."""
import paint_bible  # noqa: F401
import paint_board  # noqa: F401
import paint_map  # noqa: F401
import paint_screens  # noqa: F401
from registry import CAPTIONS, EDITIONS, paint  # noqa: F401
