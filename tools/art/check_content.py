#!/usr/bin/env python3
"""Checks that the built content holds every sprite and clip the game names.

    check_content.py --content <build>/content --source <repo root>
    check_content.py --self-test

What it requires:
- every sprite of tools/art/sprites.txt as a PNG of its listed size;
- clips Sounds/1.wav .. Sounds/51.wav as 16-bit PCM WAV that do not clip (peak below
  0.98 of full scale) and start and end on silence, so none pops when it is cut in;
- every sprite path written as a whole string literal in src/ whose folder is one of the
  sprite folders ("GoldIcon/001", "Bible/BG/bg03", "English/Common/btn_01"), and every
  edition's picture for a literal that the code appends to the language folder
  ("/Common/shop_adsicon"); a literal ending in "/", or one that only starts listed
  names ("Bible/BG/bg0" + n), is a prefix and is not checked;
- every clip number passed as a literal first argument to playMusic, playMusic2,
  playMusic3 or PlayClip in src/;
- the chapter background of every chapter's "show" in <edition>/Chapter.json and the goal
  and reward icons of every quest in <edition>/achievement.json, where those tables exist
  (in content/ or in the built content).
It prints one line per fault and exits 1 when there is any.
"""
import argparse
import json
import os
import re
import struct
import sys
import tempfile
import wave

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from build_art import read_sprite_list  # noqa: E402
from painters import EDITIONS  # noqa: E402

CLIP_COUNT = 51
PEAK_LIMIT = 0.98
EDGE_LIMIT = 0.01
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
CLIP_CALL = re.compile(r"\b(?:playMusic[23]?|PlayClip)\s*\(\s*(\d+)\s*[,)]")


def png_size(file):
    with open(file, "rb") as f:
        head = f.read(24)
    if len(head) < 24 or head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])


def check_sprites(content, sprites):
    faults = []
    for resource, w, h in sprites:
        file = os.path.join(content, resource + ".png")
        if not os.path.exists(file):
            faults.append(f"missing sprite {resource} ({file})")
            continue
        size = png_size(file)
        if size is None:
            faults.append(f"sprite {resource} is not a PNG")
        elif size != (w, h):
            faults.append(f"sprite {resource} is {size[0]}x{size[1]}, listed as {w}x{h}")
    return faults


def check_clip(file, number):
    try:
        with wave.open(file, "rb") as w:
            if w.getsampwidth() != 2 or w.getcomptype() != "NONE":
                return [f"clip {number} is not 16-bit PCM"]
            frames = w.readframes(w.getnframes())
            channels = w.getnchannels()
    except (wave.Error, EOFError) as e:
        return [f"clip {number} is not a readable WAV file: {e}"]
    count = len(frames) // 2
    if count < 2 * channels:
        return [f"clip {number} is empty"]
    samples = struct.unpack(f"<{count}h", frames[:count * 2])
    faults = []
    peak = max(abs(s) for s in samples) / 32768
    if peak >= PEAK_LIMIT:
        faults.append(f"clip {number} peaks at {peak:.3f} of full scale (limit {PEAK_LIMIT})")
    first, last = abs(samples[0]) / 32768, abs(samples[-1]) / 32768
    if first > EDGE_LIMIT or last > EDGE_LIMIT:
        faults.append(f"clip {number} starts at {first:.3f} and ends at {last:.3f}: it would click")
    return faults


def check_sounds(content):
    faults = []
    for n in range(1, CLIP_COUNT + 1):
        file = os.path.join(content, "Sounds", f"{n}.wav")
        if not os.path.exists(file):
            faults.append(f"missing clip {n} ({file})")
        else:
            faults.extend(check_clip(file, n))
    return faults


def sprite_folders(sprites):
    folders = set()
    for resource, _, _ in sprites:
        folder = resource.rsplit("/", 1)[0]
        folders.add(folder)
        for edition in EDITIONS:
            if folder.startswith(edition + "/"):
                folders.add(folder[len(edition):])  # "/Common", appended to the language folder
    return folders


def names_in_code(source_root, folders):
    """(sprite paths, clip numbers) that the code under src/ names, each with where it is named."""
    sprites, clips = [], []
    for root, _, files in os.walk(os.path.join(source_root, "src")):
        for name in sorted(files):
            if not name.endswith((".h", ".hpp", ".cpp", ".cc")):
                continue
            file = os.path.join(root, name)
            with open(file, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    where = f"{os.path.relpath(file, source_root)}:{number}"
                    for m in LITERAL.finditer(line):
                        text = m.group(1)
                        if "/" not in text or text.endswith("/"):
                            continue
                        folder, leaf = text.rsplit("/", 1)
                        if folder not in folders or not leaf:
                            continue
                        if text.startswith("/"):
                            sprites.extend((edition + text, where) for edition in EDITIONS)
                        else:
                            sprites.append((text, where))
                    for m in CLIP_CALL.finditer(line):
                        clips.append((int(m.group(1)), where))
    return sprites, clips


def check_code_names(content, source_root, sprites):
    faults = []
    named_sprites, named_clips = names_in_code(source_root, sprite_folders(sprites))
    listed = [resource for resource, _, _ in sprites]
    for resource, where in named_sprites:
        if any(other.startswith(resource) and other != resource for other in listed):
            continue  # the start of a name the code completes, as "Bible/BG/bg0" + n
        if not os.path.exists(os.path.join(content, resource + ".png")):
            faults.append(f"{where}: names sprite {resource}, which the content does not have")
    for clip, where in named_clips:
        if not 1 <= clip <= CLIP_COUNT or not os.path.exists(os.path.join(content, "Sounds", f"{clip}.wav")):
            faults.append(f"{where}: plays clip {clip}, which the content does not have")
    return faults, len(named_sprites), len(named_clips)


def load_table(folders, name):
    """The JSON table <folder>/<name>.json from the first content folder that has it, with
    where it was found; (None, None) when none has it."""
    for folder in folders:
        file = os.path.join(folder, name + ".json")
        if os.path.exists(file):
            with open(file, encoding="utf-8-sig") as f:
                try:
                    return json.load(f), file
                except json.JSONDecodeError as e:
                    return e, file
    return None, None


def check_tables(content, source_root):
    """Pictures that the data tables name: chapter backgrounds by "show" (photoIndex) and
    quest goal and reward icons. A table not written yet is skipped."""
    faults, named = [], 0
    folders = [os.path.join(source_root, "content"), content]

    def need(resource, where):
        nonlocal named
        named += 1
        if not os.path.exists(os.path.join(content, resource + ".png")):
            faults.append(f"{where}: names sprite {resource}, which the content does not have")

    for edition in EDITIONS:
        chapters, file = load_table([os.path.join(f, edition) for f in folders], "Chapter")
        if isinstance(chapters, Exception):
            faults.append(f"{file}: not valid JSON: {chapters}")
        elif isinstance(chapters, list):
            root = "Bible/BG/" if edition == "Bible" else "BackGround/"
            for i, chapter in enumerate(chapters):
                if isinstance(chapter, dict) and str(chapter.get("show", "")).strip():
                    need(root + str(chapter["show"]).strip(), f"{file} chapter {i + 1}")
        quests, file = load_table([os.path.join(f, edition) for f in folders], "achievement")
        if isinstance(quests, Exception):
            faults.append(f"{file}: not valid JSON: {quests}")
        elif isinstance(quests, list):
            for quest in quests:
                if not isinstance(quest, dict):
                    continue
                where = f"{file} quest {quest.get('id', '?')}"
                if str(quest.get("Goal", "")).strip():
                    need(f"{edition}/Achievement/{str(quest['Goal']).strip()}", where)
                for tier in quest.get("list") or []:
                    for key in ("RewardType1", "RewardType2"):
                        kind = str(tier.get(key, "")).strip() if isinstance(tier, dict) else ""
                        if kind and kind != "-1":
                            need(f"Achievement/{kind}", where)
    return faults, named


def run(content, source_root):
    sprites = read_sprite_list()
    faults = check_sprites(content, sprites) + check_sounds(content)
    code_faults, named_sprites, named_clips = check_code_names(content, source_root, sprites)
    table_faults, table_sprites = check_tables(content, source_root)
    faults += code_faults + table_faults
    for line in faults:
        print(line)
    print(f"content: {len(sprites)} listed sprites, {CLIP_COUNT} clips, {named_sprites} sprite and "
          f"{named_clips} clip references in the code, {table_sprites} sprites named by tables; "
          f"{len(faults)} faults")
    return 1 if faults else 0


def self_test():
    """The check must report what is missing and pass what is there."""
    with tempfile.TemporaryDirectory() as tmp:
        content = os.path.join(tmp, "content")
        src = os.path.join(tmp, "src", "features")
        os.makedirs(os.path.join(content, "GoldIcon"))
        os.makedirs(os.path.join(content, "Sounds"))
        os.makedirs(src)
        with open(os.path.join(content, "GoldIcon", "001.png"), "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + struct.pack(">I", 13) + b"IHDR" + struct.pack(">II", 160, 160))
        for n, edge in ((2, 0), (4, 9000)):
            with wave.open(os.path.join(content, "Sounds", f"{n}.wav"), "wb") as w:
                w.setnchannels(1)
                w.setsampwidth(2)
                w.setframerate(44100)
                w.writeframes(struct.pack("<4h", 0, 12000, -12000, edge))
        with open(os.path.join(src, "Panel.cpp"), "w") as f:
            f.write('icon.SetSprite("GoldIcon/001"); badge.SetSprite("GoldIcon/9999");\n'
                    'auto folder = std::string("GoldIcon/") + name;  // a prefix\n'
                    'ads.SetSprite(GameManager::Instance().getLanguageTypePath() + "/Common/shop_adsicon");\n'
                    'auto verses = Resources::LoadJson("Bible/Verse");\n'
                    'home.SetSprite("Bible/BG/bg0" + std::to_string(Random::Range(1, 9)));\n'
                    'sound->playMusic(2, 1, false); sound->playMusic3(52, 1, false);\n')
        os.makedirs(os.path.join(tmp, "content", "German"))
        with open(os.path.join(tmp, "content", "German", "Chapter.json"), "w") as f:
            json.dump([{"id": 1, "show": "77", "level_number": 10}], f)
        with open(os.path.join(tmp, "content", "German", "achievement.json"), "w") as f:
            json.dump([{"id": "1", "Goal": "05tips", "list": [{"RewardType1": "gold", "RewardType2": "-1"}]}], f)
        sprites = [("GoldIcon/001", 160, 160), ("GoldIcon/002", 160, 160), ("Bible/BG/bg01", 1080, 1920)] + \
                  [(f"{e}/Common/shop_adsicon", 150, 150) for e in EDITIONS]
        expected = {"missing sprite GoldIcon/002", "names sprite GoldIcon/9999", "plays clip 52",
                    "clip 4 starts at 0.000 and ends at 0.275", "missing clip 1",
                    "chapter 1: names sprite BackGround/77", "names sprite German/Achievement/05tips",
                    "names sprite Achievement/gold"}
        faults = check_sprites(content, sprites) + check_sounds(content)
        faults += check_code_names(content, tmp, sprites)[0] + check_tables(content, tmp)[0]
        missing = [e for e in expected if not any(e in fault for fault in faults)]
        unexpected = [f for f in faults if "Verse" in f or "GoldIcon/001" in f or "clip 2 " in f or
                      "sprite Bible/BG/bg0," in f or "Achievement/-1" in f]
        edition_faults = [f for f in faults if "/Common/shop_adsicon" in f and "names sprite" in f]
        ok = not missing and not unexpected and len(edition_faults) == len(EDITIONS)
        for line in missing:
            print(f"self-test: expected a fault containing {line!r}")
        for line in unexpected:
            print(f"self-test: unexpected fault {line!r}")
        if len(edition_faults) != len(EDITIONS):
            print(f"self-test: expected {len(EDITIONS)} edition faults, got {edition_faults}")
        print("self-test:", "passed" if ok else "failed")
        return 0 if ok else 1


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--content")
    ap.add_argument("--source")
    ap.add_argument("--self-test", action="store_true")
    args = ap.parse_args()
    if args.self_test:
        return self_test()
    if not args.content or not args.source:
        ap.error("--content and --source are required")
    return run(args.content, args.source)


if __name__ == "__main__":
    sys.exit(main())
