'use strict';
// The sixteen designs: colours, fonts, placeholder geometry and the artwork
// each one draws for its title, content and section backgrounds.
const S = require('./lib/svg');
const content = require('./content');

const NARROW = { title: { t: [0.6, 2.3, 8.8, 1.7], s: [0.6, 4.15, 8.8, 1.0] }, content: { t: [0.6, 0.35, 8.8, 1.0], b: [0.6, 1.65, 8.8, 5.1] }, section: { t: [0.6, 2.4, 8.8, 1.5], s: [0.6, 4.05, 8.8, 0.9] } };

function design(d) {
  const wide = !!d.wide;
  const geo = JSON.parse(JSON.stringify(NARROW));
  if (wide) {
    for (const k of Object.keys(geo)) for (const b of Object.keys(geo[k])) geo[k][b][2] += 3.33;
  }
  const out = {
    num: [wide ? 12.2 : 8.85, 7.05],
    ...d,
    geo: merge(geo, d.geo || {}),
    text: content[d.index],
  };
  out.sizes = { cover: 40, sub: 22, title: 32, body: 24, section: 38, ...(d.sizes || {}) };
  out.colors = { hlink: d.colors.accent1, folHlink: d.colors.accent2, ...d.colors };
  return out;
}

function merge(a, b) {
  for (const k of Object.keys(b)) {
    if (b[k] && typeof b[k] === 'object' && !Array.isArray(b[k])) a[k] = merge(a[k] || {}, b[k]);
    else a[k] = b[k];
  }
  return a;
}

// ---------- shared drawing pieces ----------

function tower(x, w, top, H, face, side, depth, win, rnd) {
  let s = S.rect(x, top, w, H - top, face);
  s += S.poly([[x + w, top], [x + w + depth, top + depth * 0.5], [x + w + depth, H], [x + w, H]], side);
  for (let y = top + 10; y < H; y += 9) s += S.rect(x + 3, y, w - 6, 1.2, win, 'opacity="0.35"');
  if (rnd) for (let i = 0; i < (H - top) / 14; i++) {
    const yy = top + 10 + Math.floor(rnd() * ((H - top - 12) / 9)) * 9;
    s += S.rect(x + 3 + Math.floor(rnd() * ((w - 8) / 6)) * 6, yy - 3, 4, 5, '#FFE9A8', `opacity="${(0.5 + rnd() * 0.5).toFixed(2)}"`);
  }
  return s;
}

function skyline(W, base, rnd, fill, opts = {}) {
  let s = '';
  let x = -10;
  while (x < W) {
    const w = 25 + rnd() * 45;
    const h = (opts.min || 60) + rnd() * (opts.max || 200);
    const top = base - h;
    s += S.rect(x, top, w, h + 400, fill);
    if (rnd() < 0.3) s += S.rect(x + w * 0.35, top - 18, w * 0.3, 20, fill);
    if (rnd() < 0.15) s += S.rect(x + w / 2 - 1, top - 45, 2, 30, fill);
    if (opts.lights) {
      for (let yy = top + 8; yy < base + 200; yy += 9) for (let xx = x + 4; xx < x + w - 5; xx += 7) {
        if (rnd() < opts.lights) s += S.rect(xx, yy, 3.5, 4.5, opts.lightColor || '#FFD98A', `opacity="${(0.45 + rnd() * 0.55).toFixed(2)}"`);
      }
    }
    x += w + rnd() * 6;
  }
  return s;
}

function hexFlake(cx, cy, r, stroke, sw, op) {
  let s = `<g stroke="${stroke}" stroke-width="${sw}" stroke-linecap="round" opacity="${op}" fill="none">`;
  for (let i = 0; i < 6; i++) {
    const a = (Math.PI / 3) * i;
    const ex = cx + Math.cos(a) * r;
    const ey = cy + Math.sin(a) * r;
    s += `<line x1="${S.f(cx)}" y1="${S.f(cy)}" x2="${S.f(ex)}" y2="${S.f(ey)}"/>`;
    for (const t of [0.45, 0.7]) {
      const bx = cx + Math.cos(a) * r * t;
      const by = cy + Math.sin(a) * r * t;
      for (const sgn of [-1, 1]) {
        const b = a + (sgn * Math.PI) / 4;
        s += `<line x1="${S.f(bx)}" y1="${S.f(by)}" x2="${S.f(bx + Math.cos(b) * r * 0.25)}" y2="${S.f(by + Math.sin(b) * r * 0.25)}"/>`;
      }
    }
  }
  return s + '</g>';
}

// ---------- designs ----------

const designs = [];

// 1 Big Business: navy night, towering skyscrapers in perspective, gold accents.
designs.push(design({
  index: 1, name: 'Big Business', file: 'Big Business.potx',
  fonts: { head: 'Arial', body: 'Calibri' }, headBold: true,
  colors: { dk1: '1A1A1A', lt1: 'FFFFFF', dk2: '0F1E3C', lt2: 'EEF1F6', accent1: '1F3F77', accent2: 'C9A227', accent3: '4F7CAC', accent4: '8C6D1F', accent5: '6B7A90', accent6: 'A63D40' },
  titleColor: '0F1E3C', bodyColor: '2B3440', accentText: '1F3F77', gridColor: 'D5DAE3', cardFill: 'FFFFFF', cardLine: 'D5DAE3', bullet: '25A0',
  geo: { title: { t: [0.6, 2.2, 5.4, 2.0], s: [0.6, 4.35, 5.2, 1.0], tc: 'FFFFFF', sc: 'E2C76A' }, section: { t: [0.6, 2.3, 5.6, 1.6], s: [0.6, 4.05, 5.6, 0.9], tc: 'FFFFFF', sc: 'E2C76A' } },
  sizes: { cover: 44 },
  art: {
    title: (W, H) => {
      const r = S.rng(11);
      let b = S.rect(0, 0, W, H, 'url(#bg)');
      b += S.circle(W * 0.78, H * 0.15, 260, 'url(#glow)');
      const xs = [[600, 95, 60], [705, 80, 20], [800, 110, 110], [925, 90, 0], [540, 60, 260], [880, 60, 300]];
      for (const [x, w, top] of xs.sort((a, z) => z[2] - a[2])) b += tower(x, w, top, H, 'url(#face)', 'url(#side)', 22, '#9DB7E0', r);
      b += S.rect(60, 428, 120, 4, '#C9A227');
      b += S.rect(0, H - 14, W, 14, '#C9A227');
      return S.doc(W, H, S.lin('bg', [[0, '0B1A33'], [1, '173462']], 0, 0, 1, 1) + S.lin('face', [[0, '2E558F'], [1, '0E2244']]) + S.lin('side', [[0, '183A6A'], [1, '081630']]) + S.rad('glow', [[0, 'C9A227', 0.35], [1, 'C9A227', 0]]), b);
    },
    content: (W, H) => {
      const r = S.rng(12);
      let b = S.rect(0, 0, W, H, 'url(#bg)');
      b += S.rect(0, 0, W, 12, '#0F1E3C') + S.rect(0, 12, W, 3, '#C9A227');
      b += `<g opacity="0.07">${skyline(W, H - 10, r, '#0F1E3C', { min: 20, max: 70 })}</g>`;
      b += S.rect(0, H - 10, W, 10, '#0F1E3C');
      return S.doc(W, H, S.lin('bg', [[0, 'FFFFFF'], [1, 'EEF1F6']]), b);
    },
    section: (W, H) => {
      const r = S.rng(13);
      let b = S.rect(0, 0, W, H, 'url(#bg)');
      for (const [x, w, top] of [[720, 100, 80], [840, 120, 30], [640, 70, 240]]) b += tower(x, w, top, H, 'url(#face)', 'url(#side)', 18, '#9DB7E0', r);
      b += S.poly([[0, H], [0, H - 70], [W, H - 170], [W, H]], '#C9A227', 'opacity="0.9"');
      return S.doc(W, H, S.lin('bg', [[0, '173462'], [1, '0B1A33']], 0, 0, 1, 1) + S.lin('face', [[0, '2E558F'], [1, '0E2244']]) + S.lin('side', [[0, '183A6A'], [1, '081630']]), b);
    },
  },
}));

// 12 Green Wave: layered flowing green waves on white, deep green title slide.
designs.push(design({
  index: 12, name: 'Green Wave', file: 'Green Wave.potx',
  fonts: { head: 'Verdana', body: 'Verdana' },
  colors: { dk1: '1D2B22', lt1: 'FFFFFF', dk2: '0E4D36', lt2: 'EAF5EE', accent1: '1E8A5A', accent2: '8CC63F', accent3: '0E5E6F', accent4: 'F2B134', accent5: '4FB39A', accent6: '6A7F3A' },
  titleColor: '0E4D36', bodyColor: '24332A', accentText: '1E8A5A', gridColor: 'D3E6DA', cardFill: 'F3FAF5', cardLine: 'CFE6D7', bullet: '25CF',
  sizes: { cover: 38, title: 30, body: 22, sub: 20 },
  geo: { title: { t: [0.6, 1.2, 8.8, 1.6], s: [0.6, 2.9, 8.8, 0.9], tc: 'FFFFFF', sc: 'D9F2C4' }, section: { tc: 'FFFFFF', sc: 'D9F2C4', t: [0.6, 1.4, 8.8, 1.4], s: [0.6, 2.9, 8.8, 0.9] } },
  art: {
    title: (W, H) => greenWaves(W, H, true),
    section: (W, H) => greenWaves(W, H, true, 7),
    content: (W, H) => greenWaves(W, H, false),
  },
}));

function greenWaves(W, H, dark, seed = 3) {
  const r = S.rng(seed);
  let b = S.rect(0, 0, W, H, dark ? 'url(#dbg)' : '#FFFFFF');
  const layers = dark
    ? [[0.62, '1E8A5A', 0.55], [0.68, '4FB39A', 0.45], [0.74, '8CC63F', 0.75], [0.8, '1E8A5A', 0.9], [0.87, 'D9F2C4', 0.35]]
    : [[0.86, 'D3EEDC', 1], [0.89, '8CC63F', 0.6], [0.92, '1E8A5A', 0.85], [0.955, '0E4D36', 1]];
  for (const [base, col, op] of layers) {
    const a1 = 10 + r() * 25;
    const f1 = 0.004 + r() * 0.004;
    const p = r() * 6;
    const a2 = 4 + r() * 10;
    b += S.path(S.waveArea(W, H, (x) => H * base + a1 * Math.sin(x * f1 + p) + a2 * Math.sin(x * 0.017 + p * 2), 8), `#${col}`, `opacity="${op}"`);
  }
  if (dark) {
    for (let i = 0; i < 14; i++) {
      const y0 = H * (0.55 + i * 0.012);
      b += S.path(S.wavePath(W, (x) => y0 + 28 * Math.sin(x * 0.006 + i * 0.25) + 8 * Math.sin(x * 0.02)), 'none', `stroke="#D9F2C4" stroke-width="0.8" opacity="${0.15 + i * 0.02}"`);
    }
  } else {
    b += S.rect(0, 0, W, 8, '#1E8A5A');
  }
  return S.doc(W, H, S.lin('dbg', [[0, '0B3D2B'], [0.6, '0E4D36'], [1, '176A47']], 0, 0, 1, 1), b);
}


// 2 Business District: dusk sky over layered skylines with lit windows.
designs.push(design({
  index: 2, marker: 'rect', name: 'Business District', file: 'Business District.pot',
  fonts: { head: 'Calibri', body: 'Calibri' }, headBold: true,
  colors: { dk1: '1C1C28', lt1: 'FFFFFF', dk2: '23264F', lt2: 'F3F2F8', accent1: '3B3F8C', accent2: 'E8756A', accent3: 'F2A65A', accent4: '2A9D8F', accent5: '6C6F93', accent6: '8E4A7E' },
  titleColor: '23264F', bodyColor: '2E2F3E', accentText: '3B3F8C', gridColor: 'DDDCE8', cardFill: 'FFFFFF', cardLine: 'DDDCE8', bullet: '25B8',
  sizes: { cover: 46 },
  geo: { title: { t: [0.6, 0.7, 8.8, 1.5], s: [0.6, 2.25, 8.8, 0.8], tc: 'FFFFFF', sc: 'FFD9B8' }, section: { t: [0.6, 0.9, 8.8, 1.4], s: [0.6, 2.35, 8.8, 0.8], tc: 'FFFFFF', sc: 'FFD9B8' } },
  art: {
    title: (W, H) => district(W, H, 21, 0.55),
    section: (W, H) => district(W, H, 22, 0.6),
    content: (W, H) => {
      const r = S.rng(23);
      let b = S.rect(0, 0, W, H, '#F7F6FB');
      b += S.rect(0, H - 60, W, 60, 'url(#sky)');
      b += `<g opacity="0.5">${skyline(W, H - 20, r, '#6C6F93', { min: 10, max: 40 })}</g>`;
      b += skyline(W, H - 5, r, '#23264F', { min: 5, max: 30, lights: 0.08 });
      b += S.rect(60, 150, 70, 4, '#E8756A');
      return S.doc(W, H, S.lin('sky', [[0, 'F7F6FB'], [1, 'F2A65A']]), b);
    },
  },
}));

function district(W, H, seed, horizon) {
  const r = S.rng(seed);
  let b = S.rect(0, 0, W, H, 'url(#sky)');
  b += S.circle(W * 0.7, H * horizon + 10, 70, '#FFE3B3', 'opacity="0.85"');
  b += `<g opacity="0.55">${skyline(W, H * horizon + 110, r, '#4B4E8A', { min: 40, max: 170 })}</g>`;
  b += `<g opacity="0.85">${skyline(W, H * horizon + 170, r, '#2C2F63', { min: 40, max: 200, lights: 0.12 })}</g>`;
  b += skyline(W, H * horizon + 240, r, '#15172F', { min: 30, max: 140, lights: 0.2 });
  b += S.rect(0, H - 40, W, 40, '#0E1024');
  return S.doc(W, H, S.lin('sky', [[0, '1B1F4B'], [0.45, '5A3F7A'], [0.7, 'E8756A'], [0.85, 'F6B26B'], [1, 'F6B26B']]), b);
}

// 3 Business Growth: rising bars and an upward arrow on fresh white and green.
designs.push(design({
  index: 3, marker: 'diamond', name: 'Business Growth', file: 'Business Growth.pot',
  fonts: { head: 'Verdana', body: 'Arial' }, headBold: true,
  colors: { dk1: '1F2A24', lt1: 'FFFFFF', dk2: '155E49', lt2: 'EFF7F2', accent1: '2E9E6B', accent2: 'F39C33', accent3: '1B6F8A', accent4: '9BCB5B', accent5: '155E49', accent6: 'E4572E' },
  titleColor: '155E49', bodyColor: '2A332E', accentText: '2E9E6B', gridColor: 'DCE9E1', cardFill: 'F4FAF6', cardLine: 'D5E8DC', bullet: '25B2',
  sizes: { cover: 36, title: 28, section: 34, body: 22, sub: 20 },
  geo: { title: { t: [0.6, 1.3, 5.2, 2.2], s: [0.6, 3.65, 5.2, 1.2], sc: '3C4A42' }, section: { t: [0.6, 1.6, 5.0, 1.9], s: [0.6, 3.65, 4.8, 1.0], sc: '3C4A42' } },
  art: {
    title: (W, H) => growth(W, H, 1),
    section: (W, H) => growth(W, H, 0.8),
    content: (W, H) => {
      let b = S.rect(0, 0, W, H, '#FFFFFF');
      b += S.rect(0, 0, 14, H, '#2E9E6B') + S.rect(14, 0, 5, H, '#9BCB5B');
      const hs = [20, 34, 48, 64];
      hs.forEach((h, i) => { b += S.rect(W - 120 + i * 26, H - 12 - h, 18, h, '#2E9E6B', `opacity="${0.15 + i * 0.08}"`); });
      b += S.rect(60, H - 12, W - 60, 2, '#DCE9E1');
      return S.doc(W, H, '', b);
    },
  },
}));

function growth(W, H, scale) {
  let b = S.rect(0, 0, W, H, 'url(#bg)');
  for (let x = 0; x <= W; x += 40) b += S.rect(x, 0, 0.8, H, '#2E9E6B', 'opacity="0.08"');
  for (let y = 0; y <= H; y += 40) b += S.rect(0, y, W, 0.8, '#2E9E6B', 'opacity="0.08"');
  const base = H - 90;
  const n = 5;
  const bw = 62 * scale;
  const x0 = W - 40 - n * (bw + 16);
  for (let i = 0; i < n; i++) {
    const h = (110 + i * 85) * scale;
    const x = x0 + i * (bw + 16);
    b += S.rect(x, base - h, bw, h, 'url(#bar)', 'rx="4"');
    b += S.rect(x, base - h, bw, 8, '#9BCB5B', 'rx="3"');
  }
  const pts = [];
  for (let i = 0; i < n; i++) pts.push([x0 + i * (bw + 16) + bw / 2, base - (150 + i * 85) * scale - 20 - i * 8]);
  b += `<polyline points="${pts.map((p) => p.join(',')).join(' ')}" fill="none" stroke="#F39C33" stroke-width="9" stroke-linejoin="round" stroke-linecap="round"/>`;
  const [lx, ly] = pts[n - 1];
  const [px, py] = pts[n - 2];
  const ang = Math.atan2(ly - py, lx - px);
  const tip = [lx + Math.cos(ang) * 38, ly + Math.sin(ang) * 38];
  const l = [lx + Math.cos(ang + 2.2) * 22, ly + Math.sin(ang + 2.2) * 22];
  const rr = [lx + Math.cos(ang - 2.2) * 22, ly + Math.sin(ang - 2.2) * 22];
  b += S.poly([tip, l, rr], '#F39C33');
  pts.slice(0, -1).forEach((p) => { b += S.circle(p[0], p[1], 9, '#FFFFFF', 'stroke="#F39C33" stroke-width="5"'); });
  b += S.rect(0, base, W, H - base, '#155E49');
  b += S.rect(0, base, W, 6, '#9BCB5B');
  return S.doc(W, H, S.lin('bg', [[0, 'FFFFFF'], [1, 'E3F3E9']], 0, 0, 1, 1) + S.lin('bar', [[0, '3FB77F'], [1, '1F7D55']]), b);
}

// 4 Business Plan (16:9): blueprint grid with drafting marks; graph paper content slides.
designs.push(design({
  index: 4, name: 'Business Plan', file: 'Business Plan.potx', wide: true, thumb: [550, 309],
  fonts: { head: 'Georgia', body: 'Calibri' }, headBold: true,
  colors: { dk1: '1B2430', lt1: 'FFFFFF', dk2: '12355B', lt2: 'EEF3F8', accent1: '1F5A96', accent2: 'F28C28', accent3: '3FA7A3', accent4: '7A8CA5', accent5: 'C8553D', accent6: '5B7F3A' },
  titleColor: '12355B', bodyColor: '26313D', accentText: '1F5A96', gridColor: 'D9E2EC', cardFill: 'FFFFFF', cardLine: 'C9D6E3', bullet: '25B6',
  sizes: { cover: 44, title: 30, body: 22 },
  geo: { title: { t: [1.0, 1.9, 7.6, 1.9], s: [1.0, 3.95, 7.6, 0.9], tc: 'FFFFFF', sc: 'F8C48F' }, section: { t: [1.0, 2.0, 7.6, 1.6], s: [1.0, 3.75, 7.6, 0.9], tc: 'FFFFFF', sc: 'F8C48F' }, content: { t: [0.9, 0.35, 11.8, 1.0], b: [0.9, 1.65, 11.8, 5.1] } },
  art: {
    title: (W, H) => blueprint(W, H, true),
    section: (W, H) => blueprint(W, H, false),
    content: (W, H) => {
      let b = S.rect(0, 0, W, H, '#FCFDFE');
      for (let x = 0; x <= W; x += 20) b += S.rect(x, 0, 0.5, H, '#1F5A96', `opacity="${x % 100 === 0 ? 0.1 : 0.045}"`);
      for (let y = 0; y <= H; y += 20) b += S.rect(0, y, W, 0.5, '#1F5A96', `opacity="${y % 100 === 0 ? 0.1 : 0.045}"`);
      b += S.rect(0, 0, 40, H, '#12355B') + S.rect(40, 0, 5, H, '#F28C28');
      b += S.rect(90, 150, 90, 4, '#F28C28');
      return S.doc(W, H, '', b);
    },
  },
}));

function blueprint(W, H, full) {
  let b = S.rect(0, 0, W, H, 'url(#bg)');
  for (let x = 0; x <= W; x += 25) b += S.rect(x, 0, 0.6, H, '#CFE3FF', `opacity="${x % 125 === 0 ? 0.22 : 0.09}"`);
  for (let y = 0; y <= H; y += 25) b += S.rect(0, y, W, 0.6, '#CFE3FF', `opacity="${y % 125 === 0 ? 0.22 : 0.09}"`);
  const g = 'fill="none" stroke="#E6F0FF" stroke-width="1.6"';
  const cx = W - 300;
  const cy = full ? 330 : 380;
  b += `<g opacity="0.75"><circle cx="${cx}" cy="${cy}" r="190" ${g}/><circle cx="${cx}" cy="${cy}" r="120" ${g} stroke-dasharray="8 6"/>`;
  b += `<line x1="${cx - 240}" y1="${cy}" x2="${cx + 240}" y2="${cy}" ${g}/><line x1="${cx}" y1="${cy - 240}" x2="${cx}" y2="${cy + 240}" ${g}/>`;
  b += `<rect x="${cx - 150}" y="${cy - 60}" width="300" height="170" ${g}/><polyline points="${cx - 170},${cy - 50} ${cx},${cy - 170} ${cx + 170},${cy - 50}" ${g}/>`;
  b += `<rect x="${cx - 30}" y="${cy + 30}" width="60" height="80" ${g}/><rect x="${cx - 120}" y="${cy - 20}" width="55" height="45" ${g}/><rect x="${cx + 65}" y="${cy - 20}" width="55" height="45" ${g}/>`;
  for (let i = 0; i <= 30; i++) b += `<line x1="${cx - 150 + i * 10}" y1="${cy + 150}" x2="${cx - 150 + i * 10}" y2="${cy + 150 + (i % 5 === 0 ? 14 : 7)}" ${g}/>`;
  b += `<line x1="${cx - 150}" y1="${cy + 150}" x2="${cx + 150}" y2="${cy + 150}" ${g}/></g>`;
  b += S.rect(80, full ? 180 : 190, 6, full ? 330 : 290, '#F28C28');
  b += S.rect(0, H - 30, W, 30, '#0C2540') + S.rect(0, H - 30, W, 3, '#F28C28');
  return S.doc(W, H, S.lin('bg', [[0, '1A4A7C'], [1, '0E2C4F']], 0, 0, 1, 1), b);
}

// 5 Business Strategy: chess pieces on a perspective board, charcoal and burgundy.
designs.push(design({
  index: 5, marker: 'diamond', name: 'Business Strategy', file: 'Business Strategy.pot',
  fonts: { head: 'Cambria', body: 'Cambria' }, headBold: true,
  colors: { dk1: '1E1F24', lt1: 'FFFFFF', dk2: '2A2D34', lt2: 'F4F1EC', accent1: '8E1B2E', accent2: 'C8A165', accent3: '3C5A73', accent4: '5E6B5A', accent5: 'A35C3E', accent6: '6E6A86' },
  titleColor: '2A2D34', bodyColor: '2C2C30', accentText: '8E1B2E', gridColor: 'E3DDD3', cardFill: 'FFFFFF', cardLine: 'E0D7C8', bullet: '25C6',
  sizes: { cover: 42, body: 22 },
  geo: { title: { t: [0.6, 0.6, 8.8, 1.5], s: [0.6, 2.15, 8.8, 0.8], tc: 'FFFFFF', sc: 'E3C38F' }, section: { t: [0.6, 0.7, 8.8, 1.4], s: [0.6, 2.15, 8.8, 0.8], tc: 'FFFFFF', sc: 'E3C38F' } },
  art: {
    title: (W, H) => chess(W, H, 51, true),
    section: (W, H) => chess(W, H, 52, false),
    content: (W, H) => {
      let b = S.rect(0, 0, W, H, '#FAF8F4');
      for (let i = 0; i < 8; i++) b += S.rect(W - 160 + i * 20, H - 20, 20, 20, i % 2 ? '#2A2D34' : '#C8A165', 'opacity="0.85"');
      b += S.rect(0, H - 20, W - 160, 20, '#2A2D34');
      b += S.rect(60, 148, 60, 4, '#8E1B2E');
      b += `<g transform="translate(${W - 70},${H - 22}) scale(0.28)" opacity="0.16">${king('#2A2D34')}</g>`;
      return S.doc(W, H, '', b);
    },
  },
}));

function king(fill) {
  // Drawn upright with its base on y=0, about 400 units tall.
  return `<path d="M-80,0 L80,0 L72,-30 L-72,-30 Z M-60,-30 L60,-30 L45,-70 L-45,-70 Z M-45,-70 Q-30,-170 -36,-240 L36,-240 Q30,-170 45,-70 Z M-62,-240 L62,-240 L52,-262 L-52,-262 Z M-50,-262 Q-60,-330 0,-330 Q60,-330 50,-262 Z M-8,-330 L8,-330 L8,-355 L26,-355 L26,-370 L8,-370 L8,-395 L-8,-395 L-8,-370 L-26,-370 L-26,-355 L-8,-355 Z" fill="${fill}"/>`;
}

function pawn(fill) {
  return `<path d="M-62,0 L62,0 L55,-26 L-55,-26 Z M-46,-26 L46,-26 Q30,-90 22,-150 L-22,-150 Q-30,-90 -46,-26 Z M-40,-150 L40,-150 L34,-166 L-34,-166 Z" fill="${fill}"/><circle cx="0" cy="-200" r="40" fill="${fill}"/>`;
}

function chess(W, H, seed, full) {
  let b = S.rect(0, 0, W, H, 'url(#bg)');
  const hz = 440;
  const rows = 7;
  const cols = 16;
  for (let rI = 0; rI < rows; rI++) {
    const t0 = rI / rows;
    const t1 = (rI + 1) / rows;
    const y0 = hz + (H - hz) * t0 * t0;
    const y1 = hz + (H - hz) * t1 * t1;
    for (let c = 0; c < cols; c++) {
      const xw = (yy) => (W / 2) + ((c - cols / 2) * 130) * ((yy - hz + 30) / (H - hz + 30));
      const xw2 = (yy) => (W / 2) + ((c + 1 - cols / 2) * 130) * ((yy - hz + 30) / (H - hz + 30));
      const dark = (rI + c) % 2 === 0;
      b += S.poly([[xw(y0), y0], [xw2(y0), y0], [xw2(y1), y1], [xw(y1), y1]], dark ? '#1A1B20' : '#C8A165', `opacity="${dark ? 0.95 : 0.55 + t1 * 0.35}"`);
    }
  }
  b += S.rect(0, hz - 2, W, H - hz + 2, 'url(#fade)');
  const k = full ? 1.05 : 0.85;
  b += S.path(`M${W - 300},${H - 60} a130,26 0 1,0 1,0 Z`, '#000000', 'opacity="0.35"');
  b += `<g transform="translate(${W - 230},${H - 80}) scale(${k})">${king('url(#piece)')}</g>`;
  b += `<g transform="translate(${W - 420},${H - 50}) scale(${k * 0.95})">${pawn('url(#piece2)')}</g>`;
  b += S.rect(60, full ? 230 : 225, 120, 5, '#8E1B2E');
  return S.doc(W, H, S.lin('bg', [[0, '2A2D34'], [0.6, '3A2A30'], [1, '5A1F2B']]) + S.lin('fade', [[0, '2A2D34', 0.9], [0.5, '2A2D34', 0.1], [1, '2A2D34', 0]]) + S.lin('piece', [[0, 'A32238'], [1, '5A1020']], 0, 0, 1, 0) + S.lin('piece2', [[0, 'E0C08A'], [1, '9C7A45']], 0, 0, 1, 0), b);
}


// Figures built from simple shapes, drawn upright with the feet on y=0 (about 460 units tall).
function businessman(fill, shirt) {
  let s = `<g fill="${fill}">`;
  s += '<ellipse cx="0" cy="-424" rx="27" ry="33"/><rect x="-11" y="-396" width="22" height="22"/>';
  s += '<path d="M-20,-380 Q-60,-378 -68,-350 L-58,-188 L58,-188 L68,-350 Q60,-378 20,-380 Z"/>';
  s += '<path d="M-68,-352 L-50,-346 L-66,-205 L-86,-207 Z"/><circle cx="-76" cy="-198" r="11"/>';
  s += '<path d="M68,-352 L50,-346 L72,-212 L90,-214 Z"/><circle cx="82" cy="-204" r="11"/>';
  s += '<rect x="52" y="-192" width="84" height="70" rx="7"/>';
  s += '<path d="M-52,-192 L2,-192 L-30,-8 L-62,-12 Z"/><path d="M-4,-192 L52,-192 L58,-10 L26,-8 Z"/>';
  s += '<ellipse cx="-52" cy="-6" rx="26" ry="8"/><ellipse cx="46" cy="-6" rx="26" ry="8"/>';
  s += `</g><path d="M78,-194 Q94,-214 110,-194" fill="none" stroke="${fill}" stroke-width="7"/>`;
  if (shirt) s += `<path d="M-14,-378 L14,-378 L0,-320 Z" fill="${shirt}"/><path d="M-4,-372 L4,-372 L6,-330 L0,-318 L-6,-330 Z" fill="${fill}"/>`;
  return s;
}

function businesswoman(fill, accent) {
  let s = `<g fill="${fill}">`;
  s += '<ellipse cx="0" cy="-410" rx="25" ry="31"/><ellipse cx="-5" cy="-420" rx="29" ry="28"/><circle cx="-27" cy="-440" r="17"/>';
  s += '<rect x="-9" y="-384" width="18" height="18"/>';
  s += '<path d="M-18,-372 Q-52,-370 -58,-345 L-44,-272 Q-38,-250 -50,-212 L50,-212 Q38,-250 44,-272 L58,-345 Q52,-370 18,-372 Z"/>';
  s += '<path d="M-50,-216 L50,-216 L44,-118 L-44,-118 Z"/>';
  s += '<path d="M-31,-122 L-11,-122 L-15,-14 L-25,-14 Z"/><path d="M11,-122 L31,-122 L25,-14 L15,-14 Z"/>';
  s += '<path d="M-27,-16 L-12,-16 L-6,0 L-30,0 Z"/><path d="M13,-16 L28,-16 L34,0 L10,0 Z"/>';
  s += '<path d="M-58,-345 L-44,-340 L-58,-228 L-72,-231 Z"/><circle cx="-66" cy="-224" r="9"/>';
  s += '<path d="M44,-346 L60,-350 L72,-276 L28,-252 L20,-266 L54,-284 Z"/>';
  s += `</g><path d="M-100,-210 L-40,-210 L-46,-150 L-94,-150 Z" fill="${accent || fill}"/><path d="M-86,-210 Q-70,-240 -54,-210" fill="none" stroke="${fill}" stroke-width="5"/>`;
  s += `<rect x="4" y="-318" width="42" height="58" rx="3" fill="${accent || fill}" transform="rotate(-12 25 -289)"/>`;
  return s;
}

// 6 Businessman Silhouette: a businessman against a large setting sun.
designs.push(design({
  index: 6, marker: 'rect', name: 'Businessman Silhouette', file: 'Businessman Silhouette.pot',
  fonts: { head: 'Arial', body: 'Arial' }, headBold: true,
  colors: { dk1: '2A1A22', lt1: 'FFFFFF', dk2: '4A1F36', lt2: 'FFF6EC', accent1: 'D9542B', accent2: 'F2A541', accent3: '4A1F36', accent4: '8F3B5C', accent5: '3E6E8E', accent6: '7D8C4A' },
  titleColor: '4A1F36', bodyColor: '33252B', accentText: 'D9542B', gridColor: 'EADCD2', cardFill: 'FFFFFF', cardLine: 'EAD7C8', bullet: '25A0',
  sizes: { cover: 42, body: 22 },
  geo: { title: { t: [0.6, 0.5, 6.0, 1.7], s: [0.6, 2.25, 5.6, 0.9], tc: 'FFFFFF', sc: 'FFE1B8', tv: 'bottom' }, section: { t: [0.6, 0.7, 6.0, 1.4], s: [0.6, 2.15, 5.6, 0.9], tc: 'FFFFFF', sc: 'FFE1B8' } },
  art: {
    title: (W, H) => sunsetMan(W, H, 1),
    section: (W, H) => sunsetMan(W, H, 0.8),
    content: (W, H) => {
      let b = S.rect(0, 0, W, H, '#FFF9F3');
      b += S.rect(0, H - 34, W, 34, 'url(#band)');
      b += `<g transform="translate(${W - 60},${H - 34}) scale(0.17)">${businessman('#4A1F36')}</g>`;
      b += S.rect(60, 148, 70, 5, '#D9542B');
      return S.doc(W, H, S.lin('band', [[0, 'F2A541'], [0.6, 'D9542B'], [1, '8F3B5C']], 0, 0, 1, 0), b);
    },
  },
}));

function sunsetMan(W, H, k) {
  const r = S.rng(61);
  const gy = H - 120;
  let b = S.rect(0, 0, W, H, 'url(#sky)');
  b += S.circle(W * 0.68, gy - 40, 300, 'url(#halo)');
  b += S.circle(W * 0.68, gy - 40, 150 * k + 30, '#FFD58A', 'opacity="0.95"');
  b += `<g opacity="0.35">${skyline(W, gy, r, '#8F3B5C', { min: 20, max: 90 })}</g>`;
  b += S.rect(0, gy, W, H - gy, 'url(#ground)');
  b += S.path(`M${W * 0.66 - 10},${gy + 3} L${W * 0.66 + 330},${gy + 60} L${W * 0.66 + 280},${gy + 66} L${W * 0.66 - 40},${gy + 4} Z`, '#2A1020', 'opacity="0.45"');
  b += `<g transform="translate(${W * 0.66},${gy + 4}) scale(${0.95 * k})">${businessman('#2A1020', '#F2A541')}</g>`;
  return S.doc(W, H, S.lin('sky', [[0, '4A1F36'], [0.35, '8F3B5C'], [0.7, 'D9542B'], [1, 'F2A541']]) + S.rad('halo', [[0, 'FFE3A3', 0.6], [1, 'FFE3A3', 0]]) + S.lin('ground', [[0, '5A2440'], [1, '2A1020']]), b);
}

// 7 Businesswoman Silhouette: a businesswoman framed by a rose circle and teal facets.
designs.push(design({
  index: 7, marker: 'diamond', name: 'Businesswoman Silhouette', file: 'Businesswoman Silhouette.pot',
  fonts: { head: 'Georgia', body: 'Verdana' }, headItalic: true,
  colors: { dk1: '2B1D2A', lt1: 'FFFFFF', dk2: '5B2151', lt2: 'F8F1F5', accent1: '1F7A8C', accent2: 'B83B73', accent3: 'C75D86', accent4: '5B2151', accent5: 'F0B44C', accent6: '6B8F71' },
  titleColor: '5B2151', bodyColor: '33272F', accentText: '1F7A8C', gridColor: 'EADCE4', cardFill: 'FFFFFF', cardLine: 'EBD7E2', bullet: '25C6',
  sizes: { cover: 40, title: 30, body: 20, sub: 20, section: 36 },
  geo: { title: { t: [0.6, 1.6, 5.3, 2.0], s: [0.6, 3.75, 5.0, 1.0], tc: '5B2151', sc: '1F7A8C' }, section: { t: [0.6, 1.8, 5.3, 1.7], s: [0.6, 3.65, 5.0, 0.9], tc: '5B2151', sc: '1F7A8C' } },
  art: {
    title: (W, H) => womanArt(W, H, 1),
    section: (W, H) => womanArt(W, H, 0.85),
    content: (W, H) => {
      let b = S.rect(0, 0, W, H, '#FFFFFF');
      b += S.poly([[W - 150, 0], [W, 0], [W, 110]], '#1F7A8C', 'opacity="0.9"');
      b += S.poly([[W - 90, 0], [W, 0], [W, 60]], '#B83B73', 'opacity="0.9"');
      b += S.rect(0, H - 10, W, 10, '#5B2151');
      b += S.circle(W - 50, H - 60, 40, '#E6A0B8', 'opacity="0.35"');
      b += `<g transform="translate(${W - 50},${H - 22}) scale(0.16)">${businesswoman('#5B2151', '#1F7A8C')}</g>`;
      b += S.rect(60, 148, 60, 4, '#B83B73');
      return S.doc(W, H, '', b);
    },
  },
}));

function womanArt(W, H, k) {
  let b = S.rect(0, 0, W, H, 'url(#bg)');
  const cx = W - 240;
  const cy = H - 330;
  b += S.poly([[W - 520, H], [W, 120], [W, H]], '#1F7A8C', 'opacity="0.18"');
  b += S.poly([[W - 380, H], [W, 300], [W, H]], '#1F7A8C', 'opacity="0.25"');
  b += S.circle(cx, cy, 230 * k, 'url(#disc)');
  b += S.circle(cx, cy, 250 * k, 'none', 'stroke="#B83B73" stroke-width="3" opacity="0.6"');
  b += `<g transform="translate(${cx + 10},${H - 70}) scale(${1.0 * k})">${businesswoman('#3A1234', '#1F7A8C')}</g>`;
  b += S.rect(0, H - 70, W, 70, '#5B2151');
  b += S.rect(0, H - 70, W, 5, '#B83B73');
  b += S.rect(60, k === 1 ? 365 : 355, 90, 4, '#B83B73');
  return S.doc(W, H, S.lin('bg', [[0, 'FFFFFF'], [1, 'F6E6EE']], 0, 0, 1, 1) + S.rad('disc', [[0, 'F3C6D6'], [1, 'E08AAE']]), b);
}

// 8 Chilly Market: frosty gradient, snowflakes and ice crystals, a cooling trend line.
designs.push(design({
  index: 8, marker: 'rect', name: 'Chilly Market', file: 'Chilly Market.pot',
  fonts: { head: 'Verdana', body: 'Calibri' }, headBold: true,
  colors: { dk1: '15283A', lt1: 'FFFFFF', dk2: '173F5F', lt2: 'EEF6FB', accent1: '2D7FB8', accent2: '5BC0EB', accent3: '173F5F', accent4: '9BB1C4', accent5: 'D1495B', accent6: '7A9E9F' },
  titleColor: '173F5F', bodyColor: '1F3347', accentText: '2D7FB8', gridColor: 'D6E6F0', cardFill: 'FFFFFF', cardLine: 'CFE2EE', bullet: '2744',
  chartColors: ['2D7FB8', '5BC0EB', '173F5F', '9BB1C4', 'D1495B', '7A9E9F'],
  sizes: { cover: 38, title: 28, body: 22, section: 34 },
  geo: { title: { t: [0.6, 0.9, 8.8, 1.5], s: [0.6, 2.45, 8.8, 0.8], tc: '173F5F', sc: '2D7FB8' }, section: { t: [0.6, 0.9, 8.8, 1.4], s: [0.6, 2.35, 8.8, 0.8], tc: '173F5F', sc: '2D7FB8' } },
  art: {
    title: (W, H) => icy(W, H, 81, true),
    section: (W, H) => icy(W, H, 82, false),
    content: (W, H) => {
      const r = S.rng(83);
      let b = S.rect(0, 0, W, H, 'url(#bg)');
      b += crystals(W, H, H - 36, r, 0.8);
      b += hexFlake(W - 50, 55, 28, '#5BC0EB', 2.5, 0.5) + hexFlake(W - 110, 95, 14, '#5BC0EB', 2, 0.4);
      return S.doc(W, H, S.lin('bg', [[0, 'FFFFFF'], [1, 'EAF4FA']]), b);
    },
  },
}));

function crystals(W, H, top, r, op) {
  let b = '';
  const cols = ['CFE8F6', 'A9D3EC', '7FB8DA', 'E8F4FB', '5BA3CF'];
  const step = 45;
  for (let x = -step; x < W + step; x += step) {
    const y1 = top + r() * 30 - 10;
    b += S.poly([[x, H], [x + step * 0.5, y1], [x + step * 1.2, H]], `#${cols[Math.floor(r() * cols.length)]}`, `opacity="${op}"`);
    b += S.poly([[x + step * 0.2, H], [x + step * 0.7, y1 + 12 + r() * 12], [x + step * 1.1, H]], `#${cols[Math.floor(r() * cols.length)]}`, `opacity="${op}"`);
  }
  return b;
}

function icy(W, H, seed, full) {
  const r = S.rng(seed);
  let b = S.rect(0, 0, W, H, 'url(#bg)');
  for (let i = 0; i < 26; i++) {
    const x = r() * W;
    const y = r() * H * 0.95;
    if (x < 700 && y > 60 && y < 340) continue;
    b += hexFlake(x, y, 6 + r() * 26, '#FFFFFF', 1.2 + r() * 2, (0.35 + r() * 0.5).toFixed(2));
  }
  const pts = [];
  for (let i = 0; i <= 10; i++) pts.push([60 + i * 88, 420 + i * 22 + (i % 2 ? -28 : 18)]);
  b += `<polyline points="${pts.map((p) => p.map(S.f).join(',')).join(' ')}" fill="none" stroke="#173F5F" stroke-width="6" stroke-linejoin="round" opacity="${full ? 0.8 : 0.5}"/>`;
  const [lx, ly] = pts[10];
  b += S.poly([[lx + 30, ly + 22], [lx - 8, ly + 20], [lx + 14, ly - 12]], '#173F5F', `opacity="${full ? 0.8 : 0.5}"`);
  b += crystals(W, H, H - 130, r, 0.9);
  b += crystals(W, H, H - 70, r, 0.85);
  return S.doc(W, H, S.lin('bg', [[0, 'F7FBFE'], [0.55, 'CFE7F5'], [1, '8CC3E3']]), b);
}

// 9 City Stairs: concrete steps climbing towards a warm-lit skyline.
designs.push(design({
  index: 9, name: 'City Stairs', file: 'City Stairs.pot',
  fonts: { head: 'Times New Roman', body: 'Arial' }, headBold: true,
  colors: { dk1: '222629', lt1: 'FFFFFF', dk2: '2F3437', lt2: 'F2F0EC', accent1: 'E0A43A', accent2: '4A6274', accent3: 'B5603E', accent4: '8A9199', accent5: '2F3437', accent6: '6F8F6A' },
  titleColor: '2F3437', bodyColor: '2E3236', accentText: 'B5603E', gridColor: 'DFDCD6', cardFill: 'FFFFFF', cardLine: 'DCD8D1', bullet: '25B6',
  sizes: { cover: 46, title: 34, body: 22, section: 40 },
  marker: 'rect',
  geo: { title: { t: [0.6, 0.6, 6.2, 1.6], s: [0.6, 2.25, 6.0, 0.8], tc: 'FFFFFF', sc: 'F3C77A' }, section: { t: [0.6, 0.6, 6.2, 1.5], s: [0.6, 2.15, 6.0, 0.8], tc: 'FFFFFF', sc: 'F3C77A' } },
  art: {
    title: (W, H) => stairs(W, H, 91, 9),
    section: (W, H) => stairs(W, H, 92, 7),
    content: (W, H) => {
      let b = S.rect(0, 0, W, H, '#F7F5F1');
      const n = 6;
      for (let i = 0; i < n; i++) {
        const x = W - 190 + i * 30;
        const y = H - 18 - (i + 1) * 14;
        b += S.rect(x, y, 200, H - y, i % 2 ? '#8A9199' : '#A7ACB2');
        b += S.rect(x, y, 200, 3, '#E0A43A');
      }
      b += S.rect(0, H - 18, W, 18, '#2F3437');
      b += S.rect(60, 148, 80, 4, '#E0A43A');
      return S.doc(W, H, '', b);
    },
  },
}));

function stairs(W, H, seed, n) {
  const r = S.rng(seed);
  let b = S.rect(0, 0, W, H, 'url(#sky)');
  b += S.rect(0, 250, W, 300, 'url(#glow)');
  b += `<g opacity="0.55">${skyline(W, 470, r, '#5A5F6A', { min: 30, max: 100 })}</g>`;
  b += skyline(W, 520, r, '#2E3338', { min: 50, max: 130, lights: 0.16, lightColor: '#F3C77A' });
  const sw = (W - 140) / n;
  const sh = 330 / n;
  for (let i = 0; i < n; i++) {
    const x = 140 + i * sw;
    const y = H - 40 - (i + 1) * sh;
    b += S.rect(x, y, W - x, sh + 2, 'url(#riser)');
    b += S.poly([[x, y], [x + 14, y - 10], [W + 10, y - 10], [W, y]], '#C9CCD0');
    b += S.rect(x, y, W - x, 2.5, '#F3C77A', 'opacity="0.9"');
  }
  b += S.poly([[0, H], [0, H - 40], [140, H - 40], [140, H]], '#5B6168');
  b += S.rect(0, H - 40, W, 40, '#2F3437');
  return S.doc(W, H, S.lin('sky', [[0, '1B2330'], [0.45, '3A4556'], [1, '6E5A4A']]) + S.lin('glow', [[0, 'E0A43A', 0], [0.75, 'E0A43A', 0.45], [1, 'E0A43A', 0.1]]) + S.lin('riser', [[0, '9CA3AB'], [1, '5B6168']]), b);
}

// 10 Finance: deep green with gold, candlesticks and a rising price line.
designs.push(design({
  index: 10, name: 'Finance', file: 'Finance.potx',
  fonts: { head: 'Cambria', body: 'Calibri' }, headBold: true,
  colors: { dk1: '1A2420', lt1: 'FFFFFF', dk2: '0B3B2E', lt2: 'F5F3EA', accent1: '0F6B4F', accent2: 'C9A227', accent3: '2F5D8A', accent4: '8AA39B', accent5: 'B5483A', accent6: '5C4B8A' },
  titleColor: '0B3B2E', bodyColor: '22302B', accentText: '0F6B4F', gridColor: 'E3E0D4', cardFill: 'FFFFFF', cardLine: 'E2DCC8', bullet: '25C6',
  sizes: { cover: 48, section: 40 },
  geo: { title: { t: [0.6, 1.4, 8.8, 1.6], s: [0.6, 3.05, 8.8, 0.8], tc: 'FFFFFF', sc: 'E8CF7A' }, section: { t: [0.6, 1.5, 8.8, 1.5], s: [0.6, 3.05, 8.8, 0.8], tc: 'FFFFFF', sc: 'E8CF7A' } },
  art: {
    title: (W, H) => finance(W, H, 101, true),
    section: (W, H) => finance(W, H, 102, false),
    content: (W, H) => {
      const r = S.rng(103);
      let b = S.rect(0, 0, W, H, '#FBFAF6');
      b += S.rect(0, H - 50, W, 50, '#0B3B2E') + S.rect(0, H - 52, W, 2, '#C9A227');
      b += candles(W, H - 8, 36, r, 8, 0.35);
      b += S.rect(60, 148, 60, 3, '#C9A227');
      return S.doc(W, H, '', b);
    },
  },
}));

function candles(W, base, height, r, step, op) {
  let b = '';
  let v = 0.5;
  for (let x = 20; x < W - 10; x += step * 2.2) {
    const o = v;
    v = Math.max(0.1, Math.min(0.95, v + (r() - 0.42) * 0.22));
    const c = v;
    const hi = Math.max(o, c) + r() * 0.1;
    const lo = Math.min(o, c) - r() * 0.1;
    const y = (t) => base - t * height;
    const col = c >= o ? '#3FBF8A' : '#E06A5A';
    b += S.rect(x + step * 0.45, y(hi), 1.2, y(lo) - y(hi), col, `opacity="${op}"`);
    b += S.rect(x, y(Math.max(o, c)), step, Math.max(1.5, Math.abs(y(o) - y(c))), col, `opacity="${op}"`);
  }
  return b;
}

function finance(W, H, seed, full) {
  const r = S.rng(seed);
  let b = S.rect(0, 0, W, H, 'url(#bg)');
  for (let y = 80; y < H; y += 60) b += S.rect(0, y, W, 0.8, '#C9A227', 'opacity="0.12"');
  for (let x = 50; x < W; x += 100) b += S.rect(x, 0, 0.8, H, '#C9A227', 'opacity="0.07"');
  b += candles(W, H - 60, 240, r, 12, full ? 0.55 : 0.35);
  let d = 'M0,640';
  for (let x = 0; x <= W; x += 20) d += ` L${x},${S.f(640 - x * 0.32 - 25 * Math.sin(x * 0.02) - 12 * Math.sin(x * 0.07))}`;
  b += S.path(d + ` L${W},${H} L0,${H} Z`, 'url(#area)');
  b += S.path(d, 'none', 'stroke="#E8CF7A" stroke-width="4"');
  b += S.rect(60, 300, 130, 4, '#C9A227');
  return S.doc(W, H, S.lin('bg', [[0, '06261D'], [1, '0F4A39']], 0, 0, 1, 1) + S.lin('area', [[0, 'C9A227', 0.35], [1, 'C9A227', 0]]), b);
}

// 11 Glass Architecture: a curtain wall of glass panes reflecting the sky.
designs.push(design({
  index: 11, name: 'Glass Architecture', file: 'Glass Architecture.potx',
  fonts: { head: 'Arial', body: 'Calibri' },
  colors: { dk1: '1B2631', lt1: 'FFFFFF', dk2: '1D3D56', lt2: 'EEF4F8', accent1: '2B8CC4', accent2: '5FC3C9', accent3: '1D3D56', accent4: '8FA6B8', accent5: 'F0A35E', accent6: '6E7F99' },
  titleColor: '1D3D56', bodyColor: '24313D', accentText: '2B8CC4', gridColor: 'DCE6EE', cardFill: 'FFFFFF', cardLine: 'D5E2EC', bullet: '25AB',
  sizes: { cover: 44, title: 32, section: 38 },
  geo: { title: { t: [0.9, 2.3, 4.2, 1.8], s: [0.9, 4.3, 3.6, 1.0], tc: '1D3D56', sc: '2B8CC4' }, section: { t: [0.9, 2.4, 4.2, 1.7], s: [0.9, 4.3, 3.6, 0.9], tc: '1D3D56', sc: '2B8CC4' }, content: { t: [0.6, 0.35, 8.6, 1.0], b: [0.6, 1.65, 8.6, 5.1] } },
  art: {
    title: (W, H) => glass(W, H, 111),
    section: (W, H) => glass(W, H, 112),
    content: (W, H) => {
      const r = S.rng(113);
      let b = S.rect(0, 0, W, H, '#FBFDFE');
      const x0 = W - 60;
      for (let y = 0; y < H; y += 50) for (let x = x0; x < W; x += 30) {
        b += S.rect(x + 1.5, y + 1.5, 27, 47, `url(#p${Math.floor(r() * 3)})`);
      }
      b += S.rect(x0 - 3, 0, 3, H, '#1D3D56');
      b += S.rect(60, 148, 70, 4, '#2B8CC4');
      return S.doc(W, H, panes(), b);
    },
  },
}));

function panes() {
  return S.lin('p0', [[0, 'BFE3F2'], [1, '2B8CC4']], 0, 0, 1, 1) + S.lin('p1', [[0, 'E6F5FA'], [1, '5FC3C9']], 0, 0, 1, 1) + S.lin('p2', [[0, '9CC9E0'], [1, '1D3D56']], 0, 0, 1, 1) + S.lin('shine', [[0, 'FFFFFF', 0.55], [0.5, 'FFFFFF', 0], [1, 'FFFFFF', 0.15]], 0, 0, 1, 1);
}

// A facade seen from below: panes are bilinear cells of a quad whose vertical edges converge upwards.
function facade(q, cols, rows, r, shade) {
  const lerp = (p, u, v) => {
    const top = [q[0][0] + (q[1][0] - q[0][0]) * u, q[0][1] + (q[1][1] - q[0][1]) * u];
    const bot = [q[3][0] + (q[2][0] - q[3][0]) * u, q[3][1] + (q[2][1] - q[3][1]) * u];
    return [top[0] + (bot[0] - top[0]) * v, top[1] + (bot[1] - top[1]) * v];
  };
  let b = S.poly(q, shade);
  for (let i = 0; i < cols; i++) for (let j = 0; j < rows; j++) {
    const m = 0.06;
    const c = [lerp(0, (i + m) / cols, (j + m) / rows), lerp(0, (i + 1 - m) / cols, (j + m) / rows), lerp(0, (i + 1 - m) / cols, (j + 1 - m) / rows), lerp(0, (i + m) / cols, (j + 1 - m) / rows)];
    b += S.poly(c, `url(#p${Math.floor(r() * 3)})`, `opacity="${(0.75 + r() * 0.25).toFixed(2)}"`);
  }
  return b;
}

function glass(W, H, seed) {
  const r = S.rng(seed);
  let b = S.rect(0, 0, W, H, 'url(#sky)');
  b += S.circle(220, 120, 260, 'url(#sun)');
  b += facade([[480, 300], [610, 280], [610, H], [460, H]], 4, 9, r, '#24506E');
  b += facade([[700, -10], [880, -40], [900, H], [560, H]], 7, 16, r, '#1D3D56');
  b += facade([[880, -40], [1010, -10], [1010, H], [900, H]], 4, 16, r, '#16324A');
  b += `<clipPath id="c"><polygon points="700,-10 880,-40 900,${H} 560,${H}"/></clipPath>`;
  b += `<g clip-path="url(#c)">${S.poly([[560, 500], [900, 150], [900, 260], [560, 610]], '#FFFFFF', 'opacity="0.25"')}${S.poly([[560, 660], [900, 330], [900, 360], [560, 690]], '#FFFFFF', 'opacity="0.2"')}</g>`;
  b += S.rect(0, H - 18, W, 18, '#1D3D56');
  b += S.rect(90, 415, 110, 4, '#2B8CC4');
  return S.doc(W, H, panes() + S.lin('sky', [[0, 'CFE9F7'], [0.6, 'F3FAFD'], [1, 'FFFFFF']]) + S.rad('sun', [[0, 'FFFFFF', 0.9], [1, 'FFFFFF', 0]]), b);
}


// 13 Risk: dark charcoal, a likelihood x impact heat map and hazard stripes.
designs.push(design({
  index: 13, marker: 'rect', name: 'Risk', file: 'Risk.pot', thumb: [960, 720],
  fonts: { head: 'Arial', body: 'Arial' }, headBold: true,
  colors: { dk1: '1E1E24', lt1: 'FFFFFF', dk2: '2E2E3A', lt2: 'F3F3F1', accent1: 'D7263D', accent2: 'F49D37', accent3: '2E2E3A', accent4: '3F8E4F', accent5: '1B998B', accent6: 'F4D35E' },
  titleColor: '2E2E3A', bodyColor: '2A2A30', accentText: 'D7263D', gridColor: 'DDDDD8', cardFill: 'FFFFFF', cardLine: 'DDDDD8', bullet: '25B2',
  sizes: { cover: 54, title: 32, body: 22, section: 44, sub: 22 },
  geo: { title: { t: [0.6, 1.5, 5.0, 1.6], s: [0.6, 3.35, 5.0, 1.2], tc: 'FFFFFF', sc: 'F4D35E' }, section: { t: [0.6, 1.4, 5.0, 1.8], s: [0.6, 3.45, 5.0, 1.0], tc: 'FFFFFF', sc: 'F4D35E' } },
  art: {
    title: (W, H) => risk(W, H, true),
    section: (W, H) => risk(W, H, false),
    content: (W, H) => {
      let b = S.rect(0, 0, W, H, '#F7F7F5');
      b += hazard(0, H - 16, W, 16);
      const cols = ['3F8E4F', 'F4D35E', 'F49D37', 'D7263D'];
      for (let i = 0; i < 4; i++) for (let j = 0; j < 4; j++) b += S.rect(W - 92 + i * 18, 20 + j * 18, 15, 15, `#${cols[Math.min(3, Math.floor((i + (3 - j)) / 1.7))]}`, 'opacity="0.85"');
      b += S.rect(60, 148, 70, 5, '#D7263D');
      return S.doc(W, H, '', b);
    },
  },
}));

function hazard(x, y, w, h) {
  let b = `<clipPath id="hz${y}"><rect x="${x}" y="${y}" width="${w}" height="${h}"/></clipPath><g clip-path="url(#hz${y})">${S.rect(x, y, w, h, '#1E1E24')}`;
  for (let i = -h; i < w + h; i += h * 2) b += S.poly([[x + i, y + h], [x + i + h, y], [x + i + h * 2, y], [x + i + h, y + h]], '#F4D35E');
  return b + '</g>';
}

function risk(W, H, full) {
  let b = S.rect(0, 0, W, H, 'url(#bg)');
  const n = 5;
  const cell = full ? 66 : 56;
  const x0 = W - 60 - n * cell;
  const y0 = full ? 150 : 170;
  const heat = ['3F8E4F', '8DB255', 'F4D35E', 'F49D37', 'E0603A', 'D7263D', 'B01C32'];
  for (let i = 0; i < n; i++) for (let j = 0; j < n; j++) {
    const level = Math.round(((i + (n - 1 - j)) / (2 * n - 2)) * (heat.length - 1));
    b += S.rect(x0 + i * cell + 3, y0 + j * cell + 3, cell - 6, cell - 6, `#${heat[level]}`, 'rx="5" opacity="0.92"');
  }
  const g = 'stroke="#BDBDC7" stroke-width="2" fill="none"';
  b += `<line x1="${x0 - 14}" y1="${y0 + n * cell + 10}" x2="${x0 + n * cell}" y2="${y0 + n * cell + 10}" ${g}/><line x1="${x0 - 14}" y1="${y0 - 6}" x2="${x0 - 14}" y2="${y0 + n * cell + 10}" ${g}/>`;
  b += S.poly([[x0 + n * cell + 12, y0 + n * cell + 10], [x0 + n * cell - 2, y0 + n * cell + 3], [x0 + n * cell - 2, y0 + n * cell + 17]], '#BDBDC7');
  b += S.poly([[x0 - 14, y0 - 18], [x0 - 21, y0 - 4], [x0 - 7, y0 - 4]], '#BDBDC7');
  const dots = [[3.5, 0.6, 14], [2.4, 1.5, 10], [1.3, 3.2, 9], [4.2, 1.2, 8], [0.6, 2.4, 7]];
  for (const [i, j, rr] of dots) b += S.circle(x0 + i * cell, y0 + j * cell, rr, '#FFFFFF', 'stroke="#1E1E24" stroke-width="3"');
  b += S.rect(60, full ? 318 : 328, 120, 6, '#D7263D');
  b += hazard(0, H - 40, W, 40);
  return S.doc(W, H, S.lin('bg', [[0, '2E2E3A'], [1, '16161C']], 0, 0, 1, 1), b);
}

// 14 Selling a Product or Service (16:9): bold coral and navy, price tags and offer circles.
designs.push(design({
  index: 14, name: 'Selling a Product or Service', file: 'Selling a Product or Service.potx', wide: true, thumb: [550, 310],
  fonts: { head: 'Calibri', body: 'Calibri' }, headBold: true,
  colors: { dk1: '1D2B53', lt1: 'FFFFFF', dk2: '1D2B53', lt2: 'FFF4F1', accent1: 'FF6B57', accent2: '1D2B53', accent3: 'FFB547', accent4: '29B6A8', accent5: '7E57C2', accent6: 'E84A7F' },
  titleColor: '1D2B53', bodyColor: '27304A', accentText: 'FF6B57', gridColor: 'E6E4EE', cardFill: 'FFFFFF', cardLine: 'F0DAD4', bullet: '25CF', cardShape: 'round',
  sizes: { cover: 48, title: 34, body: 24, section: 44, sub: 24 },
  geo: { title: { t: [0.8, 1.6, 6.6, 2.2], s: [0.8, 4.05, 6.4, 1.0], tc: 'FFFFFF', sc: 'FFD2C9' }, section: { t: [0.8, 1.8, 6.6, 1.9], s: [0.8, 3.95, 6.4, 0.9], tc: 'FFFFFF', sc: 'FFD2C9' }, content: { t: [0.8, 0.35, 11.4, 1.0], b: [0.8, 1.65, 11.4, 5.1] } },
  art: {
    title: (W, H) => selling(W, H, true),
    section: (W, H) => selling(W, H, false),
    content: (W, H) => {
      let b = S.rect(0, 0, W, H, '#FFFFFF');
      b += S.circle(W + 10, -10, 110, '#FF6B57');
      b += S.circle(W - 90, 40, 26, '#FFB547');
      b += S.circle(W - 40, 130, 14, '#1D2B53');
      b += S.rect(0, H - 12, W, 12, '#1D2B53') + S.rect(0, H - 12, W * 0.3, 12, '#FF6B57');
      b += S.rect(80, 148, 80, 5, '#FF6B57');
      return S.doc(W, H, '', b);
    },
  },
}));

function tag(x, y, w, h, rot, fill, hole) {
  const p = `M${x},${y + h / 2} L${x + h / 2},${y} L${x + w},${y} L${x + w},${y + h} L${x + h / 2},${y + h} Z`;
  return `<g transform="rotate(${rot} ${x + w / 2} ${y + h / 2})">${S.path(p, fill)}${S.circle(x + h * 0.45, y + h / 2, h * 0.1, hole)}</g>`;
}

function selling(W, H, full) {
  let b = S.rect(0, 0, W, H, '#1D2B53');
  const sx = full ? 820 : 900;
  b += S.path(`M${sx},0 L${W},0 L${W},${H} L${sx - 160},${H} Z`, '#FF6B57');
  b += S.circle(sx + 120, 200, 150, '#FFB547', 'opacity="0.9"');
  b += S.circle(W - 60, H - 120, 90, '#1D2B53', 'opacity="0.25"');
  b += tag(sx + 20, 360, 300, 130, -18, '#FFFFFF', '#FF6B57');
  b += tag(sx + 150, 520, 220, 95, 12, '#1D2B53', '#FF6B57');
  b += `<path d="M${sx + 46},${350} Q${sx - 30},${250} ${sx + 60},${180}" fill="none" stroke="#FFFFFF" stroke-width="4"/>`;
  // shopping bag
  const bx = sx + 210;
  const by = 95;
  b += S.path(`M${bx},${by + 60} L${bx + 140},${by + 60} L${bx + 155},${by + 230} L${bx - 15},${by + 230} Z`, '#FFFFFF');
  b += `<path d="M${bx + 35},${by + 80} L${bx + 35},${by + 35} Q${bx + 70},${by - 20} ${bx + 105},${by + 35} L${bx + 105},${by + 80}" fill="none" stroke="#1D2B53" stroke-width="9" stroke-linecap="round"/>`;
  for (let i = 0; i < 6; i++) for (let j = 0; j < 4; j++) b += S.circle(80 + i * 22, 110 + j * 22, 4, '#FF6B57', 'opacity="0.7"');
  b += S.rect(80, full ? 390 : 380, 100, 6, '#FF6B57');
  return S.doc(W, H, '', b);
}

// 15 Taking care of business: slate and orange, interlocking gears and a checklist.
designs.push(design({
  index: 15, marker: 'rect', name: 'Taking care of business', file: 'Taking care of business.pot',
  fonts: { head: 'Georgia', body: 'Arial' }, headBold: true,
  colors: { dk1: '1F2A36', lt1: 'FFFFFF', dk2: '2C3E50', lt2: 'F2F4F5', accent1: 'E67E22', accent2: '2C3E50', accent3: '16A085', accent4: '95A5A6', accent5: 'C0392B', accent6: '2980B9' },
  titleColor: '2C3E50', bodyColor: '26323D', accentText: 'E67E22', gridColor: 'DDE2E5', cardFill: 'FFFFFF', cardLine: 'DDE2E5', bullet: '2714',
  sizes: { cover: 38, title: 30, body: 22, section: 36 },
  geo: { title: { t: [0.6, 0.55, 8.8, 1.8], s: [0.6, 2.4, 8.8, 0.8], tc: 'FFFFFF', sc: 'F5B971' }, section: { t: [0.6, 0.6, 8.8, 1.6], s: [0.6, 2.3, 8.8, 0.8], tc: 'FFFFFF', sc: 'F5B971' } },
  art: {
    title: (W, H) => gearsArt(W, H, true),
    section: (W, H) => gearsArt(W, H, false),
    content: (W, H) => {
      let b = S.rect(0, 0, W, H, '#FFFFFF');
      b += S.rect(0, 0, W, 10, '#2C3E50');
      b += `<g opacity="0.12">${gear(W - 40, H - 40, 70, 12, '#2C3E50', 0)}</g>`;
      b += `<g opacity="0.18">${gear(W - 125, H - 15, 40, 9, '#E67E22', 10)}</g>`;
      b += S.rect(60, 148, 60, 4, '#E67E22');
      return S.doc(W, H, '', b);
    },
  },
}));

function gear(cx, cy, r, teeth, fill, rot) {
  let d = '';
  const inner = r * 0.82;
  for (let i = 0; i < teeth; i++) {
    const a0 = ((i / teeth) * 360 + rot) * (Math.PI / 180);
    const step = (2 * Math.PI) / teeth;
    const pts = [[inner, a0], [r, a0 + step * 0.12], [r, a0 + step * 0.42], [inner, a0 + step * 0.54]];
    for (const [rr, a] of pts) d += `${d ? 'L' : 'M'}${S.f(cx + rr * Math.cos(a))},${S.f(cy + rr * Math.sin(a))} `;
  }
  d += 'Z ';
  const hole = r * 0.32;
  d += `M${S.f(cx + hole)},${S.f(cy)} A${S.f(hole)},${S.f(hole)} 0 1,0 ${S.f(cx - hole)},${S.f(cy)} A${S.f(hole)},${S.f(hole)} 0 1,0 ${S.f(cx + hole)},${S.f(cy)} Z`;
  return S.path(d, fill, 'fill-rule="evenodd"');
}

function gearsArt(W, H, full) {
  let b = S.rect(0, 0, W, H, 'url(#bg)');
  b += S.rect(0, H * 0.42, W, H * 0.58, '#F2F4F5');
  b += S.rect(0, H * 0.42, W, 8, '#E67E22');
  b += gear(760, 520, 150, 16, '#2C3E50', 0);
  b += gear(560, 640, 95, 11, '#E67E22', 8);
  b += gear(920, 680, 80, 10, '#16A085', 4);
  b += S.circle(760, 520, 30, '#F2F4F5');
  // clipboard with a checklist
  const x = 110;
  const y = full ? 380 : 390;
  b += S.rect(x, y, 250, 320, '#FFFFFF', 'rx="10" stroke="#2C3E50" stroke-width="6"');
  b += S.rect(x + 85, y - 16, 80, 34, '#2C3E50', 'rx="8"');
  for (let i = 0; i < 4; i++) {
    const yy = y + 60 + i * 62;
    b += S.rect(x + 28, yy, 34, 34, '#FFFFFF', 'rx="4" stroke="#95A5A6" stroke-width="4"');
    if (i < 3) b += `<path d="M${x + 34},${yy + 17} L${x + 44},${yy + 28} L${x + 64},${yy - 2}" fill="none" stroke="#16A085" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>`;
    b += S.rect(x + 80, yy + 12, 130 - (i % 2) * 30, 10, '#BDC3C7', 'rx="5"');
  }
  return S.doc(W, H, S.lin('bg', [[0, '2C3E50'], [1, '34495E']], 0, 0, 1, 1), b);
}

// 16 Weathered Book: aged parchment with stains, a stitched spine and ornamental rules.
designs.push(design({
  index: 16, marker: 'diamond', name: 'Weathered Book', file: 'Weathered Book.pot', jpegQuality: 72,
  fonts: { head: 'Times New Roman', body: 'Georgia' }, headItalic: true, headBold: true,
  colors: { dk1: '3B2A1E', lt1: 'FFFFFF', dk2: '4A3222', lt2: 'F1E6CF', accent1: '8B3A2B', accent2: '6B6B3A', accent3: 'B08D57', accent4: '4A3222', accent5: '5E7A7D', accent6: 'A0522D' },
  titleColor: '4A3222', bodyColor: '3B2A1E', accentText: '8B3A2B', gridColor: 'D9C9A8', cardFill: 'FBF4E4', cardLine: 'C9B68F', bullet: '2767', markerRing: 'F1E6CF', lineColor: '8C7355',
  sizes: { cover: 46, title: 32, body: 20, sub: 22, section: 40 },
  geo: { title: { t: [1.4, 1.9, 7.6, 1.8], s: [1.4, 4.15, 7.6, 0.8], align: 'center', tc: '4A3222', sc: '8B3A2B' }, section: { t: [1.4, 2.0, 7.6, 1.7], s: [1.4, 4.1, 7.6, 0.8], align: 'center', tc: '4A3222', sc: '8B3A2B' }, content: { t: [1.0, 0.45, 8.4, 1.0], b: [1.0, 1.7, 8.4, 5.0] } },
  art: {
    title: (W, H) => parchment(W, H, 7, true),
    section: (W, H) => parchment(W, H, 9, true),
    content: (W, H) => parchment(W, H, 8, false),
  },
}));

// An irregular closed outline around (cx, cy), for stains that do not look drawn with a compass.
function blob(cx, cy, rad, r) {
  const n = 14;
  const pts = [];
  for (let i = 0; i < n; i++) {
    const a = (i / n) * Math.PI * 2;
    const k = 0.7 + r() * 0.45;
    pts.push([cx + Math.cos(a) * rad * k, cy + Math.sin(a) * rad * k * 0.85]);
  }
  let d = `M${S.f((pts[0][0] + pts[n - 1][0]) / 2)},${S.f((pts[0][1] + pts[n - 1][1]) / 2)}`;
  for (let i = 0; i < n; i++) {
    const p = pts[i];
    const q = pts[(i + 1) % n];
    d += ` Q${S.f(p[0])},${S.f(p[1])} ${S.f((p[0] + q[0]) / 2)},${S.f((p[1] + q[1]) / 2)}`;
  }
  return d + ' Z';
}

function ornament(cx, y, w, col) {
  let b = S.rect(cx - w / 2, y - 1, w / 2 - 22, 2, col) + S.rect(cx + 22, y - 1, w / 2 - 22, 2, col);
  b += S.poly([[cx, y - 10], [cx + 14, y], [cx, y + 10], [cx - 14, y]], col);
  b += S.circle(cx - w / 2, y, 4, col) + S.circle(cx + w / 2, y, 4, col);
  return b;
}

function parchment(W, H, seed, cover) {
  const r = S.rng(seed);
  let b = S.rect(0, 0, W, H, '#EAD9B5');
  b += S.rect(0, 0, W, H, '#000', 'filter="url(#grain)"');
  b += S.rect(0, 0, W, H, '#000', 'filter="url(#fibre)"');
  // Soft water marks, one faint cup ring and foxing specks of an old page.
  for (let i = 0; i < 6; i++) {
    b += S.path(blob(r() * W, r() * H, 50 + r() * 110, r), 'url(#blot)', `opacity="${(0.35 + r() * 0.4).toFixed(2)}"`);
  }
  b += S.circle(W * (0.6 + r() * 0.3), H * (0.65 + r() * 0.25), 70, 'none', 'stroke="#8C6A3C" stroke-width="5" opacity="0.12"');
  for (let i = 0; i < 60; i++) b += S.circle(r() * W, r() * H, 0.8 + r() * 2.2, '#7A5530', `opacity="${(0.1 + r() * 0.25).toFixed(2)}"`);
  b += S.rect(0, 0, W, H, 'url(#vig)');
  // spine: dark binding with stitches on the left
  b += S.rect(0, 0, 38, H, 'url(#spine)');
  for (let y = 20; y < H; y += 36) b += S.rect(46, y, 3, 18, '#6B4E32', 'opacity="0.6"');
  if (cover) {
    b += `<rect x="95" y="70" width="${W - 150}" height="${H - 140}" fill="none" stroke="#8B3A2B" stroke-width="2.5" opacity="0.75"/>`;
    b += `<rect x="107" y="82" width="${W - 174}" height="${H - 164}" fill="none" stroke="#8B3A2B" stroke-width="1" opacity="0.6"/>`;
    b += ornament(W / 2 + 20, 390, 380, '#8B3A2B');
    b += ornament(W / 2 + 20, 160, 220, '#8B3A2B');
    b += ornament(W / 2 + 20, 560, 220, '#8B3A2B');
  } else {
    b += S.rect(100, 150, W - 160, 1.5, '#8B3A2B', 'opacity="0.7"');
    b += S.rect(100, H - 45, W - 160, 1, '#8B3A2B', 'opacity="0.5"');
  }
  return S.doc(W, H,
    S.noiseFilter('grain', 0.9, 2, seed, 0.18, [0.3, 0.2, 0.1]) +
    S.noiseFilter('fibre', '0.004 0.03', 4, seed + 1, 0.35, [0.45, 0.3, 0.12]) +
    S.rad('blot', [[0, '9C7A48', 0.3], [0.75, '9C7A48', 0.18], [0.95, '8C6A3C', 0.3], [1, '8C6A3C', 0]]) +
    S.rad('vig', [[0, '000000', 0], [0.7, '3B2A1E', 0.05], [1, '3B2A1E', 0.45]], 0.5, 0.5, 0.75) +
    S.lin('spine', [[0, '3B2A1E'], [0.7, '5A3E28'], [1, '7A5A3A']], 0, 0, 1, 0), b);
}

module.exports = designs.sort((a, b) => a.index - b.index);
module.exports.helpers = { tower, skyline, hexFlake };
