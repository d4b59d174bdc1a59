// The page's budgets in headless Chromium: node tests/web/measure.mjs [LOADS] [frames]
// Prints the bytes the page transfers, the time from the start of loading to the first drawn
// frame over LOADS fresh loads (5 by default), and the frames drawn in five seconds of the main
// scene running on its own and of the game held (nothing changes). Then, on a tall phone
// (390 x 844 CSS px, three device pixels to the CSS px: a canvas of 1170 x 2532), what a full
// redraw takes and what a frame takes while a finger taps the monster ten times a second, and
// how much of the canvas those frames present. With "frames" only the phone's figures.
import {middle, open, skipReason, touch} from './harness.mjs';

if (skipReason) {
  console.log(`cannot measure: ${skipReason}`);
  process.exit(1);
}
const framesOnly = process.argv.includes('frames');
const loads = Number(process.argv.find((a) => /^\d+$/.test(a)) || 5);
const site = await open();

const median = (v) => [...v].sort((a, b) => a - b)[v.length >> 1];
const ms = (v) => v.toFixed(2);

if (!framesOnly) {
  const times = [];
  let bytes = 0;
  for (let i = 0; i < loads; i++) {
    const page = await site.page();
    times.push(await page.evaluate(() => window.tapforge.firstFrameMs));
    bytes = await page.evaluate(() => performance.getEntriesByType('navigation').concat(performance.getEntriesByType('resource'))
      .reduce((sum, e) => sum + e.encodedBodySize, 0));
    await page.context().close();
  }
  times.sort((a, b) => a - b);
  console.log(`transferred: ${bytes} bytes (${(bytes / 1048576).toFixed(2)} MiB as sent, compressed where the browser takes it)`);
  console.log(`load to first drawn frame: ${times.map((t) => Math.round(t)).join(', ')} ms (median ${Math.round(median(times))})`);
  for (const [label, query] of [['main scene on its own', ''], ['game held, nothing changes', '&still']]) {
    const page = await site.page('?seed=1&clock=12:00' + query);
    await page.waitForTimeout(500);
    const [frames, drawn] = await page.evaluate(async () => {
      const [f, d] = [0, window.tapforge.presents];
      let count = 0;
      const end = performance.now() + 5000;
      await new Promise((resolve) => {
        const step = () => (performance.now() < end ? (count++, requestAnimationFrame(step)) : resolve());
        requestAnimationFrame(step);
      });
      return [count + f, window.tapforge.presents - d];
    });
    console.log(`${label}: ${drawn} of ${frames} animation frames drawn in 5 s`);
    await page.context().close();
  }
}

// Every frame that draws, for `seconds`: its time and the pixels it presented.
function drawnFrames(page, seconds) {
  return page.evaluate((s) => new Promise((resolve) => {
    const t = window.tapforge;
    const frames = [];
    let [drawn, pixels] = [t.framesDrawn(), t.pixelsPresented];
    const end = performance.now() + s * 1000;
    const step = () => {
      if (t.framesDrawn() !== drawn) {
        frames.push({ms: t.drawnFrameMs(), pixels: t.pixelsPresented - pixels});
        [drawn, pixels] = [t.framesDrawn(), t.pixelsPresented];
      }
      if (performance.now() < end) requestAnimationFrame(step);
      else resolve(frames);
    };
    requestAnimationFrame(step);
  }), seconds);
}

const phone = await site.phone();
const page = await site.page('?seed=1&clock=12:00&still', {context: phone});
const [width, height] = await page.evaluate(() => [window.tapforge.canvas.width, window.tapforge.canvas.height]);
console.log(`tall phone: 390 x 844 CSS px at 3 device pixels to the CSS px, a canvas of ${width} x ${height}`);
// Held: each full redraw draws the same picture anew, nothing else.
const full = [];
for (let i = 0; i < 30; i++) {
  await page.evaluate(() => window.tapforge.script('', 0));  // draws the whole canvas at the next frame
  full.push(...await drawnFrames(page, 0.1));
}
const fullMs = full.map((f) => f.ms);
console.log(`full redraw: median ${ms(median(fullMs))} ms, best ${ms(Math.min(...fullMs))}, worst ${ms(Math.max(...fullMs))} (${full.length} redraws)`);

await page.evaluate(() => Module._tf_hold(0));
await page.waitForTimeout(500);
const monster = await middle(page, 'EnemyManager.enemyImage');
const tapping = drawnFrames(page, 5);
for (let i = 0; i < 50; i++) {
  await touch(page, [monster]);
  await page.waitForTimeout(100);
}
const taps = await tapping;
const tapMs = taps.map((f) => f.ms);
const share = taps.reduce((sum, f) => sum + f.pixels, 0) / taps.length / (width * height);
console.log(`tapping ten times a second for 5 s: ${taps.length} frames drawn, median ${ms(median(tapMs))} ms, ` +
            `worst ${ms(Math.max(...tapMs))}; each presents ${(share * 100).toFixed(1)} % of the canvas on average`);
await phone.close();
await site.close();
