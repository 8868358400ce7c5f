// Pictures of the exported form mailer for a look by eye (not run by CTest):
//   node screenshots.mjs OUTDIR
// with QUORVANT_CLI (and QUORVANT_CHROMIUM) set. Writes the page with its
// captcha, the captcha close up, the mailer's own thank-you page, two
// error answers, the answer to a form spam protection held back and the
// owner's self-test.
import { mkdirSync, readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { chromium } from 'playwright-core';
import {
  browserArgs, browserPath, captchaEntry, cleanup, exportSite, readsForm, samplePdf, startServer,
} from './mailerkit.mjs';

const out = resolve(process.argv[2] || 'server-screenshots');
mkdirSync(out, { recursive: true });

// No thank-you page of the user's: the mailer shows its own.
const { folder, page: pageFile } = exportSite('kontakt', { cmb_charset: '1', ed_dankepage: 'http://www.example.com/' });
const server = await startServer(folder);
const browser = await chromium.launch({ executablePath: browserPath, args: browserArgs });
try {
  const context = await browser.newContext({ viewport: { width: 900, height: 900 }, deviceScaleFactor: 1 });
  const page = await context.newPage();
  page.on('dialog', (d) => d.dismiss());

  const open = async ({ reads = true } = {}) => {
    await page.goto(`${server.url}/${pageFile}`);
    if (reads) await readsForm(page);
    await page.locator('img[src="captcha.php"]').evaluate((img) => img.complete
      || new Promise((r) => { img.onload = r; img.onerror = r; }));
    const cookie = (await context.cookies()).find((c) => c.name === 'PHPSESSID');
    return captchaEntry(server, cookie.value).code;
  };
  const fill = async (code) => {
    await page.fill('[name=Name]', 'Jürgen Größe');
    await page.fill('[name=SenderMail]', 'juergen@kunde-beispiel.de');
    await page.fill('[name=Nachricht]', 'Guten Tag,\nbitte rufen Sie mich an.');
    await page.check('[name=Datenschutz]');
    await page.check('[name=Anrede][value=Herr]');
    await page.selectOption('[name=Thema]', 'Lob');
    await page.setInputFiles('input[type=file]', { name: 'Angebot.pdf', mimeType: 'application/pdf', buffer: samplePdf });
    await page.fill('[name=sicherheitscode]', code);
  };
  const submit = () => Promise.all([page.waitForNavigation(), page.click('input[type=submit]')]);

  let code = await open();
  await page.screenshot({ path: join(out, 'page.png'), fullPage: true });
  const zoom = await browser.newContext({ deviceScaleFactor: 3 });
  const zoomed = await zoom.newPage();
  await zoomed.goto(`${server.url}/captcha.php`);
  await zoomed.locator('img').screenshot({ path: join(out, 'captcha.png') });
  await zoom.close();

  await fill(code);
  await submit();
  await page.screenshot({ path: join(out, 'thanks.png'), fullPage: true });

  code = await open();
  await fill(code === 'AAAAA' ? 'CCCCC' : 'AAAAA');
  await submit();
  await page.screenshot({ path: join(out, 'error-captcha.png'), fullPage: true });

  // What a visitor whose browser skips the page's checks gets back.
  code = await open();
  await fill(code);
  await page.fill('[name=Name]', '');
  await page.fill('[name=SenderMail]', 'keine Adresse');
  await page.uncheck('[name=Datenschutz]');
  await page.evaluate(() => { document.forms[0].onsubmit = null; });
  await submit();
  await page.screenshot({ path: join(out, 'error-fields.png'), fullPage: true });

  // Sent the moment the page loaded, as programs do: held back.
  code = await open({ reads: false });
  await fill(code);
  await submit();
  await page.screenshot({ path: join(out, 'held-back.png'), fullPage: true });

  // The owner's self-test, with its key from the configuration.
  const key = readFileSync(join(folder, 'formmailer-config.php'), 'utf8').match(/'selftest_key' => '([^']*)'/)[1];
  await page.goto(`${server.url}/pruefen.php?schluessel=${key}`);
  await page.screenshot({ path: join(out, 'selftest.png'), fullPage: true });
  console.log(`Screenshots in ${out}`);
} finally {
  await browser.close();
  await server.stop();
  cleanup();
}
