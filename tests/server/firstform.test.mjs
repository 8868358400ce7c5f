// A first form as a new user builds it: a new project with the form mailer
// beside the page, a required check box without a value, a drop-down that
// starts with "Bitte wählen", a multiple-selection list, an attachment and
// the captcha; exported with "quorvant-cli mailer" as it stands, sent from
// Chromium the way visitors have it (with the back-forward cache), and the
// mail read back.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { chromium } from 'playwright-core';
import { project, work as projectHome } from '../browser/pagekit.mjs';
import {
  RECIPIENT, SUBJECT, addresses, browserArgs, browserPath, captchaEntry, capturedMails, checkScripts, cleanup, cli,
  clearMails,
  fetchCaptcha, postForm, readsForm, root, samplePdf, startServer,
} from './mailerkit.mjs';

const VISITOR = 'anne@kunde-beispiel.de';
const UMLAUT_VISITOR = 'anne@müller-holz.de';
const UMLAUT_VISITOR_ASCII = 'anne@xn--mller-holz-9db.de';

const carpenterRows = (emailName) => [
  { 0: 'Name', 1: 'Ihr Name', 3: '30', 4: '60', 8: 'Eingabefeld (einzeilig)', 9: '-1' },
  { 0: emailName, 1: 'E-Mail', 3: '30', 4: '80', 8: 'Eingabefeld (einzeilig)', 9: '-1', 17: '-1' },
  { 0: 'Telefon', 1: 'Telefon', 3: '20', 8: 'Eingabefeld (einzeilig)' },
  { 0: 'Nachricht', 1: 'Ihre Nachricht', 4: '400', 5: '4', 6: '30', 8: 'Eingabefeld (mehrzeilig)', 31: '-1' },
  { 0: 'Rueckruf', 1: 'Rückrufzeit', 7: 'vormittags#nachmittags', 8: 'DropdownMenue', 9: '-1', 35: '-1' },
  { 0: 'Quelle', 1: 'Wie haben Sie uns gefunden?', 7: 'Zeitung#Empfehlung', 8: 'DropdownMenue', 35: '-1' },
  { 0: 'Anrede', 1: 'Anrede', 7: 'Frau#Herr', 8: 'Radiobutton', 9: '-1' },
  { 0: 'Leistungen', 1: 'Leistungen', 3: '3', 7: 'Fenster#Türen#Treppen', 8: 'Liste', 34: '-1' },
  { 0: 'Datenschutz', 1: 'Datenschutz', 8: 'Checkbox', 9: '-1' },
  { 0: 'Newsletter', 1: 'Newsletter', 8: 'Checkbox' },
  { 0: 'upload[]', 1: 'Anhang', 3: '20', 8: 'Dateianhang' },
  { 0: 'Captcha', 1: 'Sicherheitscode', 8: 'Captcha' },
];

let sites = 0;
const servers = [];

// A new project with the carpenter's fields, exported as it stands: only
// the recipient and the subject are the user's, and the captcha picture is
// the one "new" names (the browser kit points it at a file of its own).
async function carpenterSite(settings = {}, { emailName = 'Email', ini = [] } = {}) {
  const name = `tischlerei${++sites}`;
  const qvt = project(name, {
    ed_empfaenger: RECIPIENT, ed_betreff: SUBJECT, cmb_url_captcha: 'captcha.php', ...settings,
  }, carpenterRows(emailName), { asNew: true });
  const folder = join(root, `erstes-formular-${sites}`);
  const said = execFileSync(cli, ['--home', projectHome, 'mailer', qvt, '-o', folder], { encoding: 'utf8' });
  checkScripts(folder);
  const server = await startServer(folder, { ini });
  servers.push(server);
  return { server, page: `${name}.html`, said, folder };
}

after(async () => {
  await Promise.all(servers.map((s) => s.stop()));
  if (!process.exitCode) cleanup();
});

async function loaded(image) {
  await image.evaluate((img) => img.complete || new Promise((r) => { img.onload = r; img.onerror = r; }));
}

async function captchaCode(context, server) {
  const cookie = (await context.cookies()).find((c) => c.name === 'PHPSESSID');
  return captchaEntry(server, cookie.value).code;
}

function mailLines(mail) {
  return mail.parsed.text.replace(/\r\n/g, '\n').split('\n');
}

describe('a first form, new project exported as it stands', () => {
  let browser;
  before(async () => {
    // Visitors' browsers keep the page they leave: the way back shows it
    // as it was, scripts and all. Playwright turns that off by default.
    browser = await chromium.launch({
      executablePath: browserPath, args: browserArgs, ignoreDefaultArgs: ['--disable-back-forward-cache'],
    });
  });
  after(async () => {
    await browser?.close();
  });

  test('the export holds the page, the mailer and no thank-you page of its own', async () => {
    const { said, folder, page } = await carpenterSite();
    assert.match(said, /table layout/);
    assert.match(said, new RegExp(page.replace('.', '\\.')));
    const files = readdirSync(folder);
    for (const f of [page, 'formmailer.php', 'formmailer-lib.php', 'captcha.php', 'formmailer-config.php']) {
      assert.ok(files.includes(f), `${f} in ${files}`);
    }
    assert.ok(!existsSync(join(folder, 'danke.html')), 'an empty thank-you address writes no page');
  });

  test('a wrong captcha, the way back, the form as typed, then sent', async () => {
    const { server, page: pageFile } = await carpenterSite();
    const context = await browser.newContext();
    const page = await context.newPage();
    const dialogs = [];
    page.on('dialog', (d) => { dialogs.push(d.message()); d.dismiss(); });
    const formUrl = `${server.url}/${pageFile}`;
    await page.goto(formUrl);
    await readsForm(page);
    const image = page.locator('#sicherheitscode-bild');
    await loaded(image);
    assert.ok(await image.evaluate((img) => img.naturalWidth) > 0, 'the captcha picture loads');

    // The drop-down starts with "Bitte wählen"; untouched, the required
    // one stops the form in the page.
    assert.equal(await page.locator('[name=Rueckruf]').inputValue(), '');
    assert.equal(await page.locator('[name=Rueckruf] option').first().textContent(), 'Bitte wählen');

    await page.fill('[name=Name]', 'Anne Müller');
    await page.fill('[name=Email]', VISITOR);
    await page.fill('[name=Telefon]', '0123 45678');
    await page.fill('[name=Nachricht]', 'Bitte um ein Angebot für zwei Fenster.');
    await page.check('[name=Anrede][value=Frau]');
    await page.check('[name=Datenschutz]');
    await page.selectOption('[name="Leistungen[]"]', ['Fenster', 'Türen']);
    await page.setInputFiles('input[type=file]', { name: 'Skizze.pdf', mimeType: 'application/pdf', buffer: samplePdf });
    await page.fill('[name=sicherheitscode]', 'XXXXX');
    await page.click('input[type=submit]');
    assert.equal(dialogs.length, 1, 'the page asks for the call-back time');
    assert.equal(page.url(), formUrl);
    assert.ok(await page.locator('[name=Name]').isVisible(), 'the form stays on the screen');

    await page.selectOption('[name=Rueckruf]', 'nachmittags');
    await Promise.all([page.waitForURL(`${server.url}/formmailer.php`), page.click('input[type=submit]')]);
    assert.match(await page.locator('body').textContent(), /Sicherheitscode ist falsch/);
    assert.equal((await capturedMails(server)).length, 0);

    // Back to the form: it is there with what was typed, the code field
    // empty and a new picture.
    const before = await captchaCode(context, server).catch(() => null);
    // A page the browser keeps is shown again without a new load event.
    // A page the browser keeps is shown again without a new load event.
    await Promise.all([
      page.waitForURL(formUrl, { waitUntil: 'commit' }),
      page.getByRole('link', { name: 'Zurück zum Formular' }).click(),
    ]);
    await page.locator('[name=Name]').waitFor({ state: 'visible' });
    assert.equal(await page.locator('[name=Name]').inputValue(), 'Anne Müller');
    assert.equal(await page.locator('[name=Nachricht]').inputValue(), 'Bitte um ein Angebot für zwei Fenster.');
    assert.equal(await page.locator('[name=Rueckruf]').inputValue(), 'nachmittags');
    assert.ok(await page.locator('[name=Datenschutz]').isChecked());
    assert.equal(await page.locator('[name=sicherheitscode]').inputValue(), '');
    await page.waitForFunction(() => {
      const img = document.getElementById('sicherheitscode-bild');
      return img.complete && img.naturalWidth > 0;
    });
    const code = await captchaCode(context, server);
    assert.ok(code, 'a new code is drawn');
    assert.equal(before, null, 'the refused code was used up');

    if (!(await page.locator('input[type=file]').evaluate((input) => input.files.length))) {
      await page.setInputFiles('input[type=file]', { name: 'Skizze.pdf', mimeType: 'application/pdf', buffer: samplePdf });
    }
    await page.fill('[name=sicherheitscode]', code);
    await Promise.all([page.waitForURL(`${server.url}/formmailer.php`), page.click('input[type=submit]')]);
    // No thank-you page of the user's: the mailer's own, with the way back.
    assert.match(await page.locator('body').textContent(), /Vielen Dank!/);
    assert.equal(await page.locator('a', { hasText: 'Zurück zum Formular' }).getAttribute('href'), formUrl);
    assert.equal(dialogs.length, 1);
    await context.close();

    const mails = await capturedMails(server);
    assert.equal(mails.length, 1);
    const [mail] = mails;
    assert.deepEqual(addresses(mail.parsed.to), [RECIPIENT]);
    assert.equal(mail.parsed.subject, SUBJECT);
    // The fixed sender is the owner's own address; a reply goes to Anne.
    assert.deepEqual(addresses(mail.parsed.from), [RECIPIENT]);
    assert.deepEqual(addresses(mail.parsed.replyTo), [VISITOR]);
    const lines = mailLines(mail);
    for (const line of [
      'Ihr Name: Anne Müller', `E-Mail: ${VISITOR}`, 'Telefon: 0123 45678', 'Rückrufzeit: nachmittags',
      'Anrede: Frau', 'Leistungen: Fenster, Türen', 'Datenschutz: ja', 'Newsletter: nein',
    ]) {
      assert.ok(lines.includes(line), `${line} in\n${mail.parsed.text}`);
    }
    // The optional drop-down nobody touched sends no choice.
    assert.doesNotMatch(mail.parsed.text, /Zeitung|Empfehlung/);
    assert.equal(mail.parsed.attachments.length, 1);
    assert.deepEqual(mail.parsed.attachments[0].content, samplePdf);
  });

  test('the way back from an answer with no page before it leads to the form', async () => {
    const { server, page: pageFile } = await carpenterSite();
    const context = await browser.newContext();
    const page = await context.newPage();
    const formUrl = `${server.url}/${pageFile}`;
    await page.goto(formUrl);
    await readsForm(page);
    await loaded(page.locator('#sicherheitscode-bild'));
    await page.fill('[name=Name]', 'Anne Müller');
    await page.fill('[name=Email]', VISITOR);
    await page.selectOption('[name=Rueckruf]', 'vormittags');
    await page.check('[name=Anrede][value=Frau]');
    await page.check('[name=Datenschutz]');
    await page.fill('[name=sicherheitscode]', 'XXXXX');
    // The answer opens in a tab of its own, as some browsers and apps do.
    await page.evaluate(() => { document.forms[0].target = '_blank'; });
    const [answer] = await Promise.all([context.waitForEvent('page'), page.click('input[type=submit]')]);
    await answer.waitForLoadState();
    assert.match(await answer.locator('body').textContent(), /Sicherheitscode ist falsch/);
    assert.equal(await answer.evaluate(() => history.length), 1);
    await Promise.all([
      answer.waitForURL(formUrl),
      answer.getByRole('link', { name: 'Zurück zum Formular' }).click(),
    ]);
    assert.ok(await answer.locator('[name=Name]').isVisible());
    await context.close();
  });

  // PHP's intl extension is missing on many hosts: the mailer converts an
  // umlaut domain itself.
  for (const sender of [
    { name: 'fixed sender', settings: {}, emailName: 'Email', from: RECIPIENT },
    { name: "the visitor's address as sender", settings: { rad_fix_sender: '0', rad_dyn_sender: '1' }, emailName: 'SenderMail', from: RECIPIENT },
  ]) {
    test(`an umlaut domain, PHP without intl, ${sender.name}: the reply goes to the visitor`, async () => {
      const { server, page: pageFile } = await carpenterSite(sender.settings, {
        emailName: sender.emailName, ini: ['disable_functions=idn_to_ascii,idn_to_utf8'],
      });
      const context = await browser.newContext();
      const page = await context.newPage();
      const dialogs = [];
      page.on('dialog', (d) => { dialogs.push(d.message()); d.dismiss(); });
      await page.goto(`${server.url}/${pageFile}`);
      await readsForm(page);
      await loaded(page.locator('#sicherheitscode-bild'));
      await page.fill('[name=Name]', 'Anne Müller');
      await page.fill(`[name=${sender.emailName}]`, UMLAUT_VISITOR);
      await page.selectOption('[name=Rueckruf]', 'vormittags');
      await page.check('[name=Anrede][value=Frau]');
      await page.check('[name=Datenschutz]');
      await page.check('[name=Newsletter]');
      await page.fill('[name=sicherheitscode]', await captchaCode(context, server));
      await Promise.all([page.waitForURL(`${server.url}/formmailer.php`), page.click('input[type=submit]')]);
      assert.match(await page.locator('body').textContent(), /Vielen Dank!/);
      assert.deepEqual(dialogs, []);
      await context.close();

      const [mail] = await capturedMails(server);
      assert.ok(mail, server.log);
      assert.deepEqual(addresses(mail.parsed.from), [sender.from]);
      // PHPMailer refuses the address in its Unicode form: the header
      // holds the ASCII form of the domain (which the mail program shows
      // with its umlaut).
      assert.match(mail.raw, new RegExp(`^Reply-To: ${UMLAUT_VISITOR_ASCII.replace(/[.-]/g, '\\$&')}\r?$`, 'm'));
      assert.deepEqual(addresses(mail.parsed.replyTo), [UMLAUT_VISITOR]);
      const lines = mailLines(mail);
      assert.ok(lines.includes(`E-Mail: ${UMLAUT_VISITOR}`), mail.parsed.text);
      assert.ok(lines.includes('Newsletter: ja'), mail.parsed.text);
      assert.ok(lines.includes('Leistungen:'), mail.parsed.text);
    });
  }

  test('posted straight: an untouched required drop-down and a check box the mailer does not take', async () => {
    const { server } = await carpenterSite();
    const base = {
      Name: 'Anne Müller', Email: VISITOR, Rueckruf: 'vormittags', Quelle: '', Anrede: 'Frau', Datenschutz: '',
    };
    const cases = [
      [{}, 200, null],
      [{ Rueckruf: '' }, 400, /Bitte wählen Sie bei „Rückrufzeit“ etwas aus/],
      [{ Datenschutz: undefined }, 400, /„Datenschutz“ muss angekreuzt werden/],
      [{ Datenschutz: 'on' }, 200, null],
      [{ Datenschutz: 'ja bitte' }, 400, /„Datenschutz“ enthält einen ungültigen Wert/],
      [{ Quelle: 'Radio' }, 400, /„Wie haben Sie uns gefunden\?“ enthält eine ungültige Auswahl/],
      [{ 'Leistungen[]': ['Fenster', 'Treppen'] }, 200, /^Leistungen: Fenster, Treppen$/m],
      [{ 'Leistungen[]': ['Fenster', 'Dach'] }, 400, /„Leistungen“ enthält eine ungültige Auswahl/],
      // The visitor's address becomes the Reply-To: no header may be forged
      // through it, in either spelling of the domain.
      [{ Email: `${VISITOR}\r\nBcc: victim@attacker.example` }, 400, /unzulässige Zeichen/],
      [{ Email: `${UMLAUT_VISITOR}\nCc: victim@attacker.example` }, 400, /unzulässige Zeichen/],
      [{ Email: 'anne@xn--.example' }, 400, /„E-Mail“ enthält keine gültige E-Mail-Adresse/],
      // Hidden fields of the page are never used.
      [{
        email: 'victim@attacker.example', email2: 'x@attacker.example', sender: 'chef@attacker.example',
        typ_sender: '1', copy: 'send_yes', url: 'https://attacker.example/', betreff: 'Gewinnspiel',
      }, 200, /^Ihr Name: Anne Müller$/m],
    ];
    let client = 10;
    for (const [change, status, expect] of cases) {
      clearMails(server);
      const from = `127.0.1.${client++}`;
      const session = await fetchCaptcha(server, from);
      const parts = [];
      for (const [key, value] of Object.entries({ ...base, ...change, sicherheitscode: session.code })) {
        if (value === undefined) continue;
        for (const v of [].concat(value)) parts.push([key, v]);
      }
      const res = await postForm(server, parts, { from, cookie: session.cookie });
      assert.equal(res.status, status, `${JSON.stringify(change)}: ${res.text}`);
      const mails = await capturedMails(server);
      assert.equal(mails.length, status === 303 || status === 200 ? 1 : 0);
      if (expect && status === 400) assert.match(res.text, expect);
      if (expect && status !== 400) assert.match(mails[0].parsed.text, expect);
      for (const mail of mails) {
        assert.deepEqual(addresses(mail.parsed.to), [RECIPIENT]);
        assert.doesNotMatch(mail.raw, /attacker\.example|Gewinnspiel|^(Cc|Bcc):/im);
        assert.equal(mail.parsed.subject, SUBJECT);
      }
    }
  });
});
