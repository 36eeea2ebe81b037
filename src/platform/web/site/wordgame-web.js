// The page side of the browser front end: boots the game (fonts, private
// folder, content packages, the WebAssembly module), paints the draw list on
// the canvas, plays clips through Web Audio, turns pointer events into the
// game's input, keeps the private folder in IndexedDB and answers fetches.
// The C++ side calls in through WordgameWeb.* (src/platform/web/*.cpp).
"use strict";

const WordgameWeb = (() => {
  const EDITIONS = ["English", "German", "French", "Spanish", "Bible"];
  const DATA_DIR = "/data";
  const CONTENT_DIR = "/content";
  const BAR_COLOR = "rgb(28,30,38)"; // the letterbox bars, as in the window
  // The TTF files the window uses, as web fonts: [family, file, weight]. The
  // home screen's face loads before the game starts; the others (the board's
  // face, the fallback for letters a face lacks) after the first frame, before
  // any touch reaches the game, and runs measured meanwhile are measured again.
  const FONTS = [
    ["Comfortaa", "fonts/Comfortaa-Regular.ttf", "normal"],
    ["Comfortaa", "fonts/Comfortaa-Bold.ttf", "bold"],
  ];
  const LATER_FONTS = [
    ["DejaVuSans", "fonts/DejaVuSans.ttf", "normal"],
    ["DejaVuSans", "fonts/DejaVuSans-Bold.ttf", "bold"],
    ["Lato", "fonts/Lato-Black.ttf", "normal"],
    ["Lato", "fonts/Lato-Black.ttf", "bold"],
    ["Quicksand", "fonts/Quicksand-Regular.ttf", "normal"],
    ["Quicksand", "fonts/Quicksand-Bold.ttf", "bold"],
  ];

  const params = new URLSearchParams(location.search);
  let firstFrameDone;
  const firstFrameDrawn = new Promise((resolve) => (firstFrameDone = resolve));
  const page = {
    canvas: null,
    ctx: null,
    module: null,
    edition: "English",
    started: false,
    firstFrameAt: 0,
    framesDrawn: 0,
    problem: null,
  };

  function chooseEdition() {
    const asked = params.get("edition");
    if (asked && EDITIONS.includes(asked)) return asked;
    const number = Number(params.get("languageType"));
    if (params.has("languageType") && Number.isInteger(number) && EDITIONS[number]) return EDITIONS[number];
    try {
      const last = localStorage.getItem("wordgame.edition");
      if (last && EDITIONS.includes(last)) return last;
    } catch (e) { /* storage may be off */ }
    return "English";
  }

  // The game's log lines. Those of the start wait until the first frame is
  // drawn (a console with a debugger attached records where each came from,
  // which is slow while the start's code is still new), then follow in order;
  // a start that stops or stalls lets them out at once.
  let heldLines = [];
  function logLine(line) {
    if (heldLines) heldLines.push(line);
    else console.warn(line);
  }
  function releaseLines() {
    const lines = heldLines || [];
    heldLines = null;
    for (const line of lines) console.warn(line);
  }

  function showProblem(text) {
    releaseLines();
    const box = document.getElementById("problem");
    if (box) {
      box.textContent = text;
      box.hidden = false;
    }
    page.problem = text;
    console.error("wordgame: " + text);
  }

  // ---- The private folder, kept in IndexedDB -------------------------------
  // One record per file under DATA_DIR. A persist writes every file in one
  // transaction. A page that is going away (reload, closed tab) may not live
  // to see that transaction commit, so it also leaves the folder in a journal
  // in localStorage, written at once; the next start applies the journal over
  // the database, writes it through, and only then drops it.
  // Each edition keeps a folder of its own (each is its own app on a phone): the database named
  // by store.name, its journal under store.journal (set by useEditionFolder).
  const store = { db: null, known: new Set(), writing: 0, waiters: [], name: "wordgame", journal: "wordgame.journal" };
  const JOURNAL_LIMIT = 2 * 1024 * 1024;
  const SHARED_OWNER = "wordgame.sharedFolderEdition";

  // The database all editions shared before ("wordgame") stays with the edition this page ran
  // last (whose progress it holds), decided once and remembered; every other edition gets one
  // of its own.
  function useEditionFolder(edition, lastEdition) {
    let owner = "English";
    try {
      owner = localStorage.getItem(SHARED_OWNER);
      if (!EDITIONS.includes(owner)) {
        owner = EDITIONS.includes(lastEdition) ? lastEdition : edition;
        localStorage.setItem(SHARED_OWNER, owner);
      }
    } catch (e) { /* storage may be off: the page's default edition keeps it */ }
    store.name = owner === edition ? "wordgame" : "wordgame-" + edition;
    store.journal = store.name + ".journal";
  }

  function bytesToText(bytes) {
    let text = "";
    for (let i = 0; i < bytes.length; i += 8192) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
    return text;
  }

  function textToBytes(text) {
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i) & 255;
    return bytes;
  }

  function writeJournal() {
    const FS = page.module && page.module.FS;
    if (!FS || !page.started) return;
    const files = {};
    let size = 0;
    for (const path of listFiles(FS, DATA_DIR, [])) {
      const bytes = FS.readFile(path);
      size += bytes.length;
      if (size > JOURNAL_LIMIT) return; // too large for the journal: the database write must do
      files[path] = bytesToText(bytes);
    }
    try {
      localStorage.setItem(store.journal, JSON.stringify(files));
    } catch (e) {
      console.warn("wordgame: no journal of the private folder: " + e);
    }
  }

  // Applies a journal left by a page that went away; true when there was one.
  function applyJournal(FS) {
    let files = null;
    try {
      files = JSON.parse(localStorage.getItem(store.journal) || "null");
    } catch (e) {
      files = null;
    }
    if (!files || typeof files !== "object") return false;
    for (const [path, text] of Object.entries(files)) {
      if (typeof text !== "string" || !path.startsWith(DATA_DIR + "/") || path.includes("/../")) continue;
      FS.mkdirTree(path.substring(0, path.lastIndexOf("/")));
      FS.writeFile(path, textToBytes(text));
    }
    return true;
  }

  function openDatabase() {
    return new Promise((resolve) => {
      if (!("indexedDB" in self)) return resolve(null);
      const request = indexedDB.open(store.name, 1);
      request.onupgradeneeded = () => request.result.createObjectStore("files");
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => resolve(null);
      request.onblocked = () => resolve(null);
    });
  }

  // Reads every stored file while the rest of the game downloads: the records, by path.
  function readDatabase() {
    return openDatabase().then((db) => new Promise((resolve) => {
      const records = new Map();
      if (!db) return resolve({ db, records });
      const request = db.transaction("files", "readonly").objectStore("files").openCursor();
      request.onsuccess = () => {
        const cursor = request.result;
        if (!cursor) return resolve({ db, records });
        records.set(String(cursor.key), cursor.value);
        cursor.continue();
      };
      request.onerror = () => resolve({ db, records });
    }));
  }

  // Puts what the database holds (and a journal left over) into the private folder.
  function loadPrivateFolder(FS, stored) {
    return stored.then(({ db, records }) => {
      store.db = db;
      FS.mkdirTree(DATA_DIR);
      if (!db) {
        console.warn("wordgame: no IndexedDB; progress will not persist");
        return;
      }
      for (const [path, bytes] of records) {
        if (path.startsWith(DATA_DIR + "/") && !path.includes("/../") && bytes instanceof Uint8Array) {
          FS.mkdirTree(path.substring(0, path.lastIndexOf("/")));
          FS.writeFile(path, bytes);
          store.known.add(path);
        }
      }
      if (applyJournal(FS)) {
        persist(FS, () => {
          try { localStorage.removeItem(store.journal); } catch (e) { /* storage may be off */ }
        });
      }
      document.documentElement.dataset.privateFiles = String(listFiles(FS, DATA_DIR, []).length);
    });
  }

  function listFiles(FS, dir, out) {
    for (const name of FS.readdir(dir)) {
      if (name === "." || name === "..") continue;
      const path = dir + "/" + name;
      const mode = FS.stat(path).mode;
      if (FS.isDir(mode)) listFiles(FS, path, out);
      else if (FS.isFile(mode)) out.push(path);
    }
    return out;
  }

  function persist(fileSystem, committed) {
    const FS = fileSystem || (page.module && page.module.FS);
    if (!store.db || !FS) return;
    const present = listFiles(FS, DATA_DIR, []);
    const transaction = store.db.transaction("files", "readwrite");
    const files = transaction.objectStore("files");
    for (const path of present) files.put(FS.readFile(path), path);
    for (const path of store.known) if (!present.includes(path)) files.delete(path);
    store.known = new Set(present);
    store.writing++;
    const done = (ok) => {
      if (ok === true && committed) committed();
      store.writing--;
      if (store.writing === 0) store.waiters.splice(0).forEach((resolve) => resolve());
    };
    transaction.oncomplete = () => done(true);
    transaction.onerror = transaction.onabort = () => {
      console.warn("wordgame: saving the private folder failed: " + transaction.error);
      done();
    };
  }

  // Resolves when every persist started so far has committed (for tests).
  function persisted() {
    return store.writing === 0 ? Promise.resolve() : new Promise((resolve) => store.waiters.push(resolve));
  }

  // ---- Canvas ----------------------------------------------------------------
  const sprites = new Map(); // file -> {state, image, width, height, tints}
  let redraw = false;
  let picturesMissing = false; // this frame asked for a sprite still being decoded
  let measureContext = null;
  let canvasRect = [0, 0, 0, 0];

  function rgba(r, g, b, a) {
    return "rgba(" + Math.round(r * 255) + "," + Math.round(g * 255) + "," + Math.round(b * 255) + "," + a + ")";
  }

  function fontPrefix(style, pixels) {
    const bold = style === 1 || style === 3;
    const italic = style === 2 || style === 3;
    return (italic ? "italic " : "") + (bold ? "bold " : "") + pixels + "px ";
  }

  // As in the window, a run with a letter its font lacks is set wholly in the
  // fallback font, so it reads evenly; so is a font we do not have. A run is
  // covered when its width does not depend on the font behind it.
  const coverage = new Map();
  // The faces the site ships hold every letter of Latin-1 and Latin Extended-A
  // (U+0020-007E, U+00A0-017E): a run of those alone needs no measuring.
  const LATIN_FACES = new Set(["Comfortaa", "Quicksand", "Lato"]);
  const LATIN_RUN = /^[\u0020-\u007e\u00a0-\u017e]*$/;
  function familyFor(family, style, text) {
    if (family === "DejaVuSans" || (LATIN_FACES.has(family) && LATIN_RUN.test(text))) return family;
    const key = family + "|" + style + "|" + text;
    let chosen = coverage.get(key);
    if (chosen === undefined) {
      const c = measurer();
      c.font = fontPrefix(style, 40) + "\"" + family + "\", monospace";
      const mono = c.measureText(text).width;
      c.font = fontPrefix(style, 40) + "\"" + family + "\", serif";
      chosen = Math.abs(mono - c.measureText(text).width) < 0.01 ? family : "DejaVuSans";
      if (coverage.size > 20000) coverage.clear();
      coverage.set(key, chosen);
    }
    return chosen;
  }

  function fontOf(family, style, pixels, text) {
    return fontPrefix(style, pixels) + "\"" + familyFor(family, style, text) + "\", \"DejaVuSans\", sans-serif";
  }

  function measurer() {
    if (!measureContext) measureContext = document.createElement("canvas").getContext("2d");
    return measureContext;
  }

  // The packages hold only each picture's header (the size the game reads);
  // the picture itself is fetched from the site the first time it is drawn
  // (the offline copy answers once it is kept). A failed fetch is tried again
  // a few seconds later.
  function siteUrl(file) {
    return encodeURI(file.replace(/^\/+/, ""));
  }

  // The first screen's pictures are fetched and decoded while the game starts:
  // those the build lists for the edition (index.html's "first-pictures") and
  // those the last visit's first frame drew (a player further on may see others).
  const FIRST_PICTURES = "wordgame.firstPictures.";
  const FIRST_PICTURES_LIMIT = 48;
  const PICTURE_FILE = /^(?!.*\.\.)[\w .\/-]+\.png$/;
  let firstDrawn = new Set(); // what frames drew until the first complete one

  function firstPictures() {
    let listed = [];
    let remembered = [];
    try {
      listed = JSON.parse(document.getElementById("first-pictures").textContent)[page.edition];
    } catch (e) { /* a page not made by scripts/web */ }
    try {
      remembered = JSON.parse(localStorage.getItem(FIRST_PICTURES + page.edition) || "[]");
    } catch (e) { /* storage may be off */ }
    const files = [...(Array.isArray(listed) ? listed : []), ...(Array.isArray(remembered) ? remembered : [])];
    return [...new Set(files.filter((file) => typeof file === "string" && PICTURE_FILE.test(file)))]
      .slice(0, 2 * FIRST_PICTURES_LIMIT);
  }

  function rememberFirstPictures() {
    const prefix = CONTENT_DIR + "/";
    const files = [...firstDrawn].filter((file) => file.startsWith(prefix)).map((file) => file.slice(prefix.length))
      .filter((file) => PICTURE_FILE.test(file)).sort().slice(0, FIRST_PICTURES_LIMIT);
    firstDrawn = null;
    try {
      localStorage.setItem(FIRST_PICTURES + page.edition, JSON.stringify(files));
    } catch (e) { /* storage may be off */ }
  }

  function loadSprite(file) {
    const entry = { state: "loading", image: null, width: 0, height: 0, tints: new Map() };
    sprites.set(file, entry);
    const failed = (why) => {
      entry.state = "failed";
      console.warn("wordgame: sprite " + file + ": " + why);
      setTimeout(() => { if (sprites.get(file) === entry) sprites.delete(file); }, 5000);
    };
    // An image element decodes sooner than createImageBitmap of a fetched blob.
    const picture = new Image();
    picture.decoding = "async";
    picture.src = siteUrl(file);
    picture.decode()
      .then(() => picture)
      .then((image) => {
        entry.image = image;
        entry.width = image.naturalWidth;
        entry.height = image.naturalHeight;
        entry.state = "ready";
        redraw = true;
      }, () => failed("cannot be fetched or decoded"));
    return entry;
  }

  // A sprite multiplied by a colour, as the window's colour modulation does.
  function tinted(entry, r, g, b) {
    const key = ((Math.round(r * 255) << 16) | (Math.round(g * 255) << 8) | Math.round(b * 255)) >>> 0;
    let picture = entry.tints.get(key);
    if (!picture) {
      if (entry.tints.size > 32) entry.tints.clear();
      picture = document.createElement("canvas");
      picture.width = entry.width;
      picture.height = entry.height;
      const c = picture.getContext("2d");
      c.drawImage(entry.image, 0, 0);
      c.globalCompositeOperation = "multiply";
      c.fillStyle = rgba(r, g, b, 1);
      c.fillRect(0, 0, entry.width, entry.height);
      c.globalCompositeOperation = "destination-in";
      c.drawImage(entry.image, 0, 0);
      entry.tints.set(key, picture);
    }
    return picture;
  }

  const canvas = {
    begin(width, height, x, y, w, h) {
      const target = page.canvas;
      if (target.width !== width || target.height !== height) {
        target.width = width;
        target.height = height;
      }
      const ctx = page.ctx;
      ctx.restore();
      ctx.save();
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.globalAlpha = 1;
      ctx.fillStyle = BAR_COLOR;
      ctx.fillRect(0, 0, width, height);
      canvasRect = [Math.round(x), Math.round(y), Math.round(w), Math.round(h)];
      ctx.save();
      this.clip(0, 0, 0, 0, 0);
    },
    clip(clipped, x, y, w, h) {
      const ctx = page.ctx;
      ctx.restore();
      ctx.save();
      let [left, top, width, height] = canvasRect;
      if (clipped) {
        const right = Math.min(left + width, Math.floor(x) + Math.ceil(w));
        const bottom = Math.min(top + height, Math.floor(y) + Math.ceil(h));
        left = Math.max(left, Math.floor(x));
        top = Math.max(top, Math.floor(y));
        width = Math.max(0, right - left);
        height = Math.max(0, bottom - top);
      }
      ctx.beginPath();
      ctx.rect(left, top, width, height);
      ctx.clip();
    },
    quad(x, y, w, h, r, g, b, a, radius) {
      const ctx = page.ctx;
      ctx.globalAlpha = 1;
      ctx.fillStyle = rgba(r, g, b, a);
      radius = Math.min(radius, w / 2, h / 2);
      if (radius <= 0.5) {
        ctx.fillRect(x, y, w, h);
        return;
      }
      ctx.beginPath();
      ctx.moveTo(x + radius, y);
      ctx.arcTo(x + w, y, x + w, y + h, radius);
      ctx.arcTo(x + w, y + h, x, y + h, radius);
      ctx.arcTo(x, y + h, x, y, radius);
      ctx.arcTo(x, y, x + w, y, radius);
      ctx.closePath();
      ctx.fill();
    },
    sprite(file, x, y, w, h, r, g, b, a, u, v, uw, vh) {
      const entry = sprites.get(file) || loadSprite(file);
      if (entry.state === "loading") picturesMissing = true;
      if (firstDrawn) firstDrawn.add(file);
      if (entry.state !== "ready" || a <= 0) return;
      const sx = Math.round(u * entry.width);
      const sy = Math.round(v * entry.height);
      const sw = Math.max(1, Math.round(uw * entry.width));
      const sh = Math.max(1, Math.round(vh * entry.height));
      const white = r > 0.998 && g > 0.998 && b > 0.998;
      const ctx = page.ctx;
      ctx.globalAlpha = Math.min(1, a);
      ctx.drawImage(white ? entry.image : tinted(entry, r, g, b), sx, sy, sw, sh, x, y, w, h);
      ctx.globalAlpha = 1;
    },
    text(text, family, style, pixels, x, y, w, h, r, g, b, a) {
      const ctx = page.ctx;
      ctx.font = fontOf(family, style, pixels, text);
      const metrics = ctx.measureText(text);
      const ascent = metrics.fontBoundingBoxAscent;
      const descent = metrics.fontBoundingBoxDescent;
      // The run's box centred on the line's box in whole pixels, as the window does.
      const left = Math.round(x + (w - metrics.width) / 2);
      const top = Math.round(y + (h - (ascent + descent)) / 2);
      ctx.globalAlpha = 1;
      ctx.fillStyle = rgba(r, g, b, a);
      ctx.textBaseline = "alphabetic";
      ctx.textAlign = "left";
      ctx.fillText(text, left, top + ascent);
    },
    end() {
      // The two states begin saved: each frame starts from the context's own,
      // and the stack of saved states does not grow frame by frame.
      page.ctx.restore();
      page.ctx.restore();
      page.framesDrawn++;
      const complete = !picturesMissing;
      picturesMissing = false;
      // The first frame counts once every picture it shows is there.
      if (!page.firstFrameAt && complete) {
        page.firstFrameAt = performance.now();
        document.documentElement.dataset.firstFrame = String(page.firstFrameAt);
        firstFrameDone();
        rememberFirstPictures();
      }
    },
    // Starts fetching a picture the next frames will show.
    prefetch(file) {
      if (!sprites.has(file)) loadSprite(file);
    },
    takeRedraw() {
      const wanted = redraw;
      redraw = false;
      return wanted;
    },
    measure(text, family, style, pixels) {
      const c = measurer();
      c.font = fontOf(family, style, pixels, text);
      return c.measureText(text).width;
    },
  };

  // ---- Audio -------------------------------------------------------------------
  const audioState = { context: null, buffers: new Map(), voices: new Map(), started: 0 };

  // The clips are Ogg Vorbis: a browser that cannot decode it says so once
  // and the game plays on without sound.
  let vorbis = null;
  function canPlayVorbis() {
    if (vorbis === null) {
      const probe = document.createElement("audio");
      vorbis = !!(probe.canPlayType && probe.canPlayType("audio/ogg; codecs=\"vorbis\""));
      if (!vorbis) console.warn("wordgame: this browser cannot play Ogg Vorbis clips; the game plays without sound");
    }
    return vorbis;
  }

  function audioContext() {
    if (!audioState.context) {
      const Context = self.AudioContext || self.webkitAudioContext;
      if (!Context || !canPlayVorbis()) return null;
      audioState.context = new Context();
    }
    return audioState.context;
  }

  // The clips' files and lengths (sounds/clips.json), read before the game starts.
  let clips = {};

  function loadClipIndex() {
    return fetch("sounds/clips.json")
      .then((response) => (response.ok ? response.json() : {}))
      .then((index) => { clips = index && typeof index === "object" ? index : {}; },
        (error) => console.warn("wordgame: no list of clips: " + error));
  }

  function clipOf(number) {
    const clip = Object.prototype.hasOwnProperty.call(clips, number) ? clips[number] : null;
    return clip && typeof clip.file === "string" && /^sounds\/[0-9]+\.ogg$/.test(clip.file) ? clip : null;
  }

  function clipBuffer(file) {
    let entry = audioState.buffers.get(file);
    if (!entry) {
      entry = { buffer: null, promise: null };
      audioState.buffers.set(file, entry);
      let fetched = false;
      entry.promise = fetch(file)
        .then((response) => (response.ok ? response.arrayBuffer() : Promise.reject(new Error("HTTP status " + response.status))))
        .then((bytes) => {
          fetched = true;
          return audioContext().decodeAudioData(bytes);
        })
        .then((buffer) => (entry.buffer = buffer), (error) => {
          // Not here (offline before it was kept): asked for again next time.
          // Not decodable: it stays silent, and is not fetched again.
          console.warn("wordgame: clip " + file + (fetched ? " cannot be decoded: " : ": ") +
            ((error && error.message) || error));
          if (!fetched) audioState.buffers.delete(file);
          return null;
        });
    }
    return entry;
  }

  function voiceOf(number) {
    let voice = audioState.voices.get(number);
    if (!voice) {
      const context = audioContext();
      voice = { gain: context.createGain(), source: null, token: 0, pending: false };
      voice.gain.connect(context.destination);
      audioState.voices.set(number, voice);
    }
    return voice;
  }

  function stopSource(voice) {
    if (voice.source) {
      voice.source.onended = null;
      try { voice.source.stop(); } catch (e) { /* already stopped */ }
      voice.source.disconnect();
      voice.source = null;
    }
  }

  const audio = {
    // Plays clip `clip` on voice `number`; false when the build has no such clip.
    play(number, clip, pitch, loop, volume) {
      const known = clipOf(clip);
      if (!known) return false;
      if (!audioContext()) return true;
      const voice = voiceOf(number);
      stopSource(voice);
      voice.gain.gain.value = volume;
      const token = ++voice.token;
      const entry = clipBuffer(known.file);
      const requested = performance.now();
      const start = (buffer) => {
        // A short clip that took long to decode would sound late: let it go.
        if (!buffer || voice.token !== token || (!loop && performance.now() - requested > 400)) {
          if (voice.token === token) voice.pending = false;
          return;
        }
        const source = audioState.context.createBufferSource();
        source.buffer = buffer;
        source.loop = loop;
        source.playbackRate.value = pitch > 0 ? pitch : 1;
        source.connect(voice.gain);
        source.onended = () => {
          if (voice.source === source) voice.source = null;
        };
        source.start();
        audioState.started++;
        voice.source = source;
        voice.pending = false;
      };
      voice.pending = true;
      if (entry.buffer) start(entry.buffer);
      else entry.promise.then(start);
      return true;
    },
    // Seconds, or -1 for a clip the build does not have.
    length(clip) {
      const known = clipOf(clip);
      return known && Number.isFinite(known.seconds) && known.seconds >= 0 ? known.seconds : -1;
    },
    stop(number) {
      const voice = audioState.voices.get(number);
      if (voice) {
        voice.token++;
        voice.pending = false;
        stopSource(voice);
      }
    },
    volume(number, volume) {
      if (!audioContext()) return;
      voiceOf(number).gain.gain.value = volume;
    },
    playing(number) {
      const voice = audioState.voices.get(number);
      return !!voice && (voice.source !== null || voice.pending);
    },
    // How many clips have started sounding (for tests).
    started() {
      return audioState.started;
    },
  };

  // ---- Input, size, visibility ---------------------------------------------------
  const fingers = new Map(); // pointerId -> the game's finger number
  let typing = null;
  let typingWanted = false;

  function pixelPoint(event) {
    const box = page.canvas.getBoundingClientRect();
    return [(event.clientX - box.left) * (page.canvas.width / Math.max(1, box.width)),
      (event.clientY - box.top) * (page.canvas.height / Math.max(1, box.height))];
  }

  function fingerOf(event, create) {
    if (event.pointerType === "mouse") return -1;
    if (fingers.has(event.pointerId)) return fingers.get(event.pointerId);
    if (!create) return null;
    let id = 0;
    while ([...fingers.values()].includes(id)) id++;
    fingers.set(event.pointerId, id);
    return id;
  }

  function sendPointer(phase, event) {
    const id = fingerOf(event, phase === 0);
    if (id === null) return;
    const [x, y] = pixelPoint(event);
    if (held) held.push([phase, id, x, y]);
    else page.module._WordgamePointer(phase, id, x, y);
    if (phase >= 2) fingers.delete(event.pointerId);
  }

  // Touches made before the level files are here wait for them, in order.
  let held = [];
  function releaseTouches() {
    const waiting = held || [];
    held = null;
    for (const [phase, id, x, y] of waiting) page.module._WordgamePointer(phase, id, x, y);
  }

  // The canvas's box in CSS pixels and the device's pixel ratio, as the game takes them.
  function canvasBox() {
    const box = page.canvas.getBoundingClientRect();
    return [Math.max(1, Math.round(box.width)), Math.max(1, Math.round(box.height)),
      Math.min(4, Math.max(0.5, self.devicePixelRatio || 1))];
  }

  function resize() {
    page.module._WordgameResize(...canvasBox());
  }

  // The home screen's faces are set up for measuring while the game downloads,
  // not in its first frame.
  function prepareFonts() {
    const c = measurer();
    for (const [family, , weight] of FONTS) {
      c.font = fontOf(family, weight === "bold" ? 1 : 0, 40, "Quillery 0123");
      c.measureText("Quillery 0123");
    }
    coverage.clear();
  }

  function sendKey(kind, text) {
    const bytes = page.module.lengthBytesUTF8(text) + 1;
    const pointer = page.module._malloc(bytes);
    page.module.stringToUTF8(text, pointer, bytes);
    page.module._WordgameKey(kind, pointer);
    page.module._free(pointer);
  }

  function setPaused(paused) {
    if (page.started) page.module._WordgamePaused(paused ? 1 : 0);
  }

  function start(title) {
    performance.mark("wordgame-scene-built");
    if (title) document.title = title;
    page.started = true;
    const target = page.canvas;
    target.addEventListener("pointerdown", (event) => {
      event.preventDefault();
      if (audioState.context && audioState.context.state === "suspended") audioState.context.resume();
      try { target.setPointerCapture(event.pointerId); } catch (e) { /* not capturable */ }
      sendPointer(0, event);
    });
    target.addEventListener("pointermove", (event) => {
      if (event.pointerType !== "mouse" && !fingers.has(event.pointerId)) return;
      sendPointer(1, event);
    });
    target.addEventListener("pointerup", (event) => {
      // A tap on a text field: focus the text box now, while the tap counts as
      // the player's gesture, or a phone's browser keeps its keyboard closed.
      const [x, y] = pixelPoint(event);
      page.module._WordgameFocusFieldAt(x, y);
      sendPointer(2, event);
    });
    target.addEventListener("pointercancel", (event) => sendPointer(3, event));
    target.addEventListener("contextmenu", (event) => event.preventDefault());
    target.addEventListener("wheel", (event) => {
      event.preventDefault();
      const [x, y] = pixelPoint(event);
      const unit = event.deltaMode === 0 ? 100 : (event.deltaMode === 1 ? 3 : 1);
      page.module._WordgameScroll(x, y, -event.deltaX / unit, -event.deltaY / unit);
    }, { passive: false });
    typing = document.getElementById("typing");
    // The box holds the field's whole text: a phone keyboard composes, corrects
    // and deletes in it as it likes, and the field takes what it then holds.
    typing.addEventListener("input", () => {
      if (typingWanted) sendKey(3, typing.value);
    });
    typing.addEventListener("keydown", (event) => {
      if (event.key === "Enter") {
        event.preventDefault();
        sendKey(2, "");
      }
    });
    // The keyboard closed by the phone (its back or done key): editing ends.
    typing.addEventListener("blur", () => {
      if (typingWanted) sendKey(4, "");
    });
    self.addEventListener("resize", resize);
    if (self.visualViewport) self.visualViewport.addEventListener("resize", resize);
    document.addEventListener("visibilitychange", () => setPaused(document.visibilityState === "hidden"));
    self.addEventListener("pagehide", () => {
      setPaused(true);
      writeJournal();
    });
    self.addEventListener("pageshow", (event) => { if (event.persisted) setPaused(false); });
    resize();
  }

  function focusTyping() {
    if (typing && document.activeElement !== typing) typing.focus({ preventScroll: true });
  }

  // The game's focused field changed: the box sits over it (so the browser
  // keeps it in view above the keyboard) holding its text, or lets go.
  function textInput(wanted, text, x, y, width, height) {
    if (!typing) return;
    typingWanted = wanted;
    if (wanted) {
      typing.value = text;
      const box = page.canvas.getBoundingClientRect();
      Object.assign(typing.style, { left: box.left + x + "px", top: box.top + y + "px", width: Math.max(1, width) + "px",
        height: Math.max(1, height) + "px" });
      focusTyping();
      typing.setSelectionRange(text.length, text.length);
    } else {
      typing.blur();
      typing.value = "";
    }
  }

  // Whether the game has a field taking the box's text (for tests).
  function typingInto() {
    return typingWanted && document.activeElement === typing;
  }

  function openLink(url) {
    if (/^(https?:|mailto:|market:)/i.test(url)) self.open(url, "_blank", "noopener");
  }

  // ---- HTTP ------------------------------------------------------------------------
  function answer(id, status, body, error, unreachable) {
    const M = page.module;
    const length = body ? body.length : 0;
    const bodyPointer = length ? M._malloc(length) : 0;
    if (length) M.HEAPU8.set(body, bodyPointer);
    const errorBytes = M.lengthBytesUTF8(error) + 1;
    const errorPointer = M._malloc(errorBytes);
    M.stringToUTF8(error, errorPointer, errorBytes);
    M._WordgameFetchDone(id, status, bodyPointer, length, errorPointer, unreachable ? 1 : 0);
    if (bodyPointer) M._free(bodyPointer);
    M._free(errorPointer);
  }

  // Reads a body up to `limit` bytes; a larger one (announced or chunked) fails.
  async function readCapped(response, limit, abort) {
    if (Number(response.headers.get("content-length") || 0) > limit) throw new Error("the answer is too large");
    if (!response.body) return new Uint8Array(await response.arrayBuffer());
    const reader = response.body.getReader();
    const parts = [];
    let size = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      size += value.length;
      if (size > limit) {
        abort.abort();
        throw new Error("the answer is too large");
      }
      parts.push(value);
    }
    const body = new Uint8Array(size);
    let at = 0;
    for (const part of parts) {
      body.set(part, at);
      at += part.length;
    }
    return body;
  }

  function fetchForGame(id, url, timeoutSeconds, maxBodyBytes) {
    const abort = new AbortController();
    let timedOut = false;
    const timer = setTimeout(() => {
      timedOut = true;
      abort.abort();
    }, Math.max(1, timeoutSeconds) * 1000);
    let status = 0;
    fetch(url, { signal: abort.signal, redirect: "follow", credentials: "omit" })
      .then((response) => {
        status = response.status;
        return readCapped(response, maxBodyBytes, abort);
      })
      .then((body) => {
        clearTimeout(timer);
        answer(id, status, body, "", false);
      })
      .catch((error) => {
        clearTimeout(timer);
        answer(id, status, null, timedOut ? "timed out" : String((error && error.message) || error), status === 0);
      });
  }

  // ---- Boot ----------------------------------------------------------------------------
  // Ordered scripts run in the order they were asked for; the others as soon as
  // they are here. The start's scripts are asked for at high priority: an
  // inserted script is otherwise held back while the module downloads.
  function loadScript(src, ordered = true, priority = "auto") {
    return new Promise((resolve, reject) => {
      const script = document.createElement("script");
      script.src = src;
      script.async = !ordered;
      script.fetchPriority = priority;
      script.onload = resolve;
      script.onerror = () => reject(new Error("cannot load " + src));
      document.body.appendChild(script);
    });
  }

  function loadFonts(fonts) {
    if (!self.FontFace) return Promise.resolve();
    return Promise.all(fonts.map(([family, file, weight]) => {
      const face = new FontFace(family, "url(" + file + ")", { weight });
      return face.load().then((loaded) => document.fonts.add(loaded), () => console.warn("wordgame: no font " + file));
    }));
  }

  // The offline copy: the worker keeps the build when it installs; once the
  // first frame is up the page asks it to keep what this edition shows too.
  function registerWorker() {
    if (!("serviceWorker" in navigator) || params.get("sw") === "0") return;
    navigator.serviceWorker.addEventListener("message", (event) => {
      if (event.data && event.data.type === "kept") document.documentElement.dataset.offlineReady = "1";
    });
    const listed = fetch("files.json").then((response) => response.json());
    navigator.serviceWorker.register("sw.js").then(() => navigator.serviceWorker.ready).then((registration) =>
      listed.then((index) => {
        const files = [...(index.shared || []), ...((index.editions || {})[page.edition] || [])];
        registration.active.postMessage({ type: "keep", files });
      })).catch((error) => console.warn("wordgame: no offline copy: " + error));
  }

  // A package made by emscripten's file packager, loaded after the game has
  // started: resolves once its files are in place (no run dependency left).
  function loadLatePackage(name) {
    return new Promise((resolve, reject) => {
      const M = page.module;
      const before = M.monitorRunDependencies;
      M.monitorRunDependencies = (left) => {
        if (before) before(left);
        if (left === 0) {
          M.monitorRunDependencies = before;
          resolve();
        }
      };
      loadScript(name).catch(reject);
    });
  }

  // The start-up package's data is fetched at once, beside the module; its
  // loader (emscripten's file packager) runs once the data is here and takes
  // it through Module.getPreloadedPackage instead of asking for it again.
  // Should the early fetch fail, the loader fetches the data itself.
  const preloaded = new Map(); // package data file -> its bytes, until taken
  function loadPackageEarly(name) {
    const data = name + ".data";
    // The loader is fetched meanwhile, so running it waits for no request.
    const hint = document.createElement("link");
    Object.assign(hint, { rel: "preload", as: "script", href: name + ".js", fetchPriority: "high" });
    document.head.appendChild(hint);
    return fetch(data)
      .then((response) => (response.ok ? response.arrayBuffer() : null))
      .then((bytes) => { if (bytes) preloaded.set(data, bytes); }, () => {})
      .then(() => loadScript(name + ".js", false, "high"));
  }

  function takePreloaded(name, size) {
    const bytes = preloaded.get(name);
    preloaded.delete(name);
    return bytes && bytes.byteLength === size ? bytes : null;
  }

  // The module compiles while everything else downloads.
  function compileEarly() {
    if (!self.WebAssembly || !WebAssembly.compileStreaming) return null;
    const compiled = WebAssembly.compileStreaming(fetch("wordgame.wasm"));
    compiled.catch(() => {});
    return (imports, done) => {
      compiled.then((module) => WebAssembly.instantiate(module, imports).then((instance) => done(instance, module)))
        .catch((error) => showProblem("the game cannot start: " + error));
      return {};
    };
  }

  function boot() {
    page.canvas = document.getElementById("game");
    page.ctx = page.canvas.getContext("2d", { alpha: false });
    page.ctx.save();
    page.edition = chooseEdition();
    let lastEdition = null;
    try {
      lastEdition = localStorage.getItem("wordgame.edition");
      localStorage.setItem("wordgame.edition", page.edition);
    } catch (e) { /* storage may be off */ }
    useEditionFolder(page.edition, lastEdition);
    const languageType = EDITIONS.indexOf(page.edition);
    const shipped = new URL("shipped", location.href).href;
    const args = ["--language-type", String(languageType), "--data-dir", DATA_DIR, "--content-dir", CONTENT_DIR,
      "--shipped-url", shipped];
    if (params.get("sound") === "0") args.push("--no-sound");
    if (params.has("seed") && /^[0-9]{1,18}$/.test(params.get("seed"))) args.push("--seed", params.get("seed"));
    if (params.get("demo") === "1") args.push("--demo");

    firstFrameDrawn.then(() => setTimeout(releaseLines, 0));
    setTimeout(releaseLines, 5000);
    const instantiateWasm = compileEarly();
    for (const file of firstPictures()) canvas.prefetch(CONTENT_DIR + "/" + file);
    const stored = readDatabase();
    const fonts = loadFonts(FONTS);
    fonts.then(prepareFonts);
    const clipIndex = params.get("sound") === "0" ? Promise.resolve() : loadClipIndex();
    let contentLoaded = false;
    const content = loadPackageEarly("content-" + page.edition).then(() => { contentLoaded = true; });
    self.Module = {
      arguments: args,
      getPreloadedPackage: takePreloaded,
      preRun: [() => {
        performance.mark("wordgame-prerun");
        const M = self.Module;
        // The start-up package's loader queues its files for this start (a preRun of its own).
        if (!contentLoaded) {
          M.addRunDependency("content");
          content.then(() => M.removeRunDependency("content"), () => {});
        }
        M.addRunDependency("private-folder");
        loadPrivateFolder(M.FS, stored).then(() => M.removeRunDependency("private-folder"));
        // Text is measured at start, so the game waits for its fonts; the music's length is read at start too.
        M.addRunDependency("fonts");
        Promise.all([fonts, clipIndex]).then(() => M.removeRunDependency("fonts"));
      }],
      onRuntimeInitialized: () => performance.mark("wordgame-runtime-ready"),
      print: (text) => console.log(text),
      printErr: logLine,
      onAbort: (what) => showProblem("the game stopped: " + what),
    };
    if (instantiateWasm) self.Module.instantiateWasm = instantiateWasm;
    page.module = self.Module;
    Promise.all([content, loadScript("wordgame.js", true, "high")])
      .then(() => firstFrameDrawn)
      // The level files wait until the first screen is up; touches wait for them.
      .then(() => {
        const late = Promise.all([loadLatePackage("content-" + page.edition + "-levels.js"), loadFonts(LATER_FONTS)]);
        const slow = setTimeout(() => showProblem("the level files are slow to come: check the network, or reload"),
          30000);
        return late.then(() => {
          clearTimeout(slow);
          const box = document.getElementById("problem");
          if (box && page.problem && page.problem.startsWith("the level files")) box.hidden = true;
        });
      })
      .then(() => {
        // Runs measured before their font was there are measured again.
        coverage.clear();
        redraw = true;
        releaseTouches();
        document.documentElement.dataset.levelsReady = "1";
        registerWorker();
      })
      .catch((error) => showProblem(String(error.message || error)));
  }

  if (document.readyState === "loading") document.addEventListener("DOMContentLoaded", boot);
  else boot();

  return { canvas, audio, persist, persisted, start, textInput, typingInto, openLink, fetch: fetchForGame, log: logLine, page,
    editions: EDITIONS };
})();
