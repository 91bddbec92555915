// The page under a finger: a tap on a swatch chooses it and a tap on a cell
// places, as clicks do. Taps go in as CDP touch events (puppeteer's
// touchscreen), with the page's viewport a touch device's.
import { run, equal } from './lib/run.mjs';
import { problem3, waitFor, rgb } from './lib/harness.mjs';

const { solution, givens } = problem3;
const tap = (game, name) => { const { x, y } = game.at(name); return game.page.touchscreen.tap(x, y); };

await run({
  async 'taps choose a colour and place it, a wrong one is a miss'({ open }) {
    const game = await open({
      before: page => page.setViewport({ width: 1000, height: 800, deviceScaleFactor: 1, hasTouch: true, isMobile: false }),
    });
    for (const name of ['Command3', 'Command3', 'Command1']) await tap(game, name);
    await game.expectBoard(givens);
    const target = [...givens];
    for (const i of [2, 4]) {
      await tap(game, `Picture2(${solution[i] - 1})`);
      const { x, y } = game.at('Picture2(9)');
      await waitFor(async () => (await game.shot()).hex(x, y) === rgb[solution[i] - 1], { seconds: 5 });
      await tap(game, `Picture1(${i})`);
      target[i] = solution[i];
      await game.expectBoard(target.join(''));
    }
    await tap(game, 'Picture1(5)'); // cell 5 wants 6, the selection is 2
    await waitFor(async () => (await game.alerts()) === 1, { seconds: 5 });
    equal(await game.alerts(), 1, 'alerts after a tap that misses');
    equal(await game.textBox('Text2'), '1', 'the miss box after a tap that misses');
    await game.expectBoard(target.join(''));
  },
});
