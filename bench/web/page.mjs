// Figures of the web page; nothing here passes or fails on them.
//   node page.mjs SITE CHROMIUM   (RUNS=N, 5 by default; run.sh sets it up)
// SITE is the page's folder with floor.html beside index.html.
// - what the page loads, as a static host sends it: raw, gzip -9 and
//   brotli -q 11, by Debian's gzip and brotli;
// - navigation to the settled first frame: the font in and the program's
//   first refresh drawn (data-ready), then two animation frames, so the
//   frame with them has been painted; the floor, the same form as static
//   HTML, by the same rule (less the program). Each load in a cold browser
//   (a new one with a fresh profile), page and floor by turns, the median
//   of RUNS; on this machine's loopback, then with a phone's connection
//   emulated;
// - what it asks for besides as an app: its manifest and a home screen's
//   icon, and what its service worker fetches to keep it for playing
//   offline, once the first load has settled;
// - the JavaScript heap and the WebAssembly memory once started.
import { execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import zlib from 'node:zlib';

const require = createRequire(new URL('../../tests/web/package.json', import.meta.url));
const puppeteer = require('puppeteer-core');
const [site, chromium] = process.argv.slice(2);
const runs = Number(process.env.RUNS ?? 5);
const median = xs => { const s = [...xs].sort((a, b) => a - b); return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2; };
const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.css': 'text/css', '.woff2': 'font/woff2', '.png': 'image/png', '.svg': 'image/svg+xml', '.webmanifest': 'application/manifest+json' };

// A static host as the README asks of one: the right types, Brotli where
// asked for (not for the WOFF2, which is Brotli inside). Every file is
// compressed before the first load, as a host serves files compressed
// ahead: compressing at Brotli's highest quality on each request would
// take tens of milliseconds for the program alone, and the loads would
// measure the server.
const requests = [];
const compressed = new Map(fs.readdirSync(site, { recursive: true }).map(name => path.join(site, name))
  .filter(file => fs.statSync(file).isFile()).map(file => [file, zlib.brotliCompressSync(fs.readFileSync(file))]));
// Each request with what asked for it: the page's own loads (its document,
// style sheet, script, font and icon), or what comes of its being an app:
// the manifest and a home screen's icon, which the browser asks for
// itself, and the copy its service worker keeps for playing offline once
// the page has loaded (the worker's script and its fetches).
const appIcon = /^\/novelion-[0-9]+\.png$/;
const server = http.createServer((request, response) => {
  const url = new URL(request.url, 'http://host').pathname;
  const dest = request.headers['sec-fetch-dest'];
  requests.push({ url, app: !!request.headers['service-worker'] || ['empty', 'manifest'].includes(dest) || appIcon.test(url) });
  const file = path.join(site, url.endsWith('/') ? `${url}index.html` : url);
  if (!file.startsWith(site) || !fs.existsSync(file)) { response.writeHead(404).end(); return; }
  let body = fs.readFileSync(file);
  const headers = { 'content-type': types[path.extname(file)] ?? 'application/octet-stream', 'cache-control': 'no-store' };
  if (/\bbr\b/.test(request.headers['accept-encoding'] ?? '') && !file.endsWith('.woff2') && !file.endsWith('.png')) {
    body = compressed.get(file);
    headers['content-encoding'] = 'br';
  }
  response.writeHead(200, headers).end(body);
});
await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));
const origin = `http://127.0.0.1:${server.address().port}`;

// Before any script: every WebAssembly memory, and when the frame settles.
function watch() {
  window.__bench = { memories: [] };
  const keep = result => { const instance = result?.instance ?? result;
    for (const value of Object.values(instance?.exports ?? {})) if (value instanceof WebAssembly.Memory) window.__bench.memories.push(value);
    return result; };
  for (const name of ['instantiate', 'instantiateStreaming']) {
    const original = WebAssembly[name];
    WebAssembly[name] = (...args) => original.apply(WebAssembly, args).then(keep);
  }
  // A program compiled as its script runs makes its instance directly.
  WebAssembly.Instance = new Proxy(WebAssembly.Instance, { construct: (target, args) => keep(Reflect.construct(target, args)) });
  addEventListener('DOMContentLoaded', () => {
    const program = !!document.querySelector('script[src]');
    const settle = () => requestAnimationFrame(() => requestAnimationFrame(() => { window.__bench.settled = performance.now(); }));
    const ready = () => !program || document.documentElement.dataset.ready === '1';
    const then = () => document.fonts.ready.then(settle);
    // Seen as it is set, not polled: a poll would add its interval to the
    // page's figure and nothing to the floor's.
    if (ready())
      then();
    else
      new MutationObserver((_, observer) => { if (ready()) { observer.disconnect(); then(); } })
        .observe(document.documentElement, { attributes: true, attributeFilter: ['data-ready'] });
  });
}

async function load(file, phone, { kept = false } = {}) {
  const browser = await puppeteer.launch({ executablePath: chromium, headless: 'new',
    args: ['--no-sandbox', '--no-first-run', '--disable-extensions'] });
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 800, height: 700 });
    if (phone)
      await page.emulateNetworkConditions({ download: 1.6e6 / 8, upload: 0.75e6 / 8, latency: 150 });
    await page.evaluateOnNewDocument(watch);
    const asked = requests.length;
    await page.goto(`${origin}/${file}`);
    await page.waitForFunction(() => window.__bench.settled !== undefined, { timeout: 120000 });
    const figures = await page.evaluate(() => ({ settled: window.__bench.settled,
      memory: window.__bench.memories.map(m => m.buffer.byteLength) }));
    const client = await page.createCDPSession();
    figures.heap = (await client.send('Runtime.getHeapUsage')).usedSize;
    if (kept)
      await page.evaluate(() => navigator.serviceWorker.ready);
    const seen = requests.slice(asked);
    figures.files = [...new Set(seen.filter(r => !r.app).map(r => r.url))];
    figures.app = [...new Set(seen.filter(r => r.app).map(r => r.url))].filter(url => !figures.files.includes(url));
    return figures;
  } finally {
    await browser.close();
  }
}

try {
  const first = await load('', false, { kept: true });
  const table = (title, files) => {
    console.log(title);
    console.log('file'.padEnd(24), 'raw'.padStart(10), 'gzip -9'.padStart(10), 'brotli -q 11'.padStart(13));
    const total = [0, 0, 0];
    for (const url of files) {
      const file = path.join(site, url === '/' ? 'index.html' : url);
      const sizes = [fs.statSync(file).size, ...[['gzip', '-9', '-n'], ['brotli', '-q', '11']].map(
        ([tool, ...args]) => execFileSync(tool, [...args, '-c', file]).length)];
      sizes.forEach((s, i) => { total[i] += s; });
      console.log(url.padEnd(24), ...sizes.map((s, i) => s.toLocaleString('en').padStart(i === 2 ? 13 : 10)));
    }
    console.log('total'.padEnd(24), ...total.map((s, i) => s.toLocaleString('en').padStart(i === 2 ? 13 : 10)));
  };
  table(`== What the page loads (${first.files.length} files), as a static host sends it`, first.files);
  console.log('(the WOFF2 is Brotli inside: a host sends it as it is)');
  table(`== What it asks for besides as an app (${first.app.length} files): the manifest and an icon, by the browser;` +
        ' the rest, once the page has loaded, by its service worker, to keep it for playing offline', first.app);

  for (const phone of [false, true]) {
    console.log(`== Navigation to the settled first frame, cold Chromium on two cores, ${runs} loads each` +
      (phone ? ', phone connection (1.6 Mbit/s, 150 ms RTT)' : ', loopback'));
    // Page and floor by turns, so that a busy spell of the machine falls on
    // both alike rather than on a whole series of one of them.
    const times = { '': [], 'floor.html': [] };
    for (let run = 0; run < runs; run++)
      for (const file of run % 2 ? ['floor.html', ''] : ['', 'floor.html'])
        times[file].push(Math.round((await load(file, phone)).settled));
    const [page, floor] = [median(times['']), median(times['floor.html'])];
    console.log(`page  median ${page} ms (${times[''].join(', ')})`);
    console.log(`floor median ${floor} ms (${times['floor.html'].join(', ')})`);
    console.log(`page / floor ${(page / floor).toFixed(2)}, page - floor ${page - floor} ms`);
  }

  console.log('== Memory once started');
  console.log(`WebAssembly memory: ${first.memory.map(b => `${b.toLocaleString('en')} bytes (${(b / 2 ** 20).toFixed(2)} MiB)`).join(', ') || 'none seen'}`);
  console.log(`JavaScript heap: ${first.heap.toLocaleString('en')} bytes used`);
} finally {
  server.close();
}
