// The page played with the keyboard alone, as README's Keys table says:
// each stop of the Tab order shown by what a key does there, the board's
// cursor, the digits, Space and Enter, F1's help and F2's colour numbers,
// and copy and paste in the text boxes. Keys go in as CDP key events
// (puppeteer's page.keyboard), so the browser's own handling of them is
// part of what is tried.
import { run, check, equal } from './lib/run.mjs';
import { problem3, problem7Givens, waitFor, rgb } from './lib/harness.mjs';

const { solution, givens } = problem3;
const sleep = ms => new Promise(r => setTimeout(r, ms));
const tabs = async (game, n, shift = false) => { for (let i = 0; i < n; i++) await game.key(shift ? 'Shift+Tab' : 'Tab'); };
// The titles of the game's windows shown on the page: Qt's page gives each
// its own element, title bar and all.
const windows = game => game.page.evaluate(() =>
  [...document.querySelector('#qt-shadow-container')?.shadowRoot?.querySelectorAll('.qt-window') ?? []]
    .filter(w => w.getClientRects().length > 0 && getComputedStyle(w).visibility !== 'hidden')
    .map(w => w.querySelector('.window-name')?.textContent ?? ''));
// The page's keydowns: whether each was kept from the browser, and how far
// the page has scrolled.
function watchKeys() {
  window.__novelionKeys = [];
  // Captured before the page's own handlers, which may stop the event; read
  // once it has been everywhere.
  addEventListener('keydown', e => setTimeout(() => window.__novelionKeys.push([e.key, e.defaultPrevented])), true);
}
const scrolled = game => game.page.evaluate(() =>
  [scrollX, scrollY, document.documentElement.scrollTop, document.body.scrollTop, document.body.scrollLeft]);

// Problem 3 by typing its number and Enter in the problem number box; a
// click there first, as a player starts on a page that has just opened.
async function typeProblem3(game, click = true) {
  if (click) await game.click('Text1');
  await game.key('Control+a');
  await game.page.keyboard.type('3');
  await game.key('Enter');
  await game.expectBoard(givens);
}

await run({
  async 'the Tab order, each stop shown by what its key does'({ open }) {
    const game = await open();
    await typeProblem3(game);
    // From the problem number box (a click puts the focus back there), n
    // Tabs forward or back and a key whose effect names the stop.
    const from = async (n, shift = false) => { await game.click('Text1'); await tabs(game, n, shift); };
    await from(1); await game.key(' ');
    equal(await game.textBox('Text1'), '4', '▲ (one Tab) by Space');
    await from(2); await game.key(' ');
    equal(await game.textBox('Text1'), '3', '▼ (two Tabs) by Space');
    await from(3); await game.key(' ');
    await game.expectBoard(givens); // 問題セット: problem 3 again, cleared
    await from(4); await game.key(' ');
    await game.expectBoard([...givens].map((g, i) => (g === '0' ? solution[i] : g)).join(''));
    await game.key(' ');
    await game.expectBoard(givens);
    await from(5);
    equal(await game.copiedText(), '0', 'お手つき回数 (five Tabs), copied');
    await from(6);
    const time = await game.copiedText();
    check(/\d+:/.test(time ?? ''), `時間 (six Tabs) copied ${JSON.stringify(time)}`);
    // Shift+Tab twice: the board, whose cursor opens on its first cell and
    // moves right twice to cell 2; 3 chooses yellow, Space places it.
    await from(2, true);
    await game.key('ArrowRight'); await game.key('ArrowRight');
    await game.key('3'); await game.key(' ');
    const placed = [...givens]; placed[2] = solution[2];
    await game.expectBoard(placed.join(''));
    // Seven Tabs forward come round to the board too, its cursor where it was.
    await from(7);
    await game.key('ArrowDown'); await game.key(solution[8]); await game.key('Enter'); // cell 8
    placed[8] = solution[8];
    await game.expectBoard(placed.join(''));
    // Shift+Tab once: the palette, whose cursor stops at its ends: nine
    // Lefts bring it to red (the selection is purple), and Space chooses it
    // and places nothing.
    await from(1, true);
    for (let i = 0; i < 9; i++) await game.key('ArrowLeft');
    await game.key(' ');
    const { x, y } = game.at('Picture2(9)');
    check(await waitFor(async () => (await game.shot()).hex(x, y) === rgb[0], { seconds: 5 }),
      `Space on the palette chose #${(await game.shot()).hex(x, y)}, not red`);
    await game.expectBoard(placed.join(''), 1);
    equal(await game.textBox('Text2'), '0', 'the miss box after the Tab walk');
  },

  async 'the board by arrows, digits, Space and Enter; arrows never scroll the page'({ open }) {
    const game = await open({ before: page => page.evaluateOnNewDocument(watchKeys) });
    await typeProblem3(game);
    await tabs(game, 2, true); // the board
    const target = [...givens];
    // A walk over the board: the cursor stops at the edges, so eight Lefts
    // and Ups bring it to cell 0 from anywhere; every empty cell of the first
    // two rows is then filled in reading order.
    for (const k of ['ArrowLeft', 'ArrowUp']) for (let i = 0; i < 8; i++) await game.key(k);
    for (let i = 0; i < 12; i++) {
      if (i === 6) { for (let j = 0; j < 8; j++) await game.key('ArrowLeft'); await game.key('ArrowDown'); }
      else if (i > 0) await game.key('ArrowRight');
      if (givens[i] !== '0') continue;
      await game.key(solution[i]);
      await game.key(i % 2 ? 'Enter' : ' ');
      target[i] = solution[i];
    }
    await game.expectBoard(target.join(''));
    equal(await game.textBox('Text2'), '0', 'the miss box after right placements by keys');
    equal(await game.alerts(), 0, 'alerts after right placements by keys');
    equal(await scrolled(game), [0, 0, 0, 0, 0], 'the page\'s scroll after the arrows');
    const keys = await game.page.evaluate(() => window.__novelionKeys);
    const arrows = keys.filter(([key]) => key.startsWith('Arrow'));
    check(arrows.length >= 20 && arrows.every(([, prevented]) => prevented),
      `arrow keys reached the browser: ${JSON.stringify(arrows.filter(([, p]) => !p).slice(0, 5))}`);
  },

  async 'F1 opens the game\'s own help and Esc closes it; F2 shows and hides the colour numbers'({ open, browser }) {
    const game = await open({ before: page => page.evaluateOnNewDocument(watchKeys) });
    await game.click('Text1');
    const before = await windows(game);
    const targets = browser.targets().length;
    await game.key('F1');
    // The help, under its desktop title.
    check(await waitFor(async () => (await windows(game)).includes('キー操作'), { seconds: 10 }),
      `F1 opened no help: the game's windows are ${JSON.stringify(await windows(game))}`);
    // Nothing else may open, which only a moment's wait can show.
    await sleep(500);
    equal(browser.targets().length, targets, 'browser targets after F1 (a help page of the browser\'s?)');
    await game.key('Escape');
    check(await waitFor(async () => JSON.stringify(await windows(game)) === JSON.stringify(before), { seconds: 10 }),
      `Esc left the help open: the game's windows are ${JSON.stringify(await windows(game))}`);
    const f1 = (await game.page.evaluate(() => window.__novelionKeys)).filter(([key]) => key === 'F1');
    check(f1.length === 1 && f1[0][1], `F1 was not kept from the browser: ${JSON.stringify(f1)}`);

    // F2 writes each colour's number on its swatch; F2 again takes it away.
    const swatches = async () => { const image = await game.shot();
      return Promise.all([0, 1, 2, 3, 4, 5].map(k => game.controlImage(`Picture2(${k})`, image))); };
    const plain = await swatches();
    await game.key('F2');
    check(await waitFor(async () => (await swatches()).every((s, k) => !s.rgb.equals(plain[k].rgb)), { seconds: 5 }),
      'F2 did not mark every palette swatch');
    const marked = await swatches();
    for (let k = 0; k < 6; k++) {
      // A mark on the colour, not the colour gone: its middle's ring keeps it.
      const s = marked[k], counts = new Map();
      for (let i = 0; i < s.width * s.height; i++) { const c = s.hex(i % s.width, Math.floor(i / s.width)); counts.set(c, (counts.get(c) ?? 0) + 1); }
      check([...counts.entries()].sort((a, b) => b[1] - a[1])[0][0] === rgb[k], `swatch ${k + 1} is no longer mostly its colour`);
    }
    await game.key('F2');
    check(await waitFor(async () => (await swatches()).every((s, k) => s.rgb.equals(plain[k].rgb)), { seconds: 5 }),
      'F2 again did not take the numbers away');
  },

  // 3 written with a point and an exponent: the browser build reads the
  // number box with a reader of its own (strtod; its C++ library reads no
  // doubles), which must read it as the desktop does.
  async 'the problem number 0.3e1 sets problem 3'({ open }) {
    const game = await open();
    await game.click('Text1');
    await game.key('Control+a');
    await game.page.keyboard.type('0.3e1');
    await game.key('Enter');
    await game.expectBoard(givens);
  },

  async 'copy and paste in the problem number box: 7 pasted sets problem 7'({ open }) {
    const game = await open();
    await game.click('Text1');
    equal(await game.copiedText(), '1', 'the problem number box, copied by Ctrl+A Ctrl+C');
    await game.setClipboard('7');
    await game.key('Control+a');
    await game.key('Control+v');
    await game.key('Enter');
    await game.expectBoard(problem7Givens);
    equal(await game.textBox('Text1'), '7', 'the problem number box after the paste');
  },
});
