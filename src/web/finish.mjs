// Finishes the built page in a folder (scripts/web runs it on build/web): the service worker
// stamped with the build's version and the files it keeps, and each text-like file beside its
// brotli and gzip forms, which the server sends to browsers that take them.
//   node src/web/finish.mjs DIR
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import zlib from 'node:zlib';

const here = path.dirname(fileURLToPath(import.meta.url));

// What the worker keeps: the page and all it loads, the page itself also as './', the address a
// player opens. The manifest's large icons are the browser's to fetch when it installs the page;
// playing offline needs none of them.
export const keptFiles = ['index.html', 'index.js', 'index.wasm', 'index.data', 'manifest.webmanifest', 'favicon.ico',
  'icons/tapforge-180.png', 'icons/tapforge-192.png'];
const compressed = ['index.html', 'index.js', 'index.wasm', 'index.data', 'manifest.webmanifest', 'worker.js'];

export function finish(dir) {
  const hash = crypto.createHash('sha256');
  for (const file of keptFiles) {
    const bytes = fs.readFileSync(path.join(dir, file));  // throws when one is missing
    hash.update(`${file}\0${bytes.length}\0`).update(bytes);
  }
  const version = hash.digest('hex').slice(0, 16);
  const worker = fs.readFileSync(path.join(here, 'worker.js'), 'utf8')
    .replace("'@VERSION@'", JSON.stringify(version))
    .replace("'@FILES@'", JSON.stringify(['./', ...keptFiles]));
  fs.writeFileSync(path.join(dir, 'worker.js'), worker);
  for (const file of compressed) {
    const bytes = fs.readFileSync(path.join(dir, file));
    const brotli = zlib.brotliCompressSync(bytes, {params: {
      [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length}});
    fs.writeFileSync(path.join(dir, `${file}.br`), brotli);
    fs.writeFileSync(path.join(dir, `${file}.gz`), zlib.gzipSync(bytes, {level: 9}));
  }
  return version;
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const dir = process.argv[2];
  if (!dir) {
    console.error('usage: node src/web/finish.mjs DIR');
    process.exit(2);
  }
  console.log(`finished ${dir}: build ${finish(dir)}`);
}
