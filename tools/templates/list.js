'use strict';
// Prints "number<TAB>file<TAB>thumb width<TAB>thumb height" in catalogue order for the build script.
const designs = require('./designs');
for (const d of designs) {
  const [w, h] = d.thumb || [550, 413];
  console.log([String(d.index).padStart(2, '0'), d.file, w, h].join('\t'));
}
