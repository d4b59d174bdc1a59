// The headless game built to WebAssembly plays every scenario script as the desktop's does:
// the same output to the byte (numbers and their texts included) under Node.js.
import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import {test} from 'node:test';

import {root} from './harness.mjs';

const program = path.join(root, 'build/web-build/tapforge.js');
const scenarios = path.join(root, 'tests/scenarios');

test('scenario scripts under WebAssembly', {skip: fs.existsSync(program) ? false : 'run scripts/web first'}, async (t) => {
  for (const file of fs.readdirSync(scenarios).filter((f) => f.endsWith('.script')).sort()) {
    await t.test(file, () => {
      const text = fs.readFileSync(path.join(scenarios, file), 'utf8');
      const option = (name, fallback) => (text.match(new RegExp(`^#! ${name} (\\S+)`, 'm')) || [])[1] || fallback;
      // Its files stay in the module's memory: a fresh data directory every run.
      const run = spawnSync('node', ['--no-experimental-fetch', program, '--headless', '--data-dir', '/data',
                                     '--seed', option('seed', '1'), '--clock', option('clock', '12:00')],
                            {input: text, encoding: 'utf8'});
      const expected = fs.readFileSync(path.join(scenarios, file.replace(/\.script$/, '.expected')), 'utf8');
      assert.equal(`exit ${run.status}\n${run.stdout}`, expected);
    });
  }
});
