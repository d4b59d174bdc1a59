// The page as an installed game: its manifest and icons are served and valid and Chromium finds
// it installable; the service worker keeps the page's files (and nothing of the player's) and
// serves them on the next load, so with the network cut the game starts and finds its progress;
// a new build waits for the next start and then replaces the old one; a page the worker cannot
// serve still plays.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {after, before, describe, test} from 'node:test';

import {finish, keptFiles} from '../../src/web/finish.mjs';
import {ask, chromiumPath, mainGame, open, script, skipReason, started, tap, webDir} from './harness.mjs';

// The width and height of a PNG file, or null when it is none.
function pngSize(bytes) {
  if (bytes.length < 24 || bytes.toString('latin1', 1, 4) !== 'PNG' || bytes.toString('latin1', 12, 16) !== 'IHDR') return null;
  return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
}

describe('the installed page', {skip: skipReason || false, timeout: 180000}, () => {
  let work;
  let site;
  let url;

  before(async () => {
    if (!fs.existsSync(path.join(webDir, 'worker.js'))) throw new Error('build/web is missing: run scripts/web first');
    // A copy of the build, which the update test builds anew.
    work = fs.mkdtempSync(path.join(os.tmpdir(), 'tapforge-install-'));
    fs.cpSync(webDir, work, {recursive: true});
    site = await open(work);
    url = site.url;
  });
  after(async () => {
    await site?.close();
    if (work) fs.rmSync(work, {recursive: true, force: true});
  });

  const player = () => site.browser.newContext({viewport: {width: 540, height: 960}, deviceScaleFactor: 1});
  const load = (context) => site.page('?seed=1&clock=12:00', {context});
  // Until the worker has the page's files and is in charge (it registers once the page loaded).
  const workerReady = (page) => page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
  const caches = (page) => page.evaluate(async () => {
    const out = {};
    for (const name of await window.caches.keys()) {
      out[name] = (await (await window.caches.open(name)).keys()).map((r) => new URL(r.url).pathname).sort();
    }
    return out;
  });

  test('the manifest and its icons are served and valid, and Chromium finds the page installable', async () => {
    // A profile of its own: Chromium installs nothing from a private window.
    const {chromium} = await import('playwright-core');
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tapforge-profile-'));
    const context = await chromium.launchPersistentContext(profile, {
      executablePath: chromiumPath, args: ['--no-sandbox', '--mute-audio'], viewport: {width: 540, height: 960}});
    const page = await load(context);
    const manifest = await (await page.request.get(url + 'manifest.webmanifest')).json();
    assert.equal(manifest.display, 'standalone');
    assert.equal(manifest.orientation, 'portrait');
    assert.ok(manifest.name && manifest.short_name && manifest.start_url);
    assert.match(manifest.theme_color, /^#[0-9a-f]{6}$/);
    const purposes = new Set();
    for (const icon of manifest.icons) {
      const reply = await page.request.get(url + icon.src);
      assert.equal(reply.headers()['content-type'], 'image/png', icon.src);
      const [w, h] = pngSize(await reply.body()) || [];
      assert.equal(`${w}x${h}`, icon.sizes, icon.src);
      purposes.add(`${icon.purpose} ${icon.sizes}`);
    }
    for (const want of ['any 192x192', 'any 512x512', 'maskable 512x512']) assert.ok(purposes.has(want), want);
    const favicon = await (await page.request.get(url + 'favicon.ico')).body();
    assert.deepEqual([...favicon.subarray(0, 4)], [0, 0, 1, 0], 'an icon file');
    assert.ok(pngSize(favicon.subarray(favicon.readUInt32LE(18))), 'its first image a PNG');

    await workerReady(page);
    const cdp = await context.newCDPSession(page);
    const {errors} = await cdp.send('Page.getAppManifest');
    assert.deepEqual(errors, []);
    const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    // Zooming is the player's; the canvas alone keeps a double tap from zooming.
    assert.doesNotMatch(await page.locator('meta[name=viewport]').getAttribute('content'), /user-scalable|maximum-scale/);
    assert.equal(await page.locator('#game').evaluate((c) => getComputedStyle(c).touchAction), 'none');
    assert.deepEqual(page.errors, []);
    await context.close();
    fs.rmSync(profile, {recursive: true, force: true});
  });

  test('the second load is the worker\'s, and with the network cut the game starts and finds its progress', async () => {
    const context = await player();
    const page = await load(context);
    await workerReady(page);
    // One cache of the build's files alone: nothing of the player's goes into it.
    const kept = await caches(page);
    assert.deepEqual(Object.values(kept), [['/', ...keptFiles.map((f) => '/' + f)].sort()]);

    // The gold mine costs 10: buying it saves.
    await script(page, 'set Player.gold 25\nframe\n');
    await tap(page, 'Upgrades.goldMineButtonImage');
    await page.evaluate(() => window.tapforge.synced());
    await page.reload();
    await started(page);
    assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null), 'the worker serves the page');

    await context.setOffline(true);
    await page.goto(url + '?seed=1&clock=12:00&still');
    await mainGame(page);
    assert.equal(await ask(page, 'get Player.gold'), '15');
    await script(page, 'frame\n');
    assert.equal(await ask(page, 'text Upgrades.goldMineLevelText'), '"Lv1"');
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  test('a new build waits while the game plays, then replaces the old one at the next start', async () => {
    const context = await player();
    let page = await load(context);
    await workerReady(page);
    const [oldCache] = Object.keys(await caches(page));

    // A new build: its page differs, and so its worker's version.
    const html = path.join(work, 'index.html');
    fs.writeFileSync(html, fs.readFileSync(html, 'utf8').replace('</body>', '<div id="next-build"></div>\n</body>'));
    finish(work);
    await page.close();  // one tab of the game at a time
    page = await load(context);
    await page.waitForFunction(() => window.tapforge.updateReady);
    assert.equal(await page.locator('#update').isVisible(), true, 'the player is told');
    assert.equal(await page.locator('#next-build').count(), 0, 'the game in play keeps its build');
    assert.ok(Object.keys(await caches(page)).includes(oldCache));

    // The next start: every page of the old build closed, the game opened again.
    for (const tab of context.pages()) await tab.close();
    page = await load(context);
    assert.equal(await page.locator('#next-build').count(), 1, 'the new build runs');
    const now = Object.keys(await caches(page));
    assert.equal(now.length, 1);
    assert.notEqual(now[0], oldCache);
    assert.equal(await page.evaluate(() => window.tapforge.updateReady), false);
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  const withoutWorker = [
    ['the browser refuses workers', {serviceWorkers: 'block'}, null],
    ['the browser has none', {}, () => { delete Navigator.prototype.serviceWorker; }],
  ];
  for (const [how, options, before] of withoutWorker) {
    test(`a page the worker cannot keep still plays: ${how}`, async () => {
      const context = await site.browser.newContext({viewport: {width: 540, height: 960}, ...options});
      if (before) await context.addInitScript(before);
      const page = await load(context);
      await page.waitForLoadState('load');
      assert.equal(await ask(page, 'scene'), '2', 'in the main game');
      const run = await page.evaluate(() => window.tapforge.framesRun());
      await page.waitForFunction((n) => window.tapforge.framesRun() > n + 5, run);
      assert.equal(await page.evaluate(() => navigator.serviceWorker?.controller ?? null), null);
      assert.deepEqual(page.errors, []);
      await context.close();
    });
  }
});
