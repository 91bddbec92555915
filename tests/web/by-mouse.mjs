// Problem 3 played on the page with real mouse events (CDP's, through
// puppeteer), read back from the screen as play-in-x.sh reads the desktop's:
// the cells' colours at their middles and the text boxes through the
// clipboard. The page's alert is counted at the Web Audio API: one started
// source a tone.
import { run, check, equal } from './lib/run.mjs';
import { problem3, waitFor, rgb, empty } from './lib/harness.mjs';

const { solution, givens } = problem3;
const emptyCells = [...givens].flatMap((g, i) => (g === '0' ? [i] : []));
const wrong = i => (Number(solution[i]) % 6) + 1;
const sleep = ms => new Promise(r => setTimeout(r, ms));

// Problem 3 by ▲ twice from problem 1 and 問題セット, all with the mouse.
async function setProblem3(game) {
  await game.click('Command3');
  await game.click('Command3');
  await game.click('Command1');
  await game.expectBoard(givens);
  equal(await game.textBox('Text1'), '3', 'the problem number box');
  equal(await game.textBox('Text2'), '0', 'the miss box');
}
// The alert count once it has come to `want` (a tone may start a moment
// after the click), and still is a moment later.
async function expectAlerts(game, want, what) {
  await waitFor(async () => (await game.alerts()) >= want, { seconds: 5 });
  await sleep(300);
  equal(await game.alerts(), want, `alerts ${what}`);
}

await run({
  async 'a game: a miss, the answers shown and hidden, right placements, the stopped clock'({ open }) {
    const game = await open();
    await setProblem3(game);
    equal(await game.alerts(), 0, 'alerts before any move');

    const first = emptyCells[0];
    await game.choose(wrong(first));
    await game.clickCell(first);
    await expectAlerts(game, 1, 'after one miss');
    // The tone is heard: the browser let the page's audio run, the click
    // being the user's act that it waits for.
    const running = await waitFor(async () => { const s = await game.audioStates(); return s.length && s.every(x => x === 'running'); }, { seconds: 5 });
    check(running, `the page's audio is ${JSON.stringify(await game.audioStates())}, not running`);
    equal(await game.textBox('Text2'), '1', 'the miss box after one miss');
    await game.expectBoard(givens);

    // Shown, every empty cell holds its answer's swatch in its middle;
    // hidden again, the board is as it was.
    await game.click('Command2');
    await game.expectBoard([...givens].map((g, i) => (g === '0' ? solution[i] : g)).join(''));
    const shown = await game.shot();
    for (const i of emptyCells) {
      const cell = game.at(`Picture1(${i})`), cellPlace = game.place(`Picture1(${i})`);
      // The swatch is inside the cell: the cell's own edge keeps the empty colour.
      equal(shown.hex(game.origin.x + cellPlace.left + 2, cell.y), empty, `cell ${i}'s edge with the answers shown`);
    }
    await game.click('Command2');
    await game.expectBoard(givens);

    // Right placements are silent; the last one, completing the board,
    // alerts once.
    for (const i of emptyCells) {
      if (i === emptyCells.at(-1)) await expectAlerts(game, 1, 'after the right placements');
      await game.choose(Number(solution[i]));
      await game.clickCell(i);
    }
    await game.expectBoard(solution);
    await expectAlerts(game, 2, 'after completing the board');
    equal(await game.textBox('Text2'), '1', 'the miss box after right placements');
    const time = await game.textBox('Text3');
    check(/^ *\d+: *\d+: *\d+$/.test(time ?? ''), `the time box shows ${JSON.stringify(time)}, not the stopped time`);
    await sleep(1200);
    equal(await game.textBox('Text3'), time, 'the time box a second later');

    // A click on the full board misses and completes again: two tones.
    await game.choose(1);
    await game.clickCell(0);
    await expectAlerts(game, 4, 'after a click on the completed board');
  },

  async 'ten misses end the attempt with a message, and the board takes no more'({ open }) {
    const game = await open();
    await setProblem3(game);
    const message = async () => (await game.controlImage('Label3')).rgb;
    const before = await message();
    const cell = emptyCells[0];
    await game.choose(wrong(cell));
    // At a player's pace: each miss heard before the next click.
    for (let n = 1; n <= 10; n++) {
      await game.clickCell(cell);
      check(await waitFor(async () => (await game.alerts()) >= n, { seconds: 5 }), `miss ${n} gave no alert`);
    }
    equal(await game.textBox('Text2'), '10', 'the miss box after ten misses');
    check(await waitFor(async () => !(await message()).equals(before)), 'no message appeared after the tenth miss');
    // The right colour is no longer placed (a moment's wait: nothing is to come).
    await game.choose(Number(solution[cell]));
    await game.clickCell(cell);
    await sleep(300);
    await game.expectBoard(givens, 1);
  },

  // As on the desktop (FormEventsTest's swatchPressAndClick): a press of any
  // button records its swatch, and only a left click takes its colour, so a
  // right or middle press leaves the selected colour as it was.
  async 'only a left click takes a swatch, whatever presses it, and the page shows no context menu'({ open }) {
    const game = await open({
      before: page => page.evaluateOnNewDocument(() => {
        window.__novelionMenus = [];
        // Read once the event has gone everywhere it goes.
        addEventListener('contextmenu', e => setTimeout(() => window.__novelionMenus.push(e.defaultPrevented)));
      }),
    });
    const selected = async () => (await game.shot()).hex(game.at('Picture2(9)').x, game.at('Picture2(9)').y);
    // Both halves are told, whichever fails.
    const faults = [];
    // The yellow of the start, then the left click's purple.
    for (const [button, colour, want] of [['right', 2, 3], ['middle', 4, 3], ['left', 6, 6], ['right', 1, 6]]) {
      await game.click(`Picture2(${colour - 1})`, { button });
      const shown = await waitFor(async () => (await selected()) === rgb[want - 1] && 1, { seconds: 5 });
      // A moment's wait: a colour that is not to come has had its chance.
      await sleep(300);
      if (!shown || (await selected()) !== rgb[want - 1])
        faults.push(`a ${button} press on swatch ${colour} left the selected colour #${await selected()}, not #${rgb[want - 1]}`);
    }
    const menus = await game.page.evaluate(() => window.__novelionMenus);
    if (menus.length < 2) faults.push(`the two right presses made ${menus.length} contextmenu events`);
    if (!menus.every(prevented => prevented)) faults.push(`the page let the browser's context menu open: ${JSON.stringify(menus)}`);
    check(faults.length === 0, faults.join('; '));
  },
});
