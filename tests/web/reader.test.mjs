// A player who cannot see the canvas: it carries a name, a polite live region says what a sighted
// player sees change, at most once a second, and the player's wish for less motion keeps the
// floating texts in place. Played by keyboard alone, as such a player plays.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {after, before, describe, test} from 'node:test';

import {ask, frames, open, root, script, skipReason} from './harness.mjs';

// A player at level 10 back after 40 minutes away, so the offline pop-up shows; held, so that
// the game's time passes only as the test says.
const returning = 'pref set quitHour1 float 10\npref set quitMinute1 float 10\nframe\nwait 1.6\n' +
  'set Player.level 10\nset Player.offlineGold 1\n' +
  'type EneterInformationManager.inputField Hero\ncall EneterInformationManager.EnterNamePressed\nframe\n';
// Strong enough that every tap kills.
const strong = 'set Player.swordEquiped true\nset Player.sword 1e9\nframe\n';

describe('a screen reader follows the page', {skip: skipReason || false}, () => {
  let site;
  before(async () => { site = await open(); });
  after(async () => { await site?.close(); });

  async function returningPlayer(options = {}) {
    const context = await site.browser.newContext({viewport: {width: 540, height: 960}, deviceScaleFactor: 1, ...options});
    const page = await site.page('?seed=1&clock=10:50&still', {context, main: false});
    await script(page, returning);
    await frames(page, 3);
    return page;
  }
  const heard = (page) => page.evaluate(() => window.tapforge.heard.slice());
  // Presses a key, lets `seconds` of game time pass and the page hear what was let out.
  async function press(page, key, seconds) {
    await page.keyboard.press(key);
    await script(page, '', Math.round(seconds * 60));
    await frames(page, 2);
  }

  test('the live region and the accessibility tree follow a session played by keyboard', async () => {
    const page = await returningPlayer();
    assert.deepEqual(await heard(page), ['While you were away you earned 12.00K gold']);
    // Escape collects, as the pop-up's button does.
    await press(page, 'Escape', 1);
    assert.equal(await ask(page, 'shown OfflineProgress.OfflineProgressPopUpWindow'), '0');
    await script(page, strong);
    // The taps and the hero's strikes kill every monster: level 10 ends with its boss, and the
    // levels reached meanwhile are said as the latest of them.
    for (let i = 0; i < 6; i++) await press(page, 'Space', 1);
    await press(page, 'Space', 3);
    const said = await heard(page);
    const level = Number(await ask(page, 'get Player.level'));
    assert.ok(said.includes('Boss of level 10'), said.join(' | '));
    const reached = said.filter((s) => /^Level \d+ reached$/.test(s)).map((s) => Number(s.split(' ')[1]));
    assert.ok(reached.length > 0 && reached.every((n, i) => n > 10 && n <= level && (i === 0 || n > reached[i - 1])),
              `${reached} up to ${level}`);
    // The unlock notices that the gold brought, in the notice's own words.
    assert.ok(said.some((s) => / UNLOCKED!$/.test(s)), said.join(' | '));

    // The tree a screen reader reads: the game by its name and role, the help, what was said last.
    const tree = await page.locator('body').ariaSnapshot();
    assert.match(tree, /- application "tapforge, an idle clicker game"/);
    assert.match(tree, /Tab and Shift\+Tab move between the game's buttons/);
    assert.ok(tree.includes(`- text: ${said.at(-1)}`), tree);
    const region = page.locator('#announcer');
    assert.equal(await region.getAttribute('aria-live'), 'polite');
    assert.equal(await region.boundingBox().then((b) => b.width <= 1 && b.height <= 1), true, 'never seen');

    // The same sentence twice is said twice: the region's text changes anyway.
    const before = await region.textContent();
    await page.evaluate(() => window.tapforge.announced());
    assert.notEqual(await region.textContent(), before);
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });

  test('the keyboard\'s focus is said with its price and whether it can be bought',
       {skip: fs.existsSync(path.join(root, 'src/engine/KeyFocus.h')) ? false : 'the game has no keyboard focus yet'},
       async () => {
    const page = await returningPlayer();
    await press(page, 'Escape', 1);
    await script(page, 'set Player.goldPerSec 0\nframe\n');
    // Tab walks the buttons, each said as the focus comes to it, up to the gold mine's.
    let count = (await heard(page)).length;
    let mine = null;
    for (let i = 0; i < 40 && !mine; i++) {
      await press(page, 'Tab', 1);
      const said = (await heard(page)).slice(count);
      count += said.length;
      assert.ok(said.length <= 1, said.join(' | '));
      for (const s of said) assert.match(s, /^.+, (button|button, unavailable|text field|.+, (can be bought|not enough to buy|choose one to buy))$/);
      mine = said.find((s) => s.startsWith('Gold mine, '));
    }
    assert.match(mine || '', /^Gold mine, 10, (can be bought|not enough to buy)$/);
    // As the gold goes and comes, the same focus is said again; Enter buys.
    await script(page, 'set Player.gold 0\n', 60);
    await frames(page, 2);
    assert.equal((await heard(page)).at(-1), 'Gold mine, 10, not enough to buy');
    await script(page, 'set Player.gold 100\n', 60);
    await frames(page, 2);
    assert.equal((await heard(page)).at(-1), 'Gold mine, 10, can be bought');
    await press(page, 'Enter', 1);
    assert.equal(await ask(page, 'get Player.goldMineLevel'), '1');
    assert.ok((await heard(page)).includes('Bought 1 level of Gold mine for 10 gold, now level 1'));
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });

  test('less motion keeps the floating texts in place, as the browser\'s wish changes', async () => {
    const page = await returningPlayer();
    await press(page, 'Escape', 1);
    await script(page, strong);
    // Where the damage that a tap floats is drawn after a tenth and after a fifth of a second.
    const floats = async () => {
      await page.keyboard.press('Space');
      const at = [];
      for (let i = 0; i < 2; i++) {
        await script(page, '', 6);
        const texts = await page.evaluate(() => window.tapforge.drawnTexts());
        const damage = texts.filter((t) => t.text.startsWith('-')).sort((a, b) => b.size - a.size)[0];
        assert.ok(damage, 'a floating damage text is drawn');
        at.push(damage.box.y);
      }
      return at;
    };
    const moving = await floats();
    assert.ok(moving[1] < moving[0], `the text rises: ${moving}`);
    await page.emulateMedia({reducedMotion: 'reduce'});
    await frames(page, 2);
    await script(page, '', 60);
    const still = await floats();
    assert.equal(still[1], still[0], `the text stays: ${still}`);
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });
});
