// The page's accessibility tree as a screen reader in the browser gets it,
// against the desktop's names (form/SpokenText.h): every cell with its state
// before its place, the answers' names with the answers shown, the six
// colours, the selected colour, the buttons and the text boxes; and a cell's
// name follows the game. Chromium's tree is read through CDP
// (Accessibility.getFullAXTree); Firefox's, which no CDP reaches, over
// AT-SPI as Orca reads it (firefox-atspi.sh starts the private buses and
// shows Firefox on a private X server; atspi_tree.py reads the tree).
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';
import { run, check, Unsupported } from './lib/run.mjs';
import { problem3, waitFor } from './lib/harness.mjs';

const { solution, givens } = problem3;
const colourNames = ['赤', '青', '黄', '緑', '橙', '紫'];
const cellName = (i, state) => `${state}、${Math.floor(i / 6) + 1}行${(i % 6) + 1}列`;
const engine = process.argv[2];
const overAtspi = engine === 'firefox';

// AT-SPI's role names as the ARIA roles Chromium's tree gives.
const ariaRole = { table: 'grid', 'table cell': 'gridcell', entry: 'textbox', 'list box': 'listbox', 'list item': 'option' };
async function tree(game) {
  if (overAtspi) {
    // Debian's own python3, which has python3-pyatspi.
    const { stdout } = await promisify(execFile)('/usr/bin/python3', [new URL('./atspi_tree.py', import.meta.url).pathname, 'firefox', 'ノベリオン'], { timeout: 30000 });
    return JSON.parse(stdout).map(n => ({ role: ariaRole[n.role] ?? n.role, name: n.name }));
  }
  const client = await game.page.page.createCDPSession();
  const { nodes } = await client.send('Accessibility.getFullAXTree');
  await client.detach();
  return nodes.filter(n => !n.ignored).map(n => ({ role: n.role?.value ?? '', name: n.name?.value ?? '' }));
}
const missing = (nodes, wanted) => { const have = new Set(nodes.map(n => `${n.role} ${n.name}`)); return wanted.filter(w => !have.has(w)); };
const names = nodes => new Set(nodes.map(n => n.name));

await run({
  async 'every control is in the tree with its desktop name, and a cell\'s name follows the game'({ open }) {
    if (engine === 'firefox' && !process.env.GNOME_ACCESSIBILITY)
      throw new Unsupported('Firefox\'s tree is read over AT-SPI: run this through firefox-atspi.sh');
    if (engine === 'webkit') throw new Unsupported('WebKitGTK\'s tree is not read here (its driver gives no way to it)');
    const game = await open();
    await game.click('Command3'); await game.click('Command3'); await game.click('Command1');
    await game.expectBoard(givens);
    const stateOf = i => (givens[i] === '0' ? '空き' : colourNames[givens[i] - 1]);
    const wanted = [
      'grid 盤', ...Array.from({ length: 36 }, (_, i) => `gridcell ${cellName(i, stateOf(i))}`),
      ...colourNames, '選択色 黄', '問題セット', '解答を見る', '問題番号を上げる', '問題番号を下げる',
      'textbox 問題番号', 'textbox お手つき回数', 'textbox 時間',
    ];
    const faults = [];
    const lacking = async list => { const nodes = await tree(game); return list.filter(w => (w.includes(' ') && !w.startsWith('選択色') ? missing(nodes, [w]).length : !names(nodes).has(w))); };
    let gone;
    await waitFor(async () => (gone = await lacking(wanted)).length === 0, { seconds: 10 });
    if (gone.length) faults.push(`not in the tree: ${gone.join(' | ')}`);
    // The palette is one group under its name.
    if (!names(await tree(game)).has('パレット')) faults.push('no パレット in the tree');
    // With the answers shown, an empty cell names its answer.
    await game.click('Command2');
    const withAnswer = `gridcell ${cellName(2, `空き、答え ${colourNames[solution[2] - 1]}`)}`;
    if (!await waitFor(async () => missing(await tree(game), [withAnswer]).length === 0, { seconds: 10 }))
      faults.push(`with the answers shown the tree has no ${withAnswer}`);
    await game.click('Command2');
    // A right colour on cell 2 renames it.
    await game.choose(Number(solution[2]));
    await game.clickCell(2);
    const renamed = `gridcell ${cellName(2, colourNames[solution[2] - 1])}`;
    if (!await waitFor(async () => missing(await tree(game), [renamed]).length === 0, { seconds: 10 }))
      faults.push(`after a right placement the tree has no ${renamed}`);
    // The live region the page speaks through.
    const live = await game.evaluate(() => document.getElementById('news')?.getAttribute('aria-live'));
    if (live !== 'polite' && live !== 'assertive') faults.push(`#news is aria-live=${JSON.stringify(live)}`);
    check(faults.length === 0, faults.join('; '));
  },
  // Over AT-SPI Firefox needs a window on the private X server: no headless.
}, { viewport: { headless: !overAtspi } });
