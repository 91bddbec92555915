// On a desktop's screen the form keeps its own size, 633 × 655 CSS pixels
// as novelion-places gives it, centred in the window.
import { run, check, equal } from './lib/run.mjs';

await run({
  async 'at a desktop\'s size the form is its own size, centred'({ open, places }) {
    const game = await open();
    const { width, height } = places.get('Form1');
    const b = game.box;
    equal([Math.round(b.width), Math.round(b.height)], [width, height], 'the form\'s size');
    const [w, h] = await game.evaluate(() => [document.documentElement.clientWidth, document.documentElement.clientHeight]);
    const centred = { x: (w - width) / 2, y: (h - height) / 2 };
    check(Math.abs(b.x - centred.x) <= 1 && Math.abs(b.y - centred.y) <= 1,
      `the form's top-left is at ${b.x}, ${b.y} in a ${w} × ${h} window, not centred at ${centred.x}, ${centred.y}`);
  },
}, { viewport: { width: 1200, height: 900 } });
