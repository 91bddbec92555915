// The page on a phone's screen, 360 × 640 CSS pixels with touch: the whole
// form is in view, scaled down to fit, every control is within the screen
// and answers a tap at once (no double-tap zoom, so no wait for a second
// tap); and, on a desktop's screen, the form keeps its own size, centred.
import { run, check, equal, Unsupported } from './lib/run.mjs';
import { problem3 } from './lib/harness.mjs';

const { solution, givens } = problem3;
const controls = places => [...places.keys()].filter(n => /^(Picture1\(|Picture2\(|Text|Command)/.test(n));

await run({
  async 'on a phone the whole form is in view, scaled to fit, and every control takes a tap'({ open, places, engine }) {
    const game = await open();
    const { width, height } = game.place('Form1');
    const view = await game.evaluate(() => [innerWidth, innerHeight, visualViewport.scale]);
    // MiniBrowser's window has a least width of its own, wider than a phone.
    if (engine === 'webkit' && view[0] > 360)
      throw new Unsupported(`WebKitGTK's MiniBrowser window is no narrower than ${view[0]} CSS px, wider than a phone's 360`);
    equal(view, [360, 640, 1], 'the viewport (width, height, zoom)');
    const b = game.box;
    check(b.x >= 0 && b.y >= 0 && b.x + b.width <= 360.5 && b.y + b.height <= 640.5,
      `the form is at ${JSON.stringify(b)}, not within the 360 × 640 screen`);
    check(Math.abs(game.scale - Math.min(360 / width, 640 / height)) < 0.02, `the form is scaled by ${game.scale}, not to fit`);
    // A tap acts at once: each takes effect before the next, at a finger's
    // pace, with no wait in between for a second tap.
    for (const name of ['Command3', 'Command3', 'Command1']) await game.tap(name);
    await game.expectBoard(givens);
    // Every control: the element at its middle is that control (or inside
    // it). Looked at with problem 3 set, its answers hidden: a shown answer
    // lies over its cell's middle and takes the taps there, as on the desktop.
    const hits = await game.evaluate(points => points.filter(([name, x, y]) =>
      document.elementFromPoint(x, y)?.closest('[data-control]')?.dataset.control !== name).map(([n]) => n),
      controls(places).map(n => { const { x, y } = game.at(n); return [n, x, y]; }));
    equal(hits, [], 'controls whose middle on the phone is not theirs');
    await game.tap(`Picture2(${solution[2] - 1})`);
    await game.tap('Picture1(2)');
    const placed = [...givens]; placed[2] = solution[2];
    await game.expectBoard(placed.join(''));
    equal(await game.evaluate(() => visualViewport.scale), 1, 'the zoom after the taps');
  },
}, { viewport: { width: 360, height: 640, touch: true } });
