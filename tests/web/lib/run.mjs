// The web tests' runner: each script is one ctest test per engine, a few
// cases run one after another against one private server and one private
// browser of that engine, each case in a new tab (a new page load) with the
// game loaded afresh. Prints every case's outcome and "N passed, N failed,
// N skipped"; exits non-zero on any failure, and with 77 (ctest's skip)
// when every case was one the engine cannot play.
//   node SCRIPT ENGINE PAGE-FOLDER NOVELION-PLACES [MORE...]
import { serve, loadPlaces, openGame } from './harness.mjs';
import { launch, engines, Unsupported } from './engines.mjs';

export const skipped = 77;

export async function run(cases, { viewport = {} } = {}) {
  const [engine, root, placesTool, ...more] = process.argv.slice(2);
  if (!engines.includes(engine) || !root || !placesTool) {
    console.error(`usage: node ${process.argv[1]} ${engines.join('|')} PAGE-FOLDER NOVELION-PLACES [MORE...]`);
    process.exit(2);
  }
  const places = loadPlaces(placesTool);
  const server = await serve(root);
  const browser = await launch(engine, viewport);
  let passed = 0, failed = 0, skips = 0;
  const only = process.env.NOVELION_WEB_CASE;
  try {
    for (const [name, body] of Object.entries(cases)) {
      if (only && !name.includes(only)) continue;
      const context = { engine, server, places, more, browser, pages: [], placesFor: viewport => loadPlaces(placesTool, viewport) };
      context.open = async () => {
        const game = await openGame(browser, server, places);
        context.pages.push(game.page);
        return game;
      };
      try {
        await body(context);
        console.log(`ok: ${name}`);
        passed++;
      } catch (error) {
        if (error instanceof Unsupported) {
          console.log(`skip: ${name}: ${error.message}`);
          skips++;
        } else {
          console.log(`FAIL: ${name}: ${error.stack ?? error}`);
          failed++;
        }
      } finally {
        for (const page of context.pages) await page.close();
      }
    }
  } finally {
    await browser.close();
    await server.close();
  }
  console.log(`${passed} passed, ${failed} failed, ${skips} skipped`);
  process.exit(failed ? 1 : passed ? 0 : skips ? skipped : 1);
}

export function check(condition, message) { if (!condition) throw new Error(message); }
export function equal(actual, expected, what) {
  if (JSON.stringify(actual) !== JSON.stringify(expected))
    throw new Error(`${what}: ${JSON.stringify(actual)}, not ${JSON.stringify(expected)}`);
}
export { Unsupported };
