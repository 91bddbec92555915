// What every web test starts for itself and ends again: a static HTTP server
// on 127.0.0.1 at a free port serving the built page, a headless Chromium of
// its own with a fresh profile, the page with the game loaded in it, and the
// places of the form's controls from novelion-places. Nothing here writes a
// coordinate: every place is the tool's, offset by where the form was found
// on the page.
import { spawn, execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import { decodePng } from './png.mjs';

// play-checks.sh's problem 3 and colours: colour number n is swatch n - 1.
export const problem3 = {
  solution: '453126236415142563514632621354365241',
  givens: '450100000010040000500000000000060200',
};
// Problem 7's givens, for the problem set by pasting its number.
export const problem7Givens = '000200230000001000010000000600100004';
export const rgb = ['ff0000', '0000ff', 'ffff00', '00ff00', 'ff8000', 'c000c0'];
export const empty = 'c0c0c0';
export const frame = '808000'; // the board's frame, by which the form is found

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', '.png': 'image/png', '.svg': 'image/svg+xml',
  '.ttf': 'font/ttf', '.otf': 'font/otf', '.woff2': 'font/woff2', '.json': 'application/json',
};

// The page's own folder, served as a static host serves it; every request
// is written down so a test can say what the page asked for.
export async function serve(root) {
  const requests = [];
  // Resolved first, so that a folder given relative to where the script
  // runs is served too, and nothing outside it.
  const base = path.resolve(root);
  const server = http.createServer((request, response) => {
    requests.push(request.url);
    let file = path.join(base, decodeURIComponent(new URL(request.url, 'http://host').pathname));
    if (!file.startsWith(base)) { response.writeHead(403).end(); return; }
    if (file.endsWith('/')) file += 'index.html';
    fs.readFile(file, (error, body) => {
      if (error) { response.writeHead(404).end(); return; }
      response.writeHead(200, { 'content-type': types[path.extname(file)] ?? 'application/octet-stream',
                                'cache-control': 'no-store' });
      response.end(body);
    });
  });
  await new Promise((resolve, reject) => server.once('error', reject).listen(0, '127.0.0.1', resolve));
  server.unref();
  return {
    origin: `http://127.0.0.1:${server.address().port}`,
    requests,
    close: () => new Promise(resolve => { server.closeAllConnections(); server.close(() => resolve()); }),
  };
}

// The system's Chromium: NOVELION_CHROMIUM if set, else `chromium` on PATH.
export function chromiumPath() {
  if (process.env.NOVELION_CHROMIUM) return process.env.NOVELION_CHROMIUM;
  for (const dir of (process.env.PATH ?? '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = path.join(dir || '.', name);
      try { fs.accessSync(candidate, fs.constants.X_OK); return candidate; } catch {}
    }
  }
  throw new Error('no chromium on PATH: install Debian\'s chromium or set NOVELION_CHROMIUM');
}

export async function launch({ width = 1000, height = 800 } = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'novelion-web-'));
  const args = [
    '--no-first-run', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--disable-default-apps',
    // Headless has no GPU: WebGL through ANGLE's software renderer.
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    `--window-size=${width},${height}`,
  ];
  // Chromium refuses to run as root inside its sandbox.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: chromiumPath(), headless: true, userDataDir: profile, args,
    defaultViewport: { width, height, deviceScaleFactor: 1 },
    handleSIGINT: false, handleSIGTERM: false, handleSIGHUP: false,
  });
  const pid = browser.process()?.pid;
  // Stopped from outside (ctest's timeout, ^C), the test ends its own
  // browser first: it is the test's child, and would outlive it.
  const stopped = () => {
    if (pid) try { process.kill(pid, 'SIGKILL'); } catch {}
    fs.rmSync(profile, { recursive: true, force: true });
    process.exit(1);
  };
  process.once('SIGTERM', stopped);
  process.once('SIGINT', stopped);
  return {
    browser,
    async close() {
      process.off('SIGTERM', stopped);
      process.off('SIGINT', stopped);
      await Promise.race([browser.close().catch(() => {}), new Promise(r => setTimeout(r, 10000))]);
      if (pid) try { process.kill(pid, 'SIGKILL'); } catch {}
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

// novelion-places: name -> { left, top, width, height } in the form.
export function loadPlaces(tool) {
  const places = new Map();
  for (const line of execFileSync(tool, { encoding: 'utf8' }).split('\n')) {
    const [name, ...numbers] = line.trim().split(/\s+/);
    if (numbers.length === 4) {
      const [left, top, width, height] = numbers.map(Number);
      places.set(name, { left, top, width, height });
    }
  }
  if (!places.has('Form1')) throw new Error(`no places from ${tool}`);
  return places;
}

// Waits for `condition` (which may be async) to hold, polling at `every` ms
// for at most `seconds`; returns its last value.
export async function waitFor(condition, { seconds = 20, every = 50 } = {}) {
  const end = Date.now() + seconds * 1000;
  let value;
  while (!(value = await condition()) && Date.now() < end) await new Promise(r => setTimeout(r, every));
  return value;
}

// Counts the page's alerts: one tone, one start of a scheduled source.
// Installed before the page's own script runs.
function countStarts() {
  window.__novelionAlerts = 0;
  // The audio contexts the page makes, to see that the browser lets them
  // sound: a context left suspended plays nothing, started or not.
  window.__novelionAudio = [];
  if (window.AudioContext) {
    const Context = AudioContext;
    window.AudioContext = class extends Context {
      constructor(...args) { super(...args); window.__novelionAudio.push(this); }
    };
  }
  const start = AudioScheduledSourceNode.prototype.start;
  AudioScheduledSourceNode.prototype.start = function (...args) {
    window.__novelionAlerts += 1;
    return start.apply(this, args);
  };
}

// The page loaded and its form drawn. Gives the page, the form's top-left
// on the page and helpers that work in the form's own coordinates.
export async function openGame(browser, server, places, { before } = {}) {
  // The text boxes are read as play-checks.sh reads them, by copying.
  await browser.defaultBrowserContext().overridePermissions(server.origin,
    ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  const page = await browser.newPage();
  const log = [];
  page.on('console', message => log.push(`${message.type()}: ${message.text()}`));
  page.on('pageerror', error => log.push(`pageerror: ${error.message}`));
  await page.evaluateOnNewDocument(countStarts);
  if (before) await before(page);
  await page.goto(`${server.origin}/`, { waitUntil: 'load' });
  const game = new Game(page, places, log);
  const found = await waitFor(() => game.findForm(), { seconds: 90, every: 200 });
  if (!found) throw new Error(`the form was never drawn on the page\n${log.join('\n')}`);
  return game;
}

export class Game {
  constructor(page, places, log) { Object.assign(this, { page, places, log, origin: null }); }

  async shot() { return decodePng(Buffer.from(await this.page.screenshot({ type: 'png' }))); }

  // The board's frame is found in a screenshot: its outer corners, where
  // novelion-places puts them, all in the frame's colour. The form's
  // top-left is the frame's, less the frame's place in the form.
  async findForm(image) {
    image ??= await this.shot();
    const pieces = ['Picture10(0)', 'Picture10(1)', 'Picture12(0)', 'Picture12(1)'].map(n => this.place(n));
    const left = Math.min(...pieces.map(p => p.left)), top = Math.min(...pieces.map(p => p.top));
    const across = Math.max(...pieces.map(p => p.left + p.width)) - 1 - left;
    const down = Math.max(...pieces.map(p => p.top + p.height)) - 1 - top;
    const { width, height, rgb } = image, want = parseInt(frame, 16);
    const is = (x, y) => rgb.readUIntBE((y * width + x) * 3, 3) === want;
    for (let y = 0; y + down < height; y++)
      for (let x = 0; x + across < width; x++)
        if (is(x, y) && is(x + 1, y + 1) && is(x + across, y) && is(x, y + down) && is(x + across, y + down)) {
          this.origin = { x: x - left, y: y - top };
          return this.origin;
        }
    return null;
  }

  place(name) {
    const p = this.places.get(name);
    if (!p) throw new Error(`no control named ${name}`);
    return p;
  }
  // The middle of a control on the page, as play-checks.sh's `at`.
  at(name) {
    const p = this.place(name);
    return { x: this.origin.x + Math.floor(p.left + p.width / 2), y: this.origin.y + Math.floor(p.top + p.height / 2) };
  }
  async click(name, options = {}) {
    const { x, y } = this.at(name);
    await this.page.mouse.click(x, y, options);
  }
  clickCell(i) { return this.click(`Picture1(${i})`); }
  choose(colour) { return this.click(`Picture2(${colour - 1})`); }

  // The colour at the middle of each of the 36 boxes of that control array.
  centres(image, array) {
    return Array.from({ length: 36 }, (_, i) => { const { x, y } = this.at(`${array}(${i})`); return image.hex(x, y); });
  }
  async cells() { return this.centres(await this.shot(), 'Picture1'); }
  // What the board should show for a string of colour numbers, 0 for empty.
  static boardOf(numbers) { return [...numbers].map(n => (n === '0' ? empty : rgb[n - 1])); }
  async expectBoard(numbers, seconds = 20) {
    const want = Game.boardOf(numbers);
    let shown;
    const same = await waitFor(async () => { shown = await this.cells(); return shown.every((c, i) => c === want[i]); }, { seconds });
    if (!same) {
      const wrong = shown.map((c, i) => (c === want[i] ? '' : `cell ${i} #${c} not #${want[i]}`)).filter(Boolean);
      throw new Error(`${wrong.length} of 36 cells are not as they should be: ${wrong.slice(0, 6).join(', ')}${wrong.length > 6 ? ', …' : ''}`);
    }
  }
  // A chord such as 'Control+a': the modifiers held while the last key is pressed.
  async key(chord, options) {
    const keys = chord.split('+');
    for (const k of keys.slice(0, -1)) await this.page.keyboard.down(k);
    await this.page.keyboard.press(keys.at(-1), options);
    for (const k of keys.slice(0, -1).reverse()) await this.page.keyboard.up(k);
  }
  clipboard() { return this.page.evaluate(() => navigator.clipboard.readText()); }
  setClipboard(text) { return this.page.evaluate(t => navigator.clipboard.writeText(t), text); }
  // The focused text box's contents, copied: a marker first, so that a copy
  // still on its way is never mistaken for the one before it.
  async copiedText() {
    const marker = `-- not copied ${Math.random()} --`;
    await this.setClipboard(marker);
    await this.key('Control+a');
    await this.key('Control+c');
    const text = await waitFor(async () => { const t = await this.clipboard(); return t !== marker && t; }, { seconds: 10 });
    return text === false ? null : text;
  }
  async textBox(name) {
    await this.click(name);
    return this.copiedText();
  }
  alerts() { return this.page.evaluate(() => window.__novelionAlerts); }
  audioStates() { return this.page.evaluate(() => window.__novelionAudio.map(a => a.state)); }

  // That control's pixels, in the form's own coordinates.
  async controlImage(name, image) {
    const p = this.place(name);
    return (image ?? await this.shot()).crop(this.origin.x + p.left, this.origin.y + p.top, p.width, p.height);
  }
  // The form's whole client area.
  // A picture of the page once two in a row are the same: whatever a key or
  // a move of the pointer changed has been painted.
  async settledShot() {
    let last = await this.shot(), now;
    await waitFor(async () => { now = await this.shot(); const same = now.rgb.equals(last.rgb); last = now; return same; }, { seconds: 10, every: 100 });
    return last;
  }
  async formImage(image) {
    const { width, height } = this.place('Form1');
    return (image ?? await this.shot()).crop(this.origin.x, this.origin.y, width, height);
  }
}
