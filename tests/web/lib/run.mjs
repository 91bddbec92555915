// The web tests' runner: each script is one ctest test of a few cases, run
// one after another against one private server and one private Chromium,
// each case in a new tab with the game loaded afresh. Prints every case's
// outcome and "N passed, N failed"; exits non-zero on any failure.
//   node SCRIPT PAGE-FOLDER NOVELION-PLACES [MORE...]
import { serve, launch, loadPlaces, openGame } from './harness.mjs';

export async function run(cases, { viewport } = {}) {
  const [root, placesTool, ...more] = process.argv.slice(2);
  if (!root || !placesTool) {
    console.error(`usage: node ${process.argv[1]} PAGE-FOLDER NOVELION-PLACES [MORE...]`);
    process.exit(2);
  }
  const places = loadPlaces(placesTool);
  const server = await serve(root);
  const chromium = await launch(viewport);
  let passed = 0, failed = 0;
  const only = process.env.NOVELION_WEB_CASE;
  try {
    for (const [name, body] of Object.entries(cases)) {
      if (only && !name.includes(only)) continue;
      const context = { server, places, more, browser: chromium.browser, pages: [] };
      context.open = async options => {
        const game = await openGame(chromium.browser, server, places, options);
        context.pages.push(game.page);
        return game;
      };
      try {
        await body(context);
        console.log(`ok: ${name}`);
        passed++;
      } catch (error) {
        console.log(`FAIL: ${name}: ${error.stack ?? error}`);
        failed++;
      } finally {
        for (const page of context.pages) await page.close().catch(() => {});
      }
    }
  } finally {
    await chromium.close();
    await server.close();
  }
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed || !passed ? 1 : 0);
}

export function check(condition, message) { if (!condition) throw new Error(message); }
export function equal(actual, expected, what) {
  if (JSON.stringify(actual) !== JSON.stringify(expected))
    throw new Error(`${what}: ${JSON.stringify(actual)}, not ${JSON.stringify(expected)}`);
}
