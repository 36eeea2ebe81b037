"""The painter registry: each painter claims the sprite paths its pattern matches."""
import json
import re

from style import Svg, here

EDITIONS = ["English", "German", "French", "Spanish", "Bible"]
with open(here("captions.json"), encoding="utf-8") as f:
    CAPTIONS = json.load(f)

_painters = []


def painter(pattern):
    def register(fn):
        _painters.append((re.compile(pattern + "$"), fn))
        return fn
    return register


def paint(resource, w, h):
    for rx, fn in _painters:
        m = rx.match(resource)
        if m:
            svg = Svg(w, h)
            fn(svg, w, h, *m.groups())
            return svg.text()
    raise KeyError(f"no painter for sprite {resource}")
