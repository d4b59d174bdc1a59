// Serves a folder over HTTP: node serve.mjs DIR [HOST] [PORT]. Used by scripts/web --serve and,
// on a free port of 127.0.0.1, by the browser tests. It serves the page's files and nothing
// else: GET and HEAD only, no path outside the folder, and no request can stop it. A file with
// a brotli (NAME.br) or gzip (NAME.gz) form beside it is sent in the one the browser takes.
import crypto from 'node:crypto';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import zlib from 'node:zlib';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.ico': 'image/x-icon',
  '.webmanifest': 'application/manifest+json; charset=utf-8',
};

// The encodings a request's Accept-Encoding takes (those of q=0 refused), lower case.
function accepted(header) {
  const taken = new Set();
  for (const part of String(header || '').split(',')) {
    const [name, ...params] = part.trim().toLowerCase().split(';').map((p) => p.trim());
    const q = params.find((p) => p.startsWith('q='));
    if (name && !(q && Number(q.slice(2)) === 0)) taken.add(name);
  }
  return taken;
}
const encodings = [['br', '.br'], ['gzip', '.gz']];

// The file's bytes in the best encoding the request takes that lies beside it, with its stat.
function readEncoded(file, taken, done) {
  const candidates = encodings.filter(([name]) => taken.has(name));
  const next = (i) => {
    if (i === candidates.length) {
      fs.readFile(file, (error, bytes) => done(error, bytes, null));
      return;
    }
    fs.readFile(file + candidates[i][1], (error, bytes) => (error ? next(i + 1) : done(null, bytes, candidates[i][0])));
  };
  next(0);
}

// The page runs its own files alone: its inline script by its hash, WebAssembly compiled from
// the module's own bytes, nothing framing it.
function policy(inlineScripts) {
  const hashes = inlineScripts.map((text) => `'sha256-${crypto.createHash('sha256').update(text).digest('base64')}'`);
  return ["default-src 'self'", `script-src 'self' 'wasm-unsafe-eval' ${hashes.join(' ')}`.trim(),
          "style-src 'self' 'unsafe-inline'", "img-src 'self' data: blob:", "connect-src 'self'",
          "object-src 'none'", "base-uri 'none'", "form-action 'none'", "frame-ancestors 'none'"].join('; ');
}
const plainPolicy = policy([]);

function inlineScripts(html) {
  return [...html.matchAll(/<script(\s[^>]*)?>([\s\S]*?)<\/script>/gi)]
    .filter((m) => !/\ssrc\s*=/i.test(m[1] || ''))
    .map((m) => m[2]);
}

// The file a request's path names inside root, or a status for why there is none.
function resolve(root, target) {
  if (typeof target !== 'string' || !target.startsWith('/')) return 400;
  const query = target.search(/[?#]/);
  let name;
  try {
    name = decodeURIComponent(query < 0 ? target : target.slice(0, query));
  } catch {
    return 400;  // a malformed escape
  }
  if (name.includes('\0')) return 400;
  if (name.endsWith('/')) name += 'index.html';
  const file = path.join(root, name);
  if (!file.startsWith(root + path.sep)) return 403;
  return file;
}

// Starts serving; resolves to the server once it listens (port 0 picks a free one).
export function serve(dir, host = '127.0.0.1', port = 0) {
  const root = fs.realpathSync(path.resolve(dir));
  const server = http.createServer((req, res) => {
    const reply = (status, headers = {}, body = '') => {
      const text = typeof body === 'string';
      res.writeHead(status, {
        'Content-Type': text ? 'text/plain; charset=utf-8' : 'application/octet-stream',
        'Content-Length': text ? Buffer.byteLength(body) : body.length,
        'Content-Security-Policy': plainPolicy,
        'X-Content-Type-Options': 'nosniff',
        'Referrer-Policy': 'no-referrer',
        'Cache-Control': 'no-cache',
        ...headers,
      });
      res.end(req.method === 'HEAD' ? undefined : body);
    };
    if (req.method !== 'GET' && req.method !== 'HEAD') {
      reply(405, {Allow: 'GET, HEAD'}, 'only GET and HEAD\n');
      return;
    }
    const file = resolve(root, req.url);
    if (typeof file === 'number') {
      reply(file, {}, file === 400 ? 'bad request\n' : 'forbidden\n');
      return;
    }
    // A link inside the folder may point out of it.
    fs.realpath(file, (linkError, real) => {
      if (linkError) {
        reply(404, {}, 'not found\n');
        return;
      }
      if (!real.startsWith(root + path.sep)) {
        reply(403, {}, 'forbidden\n');
        return;
      }
      readEncoded(real, accepted(req.headers['accept-encoding']), (error, bytes, encoding) => {
        if (error) {
          reply(404, {}, 'not found\n');
          return;
        }
        const type = types[path.extname(real)] || 'application/octet-stream';
        // Revalidated on every load (the worker's cache keeps the page offline): an unchanged
        // file is answered by its tag alone.
        const tag = `"${crypto.createHash('sha256').update(bytes).digest('base64url').slice(0, 22)}${encoding ? '-' + encoding : ''}"`;
        const headers = {'Content-Type': type, ETag: tag, Vary: 'Accept-Encoding'};
        if (encoding) headers['Content-Encoding'] = encoding;
        if (type.startsWith('text/html')) {
          const text = encoding ? zlib[encoding === 'br' ? 'brotliDecompressSync' : 'gunzipSync'](bytes) : bytes;
          headers['Content-Security-Policy'] = policy(inlineScripts(text.toString('utf8')));
        }
        if (String(req.headers['if-none-match'] || '').split(',').some((t) => t.trim() === tag)) {
          res.writeHead(304, {ETag: tag, Vary: 'Accept-Encoding', 'Cache-Control': 'no-cache'});
          res.end();
          return;
        }
        reply(200, headers, bytes);
      });
    });
  });
  // A request the parser cannot read is answered and forgotten, as is a client gone midway.
  server.on('clientError', (error, socket) => {
    if (socket.writable && !socket.destroyed) {
      const status = error.code === 'HPE_HEADER_OVERFLOW' ? '431 Request Header Fields Too Large' : '400 Bad Request';
      socket.end(`HTTP/1.1 ${status}\r\nContent-Length: 0\r\nConnection: close\r\n\r\n`);
    } else {
      socket.destroy();
    }
  });
  return new Promise((resolvePromise, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolvePromise(server));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [dir = 'build/web', host = '127.0.0.1', port = '8080'] = process.argv.slice(2);
  if (!/^\d+$/.test(port) || Number(port) > 65535) {
    console.error(`serve.mjs: ${port} is not a port`);
    process.exit(2);
  }
  if (!fs.existsSync(path.join(dir, 'index.html'))) {
    console.error(`serve.mjs: ${dir} has no index.html (scripts/web builds it)`);
    process.exit(2);
  }
  const server = await serve(dir, host, Number(port));
  const address = server.address();
  console.log(`serving ${dir} on http://${address.address}:${address.port}/ (Ctrl-C stops)`);
}
