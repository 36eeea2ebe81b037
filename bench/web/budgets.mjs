// Measures the browser build against its budgets in headless Chromium at
// phone size and prints one line per budget with the figures and a verdict
// (STRICT=1: exit 1 when one is over).
//   node bench/web/budgets.mjs SITE_DIR
import { readFileSync, readdirSync } from "node:fs";
import { gzipSync } from "node:zlib";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "../../tests/web/node_modules/playwright-core/index.mjs";
import { serve } from "../../tests/web/serve.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const site = resolve(process.argv[2] || join(here, "../../build/web/site"));
const RUNS = Number(process.env.RUNS || 7);
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
let failed = false;

function verdict(ok) {
  if (!ok) failed = true;
  return ok ? "ok" : "OVER BUDGET";
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function percentile(values, p) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.ceil((p / 100) * sorted.length) - 1)];
}

// 1. Size: the code a visit runs (the module, its loader, the page with its
// script, the worker and the content packages' loaders), uncompressed and gzipped.
const code = readdirSync(site).filter((name) => name.endsWith(".wasm") || name.endsWith(".js") || name === "index.html");
let raw = 0;
let gzipped = 0;
for (const name of code) {
  const bytes = readFileSync(join(site, name));
  raw += bytes.length;
  gzipped += gzipSync(bytes, { level: 9 }).length;
}
const MB = 1024 * 1024;
console.log(`size: wasm+js ${(raw / MB).toFixed(2)} MB uncompressed (budget 4 MB), ${(gzipped / MB).toFixed(2)} MB gzipped ` +
  `[${code.join(" ")}]: ${verdict(raw < 4 * MB)}`);

const server = await serve(site, { "/bench/": here });
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || "/usr/bin/chromium", args: ["--no-sandbox"] });

// 2. First frame: from navigation to the first drawn frame, each run in a
// fresh context (no cache, no offline copy), game and bare page alternating.
async function firstFrame(path) {
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  // From the commit on: the harness's own script is then set up before either page gets busy.
  await page.goto(server.url + path, { waitUntil: "commit" });
  await page.waitForFunction(() => document.documentElement.dataset.firstFrame, null, { timeout: 60000 });
  const at = await page.evaluate(() => {
    const marks = Object.fromEntries(performance.getEntriesByType("mark").map((mark) => [mark.name, mark.startTime]));
    return { first: Number(document.documentElement.dataset.firstFrame), marks };
  });
  await context.close();
  return at;
}
const game = [];
const bare = [];
await firstFrame("index.html?sound=0&sw=0"); // warm the disk cache of the server's files
for (let i = 0; i < RUNS; i++) {
  game.push(await firstFrame("index.html?sound=0&sw=0"));
  bare.push(await firstFrame("bench/bare.html"));
}
const gameFirst = median(game.map((run) => run.first));
const bareFirst = median(bare.map((run) => run.first));
const ratio = gameFirst / bareFirst;
console.log(`first frame: game ${gameFirst.toFixed(0)} ms, bare one-sprite page ${bareFirst.toFixed(0)} ms ` +
  `(medians of ${RUNS}), ratio ${ratio.toFixed(2)} (budget 2): ${verdict(ratio <= 2)}`);
// Where the game's start goes: the module and content ready (preRun), the
// runtime set up (main starts), the game built, the first whole frame drawn.
const at = (name) => median(game.map((run) => run.marks[name] ?? NaN));
console.log(`  game's start (medians): module ready ${at("wordgame-prerun").toFixed(0)} ms, main from ` +
  `${at("wordgame-runtime-ready").toFixed(0)} ms, built ${at("wordgame-scene-built").toFixed(0)} ms, ` +
  `first frame ${gameFirst.toFixed(0)} ms`);

// 3. Frame work while tiles fall: level 1's tiles dropping onto the board,
// measured frame by frame (game work and drawing) on the game's own clock.
const context = await browser.newContext(PHONE);
const page = await context.newPage();
await page.goto(server.url + "index.html?sound=0&sw=0");
await page.waitForFunction(() => document.documentElement.dataset.firstFrame, null, { timeout: 60000 });
await page.waitForTimeout(1500);
const work = [];
for (let run = 0; run < 5; run++) {
  // The frame that builds the level is start-up, not falling: measure from the next one.
  await page.evaluate(() => new Promise((resolve) => {
    WordgameWeb.page.module._WordgameStartLevel(1);
    requestAnimationFrame(() => requestAnimationFrame(() => {
      WordgameWeb.page.module._WordgameFrameWorkClear();
      resolve();
    }));
  }));
  await page.waitForTimeout(2500);
  work.push(...await page.evaluate(() => {
    const M = WordgameWeb.page.module;
    return Array.from({ length: M._WordgameFrameWorkCount() }, (_, i) => M._WordgameFrameWorkAt(i));
  }));
}
const p99 = percentile(work, 99);
console.log(`frame work (level 1's tiles falling, 5 starts): ${work.length} frames, ` +
  `median ${median(work).toFixed(2)} ms, p99 ${p99.toFixed(2)} ms (budget 4 ms): ${verdict(p99 < 4)}`);
await context.close();

await browser.close();
await server.close();
// STRICT=1 turns a budget overrun into a failing exit code.
process.exit(failed && process.env.STRICT === "1" ? 1 : 0);
