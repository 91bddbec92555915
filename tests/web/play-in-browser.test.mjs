// Plays problem 3 through the browser build in Debian's Chromium, as
// tests/e2e/play-in-x.sh does through the Linux window: clicks and keys
// sent to the page, the board read back from its pixels, the alert heard as
// the tones the page starts through Web Audio.
//   NOVELION_WEB_SITE=build-web NOVELION_WEB_PLACES=PATH/TO/novelion-places.js \
//     node --test tests/web/
// The site is served on 127.0.0.1 by Python's http.server, as scripts/web.sh
// --serve does; the places come from the window's own layout tables, run
// under node, so no coordinate is written here.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

const site = process.env.NOVELION_WEB_SITE;
const placesTool = process.env.NOVELION_WEB_PLACES;
const chromium = process.env.NOVELION_CHROMIUM || '/usr/bin/chromium';

// Problem 3, as tests/e2e/play-checks.sh has it; colour n is swatch n - 1.
const solution = '453126236415142563514632621354365241';
const givens = '450100000010040000500000000000060200';
const rgb = ['ff0000', '0000ff', 'ffff00', '00ff00', 'ff8000', 'c000c0'];
const empty = 'c0c0c0';

const places = new Map();
for (const line of execFileSync('node', [placesTool], { encoding: 'utf8' }).split('\n')) {
  const [name, ...box] = line.trim().split(/\s+/);
  if (name && box.length === 4) places.set(name, box.map(Number));
}
function centre(name) {
  const box = places.get(name);
  assert.ok(box, `no control named ${name}`);
  const [left, top, width, height] = box;
  return { x: Math.floor(left + width / 2), y: Math.floor(top + height / 2) };
}

let server;
let browser;
let page;
let profile;

before(async () => {
  assert.ok(site && placesTool, 'NOVELION_WEB_SITE and NOVELION_WEB_PLACES must be set');
  // Port 0: the system picks a free one, which the server prints.
  server = spawn('python3', ['-u', '-m', 'http.server', '--bind', '127.0.0.1', '--directory', site, '0'],
                 { stdio: ['ignore', 'pipe', 'ignore'] });
  const port = await new Promise((resolve, reject) => {
    let said = '';
    server.stdout.on('data', chunk => {
      said += chunk;
      const found = said.match(/port (\d+)/);
      if (found) resolve(Number(found[1]));
    });
    server.on('exit', code => reject(new Error(`http.server ended (${code})`)));
  });
  profile = mkdtempSync(join(tmpdir(), 'novelion-chromium-'));
  browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    userDataDir: profile,
    // No sandbox only because the tests run as root. The page draws into a
    // 2D canvas, so no GPU and no WebGL are needed.
    args: ['--no-sandbox', '--no-first-run', '--disable-background-networking', '--disable-component-update',
           '--disable-sync'],
  });
  page = await browser.newPage();
  await page.setViewport({ width: 800, height: 700 });
  page.on('console', message => { if (message.type() === 'error') console.error('page:', message.text()); });
  // Every tone the page starts is counted, with the time it starts at.
  await page.evaluateOnNewDocument(() => {
    window.novelionTones = [];
    const start = OscillatorNode.prototype.start;
    OscillatorNode.prototype.start = function (...args) {
      window.novelionTones.push(performance.now());
      return start.apply(this, args);
    };
  });
  await page.goto(`http://127.0.0.1:${port}/`);
  await page.waitForFunction(() => document.querySelector('#status').hidden, { timeout: 60000 });
});

after(async () => {
  await browser?.close();
  server?.kill();
  if (profile) rmSync(profile, { recursive: true, force: true });
});

// The colour at the middle of each named control, as 'rrggbb', from one
// screenshot that the page itself decodes.
async function coloursAt(names) {
  const shot = await page.screenshot({ encoding: 'base64' });
  const points = names.map(centre);
  return page.evaluate(async (shot, points) => {
    const image = await createImageBitmap(await (await fetch(`data:image/png;base64,${shot}`)).blob());
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    return points.map(({ x, y }) => Array.from(context.getImageData(x, y, 1, 1).data.slice(0, 3),
                                               v => v.toString(16).padStart(2, '0')).join(''));
  }, shot, points);
}
const cells = Array.from({ length: 36 }, (_, i) => `Picture1(${i})`);
const boardText = board => Array.from(board, c => (c === '0' ? empty : rgb[c - 1]));

// Polls until the board shows `board`, then says cell by cell what differs
// if it never does.
async function expectBoard(what, board) {
  const want = boardText(board);
  let shown;
  for (let tries = 0; tries < 100; ++tries) {
    shown = await coloursAt(cells);
    if (shown.every((colour, i) => colour === want[i])) return;
    await new Promise(resolve => setTimeout(resolve, 100));
  }
  const wrong = shown.flatMap((colour, i) => (colour === want[i] ? [] : [`cell ${i}: ${colour}, not ${want[i]}`]));
  assert.fail(`${what}: ${wrong.join('; ')}`);
}

async function click(name) {
  const { x, y } = centre(name);
  await page.mouse.click(x, y);
}
const choose = colour => click(`Picture2(${colour - 1})`);
const tones = () => page.evaluate(() => window.novelionTones.length);
// Waits for `count` more tones than `before`, then a while for any extra.
async function expectTones(what, before, count) {
  await page.waitForFunction((want) => window.novelionTones.length >= want, { timeout: 10000 }, before + count)
    .catch(() => {});
  await new Promise(resolve => setTimeout(resolve, 600));
  assert.equal(await tones() - before, count, `${what}: the alert's tones`);
}

test('problem 3 is set from the problem box as 0.3e1, a miss sounds the alert, right colours complete it', async () => {
  await click('Text1');
  await page.keyboard.down('Control');
  await page.keyboard.press('a');
  await page.keyboard.up('Control');
  // 3 written with a point and an exponent, which the browser build reads
  // through its own fallback (strtod, game/NumberText.cpp).
  await page.keyboard.type('0.3e1');
  await click('Command1');
  await expectBoard('after setting problem 3', givens);

  const first = givens.indexOf('0');
  const wrong = (Number(solution[first]) % 6) + 1;
  let heard = await tones();
  await choose(wrong);
  await click(`Picture1(${first})`);
  await expectBoard('after a wrong colour', givens);
  await expectTones('a miss', heard, 1);

  // Two misses in a row are two tones: the second waits for its turn
  // rather than being dropped.
  heard = await tones();
  await click(`Picture1(${first})`);
  await click(`Picture1(${first})`);
  await expectTones('two quick misses', heard, 2);

  for (let colour = 1; colour <= 6; ++colour) {
    await choose(colour);
    for (let i = 0; i < 36; ++i) {
      if (givens[i] === '0' && solution[i] === String(colour)) {
        await click(`Picture1(${i})`);
      }
    }
  }
  await expectBoard('after every right colour', solution);
});

// The names a screen reader is given, from the browser's own accessibility
// tree of the page: each of the board's cells, in order, then every other
// button.
async function spokenNames() {
  const names = { cells: [], otherButtons: [] };
  (function walk(node) {
    if (node.role === 'button') {
      if (/\d行\d列$/.test(node.name ?? '')) names.cells.push(node.name);
      else names.otherButtons.push(node.name ?? '');
    }
    for (const child of node.children ?? []) walk(child);
  })(await page.accessibility.snapshot());
  return names;
}
const colourNames = ['赤', '青', '黄', '緑', '橙', '紫'];
const cellNames = board => Array.from(board, (c, i) =>
  `${c === '0' ? '空き' : colourNames[c - 1]}、${Math.floor(i / 6) + 1}行${(i % 6) + 1}列`);

async function expectCellNames(what, board) {
  const want = cellNames(board);
  let cells = [];
  for (let tries = 0; tries < 50; ++tries) {
    ({ cells } = await spokenNames());
    if (cells.length === want.length && cells.every((name, i) => name === want[i])) return;
    await new Promise(resolve => setTimeout(resolve, 100));
  }
  assert.deepEqual(cells, want, what);
}

test('with the screen reader switched on, every control is named and the cells follow the board', async () => {
  // Qt's page keeps its tree empty until this hidden button is pressed.
  const enable = await page.$('::-p-aria(Enable Screen Reader)');
  assert.ok(enable, 'the page offers no way to switch its screen reader support on');
  await enable.evaluate(button => button.click());

  // Problem 3 as the first test left it: solved.
  await expectCellNames('the solved board', solution);
  const { otherButtons } = await spokenNames();
  assert.ok(otherButtons.length > 0 && otherButtons.every(name => name !== ''),
            `unnamed buttons: ${JSON.stringify(otherButtons)}`);
  assert.ok(otherButtons.includes('問題セット'), `the buttons: ${JSON.stringify(otherButtons)}`);

  // Setting the problem again empties its cells, and the names follow.
  await click('Command1');
  await expectBoard('after setting problem 3 again', givens);
  await expectCellNames('the board set afresh', givens);
});
