// Lighthouse (npm, from the tests' lockfile) over the page in Debian's
// Chromium, as its default, mobile preset sets it: a phone's screen and a
// slow connection and processor, simulated. Prints the four categories'
// scores and fails on any audit that fails in accessibility, best
// practices and SEO, but colour contrast, which the form's own colours fail
// by design; asked for more contrast, the page must pass that one too. The
// page is served as it is, without the tests' watchers.
import lighthouse from 'lighthouse';
import { run, equal, Unsupported } from './lib/run.mjs';
import { serve } from './lib/harness.mjs';

const checked = ['accessibility', 'best-practices', 'seo'];
const exempt = { 'color-contrast': 'the form\'s own colours, passed under more contrast' };
// Lighthouse's own line between a passed audit and a failed one.
const passes = 0.9;

await run({
  async 'Lighthouse finds no failing audit in accessibility, best practices and SEO'({ engine, browser }) {
    if (engine !== 'chromium') throw new Unsupported('Lighthouse drives Chromium only');
    const [root] = process.argv.slice(3);
    const server = await serve(root, { hooks: false });
    try {
      const port = Number(new URL(browser.browser.wsEndpoint()).port);
      const { lhr } = await lighthouse(`${server.origin}/`, {
        port, output: 'json', logLevel: 'error',
        onlyCategories: ['performance', ...checked],
      });
      for (const [id, category] of Object.entries(lhr.categories))
        console.log(`${category.title.padEnd(16)} ${category.score?.toFixed(2)} (${id})`);
      for (const warning of lhr.runWarnings) console.log(`Lighthouse warns: ${warning}`);
      const failing = [];
      for (const name of checked) {
        for (const { id } of lhr.categories[name].auditRefs) {
          const audit = lhr.audits[id];
          if (audit.score === null || audit.score >= passes) continue;
          if (exempt[id]) {
            console.log(`exempt: ${id} (${exempt[id]}): ${audit.title}`);
            continue;
          }
          const items = (audit.details?.items ?? []).map(item => item.node?.snippet ?? item.url ?? item.description ?? JSON.stringify(item)).slice(0, 5);
          failing.push(`${name}/${id}: ${audit.title}${items.length ? ` (${items.join('; ')})` : ''}`);
        }
      }
      for (const line of failing) console.log(`failing: ${line}`);
      equal(failing.length, 0, 'failing audits');
    } finally {
      await server.close();
    }
  },

  async 'asked for more contrast, every text meets Lighthouse\'s colour contrast'({ engine, browser }) {
    if (engine !== 'chromium') throw new Unsupported('Lighthouse drives Chromium only');
    const [root] = process.argv.slice(3);
    const server = await serve(root, { hooks: false });
    // The media feature is the page's tab's, where Lighthouse then loads it.
    const page = await browser.browser.newPage();
    try {
      const cdp = await page.createCDPSession();
      await cdp.send('Emulation.setEmulatedMedia', { features: [{ name: 'prefers-contrast', value: 'more' }] });
      const { lhr } = await lighthouse(`${server.origin}/`, { output: 'json', logLevel: 'error', onlyAudits: ['color-contrast'] },
                                       undefined, page);
      const audit = lhr.audits['color-contrast'];
      const items = (audit.details?.items ?? []).map(item => item.node?.snippet).slice(0, 5);
      equal([audit.score, items], [1, []], 'colour contrast under more contrast');
    } finally {
      await page.close();
      await server.close();
    }
  },
});
