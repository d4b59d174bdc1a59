// What the browser tests share: the page served from build/web on a free port of 127.0.0.1,
// and Debian's Chromium (the one on PATH; playwright-core downloads no browser).
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

import {serve} from './serve.mjs';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const webDir = path.join(root, 'build/web');

function onPath(name) {
  for (const dir of (process.env.PATH || '').split(':')) {
    const file = path.join(dir, name);
    try {
      fs.accessSync(file, fs.constants.X_OK);
      return file;
    } catch {}
  }
  return null;
}

export const chromiumPath = onPath('chromium');
// Why the browser tests cannot run here, or null.
export const skipReason = !chromiumPath ? 'no chromium on PATH (scripts/deps test installs it)'
  : !fs.existsSync(path.join(root, 'tests/web/node_modules/playwright-core')) ? 'playwright-core is not installed (scripts/deps test)'
  : null;

// The served page (build/web, or a copy of it in `dir`) and a running browser, for one test file.
export async function open(dir = webDir) {
  if (!fs.existsSync(path.join(dir, 'index.html'))) throw new Error('build/web is missing: run scripts/web first');
  const {chromium} = await import('playwright-core');
  const server = await serve(dir);
  const browser = await chromium.launch({executablePath: chromiumPath, args: ['--no-sandbox', '--mute-audio']});
  const url = `http://127.0.0.1:${server.address().port}/`;
  return {
    browser,
    url,
    // A new player's page in a fresh profile (its own storage), the viewport the canvas's size;
    // brought into the main game unless `main` is false (then it is on its loading scene).
    async page(query = '?seed=1&clock=12:00', {context = null, before = null, main = true} = {}) {
      const ctx = context || await browser.newContext({viewport: {width: 540, height: 960}, deviceScaleFactor: 1});
      const page = await ctx.newPage();
      page.errors = [];
      page.on('pageerror', (e) => page.errors.push(e.message));
      if (before) await page.addInitScript(before);
      await page.goto(url + query);
      await started(page);
      if (main) await mainGame(page);
      return page;
    },
    // A tall phone held upright: 390 x 844 CSS px at three device pixels to the CSS px, touch.
    phone() {
      return browser.newContext({viewport: {width: 390, height: 844}, deviceScaleFactor: 3, isMobile: true, hasTouch: true});
    },
    async close() {
      await browser.close();
      server.close();
    },
  };
}

// Waits for the game to start and draw its first frame.
export async function started(page) {
  await page.evaluate(() => window.tapforge.ready);
  await page.waitForFunction(() => window.tapforge.presents > 0);
}

// The game opens on its loading scene, which after its pause opens the name entry for a new
// player and the main game for a returning one; a new player then enters a name. These bring a
// page (or a desktop script) into the main game just as it opens, before any of its frames; the
// page is waited for until its game has started.
export const throughLoading = 'frame\nframe 1.5\n';
export const enterName = 'type EneterInformationManager.inputField Hero\ncall EneterInformationManager.EnterNamePressed\n';
export async function mainGame(page) {
  await started(page);
  await script(page, throughLoading);
  if (await ask(page, 'scene') === '1') await script(page, enterName);
}

// Driver commands run in the page, as headless play runs them; their output.
export function script(page, commands, frames = 0) {
  return page.evaluate(([c, f]) => window.tapforge.script(c, f), [commands, frames]);
}

// The value a driver command prints, as text.
export async function ask(page, command) {
  return (await script(page, command + '\n')).trim();
}

// A real tap (mouse press and release) at the middle of what a driver name refers to.
export async function tap(page, name) {
  const [x, y] = await middle(page, name);
  await page.mouse.click(x, y);
}

// Lets the page's animation frames draw what changed, and make the pictures it waits for.
export function frames(page, count = 2) {
  return page.evaluate((n) => new Promise((resolve) => {
    const step = () => (n-- > 0 || window.tapforge.behind() ? requestAnimationFrame(step) : resolve());
    step();
  }), count);
}

// Fingers on the screen at once, at page points [[x, y], ...]: all go down together, then all
// lift, as a real touch screen reports them (one touch event each way).
export async function touch(page, points) {
  const cdp = await page.context().newCDPSession(page);
  const touchPoints = points.map(([x, y], i) => ({x, y, id: i, radiusX: 4, radiusY: 4, force: 1}));
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints});
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  await cdp.detach();
}

// One finger pressed at `from`, moved in steps to `to`, and lifted there.
export async function drag(page, from, to, steps = 8) {
  const cdp = await page.context().newCDPSession(page);
  const at = (t) => [{x: from[0] + (to[0] - from[0]) * t, y: from[1] + (to[1] - from[1]) * t, id: 0, radiusX: 4, radiusY: 4, force: 1}];
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: at(0)});
  for (let i = 1; i <= steps; i++) await cdp.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: at(i / steps)});
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  await cdp.detach();
}

// Where what a driver name refers to is shown, {x, y, w, h} in page points, or null.
export function where(page, name) {
  return page.evaluate((n) => window.tapforge.where(n), name);
}

// The middle of what a driver name refers to, in page points.
export async function middle(page, name) {
  const r = await where(page, name);
  if (!r) throw new Error(`nothing is shown for ${name}`);
  return [r.x + r.w / 2, r.y + r.h / 2];
}
