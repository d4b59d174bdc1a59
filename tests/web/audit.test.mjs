// The browser's own audit of the page (Lighthouse, mobile, with Debian's Chromium), as a player's
// first visit meets it: accessibility, best practices and findability in full, performance at
// 0.95 at least (the game's start holds the main thread for no long task, and the first paint
// waits on no download), the page's files compressed and at most 1 MB on the wire.
import assert from 'node:assert/strict';
import {execFile} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import {after, before, describe, test} from 'node:test';

import {chromiumPath, root, skipReason, webDir} from './harness.mjs';
import {serve} from './serve.mjs';

const cli = path.join(root, 'tests/web/node_modules/lighthouse/cli/index.js');

function lighthouse(url) {
  return new Promise((resolve, reject) => {
    execFile('node', [cli, url, '--quiet', '--form-factor=mobile', '--output=json', '--output-path=stdout',
                      '--chrome-flags=--headless=new --no-sandbox --mute-audio'],
             {env: {...process.env, CHROME_PATH: chromiumPath}, maxBuffer: 64 << 20},
             (error, stdout, stderr) => (error ? reject(new Error(`lighthouse: ${stderr || error.message}`)) : resolve(JSON.parse(stdout))));
  });
}

describe('the browser\'s audit of the page', {skip: skipReason || (!fs.existsSync(cli) && 'lighthouse is not installed (scripts/deps test)') || false, timeout: 180000}, () => {
  let server;
  let report;
  before(async () => {
    server = await serve(webDir);
    report = await lighthouse(`http://127.0.0.1:${server.address().port}/`);
  });
  after(() => server?.close());

  test('accessibility, best practices and findability in full, performance at 0.95; the first visit light', (t) => {
    const scores = Object.fromEntries(Object.entries(report.categories).map(([name, c]) => [name, c.score]));
    const audits = report.audits;
    t.diagnostic(`scores ${JSON.stringify(scores)}; ${audits['total-byte-weight'].displayValue}; ` +
                 `speed index ${audits['speed-index'].displayValue}, total blocking time ${audits['total-blocking-time'].displayValue}`);
    const failed = (category) => report.categories[category].auditRefs
      .filter((ref) => ref.weight > 0 && audits[ref.id].score !== null && audits[ref.id].score < 1).map((ref) => ref.id);
    for (const category of ['accessibility', 'best-practices', 'seo']) assert.deepEqual(failed(category), [], category);
    // Its timings follow the machine's load: at loads of 2 to 13 on 15 cores it scored 1.0, with
    // a total blocking time of 0 to 50 ms (200 ms is where that audit's own score falls to 0.9).
    assert.ok(scores.performance >= 0.95, `performance ${scores.performance}: ${failed('performance').join(', ')}`);
    assert.ok(audits['total-byte-weight'].numericValue <= 1 << 20, audits['total-byte-weight'].displayValue);
    for (const id of ['uses-text-compression', 'viewport', 'meta-description', 'errors-in-console']) {
      assert.equal(audits[id].score, 1, id);
    }
    // The page paints before its script and WebAssembly have come.
    assert.ok(audits['first-contentful-paint'].score >= 0.9, audits['first-contentful-paint'].displayValue);
  });
});
