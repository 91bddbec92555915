// The three browser engines behind one small interface, so that each test
// is written once and played in each: Debian's Chromium and Firefox ESR
// through puppeteer-core (CDP and WebDriver BiDi), and WebKitGTK's
// MiniBrowser through WebKitWebDriver, spoken to over plain WebDriver HTTP
// from node's fetch, in an Xvfb of its own. Every input is a real input
// event sent by the browser's automation (never element.click()), at a
// point of the viewport in CSS pixels.
//
//   const browser = await launch('firefox', { width, height, touch });
//   const page = await browser.open(url);   // the page's ready flag is up
//   await page.click(x, y, { button }); await page.key('Shift+Tab'); await page.tap(x, y);
//   await page.evaluate(fn, ...args); await page.screenshot();   // a PNG
//   await page.resize(width, height);                     // the screen turned
//   await browser.close();
//
// Each browser has a fresh profile in a temporary folder and is ended, with
// whatever this file started for it, by its process id.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

export const engines = ['chromium', 'firefox', 'webkit'];
const sleep = ms => new Promise(r => setTimeout(r, ms));

// The binaries, Debian's unless the environment names others.
export const binaries = {
  chromium: () => process.env.NOVELION_CHROMIUM || '/usr/bin/chromium',
  firefox: () => process.env.NOVELION_FIREFOX || '/usr/bin/firefox-esr',
  webkit: () => process.env.NOVELION_WEBKIT_DRIVER || '/usr/bin/WebKitWebDriver',
};
export const miniBrowser = () => process.env.NOVELION_MINIBROWSER || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

// A case an engine cannot play is skipped with this, and said so.
export class Unsupported extends Error {}

// Processes this file started, ended by pid if the test is stopped from
// outside (ctest's timeout, ^C): they are the test's children and would
// outlive it. A program started as a group (WebKitWebDriver) is ended with
// every process under it: WebKit's web process outlives its browser by
// seconds, still writing into the browser's folder.
const children = new Set();
const groups = new Set();
const folders = new Set();
function removeFolder(folder) {
  fs.rmSync(folder, { recursive: true, force: true, maxRetries: 5, retryDelay: 100 });
}
function signalGroup(pgid, signal) {
  try { process.kill(-pgid, signal); return true; } catch { return false; }
}
function endAll() {
  for (const pid of children) try { process.kill(pid, 'SIGKILL'); } catch {}
  for (const pgid of groups) signalGroup(pgid, 'SIGKILL');
  for (const folder of folders) removeFolder(folder);
}
for (const signal of ['SIGTERM', 'SIGINT']) process.once(signal, () => { endAll(); process.exit(1); });
process.once('exit', endAll);

function tempFolder(what) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), `novelion-${what}-`));
  folders.add(folder);
  return folder;
}
// With { group: true } the program leads a process group of its own (and a
// session: no terminal's ^C reaches it but through this file).
function start(command, args, { group = false, ...options } = {}) {
  const child = spawn(command, args, { stdio: ['ignore', 'pipe', 'pipe'], detached: group, ...options });
  children.add(child.pid);
  if (group) { child.group = child.pid; groups.add(child.group); }
  child.once('exit', () => children.delete(child.pid));
  const log = [];
  const keep = chunk => { log.push(chunk.toString()); if (log.length > 200) log.shift(); };
  child.stdout?.on('data', keep);
  child.stderr?.on('data', keep);
  child.log = log;
  return child;
}
async function stop(child) {
  if (!child) return;
  if (child.exitCode === null && !child.signalCode) {
    const gone = new Promise(r => child.once('exit', r));
    child.kill('SIGTERM');
    if (await Promise.race([gone.then(() => true), sleep(5000)]) !== true) child.kill('SIGKILL');
    await Promise.race([gone, sleep(2000)]);
  }
  if (!child.group) return;
  // What the program left behind in its group: asked to end, then made to.
  signalGroup(child.group, 'SIGTERM');
  for (let i = 0; i < 50 && signalGroup(child.group, 0); i++) await sleep(100);
  signalGroup(child.group, 'SIGKILL');
  for (let i = 0; i < 20 && signalGroup(child.group, 0); i++) await sleep(100);
  groups.delete(child.group);
}
export async function freePort() {
  const server = net.createServer();
  await new Promise(r => server.listen(0, '127.0.0.1', r));
  const { port } = server.address();
  await new Promise(r => server.close(r));
  return port;
}

// A private X server: Xvfb picks a free display and tells it once it
// accepts clients.
export async function startXvfb({ width = 1280, height = 1024 } = {}) {
  const folder = tempFolder('xvfb');
  const displayFile = path.join(folder, 'display');
  const fd = fs.openSync(displayFile, 'w');
  const child = start('Xvfb', ['-displayfd', '3', '-screen', '0', `${width}x${height}x24`, '-nolisten', 'tcp'],
                      { stdio: ['ignore', 'pipe', 'pipe', fd] });
  fs.closeSync(fd);
  for (let i = 0; i < 300 && !fs.readFileSync(displayFile, 'utf8').trim(); i++) await sleep(50);
  const number = fs.readFileSync(displayFile, 'utf8').trim();
  if (!number) throw new Error(`Xvfb did not start: ${child.log.join('')}`);
  return { display: `:${number}`, close: async () => { await stop(child); removeFolder(folder); folders.delete(folder); } };
}

// A private PulseAudio server with one null sink, for a browser that plays
// its Web Audio through a sound server or not at all: Firefox without one
// keeps every AudioContext suspended, its resume() never answered, so the
// page's tones would never run. Nothing of the user's own server is seen.
export async function startSoundServer() {
  const folder = tempFolder('pulse');
  const runtime = path.join(folder, 'run');
  fs.mkdirSync(path.join(runtime, 'pulse'), { recursive: true, mode: 0o700 });
  const socket = path.join(runtime, 'pulse', 'native');
  fs.writeFileSync(path.join(folder, 'server.pa'),
    `load-module module-null-sink sink_name=alerts\nload-module module-native-protocol-unix socket=${socket} auth-anonymous=1\n`);
  const env = { ...process.env, HOME: folder, XDG_RUNTIME_DIR: runtime, XDG_CONFIG_HOME: path.join(folder, 'config'),
                XDG_STATE_HOME: path.join(folder, 'state'), DBUS_SESSION_BUS_ADDRESS: `unix:path=${folder}/no-bus` };
  delete env.DISPLAY;
  delete env.PULSE_SERVER;
  const child = start('pulseaudio', ['-n', '-F', path.join(folder, 'server.pa'), '--daemonize=no', '--use-pid-file=no',
                                     '--exit-idle-time=-1', '--log-target=stderr'], { env });
  for (let i = 0; i < 200 && !fs.existsSync(socket) && child.exitCode === null; i++) await sleep(50);
  if (!fs.existsSync(socket)) throw new Error(`the sound server did not start: ${child.log.join('')}`);
  return { server: `unix:${socket}`, close: async () => { await stop(child); removeFolder(folder); folders.delete(folder); } };
}

// WebDriver key names for the keys the tests press, by the names puppeteer
// gives them.
const webdriverKeys = {
  Shift: '\uE008', Control: '\uE009', Alt: '\uE00A', Tab: '\uE004', Enter: '\uE007', Escape: '\uE00C',
  Backspace: '\uE003', ' ': '\uE00D', ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014',
  ArrowDown: '\uE015', F1: '\uE031', F2: '\uE032', Home: '\uE011', End: '\uE010',
};
const buttons = { left: 0, middle: 1, right: 2 };

// Puppeteer's page, for Chromium and Firefox alike.
class PuppeteerPage {
  constructor(engine, page, touch) { Object.assign(this, { engine, page, touch }); }
  async goto(url) { await this.page.goto(url, { waitUntil: 'load' }); }
  async reload() { await this.page.reload({ waitUntil: 'load' }); }
  evaluate(fn, ...args) { return this.page.evaluate(fn, ...args); }
  async move(x, y) { await this.page.mouse.move(x, y); }
  async press(x, y, { button = 'left' } = {}) { await this.page.mouse.move(x, y); await this.page.mouse.down({ button }); }
  async release(x, y, { button = 'left' } = {}) { await this.page.mouse.move(x, y); await this.page.mouse.up({ button }); }
  async click(x, y, { button = 'left' } = {}) { await this.page.mouse.click(x, y, { button }); }
  async key(chord) {
    const keys = chord.length > 1 ? chord.split('+') : [chord];
    for (const k of keys.slice(0, -1)) await this.page.keyboard.down(k);
    await this.page.keyboard.press(keys.at(-1));
    for (const k of keys.slice(0, -1).reverse()) await this.page.keyboard.up(k);
  }
  async type(text) { await this.page.keyboard.type(text); }
  async tap(x, y) {
    if (!this.touch) throw new Unsupported(`${this.engine} was started without touch`);
    await this.page.touchscreen.tap(x, y);
  }
  async screenshot() { return Buffer.from(await this.page.screenshot({ type: 'png' })); }
  // The screen turned or the window resized: a viewport of that size, the
  // rest as it was (a change of those would load the page again).
  async resize(width, height) { await this.page.setViewport({ ...this.page.viewport(), width, height }); }
  async close() { await this.page.close().catch(() => {}); }
}

class PuppeteerBrowser {
  static async launch(engine, { width, height, touch, headless = true, env, args: extra = [] }) {
    const profile = tempFolder(`${engine}-profile`);
    let sound = null;
    const options = {
      executablePath: binaries[engine](), headless, userDataDir: profile,
      handleSIGINT: false, handleSIGTERM: false, handleSIGHUP: false,
      defaultViewport: null, env: { ...process.env, ...env },
    };
    if (engine === 'chromium') {
      options.args = [
        '--no-first-run', '--disable-background-networking', '--disable-component-update',
        '--disable-sync', '--disable-default-apps', `--window-size=${width},${height}`, ...extra,
      ];
      // Chromium refuses to run as root inside its sandbox.
      if (process.getuid?.() === 0) options.args.push('--no-sandbox');
    } else {
      options.browser = 'firefox';
      // A fresh profile asks nothing, updates nothing and phones nowhere.
      options.extraPrefsFirefox = {
        'app.update.enabled': false, 'browser.shell.checkDefaultBrowser': false,
        'datareporting.policy.dataSubmissionEnabled': false, 'toolkit.telemetry.enabled': false,
        'network.captive-portal-service.enabled': false, 'browser.safebrowsing.update.enabled': false,
        'dom.w3c_touch_events.enabled': touch ? 1 : 0,
      };
      options.args = [...extra];
      sound = await startSoundServer();
      options.env.PULSE_SERVER = sound.server;
    }
    const browser = await puppeteer.launch(options);
    const pid = browser.process()?.pid;
    if (pid) children.add(pid);
    const wrapped = new PuppeteerBrowser(engine, browser, pid, profile, { width, height, touch });
    wrapped.sound = sound;
    return wrapped;
  }
  constructor(engine, browser, pid, profile, viewport) { Object.assign(this, { engine, browser, pid, profile, viewport }); }
  async open(url, { wait = true } = {}) {
    const page = await this.browser.newPage();
    const { width, height, touch } = this.viewport;
    await page.setViewport({ width, height, deviceScaleFactor: 1, hasTouch: !!touch, isMobile: !!touch && width < 600 });
    const wrapped = new PuppeteerPage(this.engine, page, touch);
    wrapped.log = [];
    page.on('console', m => wrapped.log.push(`${m.type()}: ${m.text()}`));
    page.on('pageerror', e => wrapped.log.push(`pageerror: ${e.message}`));
    await wrapped.goto(url);
    if (wait) await waitReady(wrapped);
    return wrapped;
  }
  async close() {
    await Promise.race([this.browser.close().catch(() => {}), sleep(10000)]);
    if (this.pid) { try { process.kill(this.pid, 'SIGKILL'); } catch {} children.delete(this.pid); }
    removeFolder(this.profile);
    folders.delete(this.profile);
    await this.sound?.close();
  }
}

// WebKitGTK: WebKitWebDriver on a free port, MiniBrowser in automation
// mode in a private Xvfb, commands as W3C WebDriver's HTTP requests.
class WebDriverPage {
  constructor(browser) { this.browser = browser; this.engine = 'webkit'; this.touch = true; this.log = []; }
  command(method, what, body) { return this.browser.command(method, what, body); }
  async goto(url) { await this.command('POST', 'url', { url }); }
  async reload() { await this.command('POST', 'refresh', {}); }
  async evaluate(fn, ...args) {
    const script = `const done = arguments[arguments.length - 1];
      Promise.resolve().then(() => (${fn}).apply(null, Array.from(arguments).slice(0, -1)))
        .then(value => done({ value: value === undefined ? null : value }), error => done({ error: String(error && error.stack || error) }));`;
    const result = await this.command('POST', 'execute/async', { script, args });
    if (result?.error) throw new Error(`in the page: ${result.error}`);
    return result?.value === null ? undefined : result?.value;
  }
  actions(list) { return this.command('POST', 'actions', { actions: list }); }
  pointer(type, steps) { return this.actions([{ type: 'pointer', id: type, parameters: { pointerType: type }, actions: steps }]); }
  at(x, y) { return { type: 'pointerMove', duration: 0, x: Math.round(x), y: Math.round(y), origin: 'viewport' }; }
  async move(x, y) { await this.pointer('mouse', [this.at(x, y)]); }
  async press(x, y, { button = 'left' } = {}) { await this.pointer('mouse', [this.at(x, y), { type: 'pointerDown', button: buttons[button] }]); }
  async release(x, y, { button = 'left' } = {}) { await this.pointer('mouse', [this.at(x, y), { type: 'pointerUp', button: buttons[button] }]); }
  async click(x, y, { button = 'left' } = {}) {
    await this.pointer('mouse', [this.at(x, y), { type: 'pointerDown', button: buttons[button] }, { type: 'pointerUp', button: buttons[button] }]);
  }
  async key(chord) {
    const keys = (chord.length > 1 ? chord.split('+') : [chord]).map(k => webdriverKeys[k] ?? k);
    const steps = [...keys.map(value => ({ type: 'keyDown', value })), ...keys.reverse().map(value => ({ type: 'keyUp', value }))];
    await this.actions([{ type: 'key', id: 'keyboard', actions: steps }]);
  }
  async type(text) {
    await this.actions([{ type: 'key', id: 'keyboard', actions: [...text].flatMap(value => [{ type: 'keyDown', value }, { type: 'keyUp', value }]) }]);
  }
  async tap(x, y) {
    await this.pointer('touch', [this.at(x, y), { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }]);
  }
  async screenshot() { return Buffer.from(await this.command('GET', 'screenshot'), 'base64'); }
  async resize(width, height) { await this.browser.resize(width, height); }
  async close() {}
}

class WebDriverBrowser {
  static async launch({ width, height }) {
    const x = await startXvfb();
    const port = await freePort();
    const home = tempFolder('webkit-home');
    const env = { ...process.env, DISPLAY: x.display, HOME: home, XDG_RUNTIME_DIR: home,
                  XDG_CACHE_HOME: path.join(home, 'cache'), XDG_DATA_HOME: path.join(home, 'data'),
                  XDG_CONFIG_HOME: path.join(home, 'config'), GSETTINGS_BACKEND: 'memory',
                  // No GPU here: Mesa's software renderer. (Compositing left
                  // on: with WEBKIT_DISABLE_COMPOSITING_MODE a screenshot of
                  // a page that paints nothing new never comes back.)
                  LIBGL_ALWAYS_SOFTWARE: '1' };
    delete env.DBUS_SESSION_BUS_ADDRESS;
    delete env.WAYLAND_DISPLAY;
    const driver = start(binaries.webkit(), [`--port=${port}`], { env, group: true });
    const browser = new WebDriverBrowser(driver, x, port, home);
    const up = async () => { try { return (await fetch(`${browser.base}/status`)).ok; } catch { return false; } };
    for (let i = 0; i < 200 && !(await up()); i++) await sleep(50);
    const { sessionId } = await browser.command('POST', null, {
      capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary: miniBrowser(), args: ['--automation'] } } },
    });
    browser.session = sessionId;
    await browser.resize(width, height);
    return browser;
  }
  constructor(driver, x, port, home) { Object.assign(this, { driver, x, port, home, engine: 'webkit' }); this.base = `http://127.0.0.1:${port}`; }
  async command(method, what, body) {
    const url = `${this.base}/session${this.session ? `/${this.session}` : ''}${what ? `/${what}` : ''}`;
    const response = await fetch(url, { method, headers: { 'content-type': 'application/json' }, body: body ? JSON.stringify(body) : undefined });
    const answer = await response.json().catch(() => ({}));
    if (!response.ok) throw new Error(`WebDriver ${method} ${what ?? 'session'}: ${answer.value?.error} ${answer.value?.message}`);
    return answer.value;
  }
  // The viewport made the size asked for: the window grows by whatever
  // MiniBrowser puts around the web view.
  async resize(width, height) {
    await this.command('POST', 'window/rect', { width, height });
    const inner = await this.command('POST', 'execute/sync', { script: 'return [innerWidth, innerHeight]', args: [] });
    if (inner[0] !== width || inner[1] !== height)
      await this.command('POST', 'window/rect', { width: 2 * width - inner[0], height: 2 * height - inner[1] });
    this.viewport = await this.command('POST', 'execute/sync', { script: 'return [innerWidth, innerHeight]', args: [] });
  }
  async open(url, { wait = true } = {}) {
    const page = new WebDriverPage(this);
    await page.goto(url);
    if (wait) await waitReady(page);
    return page;
  }
  async close() {
    if (this.session) await Promise.race([this.command('DELETE', null).catch(() => {}), sleep(10000)]);
    this.session = null;
    await stop(this.driver);
    await this.x.close();
    removeFolder(this.home);
    folders.delete(this.home);
  }
}

export async function waitReady(page, seconds = 90) {
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    if (await page.evaluate(() => document.documentElement.dataset.ready === '1').catch(() => false)) return;
    await sleep(100);
  }
  throw new Error(`the page never said it was ready (data-ready="1") in ${seconds} s\n${(page.log ?? []).join('\n')}`);
}

export async function launch(engine, { width = 1000, height = 800, touch = false, ...rest } = {}) {
  if (!engines.includes(engine)) throw new Error(`no engine ${engine}: one of ${engines.join(', ')}`);
  if (engine === 'webkit') return WebDriverBrowser.launch({ width, height, touch, ...rest });
  return PuppeteerBrowser.launch(engine, { width, height, touch, ...rest });
}
