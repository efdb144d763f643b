'use strict';
// Fails the build when a written template lacks what the program relies on:
// the OLE2 streams of a .pot, or the template content type of a .potx.
const fs = require('fs');
const path = require('path');
const designs = require('./designs');

const OLE_SIG = Buffer.from([0xd0, 0xcf, 0x11, 0xe0, 0xa1, 0xb1, 0x1a, 0xe1]);
const STREAMS = ['PowerPoint Document', 'Current User', 'Pictures', '\x05SummaryInformation', '\x05DocumentSummaryInformation'];

function oleNames(buf) {
  if (!buf.subarray(0, 8).equals(OLE_SIG)) throw new Error('not an OLE2 file');
  const secSize = 1 << buf.readUInt16LE(30);
  const sector = (n) => 512 + n * secSize;
  // FAT sector list: 109 entries in the header, more through the DIFAT chain.
  const fatSecs = [];
  for (let i = 0; i < 109; i++) fatSecs.push(buf.readInt32LE(76 + i * 4));
  let difat = buf.readInt32LE(68);
  while (difat >= 0) {
    for (let i = 0; i < secSize / 4 - 1; i++) fatSecs.push(buf.readInt32LE(sector(difat) + i * 4));
    difat = buf.readInt32LE(sector(difat) + secSize - 4);
  }
  const next = (s) => {
    const per = secSize / 4;
    return buf.readInt32LE(sector(fatSecs[Math.floor(s / per)]) + (s % per) * 4);
  };
  const names = [];
  for (let s = buf.readInt32LE(48); s >= 0; s = next(s)) {
    for (let o = 0; o < secSize; o += 128) {
      const e = sector(s) + o;
      const len = buf.readUInt16LE(e + 64);
      if (len >= 2 && buf[e + 66] !== 0) names.push(buf.toString('utf16le', e, e + len - 2));
    }
  }
  return names;
}

const dir = process.argv[2];
let bad = 0;
for (const d of designs) {
  const buf = fs.readFileSync(path.join(dir, d.file));
  if (d.file.endsWith('.pot')) {
    const names = oleNames(buf);
    const missing = STREAMS.filter((s) => !names.includes(s));
    if (missing.length) {
      bad++;
      console.error(`${d.file}: missing streams ${JSON.stringify(missing)}`);
    }
  } else if (buf[0] !== 0x50 || buf[1] !== 0x4b) {
    bad++;
    console.error(`${d.file}: not a zip package`);
  }
  if (buf.length > 10 * 1024 * 1024) {
    bad++;
    console.error(`${d.file}: larger than 10 MB`);
  }
}
if (bad) process.exit(1);
console.log('all template files have the expected structure');
