// Importing a save file in the page: a file that is none is refused in a player's words; a good
// one is shown against the present progress and replaces it only on the player's yes, with the
// replaced save kept (a download and a copy in storage), and nothing throws while the page starts
// again. And the haptic tap: a tap on the monster vibrates unless the player switched it off.
import assert from 'node:assert/strict';
import {after, before, describe, test} from 'node:test';

import {ask, mainGame, open, script, skipReason, started, tap} from './harness.mjs';

const kSave = '/tapforge/player136.tovak';

// The save file of a player with this name and gold, as the game itself writes it.
async function saveOf(site, name, gold) {
  const page = await site.page('?seed=1&clock=12:00&still');
  await script(page, `set Player.playerName "Name: ${name}"\nset Player.gold ${gold}\nset Player.level 12\ncall Player.Save\n`);
  const bytes = Buffer.from(await page.evaluate((path) => Array.from(FS.readFile(path)), kSave));
  await page.context().close();
  return bytes;
}

function choose(page, name, buffer) {
  return page.setInputFiles('#import-file', {name, mimeType: 'application/octet-stream', buffer});
}

async function message(page) {
  await page.waitForFunction(() => document.getElementById('message').textContent.includes('not imported'));
  return page.evaluate(() => document.getElementById('message').textContent);
}

describe('importing a save file', {skip: skipReason || false}, () => {
  let site;
  before(async () => { site = await open(); });
  after(async () => { await site?.close(); });

  test('a file that is no save file is refused and says why as a player reads it', async () => {
    const good = await saveOf(site, 'Aria', 4242);
    const page = await site.page('?seed=1&clock=12:00&still');
    await script(page, 'set Player.gold 77\n');
    const cases = [
      {file: Buffer.alloc(0), says: 'the file is empty'},
      {file: Buffer.from('not a save file'), says: 'this is not a save file of the game'},
      {file: good.subarray(0, good.length - 40), says: 'the save file is damaged or cut short'},
      {file: Buffer.concat([good, Buffer.alloc(1 << 20)]), says: 'the file is far too large'},
    ];
    for (const c of cases) {
      await page.evaluate(() => { document.getElementById('message').textContent = ''; });
      await choose(page, 'chosen.tovak', c.file);
      const text = await message(page);
      assert.ok(text.includes(c.says), text);
      assert.doesNotMatch(text, /byte|header|record|member/, text);
      assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('import-choice')).display), 'none');
    }
    assert.equal(await ask(page, 'get Player.gold'), '77', 'a refused file changes nothing');
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });

  test('a good file is shown against the present progress and replaces it only on a yes', async () => {
    const file = await saveOf(site, 'Aria', 4242);
    const page = await site.page('?seed=1&clock=12:00&still');
    await script(page, 'set Player.gold 1500\ncall Player.Save\nset Player.gold 1600\n');

    // Asked, the present player stays until the answer; "Keep mine" keeps it.
    await choose(page, 'aria.tovak', file);
    await page.waitForSelector('#import-choice', {state: 'visible'});
    const rows = await page.$$eval('#import-choice tr', (trs) => trs.map((tr) => [...tr.cells].map((c) => c.textContent)));
    assert.deepEqual(rows, [['', 'Now', 'Imported'], ['Name', 'Hero', 'Aria'], ['Level', '0', '12'],
                            ['Gold', '1.60K', '4.24K']]);
    assert.equal(await ask(page, 'get Player.gold'), '1600');
    await page.click('#import-keep');
    assert.equal(await page.isVisible('#import-choice'), false);
    assert.equal(await ask(page, 'get Player.gold'), '1600');
    // Escape answers as "Keep mine" does.
    await choose(page, 'aria.tovak', file);
    await page.waitForSelector('#import-choice', {state: 'visible'});
    await page.keyboard.press('Escape');
    assert.equal(await page.isVisible('#import-choice'), false);
    assert.equal(await ask(page, 'get Player.gold'), '1600');

    // "Replace": the present save (its gold as it stood) downloads, a copy stays in storage, and
    // the page starts again from the imported file; a resize meanwhile reaches no stopped game.
    await choose(page, 'aria.tovak', file);
    await page.waitForSelector('#import-choice', {state: 'visible'});
    const reloaded = page.waitForEvent('load');
    const [download] = await Promise.all([page.waitForEvent('download'), page.click('#import-replace')]);
    assert.equal(download.suggestedFilename(), 'player136-before-import.tovak');
    await page.setViewportSize({width: 500, height: 900});
    await reloaded;
    await started(page);
    await mainGame(page);
    assert.equal(await ask(page, 'get Player.gold'), '4242');
    assert.equal(await ask(page, 'get Player.playerName'), '"Name: Aria"');
    const kept = await page.evaluate((path) => Array.from(FS.readFile(path)), kSave + '.before-import');
    assert.ok(kept.length > 0);
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });
});

describe('the haptic tap', {skip: skipReason || false}, () => {
  let site;
  before(async () => { site = await open(); });
  after(async () => { await site?.close(); });

  test('a tap on the monster vibrates, other taps do not, and the setting switches it off', async () => {
    const page = await site.page('?seed=1&clock=12:00&still');
    const vibrations = () => page.evaluate(() => window.tapforge.vibrations);
    await page.evaluate(() => {
      window.felt = [];
      navigator.vibrate = (ms) => { window.felt.push(ms); return true; };
    });
    await script(page, 'frame\n');
    await tap(page, 'EnemyManager.enemyImage');
    assert.equal(await vibrations(), 1);
    const felt = await page.evaluate(() => window.felt);
    assert.equal(felt.length, 1);
    assert.ok(felt[0] > 0 && felt[0] <= 30, `a short pulse, not ${felt[0]} ms`);
    await tap(page, 'Upgrades.goldMineButtonImage');
    assert.equal(await vibrations(), 1, 'a buy button is no monster');

    await script(page, 'call PlayerSettings.VibrationPressed\nframe\n');
    await tap(page, 'EnemyManager.enemyImage');
    assert.equal(await vibrations(), 1);
    assert.equal(await ask(page, 'pref get vibrationOff'), '1');
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });
});
