// What every web test starts for itself and ends again: a static HTTP server
// on 127.0.0.1 at a free port serving the built page, the page with the game
// loaded in it in one of the engines (engines.mjs), and the places of the
// form's controls from novelion-places. Nothing here writes a coordinate:
// every place is the tool's, taken into the page through where the form
// element is and how far the page has scaled it.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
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
  '.html': 'text/html; charset=utf-8', '.css': 'text/css; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', '.png': 'image/png', '.svg': 'image/svg+xml',
  '.ttf': 'font/ttf', '.otf': 'font/otf', '.woff2': 'font/woff2', '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
};

// The page's own folder, served as a static host serves it; every request
// is written down so a test can say what the page asked for.
//
// The test's watchers (hooks.js beside this file) go into index.html as the
// first script of its head, from the same origin, so that they run before
// the page's own script in every engine alike, WebDriver's included, which
// has no way of its own to run a script first. Their requests are kept
// apart from the page's.
export const hookPath = '/.novelion-test-hooks.js';
const hooks = fs.readFileSync(new URL('./hooks.js', import.meta.url));
// With { hooks: false } the page is served as it is, for a test that only
// looks at it from outside (Lighthouse).
export async function serve(root, { hooks: watched = true } = {}) {
  const requests = [];
  // Resolved first, so that a folder given relative to where the script
  // runs is served too, and nothing outside it.
  const base = path.resolve(root);
  const server = http.createServer((request, response) => {
    const url = new URL(request.url, 'http://host');
    if (url.pathname === hookPath) {
      response.writeHead(200, { 'content-type': types['.js'], 'cache-control': 'no-store' }).end(hooks);
      return;
    }
    requests.push(request.url);
    let file = path.join(base, decodeURIComponent(new URL(request.url, 'http://host').pathname));
    if (!file.startsWith(base)) { response.writeHead(403).end(); return; }
    if (file.endsWith('/')) file += 'index.html';
    fs.readFile(file, (error, body) => {
      if (error) { response.writeHead(404).end(); return; }
      if (watched && path.extname(file) === '.html')
        body = Buffer.from(body.toString('utf8').replace(/<head[^>]*>/i, head => `${head}<script src="${hookPath}"></script>`));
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

// novelion-places: name -> { left, top, width, height } in the form; with
// a viewport's [width, height], as the page draws them there (a phone's
// layout, in CSS pixels; elsewhere the form's own places).
export function loadPlaces(tool, viewport = []) {
  const places = new Map();
  for (const line of execFileSync(tool, viewport.map(String), { encoding: 'utf8' }).split('\n')) {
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


// The page loaded in `browser` (engines.mjs), its form found: where the
// form element is and the scale the page drew it at, so that a control's
// place from novelion-places is a point on the page.
export async function openGame(browser, server, places) {
  const page = await browser.open(`${server.origin}/`);
  const game = new Game(page, places);
  await game.findForm();
  return game;
}

const sleep = ms => new Promise(r => setTimeout(r, ms));

export class Game {
  constructor(page, places) { Object.assign(this, { page, places, origin: null, scale: 1 }); }

  // The form element's top-left in the viewport and its scale: its drawn
  // width against the form's own.
  async findForm() {
    const box = await this.page.evaluate(() => {
      const form = document.querySelector('[data-control="Form1"]');
      if (!form) return null;
      if (window.__novelionDrawn) return window.__novelionDrawn(form);
      // A page opened from the copy its service worker kept has no
      // watchers: the copy holds the page's own files alone. The form's own
      // rectangle is then the one to go by, which every engine gives alike
      // while the form is drawn unzoomed.
      const r = form.getBoundingClientRect();
      return { x: r.x, y: r.y, width: r.width, height: r.height, zoomed: (parseFloat(getComputedStyle(form).zoom) || 1) !== 1 };
    });
    if (!box) throw new Error('the page has no element with data-control="Form1"');
    if (box.zoomed) throw new Error('the form is zoomed in a page without the watchers, which measure it');
    this.box = box;
    this.origin = { x: box.x, y: box.y };
    this.scale = box.width / this.place('Form1').width;
    return this.origin;
  }
  place(name) {
    const p = this.places.get(name);
    if (!p) throw new Error(`no control named ${name}`);
    return p;
  }
  // A point of the form, in the viewport.
  point(x, y) { return { x: this.origin.x + x * this.scale, y: this.origin.y + y * this.scale }; }
  // The middle of a control, as play-checks.sh's `at`.
  at(name) {
    const p = this.place(name);
    return this.point(Math.floor(p.left + p.width / 2), Math.floor(p.top + p.height / 2));
  }
  async click(name, options) { const { x, y } = this.at(name); await this.page.click(x, y, options); }
  async press(name, options) { const { x, y } = this.at(name); await this.page.press(x, y, options); }
  async release(name, options) { const { x, y } = this.at(name); await this.page.release(x, y, options); }
  async tap(name) { const { x, y } = this.at(name); await this.page.tap(x, y); }
  clickCell(i) { return this.click(`Picture1(${i})`); }
  choose(colour) { return this.click(`Picture2(${colour - 1})`); }
  key(chord) { return this.page.key(chord); }
  async keys(chord, n) { for (let i = 0; i < n; i++) await this.page.key(chord); }
  type(text) { return this.page.type(text); }
  evaluate(fn, ...args) { return this.page.evaluate(fn, ...args); }

  async shot() { return decodePng(await this.page.screenshot()); }
  // The colour at the middle of each of the 36 boxes of that control array.
  centres(image, array) {
    return Array.from({ length: 36 }, (_, i) => { const { x, y } = this.at(`${array}(${i})`); return image.hex(Math.round(x), Math.round(y)); });
  }
  async colourAt(name) { const { x, y } = this.at(name); return (await this.shot()).hex(Math.round(x), Math.round(y)); }
  async cells() { return this.centres(await this.shot(), 'Picture1'); }
  // What the board should show for a string of colour numbers, 0 for empty.
  static boardOf(numbers) { return [...numbers].map(n => (n === '0' ? empty : rgb[n - 1])); }
  async expectBoard(numbers, seconds = 20) {
    const want = Game.boardOf(numbers);
    let shown;
    const same = await waitFor(async () => { shown = await this.cells(); return shown.every((c, i) => c === want[i]); }, { seconds, every: 100 });
    if (!same) {
      const wrong = shown.map((c, i) => (c === want[i] ? '' : `cell ${i} #${c} not #${want[i]}`)).filter(Boolean);
      throw new Error(`${wrong.length} of 36 cells are not as they should be: ${wrong.slice(0, 6).join(', ')}${wrong.length > 6 ? ', …' : ''}`);
    }
  }
  async expectSelected(colour, seconds = 5) {
    const want = rgb[colour - 1];
    if (!await waitFor(async () => (await this.colourAt('Picture2(9)')) === want, { seconds, every: 100 }))
      throw new Error(`the selected colour is #${await this.colourAt('Picture2(9)')}, not #${want}`);
  }
  // A text box's contents, as the page holds them.
  value(name) { return this.evaluate(n => document.querySelector(`[data-control="${n}"]`).value, name); }
  focused() { return this.evaluate(() => document.activeElement?.closest('[data-control]')?.dataset.control ?? document.activeElement?.id ?? document.activeElement?.tagName); }
  alerts() { return this.evaluate(() => window.__novelionAlerts); }
  audioStates() { return this.evaluate(() => window.__novelionAudio.map(a => a.state)); }
  // The alert count once it has come to `want` (a tone may start a moment
  // after the click), and still is a moment later.
  async expectAlerts(want, what) {
    await waitFor(async () => (await this.alerts()) >= want, { seconds: 5 });
    await sleep(300);
    const n = await this.alerts();
    if (n !== want) throw new Error(`alerts ${what}: ${n}, not ${want}`);
  }

  // That control's pixels, in the page's pixels.
  async controlImage(name, image) {
    const p = this.place(name), { x, y } = this.point(p.left, p.top);
    return (image ?? await this.shot()).crop(Math.round(x), Math.round(y), Math.round(p.width * this.scale), Math.round(p.height * this.scale));
  }
  // A picture of the page once two in a row are the same: whatever a key or
  // a move of the pointer changed has been painted.
  async settledShot() {
    let last = await this.shot(), now;
    await waitFor(async () => { now = await this.shot(); const same = now.rgb.equals(last.rgb); last = now; return same; }, { seconds: 10, every: 100 });
    return last;
  }
  async formImage(image) {
    const { width, height } = this.place('Form1');
    return (image ?? await this.shot()).crop(Math.round(this.origin.x), Math.round(this.origin.y), width, height);
  }
}
