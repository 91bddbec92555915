// Serves the page and opens it in a Chromium of its own, on the X display
// and accessibility bus the caller set up, with its accessibility on as a
// screen reader's user has it; prints "ready" once the page is, and ends
// the browser and the server when its standard input closes.
//   node open-for-orca.mjs PAGE-FOLDER
import { serve } from './harness.mjs';
import { launch } from './engines.mjs';

const server = await serve(process.argv[2]);
const browser = await launch('chromium', {
  width: 1000, height: 760, headless: false,
  // Chromium looks for the accessibility bus through the session bus the
  // caller gives it; the switch makes it build the page's tree at once,
  // as it does for a screen reader that was there before it started.
  args: ['--force-renderer-accessibility', '--disable-gpu', '--password-store=basic', '--window-position=0,0', '--start-maximized'],
  env: { GNOME_ACCESSIBILITY: '1', ACCESSIBILITY_ENABLED: '1' },
});
const page = await browser.open(`${server.origin}/`);
console.log('ready');
process.stdin.resume();
process.stdin.on('end', async () => { await page.close(); await browser.close(); await server.close(); process.exit(0); });
