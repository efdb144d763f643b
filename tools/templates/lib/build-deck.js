'use strict';
// Turns one design description into a .pptx buffer: masters/layouts with
// placeholders drawn over the generated artwork, plus eight sample slides.
const PptxGenJS = require('pptxgenjs');
const JSZip = require('jszip');

const LAYOUTS = {
  title: 'Title Slide',
  content: 'Title and Content',
  section: 'Section Header',
  two: 'Two Content',
  comparison: 'Comparison',
  titleOnly: 'Title Only',
  blank: 'Blank',
};

function box(a) {
  return { x: a[0], y: a[1], w: a[2], h: a[3] };
}

function defineLayouts(pptx, d, art) {
  const g = d.geo;
  const headFont = d.fonts.head;
  const bodyFont = d.fonts.body;
  const tc = g.content.t;
  const bc = g.content.b;
  const titleOpts = (a, extra = {}) => ({
    ...box(a),
    fontFace: headFont,
    fontSize: d.sizes.title,
    color: d.titleColor,
    bold: !!d.headBold,
    italic: !!d.headItalic,
    align: g.content.align || 'left',
    valign: 'middle',
    margin: 0.05,
    ...extra,
  });
  const bodyOpts = (a, extra = {}) => ({
    ...box(a),
    fontFace: bodyFont,
    fontSize: d.sizes.body,
    color: d.bodyColor,
    valign: 'top',
    margin: 0.05,
    ...extra,
  });
  const num = { x: d.num[0], y: d.num[1], w: 0.8, h: 0.3, fontFace: bodyFont, fontSize: 10, color: d.numColor || d.bodyColor, align: 'right' };
  const bg = (name) => ({ path: art[name] });
  const deco = d.deco || {};

  pptx.defineSlideMaster({
    title: LAYOUTS.title,
    background: bg('title'),
    objects: [
      ...(deco.title || []),
      {
        placeholder: {
          options: titleOpts(g.title.t, {
            name: 'title',
            type: 'title',
            fontSize: d.sizes.cover,
            color: g.title.tc || d.titleColor,
            align: g.title.align || 'left',
            valign: g.title.tv || 'bottom',
          }),
          text: 'Click to add title',
        },
      },
      {
        placeholder: {
          options: bodyOpts(g.title.s, {
            name: 'subtitle',
            type: 'body',
            fontSize: d.sizes.sub,
            color: g.title.sc || d.bodyColor,
            align: g.title.align || 'left',
          }),
          text: 'Click to add subtitle',
        },
      },
    ],
  });

  const contentMaster = (title, objects, bgName = 'content') =>
    pptx.defineSlideMaster({ title, background: bg(bgName), slideNumber: num, objects: [...(deco[bgName] || []), ...objects] });

  const T = { placeholder: { options: titleOpts(tc, { name: 'title', type: 'title' }), text: 'Click to add title' } };
  contentMaster(LAYOUTS.content, [T, { placeholder: { options: bodyOpts(bc, { name: 'body', type: 'body' }), text: 'Click to add text' } }]);

  pptx.defineSlideMaster({
    title: LAYOUTS.section,
    background: bg('section'),
    slideNumber: num,
    objects: [
      ...(deco.section || []),
      {
        placeholder: {
          options: titleOpts(g.section.t, {
            name: 'title',
            type: 'title',
            fontSize: d.sizes.section,
            color: g.section.tc || d.titleColor,
            align: g.section.align || 'left',
            valign: 'bottom',
          }),
          text: 'Click to add section title',
        },
      },
      {
        placeholder: {
          options: bodyOpts(g.section.s, { name: 'body', type: 'body', fontSize: d.sizes.sub, color: g.section.sc || d.bodyColor, align: g.section.align || 'left' }),
          text: 'Click to add description',
        },
      },
    ],
  });

  const gap = 0.3;
  const half = (bc[2] - gap) / 2;
  const L = [bc[0], bc[1], half, bc[3]];
  const R = [bc[0] + half + gap, bc[1], half, bc[3]];
  contentMaster(LAYOUTS.two, [
    T,
    { placeholder: { options: bodyOpts(L, { name: 'left', type: 'body' }), text: 'Click to add text' } },
    { placeholder: { options: bodyOpts(R, { name: 'right', type: 'body' }), text: 'Click to add text' } },
  ]);

  const hh = 0.55;
  const headOpts = (a, name) =>
    bodyOpts([a[0], a[1], a[2], hh], { name, type: 'body', bold: true, fontSize: d.sizes.body + 2, color: d.accentText || d.titleColor, valign: 'middle' });
  const below = (a) => [a[0], a[1] + hh + 0.1, a[2], a[3] - hh - 0.1];
  contentMaster(LAYOUTS.comparison, [
    T,
    { placeholder: { options: headOpts(L, 'leftHead'), text: 'Click to add heading' } },
    { placeholder: { options: bodyOpts(below(L), { name: 'left', type: 'body' }), text: 'Click to add text' } },
    { placeholder: { options: headOpts(R, 'rightHead'), text: 'Click to add heading' } },
    { placeholder: { options: bodyOpts(below(R), { name: 'right', type: 'body' }), text: 'Click to add text' } },
  ]);

  contentMaster(LAYOUTS.titleOnly, [T]);
  contentMaster(LAYOUTS.blank, [], d.blankArt || 'content');
}

function bullets(items, d) {
  return items.map((t) => ({
    text: t,
    options: { bullet: { code: d.bullet || '25A0', indent: 22 }, breakLine: true, paraSpaceAfter: 10 },
  }));
}

function addSlides(pptx, d) {
  const c = d.text;
  const A = d.chartColors || [d.colors.accent1, d.colors.accent2, d.colors.accent3, d.colors.accent4, d.colors.accent5, d.colors.accent6];
  const bc = d.geo.content.b;

  let s = pptx.addSlide({ masterName: LAYOUTS.title });
  s.addText(c.title, { placeholder: 'title' });
  s.addText(c.subtitle, { placeholder: 'subtitle' });

  s = pptx.addSlide({ masterName: LAYOUTS.content });
  s.addText(c.agendaTitle || 'Agenda', { placeholder: 'title' });
  s.addText(bullets(c.agenda, d), { placeholder: 'body' });

  s = pptx.addSlide({ masterName: LAYOUTS.two });
  s.addText(c.points.title, { placeholder: 'title' });
  s.addText(bullets(c.points.left, d), { placeholder: 'left' });
  s.addText(bullets(c.points.right, d), { placeholder: 'right' });

  s = pptx.addSlide({ masterName: LAYOUTS.titleOnly });
  s.addText(c.chart.title, { placeholder: 'title' });
  const ch = c.chart;
  const chartType = { bar: pptx.ChartType.bar, line: pptx.ChartType.line, area: pptx.ChartType.area, doughnut: pptx.ChartType.doughnut }[ch.type];
  const isPie = ch.type === 'doughnut';
  s.addChart(chartType, ch.series, {
    x: bc[0],
    y: bc[1],
    w: bc[2],
    h: bc[3],
    chartColors: isPie ? A : A.slice(0, ch.series.length),
    barDir: 'col',
    barGrouping: ch.stacked ? 'stacked' : 'clustered',
    barGapWidthPct: 60,
    lineSize: 3,
    lineDataSymbolSize: 8,
    holeSize: 55,
    showLegend: ch.series.length > 1 || isPie,
    legendPos: isPie ? 'r' : 'b',
    legendFontFace: d.fonts.body,
    legendFontSize: 12,
    legendColor: d.bodyColor,
    catAxisLabelColor: d.bodyColor,
    valAxisLabelColor: d.bodyColor,
    catAxisLabelFontFace: d.fonts.body,
    valAxisLabelFontFace: d.fonts.body,
    catAxisLabelFontSize: 12,
    valAxisLabelFontSize: 11,
    valGridLine: { color: d.gridColor || 'BFBFBF', style: 'solid', size: 0.5 },
    catGridLine: { style: 'none' },
    catAxisLineShow: true,
    valAxisLineShow: false,
    showValue: isPie || !!ch.showValue,
    dataLabelColor: isPie ? 'FFFFFF' : d.bodyColor,
    dataLabelFontSize: 11,
    dataLabelFormatCode: ch.format || '#,##0',
    valAxisLabelFormatCode: ch.format || '#,##0',
    showPercent: false,
    showTitle: false,
  });

  s = pptx.addSlide({ masterName: LAYOUTS.comparison });
  s.addText(c.compare.title, { placeholder: 'title' });
  s.addText(c.compare.leftHead, { placeholder: 'leftHead' });
  s.addText(bullets(c.compare.left, d), { placeholder: 'left' });
  s.addText(c.compare.rightHead, { placeholder: 'rightHead' });
  s.addText(bullets(c.compare.right, d), { placeholder: 'right' });

  s = pptx.addSlide({ masterName: LAYOUTS.titleOnly });
  s.addText(c.timeline.title, { placeholder: 'title' });
  timeline(s, pptx, d, c.timeline.steps, bc);

  s = pptx.addSlide({ masterName: LAYOUTS.blank });
  kpis(s, pptx, d, c.kpi, bc);

  s = pptx.addSlide({ masterName: LAYOUTS.section });
  s.addText(c.closing.title, { placeholder: 'title' });
  s.addText(c.closing.sub, { placeholder: 'body' });
}

// A process row: numbered markers on a line with an editable label and text under each.
function timeline(s, pptx, d, steps, bc) {
  const n = steps.length;
  const x0 = bc[0];
  const w = bc[2];
  const colW = w / n;
  const lineY = bc[1] + Math.min(1.6, bc[3] * 0.3);
  const A = [d.colors.accent1, d.colors.accent2, d.colors.accent3, d.colors.accent4, d.colors.accent5];
  s.addShape(pptx.ShapeType.rect, { x: x0 + colW / 2, y: lineY - 0.03, w: w - colW, h: 0.06, fill: { color: d.lineColor || d.bodyColor }, line: { type: 'none' } });
  steps.forEach((st, i) => {
    const cx = x0 + colW * i + colW / 2;
    const col = d.timelineMono ? d.colors.accent1 : A[i % A.length];
    // LibreOffice's binary export mangles preset geometries other than the
    // rectangle, so .pot designs use squares, plain or turned into diamonds.
    const turned = d.marker === 'diamond';
    const shape = d.marker ? pptx.ShapeType.rect : pptx.ShapeType.ellipse;
    const side = turned ? 0.56 : d.marker ? 0.68 : 0.76;
    // Marker and number are separate objects so the number stays a plain text box.
    const marker = { x: cx - side / 2, y: lineY - side / 2, w: side, h: side };
    s.addShape(shape, { ...marker, rotate: turned ? 45 : 0, fill: { color: col }, line: { color: d.markerRing || 'FFFFFF', width: 2 } });
    s.addText(String(i + 1), {
      x: cx - 0.38,
      y: lineY - 0.38,
      w: 0.76,
      h: 0.76,
      fontFace: d.fonts.head,
      fontSize: 20,
      bold: true,
      color: d.onAccent || 'FFFFFF',
      align: 'center',
      valign: 'middle',
      margin: 0,
    });
    s.addText(
      [
        { text: st[0], options: { bold: true, fontSize: d.sizes.body, color: d.accentText || d.titleColor, breakLine: true } },
        { text: st[1], options: { fontSize: d.sizes.body - 3, color: d.bodyColor } },
      ],
      { x: x0 + colW * i + 0.05, y: lineY + 0.55, w: colW - 0.1, h: bc[3] - (lineY - bc[1]) - 0.6, fontFace: d.fonts.body, align: 'center', valign: 'top', margin: 0.04, paraSpaceAfter: 4 }
    );
  });
}

// Headline figures on the Blank layout, each in its own card.
function kpis(s, pptx, d, k, bc) {
  s.addText(k.title, {
    x: bc[0],
    y: d.geo.content.t[1],
    w: bc[2],
    h: d.geo.content.t[3],
    fontFace: d.fonts.head,
    fontSize: d.sizes.title,
    bold: !!d.headBold,
    italic: !!d.headItalic,
    color: d.titleColor,
    valign: 'middle',
    align: d.geo.content.align || 'left',
    margin: 0.05,
  });
  const n = k.items.length;
  const gap = 0.3;
  const cw = (bc[2] - gap * (n - 1)) / n;
  const ch = Math.min(2.6, bc[3] - 0.6);
  const y = bc[1] + (bc[3] - ch) / 2;
  k.items.forEach((it, i) => {
    const x = bc[0] + i * (cw + gap);
    s.addShape(d.cardShape === 'round' ? pptx.ShapeType.roundRect : pptx.ShapeType.rect, {
      x,
      y,
      w: cw,
      h: ch,
      fill: { color: d.cardFill || 'FFFFFF', transparency: d.cardTransparency || 0 },
      line: d.cardLine ? { color: d.cardLine, width: 1 } : { type: 'none' },
      rectRadius: 0.15,
    });
    s.addShape(pptx.ShapeType.rect, { x, y, w: cw, h: 0.1, fill: { color: [d.colors.accent1, d.colors.accent2, d.colors.accent3][i % 3] }, line: { type: 'none' } });
    s.addText(
      [
        { text: it[0], options: { fontFace: d.fonts.head, fontSize: 40, bold: true, color: [d.colors.accent1, d.colors.accent2, d.colors.accent3][i % 3], breakLine: true } },
        { text: it[1], options: { fontFace: d.fonts.body, fontSize: 15, color: d.cardText || d.bodyColor } },
      ],
      { x: x + 0.15, y: y + 0.25, w: cw - 0.3, h: ch - 0.4, align: 'center', valign: 'middle', margin: 0.05, paraSpaceAfter: 6 }
    );
  });
}

function themeXml(d) {
  const c = d.colors;
  const clr = (n, v) => `<a:${n}><a:srgbClr val="${v}"/></a:${n}>`;
  return (
    `<a:clrScheme name="${d.name}">` +
    clr('dk1', c.dk1) +
    clr('lt1', c.lt1) +
    clr('dk2', c.dk2) +
    clr('lt2', c.lt2) +
    ['accent1', 'accent2', 'accent3', 'accent4', 'accent5', 'accent6'].map((a) => clr(a, c[a])).join('') +
    clr('hlink', c.hlink || c.accent1) +
    clr('folHlink', c.folHlink || c.accent2) +
    `</a:clrScheme>`
  );
}

// Fixed dates and author so that rebuilding unchanged designs gives identical files.
async function fixDates(zip) {
  const stamp = '2026-01-01T00:00:00Z';
  const core = zip.file('docProps/core.xml');
  if (core) {
    let xml = await core.async('string');
    xml = xml.replace(/(<dcterms:(created|modified)[^>]*>)[^<]*/g, `$1${stamp}`).replace(/>PptxGenJS</g, '>Quorvane<');
    zip.file('docProps/core.xml', xml);
  }
  const date = new Date(stamp);
  for (const name of Object.keys(zip.files)) zip.files[name].date = date;
}

async function buildDeck(d, art) {
  const pptx = new PptxGenJS();
  pptx.layout = d.wide ? 'LAYOUT_WIDE' : 'LAYOUT_4x3';
  pptx.author = 'Quorvane';
  pptx.company = 'Quorvane';
  pptx.title = d.name;
  pptx.subject = 'Presentation template';
  pptx.theme = { headFontFace: d.fonts.head, bodyFontFace: d.fonts.body };
  defineLayouts(pptx, d, art);
  addSlides(pptx, d);
  const buf = await pptx.write({ outputType: 'nodebuffer' });

  // pptxgenjs always writes the stock colour scheme; put the design's own in.
  const zip = await JSZip.loadAsync(buf);
  // Body placeholders of the layouts should start new text as a bulleted list,
  // with a smaller dash level below it.
  const mark = String.fromCharCode(parseInt(d.bullet || '25A0', 16));
  let bulleted = 0;
  for (const name of Object.keys(zip.files).filter((n) => /^ppt\/slideLayouts\/slideLayout\d+\.xml$/.test(n))) {
    let xml = await zip.file(name).async('string');
    xml = xml.replace(/<p:sp>[\s\S]*?<\/p:sp>/g, (sp) => {
      if (!sp.includes('>Click to add text<')) return sp;
      bulleted++;
      return sp
        .replace(/<a:lvl1pPr([^>]*?)\s*indent="0" marL="0"><a:buNone\/>(<a:defRPr[^>]*?sz=")(\d+)("[\s\S]*?<\/a:defRPr>)<\/a:lvl1pPr>/, (m, attrs, pre, sz, post) => {
          const lvl1 = `<a:lvl1pPr${attrs} marL="285750" indent="-285750"><a:spcAft><a:spcPts val="1000"/></a:spcAft><a:buFont typeface="Arial"/><a:buChar char="${mark}"/>${pre}${sz}${post}</a:lvl1pPr>`;
          const lvl2 = `<a:lvl2pPr${attrs} marL="685800" indent="-228600"><a:spcAft><a:spcPts val="600"/></a:spcAft><a:buFont typeface="Arial"/><a:buChar char="\u2013"/>${pre}${Number(sz) - 400}${post}</a:lvl2pPr>`;
          return lvl1 + lvl2;
        })
        .replace(/<a:pPr[^>]*?indent="0" marL="0"><a:buNone\/><\/a:pPr>/, '<a:pPr/>');
    });
    zip.file(name, xml);
  }
  if (bulleted === 0) throw new Error('no body placeholder found for bullets');
  for (const name of Object.keys(zip.files).filter((n) => /^ppt\/theme\/theme\d+\.xml$/.test(n))) {
    let xml = await zip.file(name).async('string');
    xml = xml.replace(/<a:clrScheme[\s\S]*?<\/a:clrScheme>/, themeXml(d));
    xml = xml.replace(/(<a:theme[^>]*name=")[^"]*"/, `$1${d.name}"`);
    xml = xml.replace(/<a:fontScheme name="[^"]*"/, `<a:fontScheme name="${d.name}"`);
    zip.file(name, xml);
  }
  if (d.file.endsWith('.potx')) {
    // Mark the package as a template so office suites open it as "new from template".
    let ct = await zip.file('[Content_Types].xml').async('string');
    ct = ct.replace(
      'application/vnd.openxmlformats-officedocument.presentationml.presentation.main+xml',
      'application/vnd.openxmlformats-officedocument.presentationml.template.main+xml'
    );
    if (!ct.includes('presentationml.template.main+xml')) throw new Error('content type not rewritten');
    zip.file('[Content_Types].xml', ct);
  }
  for (const name of Object.keys(zip.files).filter((n) => n.endsWith('.xlsx'))) {
    // The chart data workbooks are zips of their own, with their own dates.
    const inner = await JSZip.loadAsync(await zip.file(name).async('nodebuffer'));
    await fixDates(inner);
    zip.file(name, await inner.generateAsync({ type: 'nodebuffer', compression: 'DEFLATE' }));
  }
  await fixDates(zip);
  return zip.generateAsync({ type: 'nodebuffer', compression: 'DEFLATE', compressionOptions: { level: 9 } });
}

module.exports = { buildDeck };
