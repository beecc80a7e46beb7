// What the web tests share: where the builds are (from the environment ctest gives them),
// runs of the desktop game headless, and reading its PNG screenshots.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { deflateSync, inflateSync } from 'node:zlib';

export const paths = {
  game: process.env.TALTRIX_EXE,             // the desktop game
  data: process.env.TALTRIX_DATA,            // its generated data
  source: process.env.TALTRIX_SOURCE,
  nodeGame: process.env.TALTRIX_NODE_GAME,   // the WebAssembly build for Node
  site: process.env.TALTRIX_WEB_SITE,        // the page and its files
};

// A web build that was never made is not a failure of the game: `make web` makes it
// (and `make test` does so first). ctest takes exit code 77 as a skip.
export function needWebBuild(...files) {
  const missing = files.filter((f) => !f || !existsSync(f));
  if (missing.length) {
    console.log(`no web build (${missing.join(', ')}): run make web`);
    process.exit(77);
  }
}

export function scratch() {
  return mkdtempSync(join(tmpdir(), 'taltrix-web-'));
}

// Runs the desktop game headless with the given options in dir, its user folder dir/user;
// returns its output.
export function runDesktop(dir, args) {
  return execFileSync(paths.game, ['--headless', '--data', paths.data, '--user-dir', join(dir, 'user'), ...args],
                      { cwd: dir, encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] });
}

// The frame log's hashes, without the times.
export function frameHashes(text) {
  return text.trim().split('\n').map((line) => line.split(' ')[1]);
}

// The pixels of an 8-bit RGB PNG without interlacing (as the game writes them), as RGB
// rows.
export function readPng(file) {
  const png = readFileSync(file);
  let at = 8, width = 0, height = 0;
  const idat = [];
  while (at < png.length) {
    const length = png.readUInt32BE(at);
    const type = png.toString('latin1', at + 4, at + 8);
    const data = png.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = data.readUInt32BE(0);
      height = data.readUInt32BE(4);
      if (data[8] !== 8 || data[9] !== 2 || data[12] !== 0)
        throw new Error(`${file}: not an 8-bit RGB PNG`);
    } else if (type === 'IDAT') {
      idat.push(data);
    }
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(idat));
  const row = width * 3;
  const out = Buffer.alloc(row * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (row + 1)];
    const line = raw.subarray(y * (row + 1) + 1, (y + 1) * (row + 1));
    for (let x = 0; x < row; x++) {
      const left = x >= 3 ? out[y * row + x - 3] : 0;
      const up = y > 0 ? out[(y - 1) * row + x] : 0;
      const corner = x >= 3 && y > 0 ? out[(y - 1) * row + x - 3] : 0;
      const p = left + up - corner;
      const [pa, pb, pc] = [Math.abs(p - left), Math.abs(p - up), Math.abs(p - corner)];
      const predicted = [0, left, up, (left + up) >> 1,
                         pa <= pb && pa <= pc ? left : pb <= pc ? up : corner][filter];
      out[y * row + x] = (line[x] + predicted) & 0xFF;
    }
  }
  return { width, height, rgb: out };
}

const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++)
    c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function chunk(type, data) {
  const body = Buffer.concat([Buffer.from(type, 'latin1'), data]);
  let crc = 0xFFFFFFFF;
  for (const byte of body)
    crc = crcTable[(crc ^ byte) & 0xFF] ^ (crc >>> 8);
  const out = Buffer.alloc(body.length + 8);
  out.writeUInt32BE(data.length, 0);
  body.copy(out, 4);
  out.writeUInt32BE((crc ^ 0xFFFFFFFF) >>> 0, body.length + 4);
  return out;
}

// Writes RGB rows as a PNG file, to look at what a test saw.
export function writePng(file, width, height, rgb) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([8, 2, 0, 0, 0], 8);
  const raw = Buffer.alloc((width * 3 + 1) * height);
  for (let y = 0; y < height; y++)
    rgb.copy(raw, y * (width * 3 + 1) + 1, y * width * 3, (y + 1) * width * 3);
  writeFileSync(file, Buffer.concat([Buffer.from([0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A]),
                                     chunk('IHDR', header), chunk('IDAT', deflateSync(raw)),
                                     chunk('IEND', Buffer.alloc(0))]));
}
