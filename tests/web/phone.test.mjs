// The page on a tall phone (390 x 844 CSS px, three device pixels to the CSS px): the game fills
// the screen with the top bar at its top and the upgrade panel at its bottom, every finger taps,
// every screen's texts are readable (12 CSS px at least) and every button takes a thumb (44 CSS
// px square at least); on a screen wider than 9:16 or taller than 9:21 the portrait column stands
// in the middle of the page's own backdrop.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {after, before, describe, test} from 'node:test';

import {ask, drag, frames, middle, open, root, script, skipReason, touch, where} from './harness.mjs';

// 16.6 canvas units, the least a text is drawn at, are 11.99 CSS px on a 390-px-wide phone. A
// button's touch area may be larger than its shape: taps over a square of 44 CSS px around its
// middle must all reach it.
const kLeastText = 11.98;
const kLeastTouch = 44;

const overlap = (a, b) => a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
// Where a button takes taps at least: its shape grown to the least touch size.
const touchArea = (b) => {
  const [w, h] = [Math.max(b.w, kLeastTouch), Math.max(b.h, kLeastTouch)];
  return {x: b.x - (w - b.w) / 2, y: b.y - (h - b.h) / 2, w, h};
};

describe('the page on a phone', {skip: skipReason || false}, () => {
  let site;
  before(async () => { site = await open(); });
  after(async () => { await site?.close(); });

  test('a tall phone is filled: no bars, the top bar at the top, the upgrade panel at the bottom', async () => {
    const context = await site.phone();
    const page = await site.page('?seed=1&clock=12:00&still', {context});
    const shown = await page.evaluate(() => {
      const c = window.tapforge.canvas;
      const r = c.getBoundingClientRect();
      // The framebuffer's first and last rows: drawn by the game, not left black.
      const rows = [0, c.height - 1].map((y) => window.tapforge.context.getImageData(0, y, c.width, 1).data);
      const black = rows.map((d) => d.filter((v, i) => i % 4 !== 3 && v === 0).length / 3);
      return {x: r.x, y: r.y, w: r.width, h: r.height, width: c.width, height: c.height, black};
    });
    assert.deepEqual(shown, {x: 0, y: 0, w: 390, h: 844, width: 1170, height: 2532, black: [0, 0]});
    const name = await where(page, 'UIManager.playerNameText');
    const panel = await where(page, 'SceneManager.mainUpgradesTab');
    assert.ok(name.y < 20, `the player's name at ${name.y} CSS px from the top`);
    assert.ok(Math.abs(panel.y + panel.h - 844) < 1, `the upgrade panel ends at ${panel.y + panel.h} of 844 CSS px`);
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  test('beyond 9:16 and 9:21 the portrait column is centred on the page\'s backdrop', async () => {
    const cases = [
      {viewport: [1280, 720], scale: 2, canvas: [405, 720]},  // a desktop: 9:16 in the middle
      {viewport: [360, 900], scale: 3, canvas: [360, 840]},   // taller than 9:21
      {viewport: [360, 640], scale: 2, canvas: [360, 640]},   // 9:16 exactly
    ];
    for (const {viewport: [width, height], scale, canvas: [w, h]} of cases) {
      const context = await site.browser.newContext({viewport: {width, height}, deviceScaleFactor: scale});
      const page = await site.page('?seed=1&clock=12:00&still', {context});
      const shown = await page.evaluate(() => {
        const c = window.tapforge.canvas;
        const r = c.getBoundingClientRect();
        return {x: r.x, y: r.y, w: r.width, h: r.height, pixels: [c.width, c.height],
                backdrop: getComputedStyle(document.body).backgroundColor};
      });
      const label = `${width} x ${height}`;
      assert.deepEqual([shown.w, shown.h, shown.pixels], [w, h, [w * scale, h * scale]], label);
      assert.ok(Math.abs(shown.x - (width - w) / 2) <= 0.5 && Math.abs(shown.y - (height - h) / 2) <= 0.5, label);
      assert.notEqual(shown.backdrop, 'rgb(0, 0, 0)');
      assert.deepEqual(page.errors, []);
      await context.close();
    }
  });

  test('five fingers on the monster at once are five taps, and a sixth is not heard', async () => {
    const context = await site.phone();
    const page = await site.page('?seed=1&clock=12:00&still', {context});
    await script(page, 'set Player.allTutorial true\nframe\n');
    const perTap = Number(await ask(page, 'get Player.goldPerClick'));
    const monster = await where(page, 'EnemyManager.enemyImage');
    const [x, y] = await middle(page, 'EnemyManager.enemyImage');
    const fingers = (n) => Array.from({length: n}, (_, i) => [x + (i - (n - 1) / 2) * monster.w / 8, y]);
    for (const [count, taps] of [[5, 5], [6, 5], [1, 1]]) {
      const gold = Number(await ask(page, 'get Player.gold'));
      await touch(page, fingers(count));
      assert.equal(Number(await ask(page, 'get Player.gold')), gold + taps * perTap, `${count} fingers`);
    }
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  test('a finger dragged over the upgrades scrolls them and buys nothing', async () => {
    const context = await site.phone();
    const page = await site.page('?seed=1&clock=12:00&still', {context});
    await script(page, 'set Player.allTutorial true\nset Player.gold 1000\nframe\n');
    const row = 'Upgrades.goldMineButtonImage';
    const before = await where(page, row);
    const [x, y] = await middle(page, row);
    await drag(page, [x, y], [x, y - 60]);
    const after = await where(page, row);
    assert.ok(before.y - after.y > 40, `the row moved ${before.y - after.y} CSS px up`);
    assert.equal(await ask(page, 'get Player.gold'), '1000');
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  // Every screen of the screenshot set, as a player comes to it: readable texts and buttons a
  // thumb can take, none of them under the page's own menu button, which shows on the battle.
  test('every screen: texts of 12 CSS px at least, buttons of 44 x 44 CSS px at least', async (t) => {
    const screens = path.join(root, 'tests/screens');
    for (const file of fs.readdirSync(screens).filter((f) => f.endsWith('.script')).sort()) {
      await t.test(file, async () => {
        // Each from a fresh profile, as a new player.
        const context = await site.phone();
        const page = await site.page('?seed=1&clock=12:00&still', {context, main: false});
        await script(page, fs.readFileSync(path.join(screens, file), 'utf8'), 2);
        const texts = await page.evaluate(() => window.tapforge.drawnTexts());
        const buttons = await page.evaluate((side) => window.tapforge.buttons(side), kLeastTouch);
        await frames(page, 2);  // the menu button follows what the game shows
        const menu = await page.evaluate(() => {
          const r = document.getElementById('menu-button').getBoundingClientRect();
          return {x: r.x, y: r.y, w: r.width, h: r.height};
        });
        // Hidden, it is no size at all: a window over the battle takes its place.
        assert.ok(menu.w === 0 || (menu.w >= kLeastTouch && menu.h >= kLeastTouch), 'the menu button takes a thumb');
        const faults = {
          'texts under 12 CSS px': texts.filter((x) => x.size < kLeastText).map((x) => `"${x.text}" ${x.size.toFixed(1)} px`),
          // A row half out of its list's view takes what of it shows.
          'touch areas under 44 x 44 CSS px': buttons.filter((b) => b.whole && b.reach < 1)
            .map((b) => `${b.name} drawn ${b.w.toFixed(1)} x ${b.h.toFixed(1)} px takes ${Math.round(b.reach * 100)} %`),
          'buttons under the menu button': buttons.filter((b) => overlap(touchArea(b), menu)).map((b) => b.name),
        };
        assert.deepEqual(faults, Object.fromEntries(Object.keys(faults).map((k) => [k, []])));
        assert.deepEqual(page.errors, []);
        await context.close();
      });
    }
  });
});
