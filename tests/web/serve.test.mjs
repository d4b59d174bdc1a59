// The web server of scripts/web --serve, run as that script runs it: malformed paths, methods
// other than GET and HEAD, paths out of the folder and oversized requests are answered and the
// server serves on; every reply carries its type and the page's security headers; a file is sent
// in the compressed form the browser takes, and an unchanged one is answered by its tag; the page
// runs under that policy in Chromium.
import assert from 'node:assert/strict';
import {spawn} from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import {after, before, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';
import zlib from 'node:zlib';

import {open, skipReason} from './harness.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));

function request(port, target, {method = 'GET', headers = {}} = {}) {
  return new Promise((resolve, reject) => {
    const req = http.request({host: '127.0.0.1', port, path: target, method, headers}, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => resolve({status: res.statusCode, headers: res.headers, bytes: Buffer.concat(chunks), body: Buffer.concat(chunks).toString()}));
    });
    req.on('error', reject);
    req.end();
  });
}

describe('the web server', () => {
  let work;
  let server;
  let port;
  const script = 'window.ran = 1;';

  before(async () => {
    work = fs.mkdtempSync(path.join(os.tmpdir(), 'tapforge-serve-'));
    const dir = path.join(work, 'site');
    fs.mkdirSync(path.join(dir, 'sub'), {recursive: true});
    fs.writeFileSync(path.join(dir, 'index.html'), `<!doctype html><script>${script}</script><script src="index.js"></script>`);
    fs.writeFileSync(path.join(dir, 'index.js'), '// the game\n');
    // Compressed forms as scripts/web makes them; the page's differs from its plain text only in
    // its encoding, so its policy's hash must be of the decoded text.
    fs.writeFileSync(path.join(dir, 'index.js.br'), zlib.brotliCompressSync('// the game\n'));
    fs.writeFileSync(path.join(dir, 'index.js.gz'), zlib.gzipSync('// the game\n'));
    fs.writeFileSync(path.join(dir, 'index.html.br'), zlib.brotliCompressSync(fs.readFileSync(path.join(dir, 'index.html'))));
    fs.writeFileSync(path.join(dir, 'sub', 'index.html'), 'inner');
    fs.writeFileSync(path.join(work, 'secret'), 'outside');
    fs.symlinkSync(path.join(work, 'secret'), path.join(dir, 'link'));
    server = spawn('node', [path.join(here, 'serve.mjs'), dir, '127.0.0.1', '0'], {stdio: ['ignore', 'pipe', 'inherit']});
    port = await new Promise((resolve, reject) => {
      let out = '';
      server.stdout.on('data', (d) => {
        out += d;
        const m = out.match(/:(\d+)\//);
        if (m) resolve(Number(m[1]));
      });
      server.on('exit', (code) => reject(new Error(`the server ended (${code})`)));
    });
  });
  after(() => {
    server?.kill();
    fs.rmSync(work, {recursive: true, force: true});
  });

  test('each path is answered and the server serves on', async () => {
    const cases = [
      ['/', 200], ['/index.html', 200], ['/index.js?v=2', 200], ['/sub/', 200],
      ['/%', 400], ['/%zz', 400], ['/%E0%A4%A', 400], ['/%C0%AF', 400], ['/%00', 400], ['/index.html%00.js', 400],
      ['/missing', 404], ['/sub', 404], ['/%2e%2e/secret', 403], ['/..%2fsecret', 403], ['/sub/../../secret', 403],
      ['/link', 403], ['http://elsewhere/index.html', 400],
    ];
    for (const [target, status] of cases) {
      const reply = await request(port, target);
      assert.equal(reply.status, status, target);
      assert.ok(reply.headers['content-type'], `a type for ${target}`);
      assert.equal(reply.headers['x-content-type-options'], 'nosniff', target);
      assert.match(reply.headers['content-security-policy'], /frame-ancestors 'none'/, target);
      assert.doesNotMatch(reply.body, /outside/, target);
    }
    assert.equal(server.exitCode, null, 'the server still runs');
    assert.equal((await request(port, '/')).status, 200);
  });

  test('GET and HEAD alone are served', async () => {
    for (const method of ['POST', 'PUT', 'DELETE', 'PATCH', 'OPTIONS']) {
      const reply = await request(port, '/index.html', {method});
      assert.equal(reply.status, 405, method);
      assert.equal(reply.headers.allow, 'GET, HEAD');
      assert.doesNotMatch(reply.body, /the game|doctype/, method);
    }
    const head = await request(port, '/index.js', {method: 'HEAD'});
    assert.equal(head.status, 200);
    assert.equal(head.headers['content-type'], 'text/javascript; charset=utf-8');
    assert.equal(head.headers['content-length'], String('// the game\n'.length));
    assert.equal(head.body, '');
  });

  test('the page\'s policy allows its own files and its inline script alone', async () => {
    const reply = await request(port, '/');
    assert.equal(reply.headers['content-type'], 'text/html; charset=utf-8');
    const csp = reply.headers['content-security-policy'];
    const hash = crypto.createHash('sha256').update(script).digest('base64');
    assert.match(csp, new RegExp(`script-src 'self' 'wasm-unsafe-eval' 'sha256-${hash.replace(/[+/]/g, '\\$&')}'(;|$)`));
    assert.match(csp, /default-src 'self'/);
    assert.doesNotMatch(csp, /'unsafe-eval'|\*/);
  });

  test('a file goes in the encoding the browser takes, and unchanged it is answered by its tag', async () => {
    const decode = {br: zlib.brotliDecompressSync, gzip: zlib.gunzipSync, none: (b) => b};
    const cases = [
      ['br, gzip, deflate', 'br'], ['gzip, deflate, br', 'br'], ['gzip', 'gzip'], ['br;q=0, gzip', 'gzip'],
      ['deflate', 'none'], ['', 'none'], ['BR', 'br'], ['identity', 'none'],
    ];
    const tags = new Set();
    for (const [accepted, encoding] of cases) {
      const headers = accepted ? {'Accept-Encoding': accepted} : {};
      const reply = await request(port, '/index.js', {headers});
      assert.equal(reply.headers['content-encoding'], encoding === 'none' ? undefined : encoding, accepted);
      assert.equal(reply.headers.vary, 'Accept-Encoding', accepted);
      assert.equal(Number(reply.headers['content-length']), reply.bytes.length, accepted);
      assert.equal(decode[encoding](reply.bytes).toString(), '// the game\n', accepted);
      const again = await request(port, '/index.js', {headers: {...headers, 'If-None-Match': reply.headers.etag}});
      assert.equal(again.status, 304, accepted);
      assert.equal(again.bytes.length, 0, accepted);
      tags.add(reply.headers.etag);
    }
    assert.equal(tags.size, 3, 'a tag for each encoding');
    assert.equal((await request(port, '/index.js', {headers: {'If-None-Match': '"other"'}})).status, 200);
    // The page compressed keeps the policy of its inline script.
    const page = await request(port, '/', {headers: {'Accept-Encoding': 'br'}});
    assert.equal(page.headers['content-encoding'], 'br');
    assert.equal(page.headers['content-security-policy'], (await request(port, '/')).headers['content-security-policy']);
  });

  test('a request too large is refused and the server serves on', async () => {
    const reply = await request(port, '/', {headers: {'X-Padding': 'x'.repeat(64 << 10)}});
    assert.equal(reply.status, 431);
    const long = await request(port, '/' + 'a'.repeat(64 << 10));
    assert.equal(long.status, 431);
    assert.equal((await request(port, '/')).status, 200);
  });
});

describe('the page under the server\'s policy', {skip: skipReason || false}, () => {
  let site;
  before(async () => { site = await open(); });
  after(async () => { await site?.close(); });

  test('plays with nothing refused', async () => {
    const page = await site.page('?seed=1&clock=12:00', {
      before: () => {
        window.refused = [];
        document.addEventListener('securitypolicyviolation', (e) => window.refused.push(`${e.violatedDirective} ${e.blockedURI}`));
      },
    });
    const run = await page.evaluate(() => window.tapforge.framesRun());
    await page.waitForFunction((n) => window.tapforge.framesRun() > n + 5, run);
    assert.deepEqual(await page.evaluate(() => window.refused), []);
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });
});
