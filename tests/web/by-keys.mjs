// The page played with the keyboard alone, as README's Keys table says:
// each stop of the Tab order shown by what a key does there, the board's
// cursor, the digits, Space and Enter, F1's help and F2's colour numbers,
// and copy and paste in the text boxes. Keys go in as the engine's own
// automation keys, so the browser's own handling of them is part of what is
// tried.
import { run, check, equal } from './lib/run.mjs';
import { problem3, problem7Givens, waitFor, rgb } from './lib/harness.mjs';

const { solution, givens } = problem3;
const sleep = ms => new Promise(r => setTimeout(r, ms));
const scrolled = game => game.evaluate(() =>
  [scrollX, scrollY, document.documentElement.scrollTop, document.body.scrollTop, document.body.scrollLeft]);
const helpOpen = game => game.evaluate(() => !!document.getElementById('help')?.open);

// Problem 3 by typing its number and Enter in the problem number box,
// where the page opens with the focus.
async function typeProblem3(game) {
  equal(await game.focused(), 'Text1', 'the focus as the page opens');
  equal(await game.evaluate(() => window.__novelionFocusAtLoad), 'Text1', 'the focus at the load event');
  await game.key('Control+a');
  await game.type('3');
  await game.key('Enter');
  await game.expectBoard(givens);
}

await run({
  async 'the Tab order, each stop shown by what its key does'({ open }) {
    const game = await open();
    await typeProblem3(game);
    // From the problem number box, n Tabs forward or back: the stop is the
    // focused control, and a key there does what that control does.
    const from = async (n, shift = false) => {
      await game.evaluate(() => document.querySelector('[data-control="Text1"]').focus());
      await game.keys(shift ? 'Shift+Tab' : 'Tab', n);
      return game.focused();
    };
    const order = [];
    for (let n = 1; n <= 6; n++) order.push(await from(n));
    equal(order, ['Command3', 'Command4', 'Command1', 'Command2', 'Text2', 'Text3'], 'the stops after the problem number box');
    equal(await from(1, true), 'Picture2(0)', 'Shift+Tab once: the palette, on its first colour');
    check(/^Picture1\(\d+\)$/.test(await from(2, true)), 'Shift+Tab twice: the board');

    await from(1); await game.key(' ');
    equal(await game.value('Text1'), '4', '▲ (one Tab) by Space');
    await from(2); await game.key(' ');
    equal(await game.value('Text1'), '3', '▼ (two Tabs) by Space');
    await from(4); await game.key(' ');
    await game.expectBoard([...givens].map((g, i) => (g === '0' ? solution[i] : g)).join(''));
    await game.key('Enter');
    await game.expectBoard(givens);
    // The board, whose cursor opens on its first cell and moves right twice
    // to cell 2; 3 chooses yellow, Space places it.
    await from(2, true);
    await game.key('ArrowRight'); await game.key('ArrowRight');
    await game.key('3'); await game.key(' ');
    const placed = [...givens]; placed[2] = solution[2];
    await game.expectBoard(placed.join(''));
    // The palette: its cursor stops at its ends; Space chooses and places nothing.
    await from(1, true);
    await game.keys('ArrowRight', 9);
    await game.key(' ');
    await game.expectSelected(6);
    await game.keys('ArrowLeft', 9);
    await game.key('Enter');
    await game.expectSelected(1);
    await game.expectBoard(placed.join(''), 1);
    equal(await game.value('Text2'), '0', 'the miss box after the Tab walk');
  },

  async 'the board by arrows, digits, Space and Enter; arrows never scroll the page'({ open }) {
    const game = await open();
    await typeProblem3(game);
    await game.keys('Shift+Tab', 2); // the board
    const target = [...givens];
    // The cursor stops at the edges, so eight Lefts and Ups bring it to
    // cell 0 from anywhere; every empty cell of the first two rows is then
    // filled in reading order.
    for (const k of ['ArrowLeft', 'ArrowUp']) await game.keys(k, 8);
    for (let i = 0; i < 12; i++) {
      if (i === 6) { await game.keys('ArrowLeft', 8); await game.key('ArrowDown'); }
      else if (i > 0) await game.key('ArrowRight');
      if (givens[i] !== '0') continue;
      await game.key(solution[i]);
      await game.key(i % 2 ? 'Enter' : ' ');
      target[i] = solution[i];
    }
    await game.expectBoard(target.join(''));
    equal(await game.value('Text2'), '0', 'the miss box after right placements by keys');
    equal(await game.alerts(), 0, 'alerts after right placements by keys');
    equal(await scrolled(game), [0, 0, 0, 0, 0], 'the page\'s scroll after the arrows');
    const keys = await game.evaluate(() => window.__novelionKeys);
    const arrows = keys.filter(([key]) => key.startsWith('Arrow'));
    check(arrows.length >= 20 && arrows.every(([, prevented]) => prevented),
      `arrow keys reached the browser: ${JSON.stringify(arrows.filter(([, p]) => !p).slice(0, 5))}`);
  },

  async 'F1 opens the page\'s own help and Esc closes it; F2 shows and hides the colour numbers'({ open, browser, engine }) {
    const game = await open();
    const tabs = engine === 'webkit' ? null : (await browser.browser.pages()).length;
    await game.key('F1');
    check(await waitFor(() => helpOpen(game), { seconds: 10 }), 'F1 did not open the page\'s help dialog');
    // Nothing else may open, which only a moment's wait can show.
    await sleep(500);
    if (tabs !== null) equal((await browser.browser.pages()).length, tabs, 'tabs after F1 (the browser\'s own help?)');
    await game.key('Escape');
    check(await waitFor(async () => !(await helpOpen(game)), { seconds: 10 }), 'Esc left the help open');
    const f1 = (await game.evaluate(() => window.__novelionKeys)).filter(([key]) => key === 'F1');
    check(f1.length === 1 && f1[0][1], `F1 was not kept from the browser: ${JSON.stringify(f1)}`);

    // F2 writes each colour's number on its swatch; F2 again takes it away.
    const swatches = async () => { const image = await game.shot();
      return Promise.all([0, 1, 2, 3, 4, 5].map(k => game.controlImage(`Picture2(${k})`, image))); };
    // Unmarked as the page first paints them: each its own colour at its
    // middle (WebKit's first pictures of a page can still be blank).
    let plain;
    check(await waitFor(async () => (plain = await swatches()).every((s, k) => s.hex(s.width >> 1, s.height >> 1) === rgb[k]), { seconds: 10 }),
      'the palette never showed its six colours');
    await game.key('F2');
    check(await waitFor(async () => (await swatches()).every((s, k) => !s.rgb.equals(plain[k].rgb)), { seconds: 5 }),
      'F2 did not mark every palette swatch');
    await game.key('F2');
    check(await waitFor(async () => (await swatches()).every((s, k) => s.rgb.equals(plain[k].rgb)), { seconds: 5 }),
      'F2 again did not take the numbers away');
  },

  // A real round trip through the browser's clipboard: 7 typed and copied,
  // the box overwritten, then pasted back and set.
  async 'copy and paste in the problem number box: 7 pasted sets problem 7'({ open }) {
    const game = await open();
    await game.key('Control+a'); await game.type('7');
    await game.key('Control+a'); await game.key('Control+c');
    await game.key('Control+a'); await game.type('2');
    equal(await game.value('Text1'), '2', 'the box before the paste');
    await game.key('Control+a'); await game.key('Control+v');
    equal(await game.value('Text1'), '7', 'the box after the paste');
    await game.key('Enter');
    await game.expectBoard(problem7Givens);
  },

  // The full-width forms no text of the form has are a face of their own,
  // which the page leaves unloaded until one is drawn. (Its file is asked
  // for by the service worker too, which keeps every file of the page.)
  async 'a full-width digit typed is drawn in the page\'s own font, loaded only then, and sets its problem'({ open }) {
    const game = await open();
    const typedFace = () => game.evaluate(() => [...document.fonts].filter(f => /U\+FF/i.test(f.unicodeRange)).map(f => f.status));
    equal(await typedFace(), ['unloaded'], 'the face of the typed forms before any is typed');
    await game.key('Control+a'); await game.type('３');
    equal(await game.value('Text1'), '３', 'the box with the full-width digit');
    check(await waitFor(async () => (await typedFace())[0] === 'loaded', { seconds: 10 }),
      `the face of the typed forms once one is drawn: ${await typedFace()}`);
    await game.key('Enter');
    await game.expectBoard(givens);
  },
});
