// The page's storage in headless Chromium: writes that abort, a quota another database filled and
// a put that throws each leave the player told, and the progress kept again once space returns;
// an import after a failure restarts and plays; a database as the page wrote it before loads; a
// second tab waits for the first.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import {after, before, describe, test} from 'node:test';

import {ask, mainGame, open, script, skipReason, tap} from './harness.mjs';

// Injected before the page's scripts: window.fault set to 'abort' makes every write transaction
// abort as a full quota does, 'throw' makes put throw as it does when the value cannot be stored,
// 'hang' makes write transactions that never finish.
function faults() {
  window.fault = null;
  const transaction = IDBDatabase.prototype.transaction;
  IDBDatabase.prototype.transaction = function(names, mode, ...rest) {
    if (window.fault === 'hang' && mode === 'readwrite') {
      return {objectStore: () => ({put: () => ({}), delete: () => ({})}), abort() {}};
    }
    return transaction.call(this, names, mode, ...rest);
  };
  const put = IDBObjectStore.prototype.put;
  IDBObjectStore.prototype.put = function(...args) {
    if (window.fault === 'throw') throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
    const request = put.apply(this, args);
    if (window.fault === 'abort') {
      const tx = this.transaction;
      Object.defineProperty(tx, 'error', {value: new DOMException('The quota has been exceeded.', 'QuotaExceededError')});
      request.addEventListener('success', () => tx.abort());
    }
    return request;
  };
}

const message = (page) => page.locator('#message').textContent();
const waitMessage = (page, pattern) =>
  page.waitForFunction((p) => new RegExp(p).test(document.getElementById('message').textContent), pattern.source,
                       {timeout: 15000});

// Buys a level of the gold mine (a save); its level text after.
async function buyMine(page) {
  await script(page, 'set Player.gold 1000000\nframe\n');
  await tap(page, 'Upgrades.goldMineButtonImage');
  await script(page, 'frame\n');
  return ask(page, 'text Upgrades.goldMineLevelText');
}

// The page loaded again in the same profile, held; the gold mine's level it finds.
async function reloaded(page) {
  await page.goto(page.url().replace(/\?.*/, '') + '?seed=1&clock=12:00&still');
  await mainGame(page);
  await script(page, 'frame\n');
  return ask(page, 'text Upgrades.goldMineLevelText');
}

describe('the page\'s storage', {skip: skipReason || false}, () => {
  let site;
  before(async () => { site = await open(); });
  after(async () => { await site?.close(); });

  // A failure while buying, more bought while it lasts, then space returns: the player is told
  // both, and a reload finds the last level bought.
  async function survives(page, breakIt, mendIt, why) {
    await page.evaluate(() => Module._tf_hold(1));
    assert.equal(await buyMine(page), '"Lv1"');
    await page.evaluate(() => window.tapforge.synced());
    await breakIt();
    await buyMine(page);
    await waitMessage(page, /progress (will not be|is not being) kept/);
    assert.match(await message(page), /not being kept for now/);
    assert.match(await message(page), why);
    assert.ok(await page.evaluate(() => window.tapforge.storageFailed));
    const level = await buyMine(page);
    assert.equal(level, '"Lv3"');
    await mendIt();
    await waitMessage(page, /being kept again/);
    assert.equal(await page.evaluate(() => window.tapforge.storageFailed), null);
    assert.equal(await page.evaluate(() => window.tapforge.synced()), true);
    assert.equal(await reloaded(page), level);
    assert.deepEqual(page.errors, []);
    await page.context().close();
  }

  test('an aborted write is told, retried and kept once space returns', async () => {
    const page = await site.page('?seed=1&clock=12:00', {before: faults});
    await survives(page, () => page.evaluate(() => { window.fault = 'abort'; }),
                   () => page.evaluate(() => { window.fault = null; }), /storage for this site is full/);
  });

  test('a put that throws is told, retried and kept once space returns', async () => {
    const page = await site.page('?seed=1&clock=12:00', {before: faults});
    await survives(page, () => page.evaluate(() => { window.fault = 'throw'; }),
                   () => page.evaluate(() => { window.fault = null; }), /storage for this site is full/);
  });

  test('a write that never finishes times out, is told, retried and kept once the storage answers', async () => {
    const page = await site.page('?seed=1&clock=12:00', {before: faults});
    await survives(page, () => page.evaluate(() => { window.fault = 'hang'; }),
                   () => page.evaluate(() => { window.fault = null; }), /storage does not answer/);
  });

  test('a quota another database filled is told, and the progress kept once it is emptied', async () => {
    const page = await site.page();
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Storage.overrideQuotaForOrigin', {origin: new URL(site.url).origin, quotaSize: 4 << 20});
    const fill = () => page.evaluate(() => new Promise((resolve) => {
      const request = indexedDB.open('filler', 1);
      request.onupgradeneeded = () => request.result.createObjectStore('junk');
      request.onsuccess = () => {
        const db = request.result;
        // Bigger pieces first, then smaller ones, until not a byte more fits.
        let n = 0;
        let size = 1 << 20;
        const more = () => {
          const tx = db.transaction('junk', 'readwrite');
          // Random bytes: the browser may compress what it stores.
          const bytes = new Uint8Array(size);
          for (let at = 0; at < size; at += 65536) crypto.getRandomValues(bytes.subarray(at, at + 65536));
          tx.objectStore('junk').put(bytes, n++);
          tx.oncomplete = more;
          tx.onabort = () => {
            if (tx.error && tx.error.name === 'QuotaExceededError' && size > 256) {
              size >>= 1;
              more();
              return;
            }
            db.close();
            resolve(tx.error && tx.error.name);
          };
        };
        more();
      };
    }));
    // The other database deleted, and the site's usual quota back for the tests after.
    const empty = async () => {
      await page.evaluate(() => new Promise((resolve) => {
        const request = indexedDB.deleteDatabase('filler');
        request.onsuccess = request.onerror = () => resolve();
      }));
      await cdp.send('Storage.overrideQuotaForOrigin', {origin: new URL(site.url).origin});
    };
    await survives(page, async () => assert.equal(await fill(), 'QuotaExceededError'), empty, /storage for this site is full/);
  });

  test('the database deleted while playing is made again, with every file, at the next save', async () => {
    const page = await site.page();
    await page.evaluate(() => Module._tf_hold(1));
    await buyMine(page);
    await page.evaluate(() => window.tapforge.synced());
    await page.evaluate(() => new Promise((resolve, reject) => {
      const request = indexedDB.deleteDatabase('/tapforge');
      request.onsuccess = resolve;
      request.onerror = () => reject(request.error);
      request.onblocked = () => reject(new Error('the page held on to its database'));
    }));
    const level = await buyMine(page);
    assert.equal(await page.evaluate(() => window.tapforge.synced()), true);
    const keys = await page.evaluate(() => new Promise((resolve) => {
      indexedDB.open('/tapforge', 21).onsuccess = (e) => {
        const db = e.target.result;
        db.transaction('FILE_DATA').objectStore('FILE_DATA').getAllKeys().onsuccess = (k) => {
          db.close();
          resolve(k.target.result);
        };
      };
    }));
    assert.ok(keys.includes('/tapforge/player136.tovak') && keys.includes('/tapforge/preferences.txt'), String(keys));
    assert.equal(await reloaded(page), level);
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });

  test('a save imported after a failure restarts the page, which plays from it', async () => {
    const page = await site.page('?seed=1&clock=12:00&still', {before: faults});
    await script(page, 'set Player.gold 4242\n');
    await page.click('#menu-button');
    const [download] = await Promise.all([page.waitForEvent('download'), page.click('#export')]);
    const file = fs.readFileSync(await download.path());
    await page.evaluate(() => { window.fault = 'abort'; });
    await buyMine(page);
    await waitMessage(page, /not being kept for now/);
    await page.evaluate(() => { window.fault = null; });
    const load = page.waitForEvent('load', {timeout: 15000});
    await page.setInputFiles('#import-file', {name: 'player136.tovak', mimeType: 'application/octet-stream', buffer: file});
    await page.click('#import-replace');
    await load;
    await mainGame(page);
    assert.equal(await ask(page, 'get Player.gold'), '4242');
    await page.evaluate(() => Module._tf_hold(0));
    const run = await page.evaluate(() => window.tapforge.framesRun());
    await page.waitForFunction((n) => window.tapforge.framesRun() > n + 5, run);
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });

  test('a database as the page wrote it before loads, its damaged entries skipped', async () => {
    // The save file of a player with 4242 gold, from a page of its own.
    const first = await site.page('?seed=1&clock=12:00&still');
    await script(first, 'set Player.gold 4242\n');
    await first.click('#menu-button');
    const [download] = await Promise.all([first.waitForEvent('download'), first.click('#export')]);
    const save = [...fs.readFileSync(await download.path())];
    await first.context().close();

    // Written in the older layout into a fresh profile, before the game's page first opens there.
    const context = await site.browser.newContext({viewport: {width: 540, height: 960}});
    const page = await context.newPage();
    page.errors = [];
    page.on('pageerror', (e) => page.errors.push(e.message));
    await page.goto(site.url + 'nothing-here');
    await page.evaluate((bytes) => new Promise((resolve, reject) => {
      const request = indexedDB.open('/tapforge', 21);
      request.onupgradeneeded = () => {
        request.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp', {unique: false});
      };
      request.onsuccess = () => {
        const tx = request.result.transaction('FILE_DATA', 'readwrite');
        const store = tx.objectStore('FILE_DATA');
        const when = new Date(Date.UTC(2026, 0, 2, 3, 4, 5));
        // Files the C library wrote were kept as Int8Arrays.
        store.put({timestamp: when, mode: 33152, contents: new Int8Array(bytes)}, '/tapforge/player136.tovak');
        store.put({timestamp: when, mode: 16895}, '/tapforge/old');
        store.put({timestamp: when, mode: 33206, contents: new Uint8Array([1, 2])}, '/tapforge/old/notes');
        store.put({timestamp: when, mode: 33206, contents: 'not bytes'}, '/tapforge/text');
        store.put({timestamp: 'yesterday', mode: 33206, contents: new Uint8Array(1)}, '/tapforge/badtime');
        store.put({timestamp: when, mode: 33206, contents: new Uint8Array(1)}, '/tapforge/../outside');
        store.put({timestamp: when, mode: 33206, contents: new Uint8Array(1)}, '/elsewhere/file');
        store.put({timestamp: when, mode: 33206, contents: new Uint8Array(1)}, 42);
        tx.oncomplete = () => { request.result.close(); resolve(); };
        tx.onabort = () => reject(tx.error);
      };
    }), save);
    await page.goto(site.url + '?seed=1&clock=12:00&still');
    await mainGame(page);
    assert.equal(await ask(page, 'get Player.gold'), '4242');
    assert.equal(await page.evaluate(() => window.tapforge.storageFailed), null);
    // Saving writes the same layout back, the folder and its file kept.
    assert.equal(await buyMine(page), '"Lv1"');
    assert.equal(await page.evaluate(() => window.tapforge.synced()), true);
    const kept = await page.evaluate(() => new Promise((resolve) => {
      indexedDB.open('/tapforge', 21).onsuccess = (e) => {
        const db = e.target.result;
        const store = db.transaction('FILE_DATA').objectStore('FILE_DATA');
        store.getAllKeys().onsuccess = (k) => store.get('/tapforge/player136.tovak').onsuccess = (v) => {
          const entry = v.target.result;
          resolve({keys: k.target.result.filter((key) => typeof key === 'string' && key.startsWith('/tapforge/old')),
                   date: entry.timestamp instanceof Date, bytes: entry.contents instanceof Uint8Array,
                   file: (entry.mode & 0o170000) === 0o100000});
          db.close();
        };
      };
    }));
    assert.deepEqual(kept, {keys: ['/tapforge/old', '/tapforge/old/notes'], date: true, bytes: true, file: true});
    assert.equal(await reloaded(page), '"Lv1"');
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  for (const [how, before] of [['', null],
                               [' (without Web Locks, as over plain http from another machine)',
                                () => Object.defineProperty(Navigator.prototype, 'locks', {get: () => undefined})]]) {
    test('a second tab says the game is open in another and plays once that one is closed' + how, async () => {
      const context = await site.browser.newContext({viewport: {width: 540, height: 960}});
      if (before) await context.addInitScript(before);
      const first = await site.page('?seed=1&clock=12:00&still', {context});
      assert.equal(await first.evaluate(() => Boolean(navigator.locks)), !before);
      await script(first, 'set Player.gold 25\nframe\n');
      await tap(first, 'Upgrades.goldMineButtonImage');
      assert.equal(await first.evaluate(() => window.tapforge.synced()), true);

      const second = await context.newPage();
      second.errors = [];
      second.on('pageerror', (e) => second.errors.push(e.message));
      await second.goto(site.url + '?seed=1&clock=12:00&still');
      await second.locator('#other-tab').waitFor({state: 'visible'});
      assert.match(await second.locator('#other-tab').textContent(), /open in another tab/);
      await second.waitForTimeout(500);
      assert.equal(await second.evaluate(() => window.tapforge.presents), 0, 'the second tab plays nothing');

      await first.close({runBeforeUnload: true});
      await mainGame(second);
      assert.equal(await second.locator('#other-tab').isVisible(), false);
      assert.equal(await ask(second, 'get Player.gold'), '15');
      assert.deepEqual(second.errors, []);
      await context.close();
    });
  }
});
