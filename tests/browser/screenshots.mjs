// Pictures of the generated pages to look at (not a test): a form with a
// field of every type, plain and with "Barrierefreie und mobile Ausgabe",
// as table page and positioned page, on a 1280-pixel screen and on a
// 375-pixel phone.
//   QUORVANT_CLI=build/bin/quorvant-cli node tests/browser/screenshots.mjs OUTDIR
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import { browserPath, everyFieldType, output } from './pagekit.mjs';

const outDir = process.argv[2];
if (!outDir) {
  console.error('usage: node screenshots.mjs OUTDIR');
  process.exit(2);
}
mkdirSync(outDir, { recursive: true });

const screens = {
  desktop: { viewport: { width: 1280, height: 900 } },
  phone: { viewport: { width: 375, height: 667 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
};
const browser = await chromium.launch({ executablePath: browserPath, args: ['--no-sandbox'] });
for (const [option, chk_accessible] of [['plain', '0'], ['accessible', '1']]) {
  const qvt = everyFieldType(`shot-${option}`, { chk_accessible, ed_frm_width: '500', cmb_ein_frm_width: 'px' });
  for (const kind of ['page', 'positioned']) {
    const file = output(qvt, kind);
    for (const [screen, options] of Object.entries(screens)) {
      const context = await browser.newContext(options);
      const page = await context.newPage();
      await page.goto('file://' + file);
      const path = join(outDir, `${kind}-${option}-${screen}.png`);
      await page.screenshot({ path, fullPage: true });
      console.log(path);
      await context.close();
    }
  }
}
await browser.close();
