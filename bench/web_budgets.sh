#!/usr/bin/env bash
# The browser build's budgets, in one run (see bench/web/budgets.mjs):
#   the wasm and JavaScript under 4 MB uncompressed (gzip size reported too);
#   the home screen's first frame within 2x a bare one-sprite page;
#   frame work during a collapse with a 99th percentile under 4 ms.
#   bench/web_budgets.sh [BUILD_DIR]   (the native build whose content the site packs; default build/play)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/play}
scripts/web --build-only --content-build "$build" --out build/web >/dev/null 2>&1 || { echo "the browser build failed: run scripts/web --build-only" >&2; exit 1; }
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
node bench/web/budgets.mjs build/web/site
