// Leaving windows in the page: the phone's back gesture (the page's history) and Escape close the
// topmost window, and a window closed in the game takes its history entry back.
import assert from 'node:assert/strict';
import {after, before, describe, test} from 'node:test';

import {ask, frames, open, script, skipReason} from './harness.mjs';

describe('leaving windows in the page', {skip: skipReason || false}, () => {
  let site;
  before(async () => { site = await open(); });
  after(async () => { await site?.close(); });

  // The history's own length and the state of its present entry, once the page has drawn.
  async function history(page) {
    await frames(page, 3);
    return page.evaluate(() => ({length: window.history.length, state: window.history.state}));
  }

  test('a back closes the topmost window, one window at a time', async () => {
    const page = await site.page();
    await page.evaluate(() => Module._tf_hold(1));
    const start = await history(page);
    await script(page, 'call UIManager.OpenArmorWindow\ncall UIManager.GoToRewardsWindow\nframe\n');
    const opened = await history(page);
    assert.equal(opened.length, start.length + 2, 'an entry for each open window');
    await page.evaluate(() => window.history.back());
    await history(page);
    const left = [await ask(page, 'shown UIManager.armorWindow'), await ask(page, 'shown UIManager.rewardsWindow')];
    assert.equal(left.filter((shown) => shown === '1').length, 1, 'one of the two closed');
    await page.evaluate(() => window.history.back());
    await history(page);
    assert.deepEqual([await ask(page, 'shown UIManager.armorWindow'), await ask(page, 'shown UIManager.rewardsWindow')],
                     ['0', '0']);
    assert.equal(page.url().split('?')[0], site.url, 'the page stays');
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });

  test('a window closed in the game takes its entry back, and Escape closes one', async () => {
    const page = await site.page();
    await page.evaluate(() => Module._tf_hold(1));
    await script(page, 'call UIManager.OpenArmorWindow\nframe\n');
    assert.equal((await history(page)).state?.tapforgeWindow, 1);
    await script(page, 'call ArmourManager.GoBack\nframe\n');
    assert.equal((await history(page)).state, null, 'back on the page\'s own entry');

    await script(page, 'call UIManager.OpenBootsWindow\nframe\n');
    await history(page);
    await page.keyboard.press('Escape');
    await history(page);
    assert.equal(await ask(page, 'shown UIManager.bootsWindow'), '0');
    assert.equal((await history(page)).state, null);
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });
});
