// The game's page in headless Chromium: a player taps and buys with real pointer events, the
// progress survives a reload, a browser without storage still plays, nothing is drawn while
// nothing changes, and the page's picture equals the desktop's --screenshot of the same state.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {after, before, describe, test} from 'node:test';

import {ask, enterName, frames, mainGame, open, root, script, skipReason, started, tap, throughLoading} from './harness.mjs';

describe('the page', {skip: skipReason || false}, () => {
  let site;
  before(async () => { site = await open(); });
  after(async () => { await site?.close(); });

  test('a player taps and buys, and finds the progress after a reload', async () => {
    const page = await site.page();
    assert.ok(await page.evaluate(() => window.tapforge.firstFrameMs) > 0);
    // Held, the game runs only the frames asked for, so a tap's gold is told from the mine's.
    await page.evaluate(() => Module._tf_hold(1));
    await script(page, 'set Player.staffEquiped true\nframe\n');
    const gold = Number(await ask(page, 'get Player.gold'));
    const perTap = Number(await ask(page, 'get Player.goldPerClick'));
    const label = await ask(page, 'text Clicks.goldDisplay');
    assert.ok(perTap > 0);
    await tap(page, 'EnemyManager.enemyImage');
    assert.equal(Number(await ask(page, 'get Player.gold')), gold + perTap);
    await script(page, 'frame\n');
    assert.notEqual(await ask(page, 'text Clicks.goldDisplay'), label);
    // The tap started the sound, and the monster's hurt sound played.
    assert.ok(await page.evaluate(() => window.tapforge.soundsPlayed) > 0);

    // The gold mine costs 10: a tap on its buy button takes them and saves.
    await script(page, 'set Player.gold 25\nframe\n');
    await tap(page, 'Upgrades.goldMineButtonImage');
    assert.equal(await ask(page, 'get Player.gold'), '15');
    const level = await ask(page, 'text Upgrades.goldMineLevelText');
    assert.equal(level, '"Lv1"');
    await page.evaluate(() => window.tapforge.synced());

    // Loaded again, held from the start, so no income runs before the check.
    await page.goto(site.url + '?seed=1&clock=12:00&still');
    await mainGame(page);
    assert.equal(await ask(page, 'get Player.gold'), '15');
    await script(page, 'frame\n');
    assert.equal(await ask(page, 'text Upgrades.goldMineLevelText'), level);
    assert.equal(await page.evaluate(() => window.tapforge.storageFailed), null);
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });

  test('without storage the game plays on and says once that progress will not be kept', async () => {
    const page = await site.page('?seed=1&clock=12:00', {
      before: () => Object.defineProperty(window, 'indexedDB', {value: undefined, configurable: true}),
    });
    assert.match(await page.evaluate(() => window.tapforge.storageFailed), /indexedDB/i);
    assert.match(await page.locator('#message').textContent(), /progress will not be kept/);
    const run = await page.evaluate(() => window.tapforge.framesRun());
    await script(page, 'set Player.gold 25\n');
    await tap(page, 'Upgrades.goldMineButtonImage');  // a save that cannot be kept
    await page.waitForFunction((n) => window.tapforge.framesRun() > n + 5, run);
    assert.equal(await ask(page, 'text Upgrades.goldMineLevelText'), '"Lv1"');
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });

  test('nothing is drawn while nothing changes', async () => {
    const page = await site.page('?seed=1&clock=12:00&still');
    await frames(page, 3);
    const drawn = await page.evaluate(() => window.tapforge.presents);
    await page.waitForTimeout(1000);
    assert.equal(await page.evaluate(() => window.tapforge.presents), drawn);
    await script(page, 'set Player.gold 123\n', 1);
    await frames(page, 2);
    assert.ok(await page.evaluate(() => window.tapforge.presents) > drawn);
    await page.context().close();
  });

  test('the save file moves from the page to the desktop and back', async (t) => {
    const native = process.env.TAPFORGE_NATIVE || path.join(root, 'build/test/tapforge');
    if (!fs.existsSync(native)) return t.skip(`no desktop build at ${native}`);
    const work = fs.mkdtempSync(path.join(os.tmpdir(), 'tapforge-web-'));
    const file = path.join(work, 'player136.tovak');
    const page = await site.page('?seed=1&clock=12:00&still');
    await script(page, 'set Player.gold 777\n');
    await page.click('#menu-button');
    const [download] = await Promise.all([page.waitForEvent('download'), page.click('#export')]);
    assert.equal(download.suggestedFilename(), 'player136.tovak');
    await download.saveAs(file);
    // The desktop's own reader and writer take the browser's file as theirs.
    assert.match(execFileSync(native, ['save', 'show', file], {encoding: 'utf8'}), /"gold": ?777\b/);
    execFileSync(native, ['save', 'set', file, 'gold', '4242']);

    const other = await site.page('?seed=1&clock=12:00&still');
    await other.setInputFiles('#import-file', {name: 'junk.tovak', mimeType: 'application/octet-stream',
                                               buffer: Buffer.from('not a save file')});
    await other.waitForFunction(() => document.getElementById('message').textContent.includes('not imported'));
    assert.equal(await ask(other, 'get Player.gold'), '0', 'a refused file changes nothing');
    const reloaded = other.waitForEvent('load');
    await other.setInputFiles('#import-file', file);
    await other.click('#import-replace');
    await reloaded;
    await mainGame(other);
    assert.equal(await ask(other, 'get Player.gold'), '4242');
    assert.deepEqual([...page.errors, ...other.errors], []);
    fs.rmSync(work, {recursive: true, force: true});
    await page.context().close();
    await other.context().close();
  });

  test('a recorded session replays on the desktop to the same player', async (t) => {
    const native = process.env.TAPFORGE_NATIVE || path.join(root, 'build/test/tapforge');
    if (!fs.existsSync(native)) return t.skip(`no desktop build at ${native}`);
    const work = fs.mkdtempSync(path.join(os.tmpdir(), 'tapforge-record-'));
    // A returning player: the recording starts the game again from its files.
    const page = await site.page('?clock=12:00');
    await script(page, 'set Player.gold 40\nframe\n');
    await page.click('#menu-button');
    const reloaded = page.waitForEvent('load');
    await page.click('#record');
    await reloaded;
    await started(page);
    assert.equal(await page.locator('#record').textContent(), 'Stop recording and download it');
    // Played by real input alone, at the page's own frames: through the loading scene, taps on
    // the monster, a purchase and a key.
    await page.waitForFunction(() => window.tapforge.script('scene\n').trim() === '2');
    await page.waitForTimeout(300);
    for (let i = 0; i < 3; i++) await tap(page, 'EnemyManager.enemyImage');
    await tap(page, 'Upgrades.goldMineButtonImage');
    await page.keyboard.press('Space');
    await page.waitForTimeout(300);

    const files = {};
    page.on('download', (d) => { files[d.suggestedFilename()] = d; });
    await page.click('#menu-button');
    // Stopped, and the player as it stands then, with no frame between.
    const player = await page.evaluate(() => {
      document.getElementById('record').click();
      return window.tapforge.script('dump player\n');
    });
    await page.waitForFunction(() => document.getElementById('record').textContent === 'Record this session');
    for (let i = 0; i < 100 && Object.keys(files).length < 3; i++) await page.waitForTimeout(50);
    assert.deepEqual(Object.keys(files).sort(), ['player136.tovak', 'preferences.txt', 'tapforge-session.script']);
    const data = path.join(work, 'data');
    fs.mkdirSync(data);
    await files['player136.tovak'].saveAs(path.join(data, 'player136.tovak'));
    await files['preferences.txt'].saveAs(path.join(data, 'preferences.txt'));
    const recording = path.join(work, 'session.script');
    await files['tapforge-session.script'].saveAs(recording);
    const text = fs.readFileSync(recording, 'utf8');
    assert.match(text, /\ntap [0-9.]+ [0-9.]+\n/);
    const options = text.match(/--seed \d+ --clock \d\d:\d\d/)[0].split(' ');
    fs.appendFileSync(recording, 'dump player\n');
    const replayed = execFileSync(native, ['--headless', ...options, '--data-dir', data, '--script', recording],
                                  {encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore']});
    assert.equal(replayed.trim().split('\n').pop(), player.trim());
    assert.match(player, /"goldMineLevel":1,/);
    assert.deepEqual(page.errors, []);
    fs.rmSync(work, {recursive: true, force: true});
    await page.context().close();
  });

  test('the page\'s picture equals the desktop\'s screenshot of the same scripted state', async (t) => {
    const native = process.env.TAPFORGE_NATIVE || path.join(root, 'build/test/tapforge');
    if (!fs.existsSync(native)) return t.skip(`no desktop build at ${native}`);
    const commands = fs.readFileSync(path.join(root, 'tests/web/same_state.script'), 'utf8');
    const work = fs.mkdtempSync(path.join(os.tmpdir(), 'tapforge-web-'));
    const picture = path.join(work, 'native.png');
    // The page has come into the main game as a new player; the desktop comes the same way.
    const desktopScript = path.join(work, 'same_state.script');
    fs.writeFileSync(desktopScript, throughLoading + enterName + commands);
    execFileSync(native, ['--screenshot', picture, '--data-dir', path.join(work, 'data'), '--seed', '1',
                          '--clock', '12:00', '--script', desktopScript],
                 {stdio: ['ignore', 'ignore', 'inherit']});

    const page = await site.page('?seed=1&clock=12:00&still');
    await script(page, commands, 2);
    await frames(page, 2);
    await page.addStyleTag({content: '#menu-button { display: none !important; }'});
    const shot = await page.screenshot();
    const differ = await page.evaluate(async ([a, b]) => {
      const pixels = async (base64) => {
        const image = new Image();
        image.src = 'data:image/png;base64,' + base64;
        await image.decode();
        const canvas = new OffscreenCanvas(image.width, image.height);
        const context = canvas.getContext('2d');
        context.drawImage(image, 0, 0);
        return context.getImageData(0, 0, image.width, image.height);
      };
      const [x, y] = [await pixels(a), await pixels(b)];
      if (x.width !== y.width || x.height !== y.height) return `sizes ${x.width}x${x.height} and ${y.width}x${y.height}`;
      let count = 0;
      for (let i = 0; i < x.data.length; i += 4) {
        if (x.data[i] !== y.data[i] || x.data[i + 1] !== y.data[i + 1] || x.data[i + 2] !== y.data[i + 2]) count++;
      }
      return count;
    }, [shot.toString('base64'), fs.readFileSync(picture).toString('base64')]);
    if (differ !== 0) fs.writeFileSync(path.join(work, 'web.png'), shot);
    assert.equal(differ, 0, `pixels that differ (pictures in ${work})`);
    fs.rmSync(work, {recursive: true, force: true});
    await page.context().close();
  });
});
