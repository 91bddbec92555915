// The page's form against the Linux window's, control by control: the
// Linux program photographed in a private Xvfb (linux-form.sh) and the page
// in the same state, the focus on ▲ and the pointer away. Every coloured
// box must match to the pixel (the picture's smoothed dots within a little
// on their rims); every text, which two rasterisers never draw
// to the same pixels, must lay its ink where the Linux window lays it, as
// tests/e2e/fonts-in-wine.sh measures it: the pixels that stand out from
// the control's background, widened by a pixel and aligned at their
// top-left, as the share of the two inks' union that both hold.
//
// Boxes drawn for Japanese glyphs overlap real ones by 0.12 to 0.59 over a
// whole control, and a fallback font drawing a control's Latin letters
// raises that further (Label11 is mostly an address). So the Japanese is
// also measured alone: only the ink where the page lays a run of Japanese
// characters counts, and there a text must beat the boxes by a tenth.
//   node same-form.mjs ENGINE PAGE-FOLDER NOVELION-PLACES NOVELION LINUX-FORM.SH [without-font]
// With without-font, the page is served without its font to a browser that
// sees only the DejaVu fonts, and must fail the comparison in every control
// with Japanese: the measure is shown to catch what it is for.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { run, check, equal } from './lib/run.mjs';
import { decodePng } from './lib/png.mjs';

// The controls with Japanese text (as fonts-in-wine.sh lists them), and the
// text boxes' digits.
const japanese = ['Label9', 'Label1', 'Label4', 'Label7', 'Label2', 'Label5', 'Label10', 'Label8', 'Label6',
                  'Label12', 'Label11', 'Label13', 'Command1', 'Command2'];
const texts = [...japanese, 'Text1', 'Text3'];
const leastOverlap = 0.6;

function linuxForm(program, script, ...how) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'novelion-linux-'));
  try {
    execFileSync(script, [program, path.join(dir, 'form.png'), ...how], { stdio: ['ignore', 'inherit', 'inherit'], timeout: 180000 });
    return decodePng(fs.readFileSync(path.join(dir, 'form.png')));
  } finally { fs.rmSync(dir, { recursive: true, force: true }); }
}
// The page's form with the focus on ▲, one Tab from the problem number box,
// and the pointer off the form.
async function pageForm(game) {
  await game.click('Text1');
  await game.key('Tab');
  const { width, height } = game.place('Form1');
  await game.page.move(game.origin.x + width + 5, game.origin.y + height + 5);
  return game.formImage(await game.settledShot());
}
// A control reaching past the form's edge is clipped by it, as on screen.
const crop = (image, p) => image.crop(p.left, p.top, Math.min(p.width, image.width - p.left), Math.min(p.height, image.height - p.top));
// A button's frame is its style's, a text box's its border: only their
// insides count.
function textArea(name, p) {
  const inset = name.startsWith('Command') ? 6 : name.startsWith('Text') ? 3 : 0;
  return { left: p.left + inset, top: p.top + inset, width: p.width - 2 * inset, height: p.height - 2 * inset };
}
function mostCommon(image) {
  const counts = new Map();
  for (let i = 0; i < image.width * image.height; i++) { const c = image.rgb.readUIntBE(i * 3, 3); counts.set(c, (counts.get(c) ?? 0) + 1); }
  return [...counts.entries()].sort((a, b) => b[1] - a[1])[0][0];
}
// The ink as a mask: pixels further than 30% from the background (as
// ImageMagick's -fuzz measures), widened by one pixel, moved to the top-left.
// Also where its top-left was, to place a region on the moved mask.
function ink(image) {
  const { width, height, rgb } = image, bg = mostCommon(image);
  const br = bg >> 16, bgG = (bg >> 8) & 255, bb = bg & 255;
  const raw = new Uint8Array(width * height);
  for (let i = 0; i < width * height; i++) {
    const d = Math.hypot(rgb[i * 3] - br, rgb[i * 3 + 1] - bgG, rgb[i * 3 + 2] - bb) / Math.sqrt(3) / 255;
    raw[i] = d > 0.3 ? 1 : 0;
  }
  const wide = new Uint8Array(width * height);
  let minX = width, minY = height;
  for (let y = 0; y < height; y++) for (let x = 0; x < width; x++) {
    let on = 0;
    for (let dy = -1; dy <= 1 && !on; dy++) for (let dx = -1; dx <= 1 && !on; dx++) {
      const xx = x + dx, yy = y + dy;
      if (xx >= 0 && yy >= 0 && xx < width && yy < height && raw[yy * width + xx]) on = 1;
    }
    if (on) { wide[y * width + x] = 1; minX = Math.min(minX, x); minY = Math.min(minY, y); }
  }
  const mask = new Uint8Array(width * height);
  for (let y = minY; y < height; y++) for (let x = minX; x < width; x++) mask[(y - minY) * width + (x - minX)] = wide[y * width + x];
  return { mask, width, minX, minY };
}
// Only the part of a moved mask that lies in `region` (a test of a point
// of the image before the move), with the move of `reference`.
function within({ mask, width }, region, reference) {
  return mask.map((on, i) => on && region(i % width + reference.minX, Math.floor(i / width) + reference.minY));
}
function overlap(a, b) {
  let both = 0, either = 0;
  for (let i = 0; i < a.length; i++) { both += a[i] & b[i]; either += a[i] | b[i]; }
  return either ? both / either : 0;
}
// The pixels of `b` that are not those of `a`. With `curves`, a pixel on an
// edge of `a` (a neighbour of another colour) may be off by a little: the
// picture's round dots are smoothed, which no two rasterisers blend alike,
// where a box of the wrong colour or a line a pixel out is off by far more.
function differing(a, b, { curves = false } = {}) {
  const at = (image, x, y) => image.rgb.readUIntBE((y * image.width + x) * 3, 3);
  const edge = (x, y) => [[1, 0], [-1, 0], [0, 1], [0, -1]].some(([dx, dy]) => {
    const xx = x + dx, yy = y + dy;
    return xx >= 0 && yy >= 0 && xx < a.width && yy < a.height && at(a, xx, yy) !== at(a, x, y);
  });
  const near = (p, q) => [16, 8, 0].every(shift => Math.abs(((p >> shift) & 255) - ((q >> shift) & 255)) <= 48);
  let n = 0;
  for (let y = 0; y < a.height; y++) for (let x = 0; x < a.width; x++) {
    const p = at(a, x, y), q = at(b, x, y);
    if (p !== q && !(curves && near(p, q) && edge(x, y))) n++;
  }
  return n;
}

const [program, script, mode] = process.argv.slice(5);
if (!program || !script || (mode && mode !== 'without-font')) {
  console.error('usage: node same-form.mjs ENGINE PAGE-FOLDER NOVELION-PLACES NOVELION LINUX-FORM.SH [without-font]');
  process.exit(2);
}
const withoutFont = mode === 'without-font';
if (withoutFont) {
  // A copy of the page without its font files, for a browser whose
  // fontconfig knows no Japanese font either.
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'novelion-fontless-'));
  process.on('exit', () => fs.rmSync(work, { recursive: true, force: true }));
  fs.cpSync(process.argv[3], path.join(work, 'page'), { recursive: true, filter: file => !/\.(woff2?|ttf|otf)$/.test(file) });
  fs.writeFileSync(path.join(work, 'fonts.conf'), `<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig><dir>/usr/share/fonts/truetype/dejavu</dir><cachedir>${work}/fontconfig</cachedir></fontconfig>
`);
  process.argv[3] = path.join(work, 'page');
  process.env.FONTCONFIG_FILE = path.join(work, 'fonts.conf');
}
const linux = linuxForm(program, script);
// The Linux window drawing boxes for its Japanese: what a page that drew
// no real glyphs would come to.
const boxed = linuxForm(program, script, 'no-japanese');

// Where the page lays each control's runs of Japanese characters (kana,
// ideographs, their punctuation and the full-width forms), as rectangles in
// the form's pixels: only there would a page without a Japanese font draw
// boxes.
async function japaneseRuns(game) {
  const runs = await game.evaluate(names => {
    const form = document.querySelector('[data-control="Form1"]').getBoundingClientRect();
    const scale = form.width / document.querySelector('[data-control="Form1"]').offsetWidth;
    const found = {};
    for (const name of names) {
      const element = document.querySelector(`[data-control="${name}"]`);
      const walker = document.createTreeWalker(element, NodeFilter.SHOW_TEXT);
      found[name] = [];
      for (let node = walker.nextNode(); node; node = walker.nextNode()) {
        for (const match of node.data.matchAll(/[\u3001-\u30ff\u3400-\u9fff\uff01-\uffef]+/g)) {
          const range = document.createRange();
          range.setStart(node, match.index);
          range.setEnd(node, match.index + match[0].length);
          for (const r of range.getClientRects())
            found[name].push({ left: (r.left - form.left) / scale, top: (r.top - form.top) / scale,
                               right: (r.right - form.left) / scale, bottom: (r.bottom - form.top) / scale });
        }
      }
    }
    return found;
  }, japanese);
  return new Map(Object.entries(runs));
}
// The share of the union of two inks, over a control's text, or over its
// Japanese runs alone (widened by two pixels, for two rasterisers' lines).
// Both inks are aligned as a whole first, and the runs then taken where
// they lie on the first (the Linux window's).
function textShare(a, b, name, places, runs) {
  const area = textArea(name, places.get(name));
  const [inkA, inkB] = [ink(crop(a, area)), ink(crop(b, area))];
  if (!runs) return overlap(inkA.mask, inkB.mask);
  const inRun = (x, y) => runs.get(name).some(r => x + area.left >= r.left - 2 && x + area.left < r.right + 2 &&
                                                   y + area.top >= r.top - 2 && y + area.top < r.bottom + 2);
  return overlap(within(inkA, inRun, inkA), within(inkB, inRun, inkA));
}
// A page's text must lay its ink where the Linux window's lies, over the
// whole control and over its Japanese alone, clearly more than that
// window's own boxes do: by a tenth of the union over the boxes' share, and
// never under 0.45. Two engines' emboldening and letter fitting differ
// (Firefox's synthetic bold is lighter, WebKit closes letters up a little
// differently); a page with boxes or another font does not come near.
const least = (boxes) => Math.max(0.45, boxes + 0.1);

// The controls whose text is not the Linux window's, with what was measured.
function textFaults(web, places, runs) {
  const faults = [], shares = [];
  for (const name of texts) {
    const whole = textShare(linux, web, name, places);
    const wanted = japanese.includes(name) ? least(textShare(linux, boxed, name, places)) : leastOverlap;
    shares.push(`${name} ${whole.toFixed(2)}`);
    if (whole < wanted) faults.push(`${name} does not show the Linux window's text (overlap ${whole.toFixed(2)}, at least ${wanted.toFixed(2)} wanted)`);
    if (japanese.includes(name) && runs.get(name).length) {
      const own = textShare(linux, web, name, places, runs), wantedRuns = least(textShare(linux, boxed, name, places, runs));
      shares.push(`(its Japanese ${own.toFixed(2)})`);
      if (own < wantedRuns) faults.push(`${name} does not show the Linux window's Japanese (overlap ${own.toFixed(2)}, at least ${wantedRuns.toFixed(2)} wanted)`);
    }
  }
  return { faults, shares };
}

await run(withoutFont ? {
  async 'a page without a Japanese font fails the comparison in every control with Japanese'({ open, places }) {
    const game = await open();
    const runs = await japaneseRuns(game);
    const { faults } = textFaults(await pageForm(game), places, runs);
    const caught = japanese.filter(name => faults.some(fault => fault.startsWith(`${name} does not show the Linux window's Japanese`)));
    equal(japanese.filter(name => runs.get(name).length && !caught.includes(name)), [], 'controls whose boxes pass for their Japanese');
  },
} : {
  // Else a page drawing boxes for its Japanese could pass.
  async 'the text measure tells the Linux window\'s boxes, without a Japanese font, from its texts'({ open, places }) {
    const runs = await japaneseRuns(await open());
    const shares = japanese.filter(name => runs.get(name).length).map(name => [name, textShare(linux, boxed, name, places, runs)]);
    console.log(`  the boxes' overlaps with the Japanese: ${shares.map(([name, share]) => `${name} ${share.toFixed(2)}`).join(', ')}`);
    const passing = shares.filter(([, share]) => share >= leastOverlap);
    equal(passing.map(([name, share]) => `${name} ${share.toFixed(2)}`), [], 'controls whose boxes pass for text');
  },

  async 'every box has the Linux window\'s colours, every text its ink'({ open, places, engine }) {
    equal([linux.width, linux.height], [places.get('Form1').width, places.get('Form1').height], 'the Linux form\'s size');
    const game = await open();
    const web = await pageForm(game);
    const faults = [];
    const boxes = [...places.keys()].filter(name => name.startsWith('Picture'));
    for (const name of boxes) {
      const n = differing(crop(linux, places.get(name)), crop(web, places.get(name)), { curves: name === 'Picture4' });
      if (n) faults.push(`${name}: ${n} pixels differ`);
    }
    equal(mostCommon(web).toString(16), mostCommon(linux).toString(16), 'the form\'s background');
    const measured = textFaults(web, places, await japaneseRuns(game));
    faults.push(...measured.faults);
    console.log(`  text overlaps: ${measured.shares.join(', ')}`);
    if (faults.length) {
      // Both pictures beside the test's output, to be looked at.
      const ppm = image => Buffer.concat([Buffer.from(`P6\n${image.width} ${image.height}\n255\n`), image.rgb]);
      // Named by the engine: the three engines' tests run side by side.
      const [webFile, linuxFile] = [`web-form-${engine}.ppm`, `linux-form-${engine}.ppm`];
      fs.writeFileSync(webFile, ppm(web));
      fs.writeFileSync(linuxFile, ppm(linux));
      console.log(`  the two forms: ${path.resolve(webFile)}, ${path.resolve(linuxFile)}`);
    }
    check(faults.length === 0, `${faults.length} controls differ:\n    ${faults.join('\n    ')}`);
  },
});
