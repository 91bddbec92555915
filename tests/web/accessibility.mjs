// The page's accessibility tree, as a screen reader in the browser reads
// it (CDP's Accessibility.getFullAXTree): once the reader is switched on
// through the button Qt's page offers it, every cell, the palette, the
// buttons and the text boxes must be there with the names they have on the
// desktop (window/accessibility/SpokenText.h), and a cell's name must follow
// the game.
import { run, check } from './lib/run.mjs';
import { problem3, waitFor } from './lib/harness.mjs';

const { solution, givens } = problem3;
const colourNames = ['赤', '青', '黄', '緑', '橙', '紫'];
const cellName = (i, state) => `${state}、${Math.floor(i / 6) + 1}行${(i % 6) + 1}列`;

async function tree(page) {
  const client = await page.createCDPSession();
  const { nodes } = await client.send('Accessibility.getFullAXTree');
  await client.detach();
  return nodes.filter(n => !n.ignored).map(n => ({ role: n.role?.value ?? '', name: n.name?.value ?? '' }));
}
// What is wanted and not in the tree, as "role name" lines.
function missing(nodes, wanted) {
  const have = new Set(nodes.map(n => `${n.role} ${n.name}`));
  return wanted.filter(w => !have.has(w));
}
// The reader switched on as its user would: the page's one button before
// the game's, given its default action, as a reader does (a click; an Enter
// typed to it goes to the game's window instead).
async function switchOn(game) {
  const before = (await tree(game.page)).length;
  await game.page.evaluate(() => {
    const root = document.querySelector('#qt-shadow-container')?.shadowRoot ?? document;
    root.querySelector('.qt-window-a11y-container button')?.click();
  });
  const grown = await waitFor(async () => (await tree(game.page)).length > before + 36, { seconds: 20 });
  check(grown, `the tree did not grow when the reader was switched on: ${JSON.stringify(await tree(game.page))}`);
}

await run({
  async 'every control is in the tree with its desktop name, and a cell\'s name follows the game'({ open }) {
    const game = await open();
    await switchOn(game);
    await game.click('Command3'); await game.click('Command3'); await game.click('Command1');
    await game.expectBoard(givens);
    const stateOf = i => (givens[i] === '0' ? '空き' : colourNames[givens[i] - 1]);
    const wanted = [
      ...Array.from({ length: 36 }, (_, i) => `button ${cellName(i, stateOf(i))}`),
      ...colourNames.map(name => `button ${name}`),
      'button 選択色 黄',
      'button 問題セット', 'button 解答を見る', 'button 問題番号を上げる', 'button 問題番号を下げる',
      'textbox 問題番号', 'textbox お手つき回数', 'textbox 時間',
    ];
    let lacking;
    await waitFor(async () => (lacking = missing(await tree(game.page), wanted)).length === 0, { seconds: 10 });
    const nodes = await tree(game.page);
    const named = nodes.filter(n => n.role === 'textbox').map(n => n.name);
    // What the tree holds, for whoever reads the output: its roles, counted.
    const roles = new Map();
    for (const n of nodes) roles.set(n.role, (roles.get(n.role) ?? 0) + 1);
    console.log(`  the tree: ${[...roles].map(([role, count]) => `${count} ${role}`).join(', ')}`);
    // Both halves are told, whichever fails.
    const faults = [];
    if (lacking.length) faults.push(`not in the tree: ${lacking.join(' | ')} (its text boxes are named ${JSON.stringify(named)})`);

    // A right colour on cell 2 renames it.
    await game.choose(Number(solution[2]));
    await game.clickCell(2);
    const renamed = `button ${cellName(2, colourNames[solution[2] - 1])}`;
    if (!await waitFor(async () => missing(await tree(game.page), [renamed]).length === 0, { seconds: 10 }))
      faults.push(`after a right placement the tree has no ${renamed}`);
    check(faults.length === 0, faults.join('; '));
  },
});
