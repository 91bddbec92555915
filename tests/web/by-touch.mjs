// The page under a finger: a tap on a swatch chooses it and a tap on a cell
// places, as clicks do, with no delay a double tap's wait would add. Taps go
// in as the engine's own touch input: CDP's touch events in Chromium, touch
// pointer actions over BiDi in Firefox and over WebDriver in WebKit.
import { run, check, equal } from './lib/run.mjs';
import { problem3 } from './lib/harness.mjs';

const { solution, givens } = problem3;

await run({
  async 'taps choose a colour and place it, a wrong one is a miss'({ open }) {
    const game = await open();
    for (const name of ['Command3', 'Command3', 'Command1']) await game.tap(name);
    await game.expectBoard(givens);
    const target = [...givens];
    for (const i of [2, 4]) {
      await game.tap(`Picture2(${solution[i] - 1})`);
      await game.expectSelected(Number(solution[i]));
      await game.tap(`Picture1(${i})`);
      target[i] = solution[i];
      await game.expectBoard(target.join(''));
    }
    await game.tap('Picture1(5)'); // cell 5 wants 6, the selection is 2
    await game.expectAlerts(1, 'after a tap that misses');
    equal(await game.value('Text2'), '1', 'the miss box after a tap that misses');
    await game.expectBoard(target.join(''));
  },
}, { viewport: { width: 1000, height: 800, touch: true } });
