// A small PNG reader for the browser tests: 8-bit RGB or RGBA, not interlaced (what the game's
// screenshots and the canvas's own PNGs are), and the mean difference of two such images.
import { inflateSync } from 'node:zlib';

const kSignature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);

// The image's size and type from its header: {width, height, depth, type}, or null when the
// bytes are not a PNG.
export function pngHeader(bytes) {
  if (bytes.length < 33 || !bytes.subarray(0, 8).equals(kSignature)) return null;
  if (bytes.toString('latin1', 12, 16) !== 'IHDR') return null;
  return {
    width: bytes.readUInt32BE(16),
    height: bytes.readUInt32BE(20),
    depth: bytes[24],
    type: bytes[25],
    interlaced: bytes[28] !== 0,
  };
}

// The image as {width, height, rgba}: four bytes a pixel, rows top to bottom.
export function decodePng(bytes) {
  const header = pngHeader(bytes);
  if (!header) throw new Error('not a PNG');
  const { width, height, depth, type, interlaced } = header;
  const channels = { 2: 3, 6: 4 }[type];
  if (depth !== 8 || !channels || interlaced)
    throw new Error(`a PNG of depth ${depth}, type ${type}${interlaced ? ', interlaced' : ''}`);
  const parts = [];
  for (let at = 8; at + 8 <= bytes.length;) {
    const length = bytes.readUInt32BE(at);
    const kind = bytes.toString('latin1', at + 4, at + 8);
    if (kind === 'IDAT') parts.push(bytes.subarray(at + 8, at + 8 + length));
    if (kind === 'IEND') break;
    at += 12 + length;
  }
  const data = inflateSync(Buffer.concat(parts));
  const stride = width * channels;
  if (data.length < (stride + 1) * height) throw new Error('a PNG with too little image data');
  // Undoes each row's filter (none, sub, up, average, Paeth) into `raw`.
  const raw = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = data[y * (stride + 1)];
    const line = data.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const row = y * stride;
    for (let x = 0; x < stride; x++) {
      const left = x >= channels ? raw[row + x - channels] : 0;
      const up = y > 0 ? raw[row - stride + x] : 0;
      const corner = y > 0 && x >= channels ? raw[row - stride + x - channels] : 0;
      let guess = 0;
      if (filter === 1) guess = left;
      else if (filter === 2) guess = up;
      else if (filter === 3) guess = (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - corner;
        const pa = Math.abs(p - left),
          pb = Math.abs(p - up),
          pc = Math.abs(p - corner);
        guess = pa <= pb && pa <= pc ? left : pb <= pc ? up : corner;
      } else if (filter !== 0) throw new Error(`a PNG row with filter ${filter}`);
      raw[row + x] = (line[x] + guess) & 0xff;
    }
  }
  const rgba = Buffer.alloc(width * height * 4, 0xff);
  for (let i = 0; i < width * height; i++)
    for (let c = 0; c < channels; c++) rgba[i * 4 + c] = raw[i * channels + c];
  return { width, height, rgba };
}

// The mean absolute difference of the red, green and blue of two images of one size, in
// 0-255 units, and the share of pixels that differ by more than 32 in any of them.
export function meanDifference(a, b) {
  if (a.width !== b.width || a.height !== b.height)
    throw new Error(`images of ${a.width}x${a.height} and ${b.width}x${b.height}`);
  let total = 0;
  let far = 0;
  for (let i = 0; i < a.width * a.height; i++) {
    let most = 0;
    for (let c = 0; c < 3; c++) {
      const d = Math.abs(a.rgba[i * 4 + c] - b.rgba[i * 4 + c]);
      total += d;
      most = Math.max(most, d);
    }
    if (most > 32) far += 1;
  }
  const pixels = a.width * a.height;
  return { mean: total / (pixels * 3), farShare: far / pixels };
}
