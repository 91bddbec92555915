// The page keeps to itself: through its whole load and a game played to
// the end, every request it makes is to its own origin, what it leaves in
// the browser is its own files, kept by its service worker under a name of
// their version, and nothing else (no cookie, no local or session storage,
// no IndexedDB database), and it says so itself with a
// Content-Security-Policy that lets it load from its own origin alone.
// Requests are seen by the test's own server, and, where the engine tells
// them (the page's resource timings), by the browser too.
import { run, check, equal } from './lib/run.mjs';
import { problem3 } from './lib/harness.mjs';

const { solution, givens } = problem3;

await run({
  async 'a load and a game ask only the page\'s origin and store nothing but its own files'({ open, server }) {
    const game = await open();
    await game.click('Command3'); await game.click('Command3'); await game.click('Command1');
    await game.expectBoard(givens);
    await game.choose(1); await game.clickCell(2); // a miss: the alert's sound
    for (let i = 0; i < 36; i++) {
      if (givens[i] !== '0') continue;
      await game.choose(Number(solution[i])); await game.clickCell(i);
    }
    await game.expectBoard(solution);
    await game.key('F1'); await game.key('Escape');

    const seen = await game.evaluate(() => [location.href, ...performance.getEntriesByType('resource').map(e => e.name)]);
    const foreign = seen.filter(url => !url.startsWith(`${server.origin}/`) && !url.startsWith('data:') && !url.startsWith('blob:'));
    equal(foreign, [], 'requests to other origins');
    check(server.requests.length > 0, 'the server was asked nothing');

    // Stored: the page's own files, kept by its service worker for playing
    // offline under a name of its version, and nothing else.
    const stored = await game.evaluate(async hooks => {
      const own = url => new URL(url, location.href).origin === location.origin && !url.includes(hooks);
      const named = [...document.querySelectorAll('link[href], script[src]')].map(e => e.href || e.src).filter(own);
      const manifest = document.querySelector('link[rel="manifest"]')?.href;
      const icons = manifest ? (await (await fetch(manifest)).json()).icons.map(i => new URL(i.src, manifest).href) : [];
      // The style sheet's fonts, the face of the typed forms among them,
      // which the page draws only once they are typed.
      const faces = [...document.styleSheets].filter(sheet => sheet.href && own(sheet.href)).flatMap(sheet =>
        [...sheet.cssRules].filter(rule => rule instanceof CSSFontFaceRule).flatMap(rule =>
          [...rule.style.getPropertyValue('src').matchAll(/url\("?([^")]+)"?\)/g)].map(m => new URL(m[1], sheet.href).href)));
      const version = [...new Set(named.map(url => new URL(url).searchParams.get('v')))];
      const loaded = performance.getEntriesByType('resource').map(e => e.name).filter(own);
      const worker = await Promise.race([navigator.serviceWorker.ready, new Promise(r => setTimeout(r, 30000))]);
      const names = await caches.keys();
      const kept = names.length ? (await (await caches.open(names[0])).keys()).map(r => r.url) : [];
      return {
        cookies: document.cookie, local: Object.keys(localStorage), session: Object.keys(sessionStorage),
        indexedDB: indexedDB.databases ? (await indexedDB.databases()).map(d => d.name) : [],
        version, worker: !!worker?.active, names, kept: kept.sort(),
        files: [...new Set([new URL('./', location.href).href, ...named, ...icons, ...faces])].sort(),
        loadedNotKept: loaded.filter(url => !kept.includes(url) && !url.endsWith('/novelion-sw.js')),
      };
    }, '/.novelion-test-');
    check(stored.version.length === 1 && /^[0-9a-f]+$/.test(stored.version[0]), `the page's files name versions ${JSON.stringify(stored.version)}, not one`);
    check(stored.worker, 'the page\'s service worker never became active');
    const { cookies, local, session, indexedDB, names, kept, files, loadedNotKept } = stored;
    equal({ cookies, local, session, indexedDB, names }, { cookies: '', local: [], session: [], indexedDB: [], names: [`novelion-${stored.version[0]}`] }, 'what the page stored');
    equal(kept, files, 'the files kept');
    equal(loadedNotKept, [], 'files the page loaded that are not kept');
  },

  async 'the page\'s Content-Security-Policy allows its own origin only, and holds'({ open, server }) {
    const game = await open();
    const policy = await game.evaluate(() => [...document.querySelectorAll('meta[http-equiv="Content-Security-Policy" i]')].map(m => m.content));
    check(policy.length === 1, `the page has ${policy.length} Content-Security-Policy meta elements, not one`);
    const sources = policy[0].split(';').map(d => d.trim().split(/\s+/)).filter(d => d[0]);
    // By default nothing, or the page's own origin alone.
    const def = sources.find(([name]) => name === 'default-src');
    check(def && def.length === 2 && ["'self'", "'none'"].includes(def[1]), `the policy's default-src is ${JSON.stringify(def)}, not 'self' or 'none' alone`);
    const wider = sources.filter(([, ...values]) => values.some(v => v !== "'self'" && v !== "'none'" && v !== "'wasm-unsafe-eval'"));
    equal(wider, [], 'directives that allow more than the page\'s own origin');
    // Its service worker and manifest, from its own origin.
    for (const name of ['worker-src', 'manifest-src'])
      equal(sources.find(([directive]) => directive === name), [name, "'self'"], `the policy's ${name}`);
    // Held by the browser: a script and a picture from another origin, and an
    // inline script, are refused, and said to be.
    const refused = await game.evaluate(async other => {
      const before = window.__novelionViolations.length;
      const img = new Image(); img.src = `${other}/x.png`; document.body.append(img);
      const script = document.createElement('script'); script.textContent = 'window.__inline = 1'; document.body.append(script);
      await new Promise(r => setTimeout(r, 500));
      return { inline: window.__inline ?? 0, violations: window.__novelionViolations.length - before };
    }, server.origin.replace('127.0.0.1', 'localhost'));
    equal(refused.inline, 0, 'an inline script ran');
    check(refused.violations >= 2, `the browser told ${refused.violations} refusals, not the picture's and the script's`);
  },
});
