// Just enough of a PNG reader for the screenshots the tests take: Chromium's
// (8-bit RGB or RGBA) and ImageMagick's of the Linux window, non-interlaced.
// The tests read pixels by the hundred; a decoder of our own keeps them free
// of any image package.
import zlib from 'node:zlib';

export function decodePng(buffer) {
  if (buffer.readUInt32BE(0) !== 0x89504e47) throw new Error('not a PNG');
  let offset = 8, width, height, depth, type, interlace, palette;
  const idat = [];
  while (offset < buffer.length) {
    const length = buffer.readUInt32BE(offset);
    const kind = buffer.toString('latin1', offset + 4, offset + 8);
    const body = buffer.subarray(offset + 8, offset + 8 + length);
    if (kind === 'IHDR') {
      width = body.readUInt32BE(0); height = body.readUInt32BE(4);
      depth = body[8]; type = body[9]; interlace = body[12];
    } else if (kind === 'PLTE') palette = body;
    else if (kind === 'IDAT') idat.push(body);
    else if (kind === 'IEND') break;
    offset += 12 + length;
  }
  const channels = { 0: 1, 2: 3, 3: 1, 4: 2, 6: 4 }[type];
  if (depth !== 8 || interlace !== 0 || !channels) throw new Error(`PNG of depth ${depth}, type ${type}, interlace ${interlace} not read`);
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = width * channels;
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const out = rows.subarray(y * stride, (y + 1) * stride);
    const up = y > 0 ? rows.subarray((y - 1) * stride, y * stride) : Buffer.alloc(stride);
    for (let i = 0; i < stride; i++) {
      const a = i >= channels ? out[i - channels] : 0, b = up[i], c = i >= channels ? up[i - channels] : 0;
      let p;
      switch (filter) {
        case 0: p = 0; break;
        case 1: p = a; break;
        case 2: p = b; break;
        case 3: p = (a + b) >> 1; break;
        case 4: { const q = a + b - c, pa = Math.abs(q - a), pb = Math.abs(q - b), pc = Math.abs(q - c);
          p = pa <= pb && pa <= pc ? a : pb <= pc ? b : c; break; }
        default: throw new Error(`PNG filter ${filter}`);
      }
      out[i] = (line[i] + p) & 0xff;
    }
  }
  const rgb = Buffer.alloc(width * height * 3);
  for (let i = 0; i < width * height; i++) {
    if (type === 2 || type === 6) rows.copy(rgb, i * 3, i * channels, i * channels + 3);
    else if (type === 3) palette.copy(rgb, i * 3, rows[i] * 3, rows[i] * 3 + 3);
    else rgb.fill(rows[i * channels], i * 3, i * 3 + 3);
  }
  return new Image(width, height, rgb);
}

export class Image {
  constructor(width, height, rgb) { Object.assign(this, { width, height, rgb }); }
  // "rrggbb" at (x, y), as play-checks.sh reads the desktop's screen.
  hex(x, y) {
    const i = (y * this.width + x) * 3;
    return [0, 1, 2].map(k => this.rgb[i + k].toString(16).padStart(2, '0')).join('');
  }
  crop(left, top, width, height) {
    const rgb = Buffer.alloc(width * height * 3);
    for (let y = 0; y < height; y++)
      this.rgb.copy(rgb, y * width * 3, ((top + y) * this.width + left) * 3, ((top + y) * this.width + left + width) * 3);
    return new Image(width, height, rgb);
  }
}
