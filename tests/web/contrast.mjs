// The page under a high-contrast theme and asked for more contrast, with
// Chromium's emulation of both (CDP's Emulation.setEmulatedMedia): the
// engines that can emulate neither are skipped.
//
// Under forced colours the theme gives every background its own colour,
// but the board's cells, the answers, the palette and the selected colour
// are the game's state: each keeps the game's colour, and they alone do;
// the board's and the palette's cursor and every focus are still drawn,
// and seen. Asked for more contrast, every label's text meets 4.5:1 on its
// background, and nothing else of the form changes.
import { run, check, equal, Unsupported } from './lib/run.mjs';
import { problem3, rgb, empty } from './lib/harness.mjs';

const { solution, givens } = problem3;
const emptyCells = [...givens].flatMap((g, i) => (g === '0' ? [i] : []));
const selectedAtStart = rgb[2]; // yellow

async function emulate(game, engine, features) {
  if (engine !== 'chromium')
    throw new Unsupported(`${engine}'s automation here has no emulation of forced colours or of more contrast`);
  game.cdp ??= await game.page.page.createCDPSession();
  await game.cdp.send('Emulation.setEmulatedMedia', { media: '', features });
  const matched = await game.evaluate(list => list.every(([name, value]) => matchMedia(`(${name}: ${value})`).matches),
    features.map(f => [f.name, f.value]));
  check(matched, `the page does not see ${JSON.stringify(features)}`);
}

// WCAG's relative luminance and contrast of two "rrggbb" colours.
const luminance = hex => [0, 2, 4].map(k => parseInt(hex.slice(k, k + 2), 16) / 255)
  .map(c => (c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4))
  .reduce((sum, c, k) => sum + c * [0.2126, 0.7152, 0.0722][k], 0);
const contrast = (a, b) => { const [x, y] = [luminance(a), luminance(b)].sort((p, q) => q - p); return (x + 0.05) / (y + 0.05); };

// The pixels just outside a box, at the middle of each side: where a
// focus ring drawn round it shows.
function ring(game, name, image, out = 2) {
  const p = game.place(name), a = game.point(p.left, p.top), b = game.point(p.left + p.width, p.top + p.height);
  const mx = Math.round((a.x + b.x) / 2), my = Math.round((a.y + b.y) / 2);
  return [[mx, Math.round(a.y) - out], [mx, Math.round(b.y) - 1 + out], [Math.round(a.x) - out, my], [Math.round(b.x) - 1 + out, my]]
    .map(([x, y]) => image.hex(x, y));
}

await run({
  async 'under forced colours every cell, answer and colour shows the game\'s colour, and only they keep their own'({ open, engine }) {
    const game = await open();
    await emulate(game, engine, [{ name: 'forced-colors', value: 'active' }]);
    for (const name of ['Command3', 'Command3', 'Command1', 'Command2']) await game.click(name);
    // Every empty cell shows its answer: the answer's colour in its middle,
    // the cell's own empty colour round it; the given cells their colours.
    await game.expectBoard([...givens].map((g, i) => (g === '0' ? solution[i] : g)).join(''));
    const shot = await game.shot();
    for (const i of emptyCells) {
      const p = game.place(`Picture1(${i})`), edge = game.point(p.left + 3, p.top + p.height / 2);
      equal(shot.hex(Math.round(edge.x), Math.round(edge.y)), empty, `cell ${i}'s edge round its answer`);
    }
    const swatches = [0, 1, 2, 3, 4, 5, 9].map(k => { const { x, y } = game.at(`Picture2(${k})`); return shot.hex(Math.round(x), Math.round(y)); });
    equal(swatches, [...rgb, selectedAtStart], 'the palette and the selected colour');
    // Only the colour boxes are left their colours; the rest is the
    // theme's, the labels' own backgrounds too.
    const kept = await game.evaluate(() => [...document.querySelectorAll('*')]
      .filter(e => getComputedStyle(e).forcedColorAdjust === 'none').map(e => e.dataset.control ?? e.localName));
    const boxes = [...Array(36).keys()].flatMap(i => [`Picture1(${i})`, `Picture3(${i})`]).concat([0, 1, 2, 3, 4, 5, 9].map(k => `Picture2(${k})`));
    equal(kept.sort(), boxes.sort(), 'the elements that keep their own colours');
    const label = game.place('Label9'), corner = game.point(label.left + 2, label.top + 2);
    check(shot.hex(Math.round(corner.x), Math.round(corner.y)) !== 'c0c000', 'Label9 keeps its own mustard under the theme');
  },

  async 'under forced colours the board\'s cursor, the palette\'s and every focus are drawn, and seen'({ open, engine }) {
    const game = await open();
    await emulate(game, engine, [{ name: 'forced-colors', value: 'active' }]);
    const shots = {};
    const at = async name => { equal(await game.focused(), name, 'the focus'); shots[name] = await game.settledShot(); };
    // Blurred, then the Tab order from the problem number box, where the
    // page opens: back to the palette and the board, then on to the buttons.
    await game.evaluate(() => document.activeElement.blur());
    shots.none = await game.settledShot();
    await game.key('Tab'); await game.key('Shift+Tab');
    await game.key('Shift+Tab'); await at('Picture2(0)');
    await game.key('Shift+Tab'); await at('Picture1(0)');
    await game.key('Tab'); await game.key('Tab'); await at('Text1');
    await game.key('Tab'); await at('Command3');
    await game.key('Tab'); await game.key('Tab'); await at('Command1');
    const faint = [];
    for (const name of ['Picture1(0)', 'Picture2(0)', 'Text1', 'Command3', 'Command1']) {
      const focused = ring(game, name, shots[name]), plain = ring(game, name, shots.none);
      focused.forEach((c, side) => {
        // Seen: on every side it stands out from what is there without it
        // (WCAG's 3:1 for a focus indicator).
        if (contrast(c, plain[side]) < 3) faint.push(`${name} side ${side}: #${c} on #${plain[side]}`);
      });
    }
    equal(faint, [], 'focus rings not seen');
  },

  async 'asked for more contrast, every label meets 4.5:1 and nothing else of the form changes'({ open, engine }) {
    const game = await open();
    for (const name of ['Command3', 'Command3', 'Command1']) await game.click(name);
    await game.expectBoard(givens);
    // No caret blinking in the pictures.
    await game.evaluate(() => document.activeElement.blur());
    const before = await game.settledShot();
    await emulate(game, engine, [{ name: 'prefers-contrast', value: 'more' }]);
    const after = await game.settledShot();
    const labels = await game.evaluate(() => {
      const hex = c => c.match(/\d+/g).slice(0, 3).map(n => (+n).toString(16).padStart(2, '0')).join('');
      const form = getComputedStyle(document.querySelector('[data-control="Form1"]')).backgroundColor;
      return [...document.querySelectorAll('[data-control^="Label"]')].map(e => {
        const style = getComputedStyle(e), back = style.backgroundColor;
        return [e.dataset.control, hex(style.color), hex(/^rgba\(.*, 0\)$|transparent/.test(back) ? form : back)];
      });
    });
    equal(labels.length, 13, 'the labels');
    const low = labels.filter(([, text, back]) => contrast(text, back) < 4.5).map(([n, t, b]) => `${n} #${t} on #${b}: ${contrast(t, b).toFixed(2)}`);
    equal(low, [], 'labels below 4.5:1');
    // Every pixel that changed is inside a label whose colour did.
    const changed = new Set((await game.evaluate(() => [...document.querySelectorAll('[data-control^="Label"]')]
      .filter(e => e.style.getPropertyValue('--more-contrast')).map(e => e.dataset.control))));
    const form = await game.formImage(before), formAfter = await game.formImage(after);
    const inChanged = (x, y) => [...changed].some(n => { const p = game.place(n); return x >= p.left && x < p.left + p.width && y >= p.top && y < p.top + p.height; });
    let differ = 0;
    const outside = [];
    for (let y = 0; y < form.height; y++)
      for (let x = 0; x < form.width; x++)
        if (form.hex(x, y) !== formAfter.hex(x, y)) {
          differ++;
          if (!inChanged(x, y) && outside.length < 5) outside.push(`${x}, ${y}`);
        }
    check(differ > 0, 'nothing changed when more contrast was asked for');
    equal(outside, [], 'pixels changed outside the labels given more contrast');
  },
}, { viewport: { width: 1000, height: 800 } });
