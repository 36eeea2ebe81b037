#!/usr/bin/env bash
# The interface demo in the headless driver: a tap on its button is answered,
# the counter moves, and the button's sound shows in the snapshot.
#   demo_sim.sh WORDGAME_SIM_BINARY DATA_DIR
set -euo pipefail
binary=$1
data=$2
rm -rf "$data"
printf '%s\n' \
  '{"op":"advance","seconds":1}' \
  '{"op":"tap","path":"DemoCanvas/DemoPanel/TapButton"}' \
  '{"op":"state"}' \
  '{"op":"tap","path":"DemoCanvas/DemoPanel/InfoButton"}' \
  '{"op":"advance","seconds":1}' \
  '{"op":"tap","path":"DemoCanvas/DemoPanel/TapButton"}' \
  '{"op":"tap","path":"PopupCanvas/InfoPanel/Dialog/CloseButton"}' \
  '{"op":"advance","seconds":1}' \
  '{"op":"state"}' |
  "$binary" --demo --data-dir "$data" 2>/dev/null |
  python3 -c '
import json, sys
answers = [json.loads(line) for line in sys.stdin]
assert all(a["ok"] for i, a in enumerate(answers) if i != 5), answers
first, last = answers[2]["state"], answers[8]["state"]
texts = {t["path"]: t["text"] for p in first["ui"] for t in p["texts"]}
assert texts["DemoCanvas/DemoPanel/Counter"] == "Taps: 1", texts
assert first["sounds"] == [{"channel": "effect1", "clip": 2}], first["sounds"]
assert "covered by" in answers[5]["error"], answers[5]
assert [s["clip"] for s in last["sounds"]] == [2, 2], last["sounds"]
assert all(not p["path"].startswith("PopupCanvas") for p in last["ui"]), last["ui"]
print("demo ok")
'
