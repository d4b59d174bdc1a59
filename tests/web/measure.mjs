// The page's budgets in headless Chromium: node tests/web/measure.mjs [LOADS]
// Prints the bytes the page transfers, the time from the start of loading to the first drawn
// frame over LOADS fresh loads (5 by default), and the frames drawn in five seconds of the main
// scene running on its own and of the game held (nothing changes).
import {open, skipReason} from './harness.mjs';

if (skipReason) {
  console.log(`cannot measure: ${skipReason}`);
  process.exit(1);
}
const loads = Number(process.argv[2] || 5);
const site = await open();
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
console.log(`transferred: ${bytes} bytes (${(bytes / 1048576).toFixed(2)} MiB, uncompressed)`);
console.log(`load to first drawn frame: ${times.map((t) => Math.round(t)).join(', ')} ms (median ${Math.round(times[times.length >> 1])})`);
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
await site.close();
