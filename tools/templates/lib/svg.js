'use strict';
// Small helpers to write SVG artwork; coordinates are in hundredths of an inch so
// the art lines up with placeholder positions given in inches.

function rng(seed) {
  // Deterministic so a rebuild gives identical pictures.
  let s = seed >>> 0 || 1;
  return () => {
    s ^= s << 13;
    s >>>= 0;
    s ^= s >>> 17;
    s ^= s << 5;
    s >>>= 0;
    return s / 4294967296;
  };
}

function lin(id, stops, x1 = 0, y1 = 0, x2 = 0, y2 = 1) {
  const st = stops
    .map(([o, c, a]) => `<stop offset="${o}" stop-color="#${c}"${a !== undefined ? ` stop-opacity="${a}"` : ''}/>`)
    .join('');
  return `<linearGradient id="${id}" x1="${x1}" y1="${y1}" x2="${x2}" y2="${y2}">${st}</linearGradient>`;
}

function rad(id, stops, cx = 0.5, cy = 0.5, r = 0.5) {
  const st = stops
    .map(([o, c, a]) => `<stop offset="${o}" stop-color="#${c}"${a !== undefined ? ` stop-opacity="${a}"` : ''}/>`)
    .join('');
  return `<radialGradient id="${id}" cx="${cx}" cy="${cy}" r="${r}">${st}</radialGradient>`;
}

function rect(x, y, w, h, fill, extra = '') {
  return `<rect x="${f(x)}" y="${f(y)}" width="${f(w)}" height="${f(h)}" fill="${fill}" ${extra}/>`;
}

function poly(pts, fill, extra = '') {
  return `<polygon points="${pts.map((p) => `${f(p[0])},${f(p[1])}`).join(' ')}" fill="${fill}" ${extra}/>`;
}

function circle(cx, cy, r, fill, extra = '') {
  return `<circle cx="${f(cx)}" cy="${f(cy)}" r="${f(r)}" fill="${fill}" ${extra}/>`;
}

function path(d, fill, extra = '') {
  return `<path d="${d}" fill="${fill}" ${extra}/>`;
}

function f(n) {
  return Math.round(n * 100) / 100;
}

function doc(w, h, defs, body) {
  return `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${w} ${h}" width="${w}" height="${h}"><defs>${defs}</defs>${body}</svg>`;
}

// Smooth closed-bottom wave through points sampled from fn(x).
function waveArea(w, h, fn, step = 10, bottom = true) {
  let d = `M0,${f(fn(0))}`;
  for (let x = step; x <= w + step; x += step) d += ` L${f(Math.min(x, w))},${f(fn(Math.min(x, w)))}`;
  d += bottom ? ` L${w},${h} L0,${h} Z` : ` L${w},0 L0,0 Z`;
  return d;
}

function wavePath(w, fn, step = 10) {
  let d = `M0,${f(fn(0))}`;
  for (let x = step; x <= w + step; x += step) d += ` L${f(Math.min(x, w))},${f(fn(Math.min(x, w)))}`;
  return d;
}

// Film grain / paper fibre via SVG turbulence, rendered by librsvg.
function noiseFilter(id, freq, octaves, seed, alpha, tint = [0, 0, 0]) {
  return `<filter id="${id}" x="0" y="0" width="100%" height="100%"><feTurbulence type="fractalNoise" baseFrequency="${freq}" numOctaves="${octaves}" seed="${seed}" result="n"/><feColorMatrix in="n" type="matrix" values="0 0 0 0 ${tint[0]} 0 0 0 0 ${tint[1]} 0 0 0 0 ${tint[2]} 0 0 0 ${alpha} 0"/></filter>`;
}

function blur(id, sd) {
  return `<filter id="${id}" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="${sd}"/></filter>`;
}

module.exports = { rng, lin, rad, rect, poly, circle, path, f, doc, waveArea, wavePath, noiseFilter, blur };
