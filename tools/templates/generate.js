'use strict';
// Writes the artwork (SVG -> JPEG/PNG) and the decks for every design.
// Output: out/art/*, out/pptx/*.pptx (decks still to be turned into .pot),
// and the .potx files straight into resources/templates.
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');
const { buildDeck } = require('./lib/build-deck');
const designs = require('./designs');

const ROOT = path.resolve(__dirname, '..', '..');
const OUT = path.join(__dirname, 'out');
const TEMPLATES = path.join(ROOT, 'resources', 'templates');

function renderArt(d, kind, svg) {
  const base = path.join(OUT, 'art', `${d.index}-${kind}`);
  fs.writeFileSync(`${base}.svg`, svg);
  const pxW = d.wide ? 2000 : 1600;
  const pxH = d.wide ? 1125 : 1200;
  execFileSync('rsvg-convert', ['-w', String(pxW), '-h', String(pxH), '-o', `${base}.png`, `${base}.svg`]);
  // JPEG keeps the photographic gradients small; quality chosen by eye.
  execFileSync('convert', [`${base}.png`, '-strip', '-sampling-factor', '4:2:0', '-quality', String(d.jpegQuality || 80), `${base}.jpg`]);
  execFileSync('convert', [`${base}.png`, '-strip', '-alpha', 'off', `PNG24:${base}-flat.png`]);
  // Flat vector art compresses better as PNG, shaded art as JPEG: keep the smaller.
  return fs.statSync(`${base}-flat.png`).size < fs.statSync(`${base}.jpg`).size ? `${base}-flat.png` : `${base}.jpg`;
}

async function main() {
  const only = process.argv.slice(2).map(Number);
  fs.mkdirSync(path.join(OUT, 'art'), { recursive: true });
  fs.mkdirSync(path.join(OUT, 'pptx'), { recursive: true });
  fs.mkdirSync(TEMPLATES, { recursive: true });
  for (const d of designs) {
    if (only.length && !only.includes(d.index)) continue;
    const W = d.wide ? 1333 : 1000;
    const H = 750;
    const art = {};
    for (const kind of Object.keys(d.art)) art[kind] = renderArt(d, kind, d.art[kind](W, H));
    const buf = await buildDeck(d, art);
    const target = d.file.endsWith('.potx')
      ? path.join(TEMPLATES, d.file)
      : path.join(OUT, 'pptx', d.file.replace(/\.pot$/, '.pptx'));
    fs.writeFileSync(target, buf);
    console.log(`${String(d.index).padStart(2, '0')} ${path.relative(ROOT, target)} ${buf.length} bytes`);
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
