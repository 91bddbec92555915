// Figures of the web page; nothing here passes or fails on them.
//   node page.mjs PAGE-FOLDER NOVELION-PLACES   (RUNS=N, 5 by default)
// - what the page loads, as a static host would send it: raw, gzip -9 and
//   brotli (-q 11) sizes, by Debian's gzip and brotli;
// - navigation to the first frame with the form painted in headless
//   Chromium, the median of RUNS loads, each in a fresh browser context; and
//   to the loader's "loaded" (the status line hidden) on the way;
// - the WebAssembly memory the program holds once started (its Memory's
//   buffer), and the JavaScript heap.
// It drives Chromium through the web tests' harness (tests/web), so their
// `npm ci --prefix tests/web` is its set-up too.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { serve, launch, loadPlaces, Game } from '../../tests/web/lib/harness.mjs';
import { decodePng } from '../../tests/web/lib/png.mjs';

const [root, placesTool] = process.argv.slice(2);
if (!root || !placesTool) { console.error('usage: node page.mjs PAGE-FOLDER NOVELION-PLACES'); process.exit(2); }
const runs = Number(process.env.RUNS ?? 5);
const places = loadPlaces(placesTool);
const median = xs => { const s = [...xs].sort((a, b) => a - b); return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2; };
const compressed = (tool, args, file) => execFileSync(tool, [...args, '-c', file], { maxBuffer: 1 << 30 }).length;

// Before the page's script: when the loader hides its status line, and
// every WebAssembly memory the program makes or exports.
function watch() {
  window.__bench = { memories: [] };
  const keep = result => { const instance = result?.instance ?? result;
    for (const value of Object.values(instance?.exports ?? {})) if (value instanceof WebAssembly.Memory) window.__bench.memories.push(value);
    return result; };
  for (const name of ['instantiate', 'instantiateStreaming']) {
    const original = WebAssembly[name];
    WebAssembly[name] = (...args) => original.apply(WebAssembly, args).then(keep);
  }
  const Memory = WebAssembly.Memory;
  WebAssembly.Memory = function (...args) { const m = new Memory(...args); window.__bench.memories.push(m); return m; };
  WebAssembly.Memory.prototype = Memory.prototype;
  new MutationObserver(() => {
    if (document.querySelector('#status')?.hidden && !window.__bench.loaded) window.__bench.loaded = performance.now();
  }).observe(document, { subtree: true, attributes: true, attributeFilter: ['hidden'] });
}

const server = await serve(root);
const chromium = await launch();
try {
  const loads = [];
  let files = [], memory = [], heap;
  for (let run = 0; run < runs; run++) {
    const context = await chromium.browser.createBrowserContext();
    const page = await context.newPage();
    await page.evaluateOnNewDocument(watch);
    const asked = server.requests.length;
    // Chromium's screencast sends every frame it paints, each with the time
    // it was painted: the first with the form in it, less the navigation's
    // start, is the figure.
    const client = await page.createCDPSession();
    const frames = [];
    client.on('Page.screencastFrame', ({ data, metadata, sessionId }) => {
      frames.push({ data, at: metadata.timestamp * 1000 });
      client.send('Page.screencastFrameAck', { sessionId }).catch(() => {});
    });
    await client.send('Page.startScreencast', { format: 'png', everyNthFrame: 1 });
    await page.goto(`${server.origin}/`, { waitUntil: 'domcontentloaded' });
    const game = new Game(page, places, []);
    const origin = await page.evaluate(() => performance.timeOrigin);
    let painted = null, seen = 0;
    const end = Date.now() + 120000;
    while (painted === null && Date.now() < end) {
      if (seen === frames.length) { await new Promise(r => setTimeout(r, 20)); continue; }
      const frame = frames[seen++];
      if (await game.findForm(decodePng(Buffer.from(frame.data, 'base64')))) painted = Math.round(frame.at - origin);
    }
    await client.send('Page.stopScreencast');
    if (painted === null) throw new Error('the form was never painted');
    const shots = seen;
    const figures = await page.evaluate(() => ({ loaded: window.__bench.loaded,
      memory: window.__bench.memories.map(m => m.buffer.byteLength),
      navigationStart: performance.timeOrigin }));
    loads.push({ painted, shots, loaded: figures.loaded });
    files = [...new Set(server.requests.slice(asked).map(url => new URL(url, 'http://host').pathname))];
    memory = figures.memory;
    heap = await client.send('Runtime.getHeapUsage');
    await context.close();
  }

  console.log(`== What the page loads (${files.length} files), as a static host sends it`);
  console.log('file'.padEnd(20), 'raw'.padStart(12), 'gzip -9'.padStart(12), 'brotli -q 11'.padStart(14));
  const total = [0, 0, 0];
  for (const url of files) {
    const file = path.join(root, url.endsWith('/') ? `${url}index.html` : url);
    if (!fs.existsSync(file)) continue;
    const sizes = [fs.statSync(file).size, compressed('gzip', ['-9', '-n'], file), compressed('brotli', ['-q', '11'], file)];
    sizes.forEach((s, i) => { total[i] += s; });
    console.log(url.padEnd(20), ...sizes.map((s, i) => s.toLocaleString('en').padStart(i === 2 ? 14 : 12)));
  }
  console.log('total'.padEnd(20), ...total.map((s, i) => s.toLocaleString('en').padStart(i === 2 ? 14 : 12)));

  console.log(`== Navigation to the form's first painted frame, ${runs} loads in headless Chromium (software GL)`);
  console.log(`median ${median(loads.map(l => l.painted))} ms (each: ${loads.map(l => l.painted).join(', ')} ms;` +
    ` frames looked at per load: ${loads.map(l => l.shots).join(', ')})`);
  console.log(`to the loader's "loaded": median ${Math.round(median(loads.map(l => l.loaded)))} ms after navigation start`);

  console.log('== Memory once started');
  console.log(`WebAssembly memory: ${memory.map(b => `${b.toLocaleString('en')} bytes (${(b / 2 ** 20).toFixed(1)} MiB)`).join(', ') || 'none seen'}`);
  console.log(`JavaScript heap: ${heap.usedSize.toLocaleString('en')} bytes used of ${heap.totalSize.toLocaleString('en')}`);
} finally {
  await chromium.close();
  await server.close();
}
