// The page kept for playing offline: once opened, it opens again and plays
// with no network (Chromium's offline emulation; in the other engines the
// test's server stopped), and a new version served runs on the next load,
// never mixed with the one kept. Chromium also says whether it would
// install the page as an app. Each case serves its own copy of the site
// from a server of its own, so each has an origin, and a service worker,
// of its own.
import fs from 'node:fs';
import crypto from 'node:crypto';
import os from 'node:os';
import path from 'node:path';
import { run, check, equal, Unsupported } from './lib/run.mjs';
import { serve, waitFor, problem3, Game } from './lib/harness.mjs';
import { waitReady } from './lib/engines.mjs';

const { solution, givens } = problem3;
const [,, , root] = process.argv;

// The site's version and the files its service worker keeps, as written
// into the worker.
function siteOf(folder) {
  const worker = fs.readFileSync(path.join(folder, 'novelion-sw.js'), 'utf8');
  const version = worker.match(/const version = '([0-9a-f]+)'/)?.[1];
  const files = JSON.parse(worker.match(/const files = (\[[^;]*\]);/)?.[1].replace(/,\s*\]$/, ']') ?? 'null');
  check(version && files, 'novelion-sw.js names no version or no files');
  return { version, files };
}
const copies = [];
function copySite() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'novelion-site-'));
  copies.push(folder);
  fs.cpSync(root, folder, { recursive: true });
  return folder;
}
process.once('exit', () => { for (const folder of copies) fs.rmSync(folder, { recursive: true, force: true }); });

// Another build of the site in `folder`: every name carries another
// version, the program and the style sheet each say which build they are,
// and the worker's digests are those of the files as they now are.
function rebuild(folder, build) {
  const { version } = siteOf(folder);
  const next = crypto.createHash('sha256').update(build).digest('hex').slice(0, version.length);
  const edit = (name, change) => fs.writeFileSync(path.join(folder, name), change(fs.readFileSync(path.join(folder, name), 'utf8')));
  for (const name of ['index.html', 'novelion.css', 'novelion.webmanifest', 'novelion-sw.js'])
    edit(name, text => text.replaceAll(version, next));
  edit('novelion.js', text => `${text}\ndocument.documentElement.dataset.build = ${JSON.stringify(build)};\n`);
  edit('novelion.css', text => `${text}\n:root { --build: "${build}"; }\n`);
  edit('novelion-sw.js', text => text.replace(/\["([^"]+)", "sha256-[^"]*"\]/g, (_, name) => {
    const data = fs.readFileSync(path.join(folder, name.split('?')[0]));
    return `["${name}", "sha256-${crypto.createHash('sha256').update(data).digest('base64')}"]`;
  }));
  return next;
}

// The page's worker active, and the one copy it keeps that of `version`,
// holding every file the worker names.
async function kept(page, version, files, seconds = 30) {
  let seen;
  const done = await waitFor(async () => {
    seen = await page.evaluate(async () => {
      const registration = await navigator.serviceWorker?.getRegistration();
      const names = await caches.keys();
      const held = names.length === 1 ? (await (await caches.open(names[0])).keys()).map(r => r.url) : [];
      return { active: registration?.active?.state ?? null, installing: !!registration?.installing,
               waiting: !!registration?.waiting, names, held };
    });
    return seen.active === 'activated' && !seen.installing && !seen.waiting && seen.names.length === 1 &&
           seen.names[0] === `novelion-${version}` && seen.held.length === files.length;
  }, { seconds, every: 200 });
  check(done, `the page's service worker did not keep version ${version}: ${JSON.stringify(seen)}`);
  const origin = await page.evaluate(() => location.origin);
  equal([...seen.held].sort(), files.map(([name]) => new URL(name, `${origin}/`).href).sort(), 'the files kept');
}

async function openPage(browser, server) {
  const page = await browser.open(`${server.origin}/`);
  if (!await page.evaluate(() => !!navigator.serviceWorker))
    throw new Unsupported(`${page.engine} gives this page no service worker`);
  return page;
}
async function again(page) {
  await page.reload();
  await waitReady(page);
}
// The network gone: Chromium's own emulation, for the page and its worker
// alike; elsewhere the server stopped, and nothing answers at its port.
async function cut(page, server) {
  if (page.engine === 'chromium') {
    await page.page.setOfflineMode(true);
    // Every worker of the origin: the one just replaced may linger a moment.
    const ours = t => t.type() === 'service_worker' && t.url().startsWith(server.origin);
    await page.page.browser().waitForTarget(ours);
    for (const worker of page.page.browser().targets().filter(ours)) {
      const session = await worker.createCDPSession();
      await session.send('Network.enable');
      await session.send('Network.emulateNetworkConditions', { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
    }
  } else {
    await server.close();
  }
}

async function playProblem3(page, places) {
  const game = new Game(page, places);
  await game.findForm();
  await game.click('Command3'); await game.click('Command3'); await game.click('Command1');
  await game.expectBoard(givens);
  const message = async () => (await game.controlImage('Label3')).rgb;
  const before = await message();
  for (let i = 0; i < 36; i++) {
    if (givens[i] !== '0') continue;
    await game.choose(Number(solution[i])); await game.clickCell(i);
  }
  await game.expectBoard(solution);
  check(await waitFor(async () => !(await message()).equals(before)), 'no completion message with the board full');
}

await run({
  async 'once opened, the page opens again with no network and plays problem 3 to its end'({ browser, places, pages }) {
    const folder = copySite();
    const { version, files } = siteOf(folder);
    const server = await serve(folder);
    try {
      const page = await openPage(browser, server);
      pages.push(page);
      await kept(page, version, files);
      await cut(page, server);
      const asked = server.requests.length;
      await again(page);
      equal(server.requests.slice(asked), [], 'what the reload asked of the network');
      await playProblem3(page, places);
    } finally {
      await server.close();
    }
  },

  async 'a new version served runs on the next load, whole, and is kept in place of the old'({ browser, places, pages }) {
    const folder = copySite();
    const first = siteOf(folder);
    const server = await serve(folder);
    try {
      const page = await openPage(browser, server);
      pages.push(page);
      await kept(page, first.version, first.files);

      const version = rebuild(folder, 'next');
      const { files } = siteOf(folder);
      await again(page);
      // Every file of the next load is the new build's.
      const loaded = await page.evaluate(() => ({
        program: document.documentElement.dataset.build ?? null,
        style: getComputedStyle(document.documentElement).getPropertyValue('--build').trim(),
        names: performance.getEntriesByType('resource').map(e => e.name).filter(n => !n.includes('/.novelion-test-')),
      }));
      equal([loaded.program, loaded.style], ['next', '"next"'], 'the build of the program and the style sheet');
      const old = loaded.names.filter(name => !name.includes(`?v=${version}`) && !name.endsWith('/novelion-sw.js'));
      equal(old, [], 'files loaded not by the new version\'s names');
      await kept(page, version, files);

      // And with no network, the new version is what opens.
      await cut(page, server);
      const asked = server.requests.length;
      await again(page);
      equal(server.requests.slice(asked), [], 'what the reload asked of the network');
      equal(await page.evaluate(() => document.documentElement.dataset.build ?? null), 'next', 'the build opened offline');
      await playProblem3(page, places);
    } finally {
      await server.close();
    }
  },

  // What Lighthouse's installability audit asked of Chromium, asked here.
  async 'Chromium would install the page as an app, with the game\'s name, icons and colours'({ engine, browser, server }) {
    if (engine !== 'chromium') throw new Unsupported('only Chromium says whether it would install a page');
    const page = await browser.open(`${server.origin}/`);
    try {
      const session = await page.page.createCDPSession();
      const { errors } = await session.send('Page.getAppManifest');
      equal(errors, [], 'the manifest\'s errors');
      let installability;
      await waitFor(async () => {
        installability = (await session.send('Page.getInstallabilityErrors')).installabilityErrors;
        return installability.length === 0;
      }, { seconds: 20, every: 500 });
      equal(installability, [], 'what keeps the page from being installed');
      const manifest = await page.evaluate(async () => {
        const link = document.querySelector('link[rel="manifest"]');
        return { url: link.href, ...(await (await fetch(link.href)).json()) };
      });
      equal([manifest.name, manifest.display, manifest.background_color], ['ノベリオン', 'standalone', '#efefef'], 'the manifest\'s name, display and background');
      const sizes = [];
      for (const icon of manifest.icons) {
        const response = await page.evaluate(async url => {
          const r = await fetch(url);
          const image = await createImageBitmap(await r.blob());
          return { type: r.headers.get('content-type'), width: image.width, height: image.height };
        }, new URL(icon.src, manifest.url).href);
        equal(response.type, 'image/png', `${icon.src}'s type`);
        sizes.push(`${response.width}x${response.height}`);
        equal(icon.sizes, sizes.at(-1), `${icon.src}'s size as the manifest gives it`);
      }
      equal(sizes, ['192x192', '512x512'], 'the icons\' sizes');
    } finally {
      await page.close();
    }
  },
});
