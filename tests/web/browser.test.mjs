// The game in a real browser: Debian's Chromium, headless, as a phone
// (390 x 844 points, pixel ratio 3, touch). Needs the site built by
// `scripts/web --build-only` (scripts/test does it); screenshots are kept in
// build/web/artefacts.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";
import { serve } from "./serve.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const SITE = process.env.WORDGAME_WEB_SITE || resolve(here, "../../build/web/site");
const ARTEFACTS = process.env.WORDGAME_WEB_ARTEFACTS || resolve(SITE, "../artefacts");
const CHROMIUM = process.env.CHROMIUM || "/usr/bin/chromium";
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

let site;
const profiles = [];

before(async () => {
  mkdirSync(ARTEFACTS, { recursive: true });
  site = await serve(SITE);
});

after(async () => {
  await site.close();
  for (const profile of profiles) rmSync(profile, { recursive: true, force: true });
});

function newProfile() {
  const profile = mkdtempSync(join(tmpdir(), "wordgame-chromium-"));
  profiles.push(profile);
  return profile;
}

// A browser with its own profile folder, so a restart can reopen it.
function launch(profile) {
  return chromium.launchPersistentContext(profile, {
    executablePath: CHROMIUM,
    headless: true,
    args: ["--no-sandbox", "--autoplay-policy=no-user-gesture-required"],
    ...PHONE,
  });
}

// Opens the game and waits for its first frame; page errors fail the test.
async function open(context, query = "") {
  const page = context.pages()[0] || (await context.newPage());
  page.problems = [];
  page.on("pageerror", (error) => page.problems.push(error.message));
  await page.goto(site.url + "index.html" + (query ? "?" + query : ""));
  await firstFrame(page);
  return page;
}

async function firstFrame(page) {
  await page.waitForFunction(() => document.documentElement.dataset.firstFrame, null, { timeout: 60000 });
  await settle(page);
}

// Lets the game run a few frames (it steps once per animation frame).
async function settle(page, frames = 20) {
  const start = (await screen(page)).frame;
  await page.waitForFunction((until) => {
    const M = WordgameWeb.page.module;
    return JSON.parse(M.UTF8ToString(M._WordgameInspect())).frame >= until;
  }, start + frames, { timeout: 30000 });
}

// The active nodes with their rectangles in CSS pixels and their texts.
function screen(page) {
  return page.evaluate(() => {
    const M = WordgameWeb.page.module;
    return JSON.parse(M.UTF8ToString(M._WordgameInspect()));
  });
}

function node(state, test) {
  return state.nodes.find((entry) => (typeof test === "string" ? entry.path === test : test(entry)));
}

function centre(entry) {
  return { x: entry.x + entry.width / 2, y: entry.y + entry.height / 2 };
}

// Real touch events (the page sees pointer events of type "touch").
async function touch(page, points, stepMs = 16) {
  const cdp = await page.context().newCDPSession(page);
  const at = (point) => [{ x: point.x, y: point.y, id: 1, radiusX: 4, radiusY: 4, force: 1 }];
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: at(points[0]) });
  for (const point of points.slice(1)) {
    await page.waitForTimeout(stepMs);
    await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: at(point) });
  }
  await page.waitForTimeout(stepMs);
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await cdp.detach();
}

function line(from, to, steps) {
  return Array.from({ length: steps + 1 }, (_, i) => ({
    x: from.x + ((to.x - from.x) * i) / steps,
    y: from.y + ((to.y - from.y) * i) / steps,
  }));
}

// How many different colours a grid of samples of the canvas holds: a blank
// or failed page has one or two.
function colours(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById("game");
    const ctx = canvas.getContext("2d");
    const seen = new Set();
    for (let i = 1; i < 24; i++) {
      for (let j = 1; j < 24; j++) {
        const pixel = ctx.getImageData(Math.floor((canvas.width * i) / 24), Math.floor((canvas.height * j) / 24), 1, 1).data;
        seen.add(pixel.join(","));
      }
    }
    return seen.size;
  });
}

function filesLoadedAtStart(page) {
  return page.evaluate(() => Number(document.documentElement.dataset.privateFiles || 0));
}

const PLAY = "HomeCanvas/HomePage/PlayButton";
const LOADING_BAR = "HomeCanvas/HomePage/LoadingBar";

// The letter tiles on the board, by letter (each letter of level 1 is on one tile).
async function tiles(page) {
  return Object.fromEntries((await screen(page)).nodes
    .filter((entry) => entry.path.includes("/LetterPanel/") && /^[A-Z]$/.test(entry.text || ""))
    .map((entry) => [entry.text, entry]));
}

// Play opens the map; level 1's button there starts the level.
const MAP_LEVEL_1 = "MapCanvas/LevelMap/MapView/Map/Block1/Line1(1)/Level1";

// Taps level 1 on the map and waits until the level's tiles have dropped in and rest.
async function level(page) {
  await touch(page, [centre(await shows(page, MAP_LEVEL_1))]);
  await page.waitForFunction(() => {
    const M = WordgameWeb.page.module;
    return JSON.parse(M.UTF8ToString(M._WordgameInspect())).nodes.filter(
      (entry) => entry.path.includes("/LetterPanel/") && /^[A-Z]$/.test(entry.text || "")).length >= 10;
  }, null, { timeout: 10000 });
  await page.waitForTimeout(2500);
  return tiles(page);
}

// Waits until a node is on the screen (a button: until it can be pressed); its entry.
async function shows(page, path, timeout = 20000) {
  await page.waitForFunction((wanted) => {
    const M = WordgameWeb.page.module;
    return JSON.parse(M.UTF8ToString(M._WordgameInspect())).nodes.some(
      (entry) => entry.path === wanted && entry.interactable !== false);
  }, path, { timeout });
  return node(await screen(page), path);
}

describe("the game in a phone's browser", () => {
  test("the home screen appears at phone size, and Play leads on through the map to the level with a sound", async () => {
    const context = await launch(newProfile());
    try {
      const page = await open(context);
      const size = await page.evaluate(() => [document.getElementById("game").width, document.getElementById("game").height]);
      assert.deepEqual(size, [390 * 3, 844 * 3], "the canvas has the device's pixels");
      // The stand-in A/B test service answers at once, so a first start's bar ends with the answer.
      const play = await shows(page, PLAY, 3000);
      await settle(page, 30);
      assert.ok((await colours(page)) >= 8, "the canvas shows the home screen's pictures");
      await page.screenshot({ path: join(ARTEFACTS, "home.png") });

      const clips = await page.evaluate(() => WordgameWeb.audio.started());
      await touch(page, [centre(play)]);
      await level(page);
      assert.equal(node(await screen(page), PLAY), undefined, "the home screen has gone");
      assert.ok((await page.evaluate(() => WordgameWeb.audio.started())) > clips, "Play sounded its clip");
      await page.screenshot({ path: join(ARTEFACTS, "level.png") });
      assert.deepEqual(page.problems, []);
    } finally {
      await context.close();
    }
  });

  // Level 1 of the English edition: CAT stands down column 1, from C at the top to T at the bottom.
  test("a level's word is swiped with touch and accepted", async () => {
    const context = await launch(newProfile());
    try {
      const page = await open(context, "sound=0");
      await touch(page, [centre(await shows(page, PLAY))]);
      const before = await level(page);
      for (const letter of "BIRDCAT") assert.ok(before[letter], `tile ${letter} is on the board`);

      await touch(page, line(centre(before.C), centre(before.T), 12));
      await page.waitForTimeout(2000);
      const after = await tiles(page);
      assert.deepEqual([..."CAT"].filter((letter) => after[letter]), [], "the word's tiles are cleared");
      assert.ok(after.B && after.I && after.R && after.D, "the other words' tiles stay");
      assert.ok(after.B.y > before.B.y, "the tiles above fell");
      await page.screenshot({ path: join(ARTEFACTS, "level-after-cat.png") });
      assert.deepEqual(page.problems, []);
    } finally {
      await context.close();
    }
  });

  test("a touch taps a button, and a swipe keeps going after it leaves where it began", async () => {
    const context = await launch(newProfile());
    try {
      const page = await open(context, "sound=0&demo=1");
      let state = await screen(page);
      const button = node(state, "DemoCanvas/DemoPanel/TapButton");
      assert.ok(button, "the interface demo has its button");
      await touch(page, [centre(button)]);
      await settle(page);
      state = await screen(page);
      assert.equal(node(state, "DemoCanvas/DemoPanel/Counter").text, "Taps: 1");

      // Drag the list of levels up by a row and a half, ending above the list.
      const row = node(state, (entry) => entry.text && entry.text.startsWith("Level 3"));
      const list = node(state, (entry) => entry.path.endsWith("/ScrollArea"));
      const start = centre(row);
      await touch(page, line(start, { x: start.x, y: list.y - 40 }, 12));
      await settle(page, 10);
      const moved = node(await screen(page), row.path);
      assert.ok(moved.y < row.y - 40, `the list scrolled (row from ${row.y} to ${moved.y})`);
      assert.deepEqual(page.problems, []);
    } finally {
      await context.close();
    }
  });

  // A first start waits on its loading bar for the player's test group (the
  // stand-in answers at once), which it stores; a later start knows the group.
  test("progress survives a reload and a restart of the browser", async () => {
    const profile = newProfile();
    let context = await launch(profile);
    try {
      const page = await open(context, "sound=0");
      assert.equal(await filesLoadedAtStart(page), 0, "a first visit starts on an empty private folder");
      await shows(page, PLAY);

      // A reload hides the page (a pause, which flushes) and starts again from the browser's database.
      await page.reload();
      await firstFrame(page);
      assert.ok((await filesLoadedAtStart(page)) >= 1, "the reload found the private folder");
      assert.equal(node(await screen(page), LOADING_BAR), undefined, "a known player sees no loading bar");
      await shows(page, PLAY, 4000);
      await page.evaluate(() => WordgameWeb.persisted());
    } finally {
      await context.close();
    }
    context = await launch(profile);
    try {
      const page = await open(context, "sound=0");
      assert.ok((await filesLoadedAtStart(page)) >= 1, "a restarted browser still has the private folder");
      assert.equal(node(await screen(page), LOADING_BAR), undefined);
      await shows(page, PLAY, 4000);
    } finally {
      await context.close();
    }
  });

  // Each edition keeps a private folder of its own, as each is its own app on a phone: a second
  // edition on the same page starts afresh, and the first still finds its own.
  test("each edition keeps its own progress", async () => {
    const context = await launch(newProfile());
    try {
      let page = await open(context, "sound=0&edition=English");
      await shows(page, PLAY);
      await page.evaluate(() => WordgameWeb.persisted());
      page = await open(context, "sound=0&edition=German");
      assert.equal(await filesLoadedAtStart(page), 0, "German starts on an empty private folder");
      await shows(page, PLAY);
      await page.evaluate(() => WordgameWeb.persisted());
      page = await open(context, "sound=0&edition=English");
      assert.ok((await filesLoadedAtStart(page)) >= 1, "English finds its own folder again");
      assert.deepEqual(page.problems, []);
    } finally {
      await context.close();
    }
  });

  // A phone's browser brings up its keyboard only for a text box focused
  // while the player's tap lasts: the page focuses its hidden box in the tap's
  // own handler, types into the field through it, and lets go after.
  test("a tap on a text field brings up the keyboard, its text reaches the field, and editing ends", async () => {
    const context = await launch(newProfile());
    try {
      const page = await open(context, "sound=0&demo=1");
      await touch(page, [centre(await shows(page, "DemoCanvas/DemoPanel/InfoButton"))]);
      const fieldPath = "PopupCanvas/InfoPanel/Dialog/NameField";
      const field = await shows(page, fieldPath);
      await settle(page, 40); // the panel's opening animation
      const typing = () => page.evaluate(() => document.activeElement && document.activeElement.id === "typing");
      assert.equal(await typing(), false, "no keyboard before the tap");

      await touch(page, [centre(node(await screen(page), fieldPath) || field)]);
      assert.equal(await typing(), true, "the tap focused the text box (the phone's keyboard opens)");
      // A phone keyboard inserts whole words and edits what it inserted.
      const cdp = await page.context().newCDPSession(page);
      await cdp.send("Input.insertText", { text: "Quill" });
      await page.keyboard.press("Backspace");
      await cdp.send("Input.insertText", { text: "t" });
      await cdp.detach();
      await settle(page, 5);
      let state = await screen(page);
      assert.equal(node(state, fieldPath + "/Text").text, "Quilt");
      assert.equal(node(state, fieldPath + "/Placeholder"), undefined, "the placeholder has gone");
      await page.screenshot({ path: join(ARTEFACTS, "text-field.png") });

      await page.keyboard.press("Enter");
      await settle(page, 5);
      assert.equal(await typing(), false, "Enter closed the keyboard");
      assert.equal(node(await screen(page), "PopupCanvas/InfoPanel/Dialog/Typed").text, "You typed Quilt");

      // The phone closes its keyboard itself (its back key): editing ends there too.
      await touch(page, [centre(node(await screen(page), fieldPath))]);
      assert.equal(await typing(), true);
      await page.keyboard.press("Backspace");
      await page.evaluate(() => document.getElementById("typing").blur());
      await settle(page, 5);
      state = await screen(page);
      assert.equal(node(state, "PopupCanvas/InfoPanel/Dialog/Typed").text, "You typed Quil");
      assert.equal(await page.evaluate(() => WordgameWeb.typingInto()), false);
      assert.deepEqual(page.problems, []);
    } finally {
      await context.close();
    }
  });

  // The first visit keeps the build, the pictures, the clips and the edition's
  // files; then both a reload and a cold start of the browser with no network play.
  test("after the first visit the game plays offline, after a reload and after a cold start", async () => {
    const profile = newProfile();
    let context = await launch(profile);
    try {
      const page = await open(context, "sound=0&edition=German");
      await page.waitForFunction(() => document.documentElement.dataset.offlineReady === "1", null, { timeout: 60000 });
      await context.setOffline(true);
      await page.reload();
      await firstFrame(page);
      assert.equal(await page.evaluate(() => WordgameWeb.page.edition), "German");
      const play = await shows(page, PLAY);
      await touch(page, [centre(play)]);
      await level(page);
      await page.screenshot({ path: join(ARTEFACTS, "offline-level.png") });
      assert.deepEqual(page.problems, []);
    } finally {
      await context.close();
    }
    context = await launch(profile);
    try {
      await context.setOffline(true);
      const page = await open(context, "edition=German");
      await shows(page, PLAY);
      await settle(page, 30);
      assert.ok((await colours(page)) >= 8, "the home screen's pictures came from the offline copy");
      await touch(page, [centre(node(await screen(page), PLAY))]);
      await level(page);
      assert.ok((await colours(page)) >= 8, "the level's pictures came from the offline copy");
      assert.ok((await page.evaluate(() => WordgameWeb.audio.started())) > 0, "a clip sounded from the offline copy");
      await page.screenshot({ path: join(ARTEFACTS, "offline-cold-level.png") });
      assert.deepEqual(page.problems, []);
    } finally {
      await context.close();
    }
  });

  // The start asks for its first screen's pictures while the module downloads:
  // those the build lists for the edition, and those the last visit drew.
  test("the first screen's pictures are asked for before the game has built its screen", async () => {
    const context = await launch(newProfile());
    try {
      const early = (page) => page.evaluate(() => {
        const built = performance.getEntriesByName("wordgame-scene-built")[0].startTime;
        return performance.getEntriesByType("resource")
          .filter((entry) => entry.startTime < built && /\/content\/.*\.png$/.test(entry.name))
          .map((entry) => decodeURI(new URL(entry.name).pathname).slice("/content/".length));
      });
      const page = await open(context, "sound=0");
      const listed = await page.evaluate(() => JSON.parse(document.getElementById("first-pictures").textContent));
      assert.ok(listed.English.includes("BackGround/1.png"), "the build lists the home screen's background");
      const asked = await early(page);
      assert.deepEqual(listed.English.filter((file) => !asked.includes(file)), [], "every listed picture came early");
      const remembered = await page.evaluate(() => JSON.parse(localStorage.getItem("wordgame.firstPictures.English")));
      assert.ok(remembered.includes("BackGround/1.png"), "the first frame's pictures are remembered");

      // A picture the last visit's first frame drew, which the build does not list, comes early too.
      await page.evaluate(() => localStorage.setItem("wordgame.firstPictures.English", JSON.stringify(["UI/btn_green.png"])));
      await page.reload();
      await firstFrame(page);
      assert.ok((await early(page)).includes("UI/btn_green.png"), "the remembered picture was asked for early");
      assert.deepEqual(page.problems, []);
    } finally {
      await context.close();
    }
  });

  // A phone's address bar hiding or showing changes the page's height: the
  // canvas takes the new size in the same frame, and each frame leaves the
  // 2D context's stack of saved states as it found it.
  test("the canvas follows the page's height as a phone's address bar comes and goes", async () => {
    const context = await launch(newProfile());
    try {
      const page = await open(context, "sound=0");
      await shows(page, PLAY);
      await page.evaluate(() => {
        const ctx = WordgameWeb.page.ctx;
        const [save, restore] = [ctx.save.bind(ctx), ctx.restore.bind(ctx)];
        self.savedStates = 0;
        ctx.save = () => { self.savedStates++; save(); };
        ctx.restore = () => { self.savedStates = Math.max(0, self.savedStates - 1); restore(); };
      });
      await settle(page, 5);
      const before = await page.evaluate(() => [self.savedStates, WordgameWeb.page.framesDrawn]);
      const canvasSize = () => page.evaluate(() => [document.getElementById("game").width, document.getElementById("game").height]);
      for (const height of [700, 844, 760]) {
        await page.setViewportSize({ width: 390, height });
        await settle(page, 5);
        assert.deepEqual(await canvasSize(), [390 * 3, height * 3], `the canvas has the device's pixels at ${height} points`);
        assert.ok((await colours(page)) >= 8, `the home screen is drawn at ${height} points`);
        const play = node(await screen(page), PLAY);
        assert.ok(play.y + play.height <= height, `Play is on the screen at ${height} points`);
      }
      const after = await page.evaluate(() => [self.savedStates, WordgameWeb.page.framesDrawn]);
      assert.ok(after[1] >= before[1] + 3, "each new size was drawn");
      assert.equal(after[0], before[0], "frames leave no saved states behind");
      assert.deepEqual(page.problems, []);
    } finally {
      await context.close();
    }
  });

  test("a browser that cannot play Ogg Vorbis says so once and plays on without sound", async () => {
    const context = await launch(newProfile());
    try {
      await context.addInitScript(() => { HTMLMediaElement.prototype.canPlayType = () => ""; });
      const page = context.pages()[0] || (await context.newPage());
      const said = [];
      page.on("console", (message) => said.push(message.text()));
      await open(context);
      await touch(page, [centre(await shows(page, PLAY))]);
      await level(page);
      assert.equal(await page.evaluate(() => WordgameWeb.audio.started()), 0, "no clip started");
      assert.equal(said.filter((text) => text.includes("cannot play Ogg Vorbis")).length, 1, "one clear line says why");
      assert.deepEqual(page.problems, []);
    } finally {
      await context.close();
    }
  });
});
