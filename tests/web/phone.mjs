// The page on a phone's screen with touch, at the size given (WIDTHxHEIGHT;
// ctest plays 360x640 and 390x844 upright and 640x360 on its side).
//
// Upright, the form is laid out for the phone: every box where the form
// layer's rule puts it for this viewport (novelion-places WIDTH HEIGHT),
// every control at least 24 × 24 CSS pixels, the board, the palette and
// the selected colour in view together without scrolling, nothing wider
// than the screen; and a tap on each control plays as its click, at once
// (no double-tap zoom, so no wait for a second tap). On its side the form
// stays as laid out, shown whole, zoomed down to fit.
import { run, check, equal, Unsupported } from './lib/run.mjs';
import { problem3, rgb, waitFor } from './lib/harness.mjs';

const { solution, givens } = problem3;
const emptyCells = [...givens].flatMap((g, i) => (g === '0' ? [i] : []));
const size = (process.argv[5] ?? '360x640').split('x').map(Number);
const [width, height] = size;
const upright = height > width;
const isControl = n => /^(Picture1\(|Picture2\(|Picture3\(|Text|Command)/.test(n);
const inBoardBand = n => /^(Picture1\(|Picture2\(|Picture3\()/.test(n);

// The viewport the engine gave. MiniBrowser's window has a least width of
// its own, wider than a phone's: there the page is played at the narrowest
// the engine gives, which a phone's layout takes too, and the output says so.
async function viewport(game, engine) {
  const view = await game.evaluate(() => [innerWidth, innerHeight, visualViewport.scale]);
  if (engine === 'webkit' && view[0] > width) {
    if ((view[1] > view[0]) !== upright)
      throw new Unsupported(`WebKitGTK's MiniBrowser gives ${view[0]} × ${view[1]} CSS px, not held as ${width} × ${height} is`);
    console.log(`note: WebKitGTK's MiniBrowser is no narrower than ${view[0]} CSS px: played at ${view[0]} × ${view[1]}`);
  } else {
    equal(view, [width, height, 1], 'the viewport (width, height, zoom)');
  }
  return view;
}

// Every placed box's drawn place, in the viewport.
const drawn = game => game.evaluate(() => [...document.querySelectorAll('[data-control]')].filter(e => e.getClientRects().length)
  .map(e => { const r = window.__novelionDrawn(e); return [e.dataset.control, r.x, r.y, r.width, r.height]; }));

// The control brought into view where it lies beyond the screen's edge,
// scrolled to as a finger would, and the form found again there.
async function inView(game, name) {
  const { top, height } = game.place(name), y = game.point(0, top).y;
  const screen = await game.evaluate(() => innerHeight);
  if (y >= 0 && y + height <= screen) return;
  await game.evaluate(by => scrollBy(0, by), y - (screen - height) / 2);
  await game.findForm();
}
async function tap(game, name) { await inView(game, name); await game.tap(name); }

const uprightCases = {
  async 'upright, every box is where the phone\'s layout puts it, a finger\'s size, the board and the palette in view'({ open, placesFor, engine }) {
    const game = await open();
    const view = await viewport(game, engine);
    game.places = placesFor(view.slice(0, 2));
    await game.findForm();
    const form = game.place('Form1');
    equal([game.box.x, game.box.y, game.scale], [0, 0, 1], 'the form\'s top-left and zoom');
    check(Math.abs(form.width - view[0]) < 0.5, `the phone's form is ${form.width} wide on a ${view[0]} px screen`);
    const boxes = await drawn(game);
    const wrong = boxes.filter(([n, x, y, w, h]) => {
      const p = game.places.get(n);
      return !p || [x - p.left, y - p.top, w - p.width, h - p.height].some(d => Math.abs(d) > 0.5);
    });
    equal(wrong.map(([n, ...r]) => `${n} at ${r.map(v => v.toFixed(1)).join(' ')}`), [], 'boxes not where the phone\'s layout puts them');
    // Every control, shown or not (the answers are hidden until asked for).
    const small = [...game.places].filter(([n, p]) => isControl(n) && (p.width < 24 || p.height < 24)).map(([n]) => n);
    equal(small, [], 'controls smaller than 24 × 24');
    check(boxes.filter(([n]) => isControl(n)).length >= 36 + 7 + 3 + 4, 'the controls are not all drawn');
    const out = boxes.filter(([n, x, y, w, h]) => inBoardBand(n) && (x < 0 || y < 0 || x + w > view[0] + 0.5 || y + h > view[1] + 0.5));
    equal(out.map(([n]) => n), [], 'the board\'s and the palette\'s boxes out of view unscrolled');
    const [scrollWidth, scrollHeight] = await game.evaluate(() => [document.documentElement.scrollWidth, document.documentElement.scrollHeight]);
    check(scrollWidth <= view[0], `the page is ${scrollWidth} px wide on a ${view[0]} px screen`);
    check(scrollHeight >= Math.floor(form.height), `the page is ${scrollHeight} px high, the form ${form.height}`);
  },

  async 'upright, a tap on each control plays as its click, at once'({ open, placesFor, engine }) {
    const game = await open();
    const view = await viewport(game, engine);
    game.places = placesFor(view.slice(0, 2));
    await game.findForm();
    // ▲ and ▼ step the number; 問題セット sets it.
    for (const [button, number] of [['Command3', '2'], ['Command3', '3'], ['Command4', '2'], ['Command3', '3']]) {
      await tap(game, button);
      await waitFor(async () => (await game.value('Text1')) === number, { seconds: 5 });
      equal(await game.value('Text1'), number, `the problem number after a tap on ${button}`);
    }
    await tap(game, 'Command1');
    await inView(game, 'Picture1(0)');
    await game.expectBoard(givens);
    // 解答を見る shows each empty cell's answer, a swatch in its middle,
    // and hides them again.
    await tap(game, 'Command2');
    await inView(game, 'Picture1(0)');
    let answers;
    await waitFor(async () => {
      const shown = await game.shot();
      answers = emptyCells.map(i => shown.hex(...Object.values(game.at(`Picture3(${i})`)).map(Math.round)));
      return answers.every((c, k) => c === rgb[solution[emptyCells[k]] - 1]);
    }, { seconds: 5, every: 100 });
    equal(answers, emptyCells.map(i => rgb[solution[i] - 1]), 'the answers shown');
    await tap(game, 'Command2');
    await inView(game, 'Picture1(0)');
    await game.expectBoard(givens);
    // A wrong colour on a cell misses; then every colour, each cell: the
    // board solved by taps alone.
    await tap(game, `Picture2(${solution[emptyCells[0]] % 6})`);
    await tap(game, `Picture1(${emptyCells[0]})`);
    await waitFor(async () => (await game.value('Text2')) === '1', { seconds: 5 });
    equal(await game.value('Text2'), '1', 'the miss box after a wrong tap');
    let selected = 0;
    for (const i of emptyCells) {
      if (Number(solution[i]) !== selected) {
        selected = Number(solution[i]);
        await tap(game, `Picture2(${selected - 1})`);
      }
      await tap(game, `Picture1(${i})`);
    }
    await game.expectBoard(solution);
    // The selected colour tells its colour, as its click does.
    await tap(game, 'Picture2(9)');
    check(await waitFor(() => game.evaluate(() => document.getElementById('news').textContent.startsWith('選択色'))),
      'a tap on the selected colour told no colour');
    // A text box takes the focus.
    for (const box of ['Text1', 'Text2', 'Text3']) {
      await tap(game, box);
      equal(await waitFor(async () => (await game.focused()) === box && box, { seconds: 5 }), box, `the focus after a tap on ${box}`);
    }
    equal(await game.evaluate(() => visualViewport.scale), 1, 'the zoom after the taps');
  },

  async 'turned on its side and back, the form is laid out again each time'({ open, places, placesFor, engine }) {
    const game = await open();
    const view = await viewport(game, engine);
    const phone = placesFor(view.slice(0, 2));
    // Each box where `want` puts it at the form's zoom for the viewport
    // (the phone's form is drawn at 1), once the page has laid the form out
    // again for the turned screen, which WebKit's window takes in steps.
    const { width: w, height: h } = places.get('Form1');
    const expect = async (want, what) => {
      let wrong;
      await waitFor(async () => {
        game.places = want;
        await game.findForm();
        const o = game.origin, k = game.scale;
        const [vw, vh] = await game.evaluate(() => [innerWidth, innerHeight]);
        const zoom = want === phone ? 1 : Math.min(1, vw / w, vh / h);
        if (Math.abs(k - zoom) > 0.02) { wrong = [`the form, zoomed by ${k}, not ${zoom}`]; return false; }
        // The form itself is where the others are measured from.
        wrong = (await drawn(game)).filter(([n]) => n !== 'Form1').filter(([n, x, y, w, h]) => {
          const p = want.get(n);
          return !p || [x - o.x - p.left * k, y - o.y - p.top * k, w - p.width * k, h - p.height * k].some(d => Math.abs(d) > 0.5);
        }).map(([n]) => n);
        return !wrong.length;
      }, { seconds: 5 });
      equal(wrong, [], `boxes not where the form's layout ${what} puts them`);
    };
    await game.page.resize(height, width);
    await expect(places, 'on its side');
    const turned = await game.evaluate(() => [innerWidth, innerHeight]);
    check(turned[0] > turned[1], `the turned viewport is ${turned.join(' × ')}`);
    await game.page.resize(...view.slice(0, 2));
    await expect(phone, 'upright');
  },
};

const sidewaysCases = {
  async 'on its side the whole form is in view, zoomed to fit, and every control takes a tap'({ open, places, engine }) {
    const game = await open();
    await viewport(game, engine);
    const view = await game.evaluate(() => [innerWidth, innerHeight]);
    const { width: w, height: h } = game.place('Form1');
    const b = game.box;
    check(b.x >= 0 && b.y >= 0 && b.x + b.width <= view[0] + 0.5 && b.y + b.height <= view[1] + 0.5,
      `the form is at ${JSON.stringify(b)}, not within the ${view[0]} × ${view[1]} screen`);
    check(Math.abs(game.scale - Math.min(1, view[0] / w, view[1] / h)) < 0.02, `the form is scaled by ${game.scale}, not to fit`);
    for (const name of ['Command3', 'Command3', 'Command1']) await game.tap(name);
    await game.expectBoard(givens);
    // Every control: the element at its middle is that control (or inside
    // it). Looked at with problem 3 set, its answers hidden: a shown answer
    // lies over its cell's middle and takes the taps there, as on the desktop.
    const hits = await game.evaluate(points => points.filter(([name, x, y]) =>
      document.elementFromPoint(x, y)?.closest('[data-control]')?.dataset.control !== name).map(([n]) => n),
      [...places.keys()].filter(n => isControl(n) && !n.startsWith('Picture3')).map(n => { const { x, y } = game.at(n); return [n, x, y]; }));
    equal(hits, [], 'controls whose middle on the phone is not theirs');
    await game.tap(`Picture2(${solution[2] - 1})`);
    await game.tap('Picture1(2)');
    const placed = [...givens]; placed[2] = solution[2];
    await game.expectBoard(placed.join(''));
    equal(await game.evaluate(() => visualViewport.scale), 1, 'the zoom after the taps');
  },
};

await run(upright ? uprightCases : sidewaysCases, { viewport: { width, height, touch: true } });
