// The page keeps to itself: through its whole load and a game played to
// the end, every request it makes is to its own origin, and it leaves
// nothing behind in the browser: no cookie, no local or session storage, no
// IndexedDB database. Requests are seen twice: by the browser (CDP's
// Network, through puppeteer) and by the test's own server.
import { run, check, equal } from './lib/run.mjs';
import { problem3 } from './lib/harness.mjs';

const { solution, givens } = problem3;

await run({
  async 'a load and a game ask only the page\'s origin and store nothing'({ open, server }) {
    const seen = [];
    const game = await open({ before: page => page.on('request', request => seen.push(request.url())) });
    await game.click('Command3'); await game.click('Command3'); await game.click('Command1');
    await game.expectBoard(givens);
    await game.choose(1); await game.clickCell(2); // a miss: the alert's sound
    for (let i = 0; i < 36; i++) {
      if (givens[i] !== '0') continue;
      await game.choose(Number(solution[i])); await game.clickCell(i);
    }
    await game.expectBoard(solution);
    await game.key('F1'); await game.key('Escape');

    const foreign = seen.filter(url => !url.startsWith(`${server.origin}/`) && !url.startsWith('data:') && !url.startsWith('blob:'));
    equal(foreign, [], 'requests to other origins');
    check(seen.some(url => url.endsWith('.wasm')), `the browser saw no request for the program: ${JSON.stringify(seen)}`);
    check(server.requests.length > 0, 'the server was asked nothing');

    const client = await game.page.createCDPSession();
    const { cookies } = await client.send('Network.getAllCookies');
    equal(cookies.map(c => `${c.domain} ${c.name}`), [], 'cookies');
    const stored = await game.page.evaluate(async () => ({
      local: Object.keys(localStorage), session: Object.keys(sessionStorage),
      indexedDB: (await indexedDB.databases()).map(d => d.name),
      caches: await caches.keys(),
    }));
    equal(stored, { local: [], session: [], indexedDB: [], caches: [] }, 'what the page stored');
    const { usage } = await client.send('Storage.getUsageAndQuota', { origin: server.origin });
    equal(usage, 0, 'the origin\'s storage in use (bytes)');
  },
});
