// Problem 3 played on the page with real mouse events (the engine's own
// automation input: CDP's, BiDi's or WebDriver's), read back from the
// screen as play-in-x.sh reads the desktop's: the cells' colours at their
// middles, and the text boxes' contents. The page's alert is counted at the
// Web Audio API: one started source a tone.
import { run, check, equal, Unsupported } from './lib/run.mjs';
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
  equal(await game.value('Text1'), '3', 'the problem number box');
  equal(await game.value('Text2'), '0', 'the miss box');
}
const expectAlerts = (game, want, what) => game.expectAlerts(want, what);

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
    equal(await game.value('Text2'), '1', 'the miss box after one miss');
    await game.expectBoard(givens);

    // Shown, every empty cell holds its answer's swatch in its middle;
    // hidden again, the board is as it was.
    await game.click('Command2');
    await game.expectBoard([...givens].map((g, i) => (g === '0' ? solution[i] : g)).join(''));
    const shown = await game.shot();
    for (const i of emptyCells) {
      const p = game.place(`Picture1(${i})`), edge = game.point(p.left + 2, p.top + p.height / 2);
      // The swatch is inside the cell: the cell's own edge keeps the empty colour.
      equal(shown.hex(Math.round(edge.x), Math.round(edge.y)), empty, `cell ${i}'s edge with the answers shown`);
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
    equal(await game.value('Text2'), '1', 'the miss box after right placements');
    const time = await game.value('Text3');
    check(/^ *\d+: *\d+: *\d+$/.test(time ?? ''), `the time box shows ${JSON.stringify(time)}, not the stopped time`);
    await sleep(1200);
    equal(await game.value('Text3'), time, 'the time box a second later');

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
    equal(await game.value('Text2'), '10', 'the miss box after ten misses');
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
  async 'only a left click takes a swatch, whatever presses it, and the page shows no context menu'({ open, engine }) {
    const game = await open();
    await rightButtonReported(game, engine);
    // Both halves are told, whichever fails.
    const faults = [];
    // The yellow of the start, then the left click's purple.
    for (const [button, colour, want] of [['right', 2, 3], ['middle', 4, 3], ['left', 6, 6], ['right', 1, 6]]) {
      await game.click(`Picture2(${colour - 1})`, { button });
      const shown = await waitFor(async () => (await game.colourAt('Picture2(9)')) === rgb[want - 1], { seconds: 5 });
      // A moment's wait: a colour that is not to come has had its chance.
      await sleep(300);
      if (!shown || (await game.colourAt('Picture2(9)')) !== rgb[want - 1])
        faults.push(`a ${button} press on swatch ${colour} left the selected colour #${await game.colourAt('Picture2(9)')}, not #${rgb[want - 1]}`);
    }
    const menus = await game.evaluate(() => window.__novelionMenus);
    if (menus.length < 2) faults.push(`the two right presses made ${menus.length} contextmenu events`);
    if (!menus.every(prevented => prevented)) faults.push(`the page let the browser's context menu open: ${JSON.stringify(menus)}`);
    check(faults.length === 0, faults.join('; '));
  },
});

// Whether the engine's automation sends a right click as a browser does,
// which a probe of the test's own shows: an element outside the form
// that only listens. WebKitGTK's driver has been seen to send the release
// of a right press as a left one, a click a real mouse never makes.
async function rightButtonReported(game, engine) {
  const seen = await game.evaluate(() => {
    const probe = document.createElement('div');
    Object.assign(probe.style, { position: 'fixed', left: '0', top: '0', width: '4px', height: '4px', zIndex: 99999 });
    window.__probe = [];
    for (const type of ['mouseup', 'click']) probe.addEventListener(type, e => { window.__probe.push(`${type} ${e.button}`); e.stopPropagation(); });
    probe.addEventListener('contextmenu', e => { e.preventDefault(); e.stopPropagation(); });
    document.body.append(probe);
    return true;
  }) && await game.page.click(1, 1, { button: 'right' }).then(() => sleep(200)).then(() => game.evaluate(() => { document.body.lastChild.remove(); return window.__probe; }));
  if (JSON.stringify(seen) !== JSON.stringify(['mouseup 2']))
    throw new Unsupported(`${engine}'s automation sends a right click as ${JSON.stringify(seen)}, not a right button's mouseup alone`);
}
