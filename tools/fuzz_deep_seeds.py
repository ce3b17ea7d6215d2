#!/usr/bin/env python3
"""Writes a fuzzer's seeds that a mutation of the assets would hardly reach: values nested
far deeper than the loaders accept (as deep as once ran a load out of stack), and prefabs
that contain themselves. Usage: fuzz_deep_seeds.py TARGET CORPUS_FOLDER"""
import pathlib
import sys

OBJECT_LEVELS = 12000   # nested "children" of a scene or prefab
ARRAY_LEVELS = 200000   # nested arrays in any other value
MEMBER_LEVELS = 50000   # nested objects in any other value


def nested(outer, opening, closing, levels, innermost=""):
    """`outer` with its "%" replaced by `opening` `levels` times, `innermost`, then as many `closing`."""
    return outer.replace("%", opening * levels + innermost + closing * levels)


def deep_arrays(outer):
    return nested(outer, "[", "]", ARRAY_LEVELS)


def deep_objects(outer):
    return nested(outer, '{"a": ', "}", MEMBER_LEVELS, "1")


SEEDS = {
    "scene": {
        "deep-children": nested('{"objects": [%]}', '{"children": [', "]}", OBJECT_LEVELS),
        "deep-settings": deep_arrays('{"objects": [], "settings": {"render": %}}'),
        "deep-field": deep_arrays('{"objects": [{"name": "X", "layer": %}]}'),
        "prefab-loop": '{"objects": [{"prefab": "Fuzz"}]}',
    },
    "scene_list": {"deep": deep_arrays('{"scenes": %}')},
    "prefab": {
        "deep-children": nested('{"name": "Fuzz", "children": [%]}', '{"children": [', "]}", OBJECT_LEVELS),
        "contains-itself": '{"name": "Fuzz", "children": [{"prefab": "Fuzz"}]}',
        "loop-of-two": '{"name": "Fuzz", "children": [{"prefab": "FuzzLoop"}]}',
    },
    "animator_controller": {"deep": deep_arrays('{"parameters": %, "layers": []}')},
    "animation_clip": {"deep": deep_objects('{"length": 1, "curves": [%]}')},
    "input_map": {"deep": deep_arrays('{"maps": %}')},
    "strings": {"deep": deep_objects('{"en": %}')},
    "preferences": {"deep": deep_objects('{"Level1Score": 5, "Deep": %}')},
    "games_records": {
        "deep": deep_arrays('{"achievements": {"backflip": {"progress": 50, "completed": false, "deep": %}}, "leaderboards": {}}'),
    },
}


def main():
    target, corpus = sys.argv[1], pathlib.Path(sys.argv[2])
    for name, text in SEEDS.get(target, {}).items():
        (corpus / f"{name}.json").write_text(text)


if __name__ == "__main__":
    main()
