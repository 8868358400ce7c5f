// The exported form mailer under PHP's built-in web server: forms sent from
// Chromium arrive as mails with every field, umlaut and attachment byte;
// hostile requests sent straight to formmailer.php send nothing, or only
// to the configured recipient with the configured subject.
import assert from 'node:assert/strict';
import { readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { simpleParser } from 'mailparser';
import { after, before, describe, test } from 'node:test';
import { chromium } from 'playwright-core';
import {
  RECIPIENT, SUBJECT, addresses, browserArgs, browserPath, captchaEntry, capturedMails, cleanup, clearMails,
  editConfig, everyFieldRows, exportSite, fetchCaptcha, postForm, request, root, samplePdf, setCaptchaCreated,
  fillInChromium, mailServer, readsForm, startServer, withoutCaptcha,
} from './mailerkit.mjs';

const VISITOR = 'juergen@kunde-beispiel.de';
const servers = [];
const answers = [];
const webFolders = new Map();

async function site(name, settings, rows) {
  const { folder, page } = exportSite(name, settings, rows);
  const server = await startServer(folder);
  server.page = page;
  servers.push(server);
  webFolders.set(server, listing(folder));
  return server;
}

function listing(folder) {
  return readdirSync(folder, { recursive: true }).map(String).sort();
}

// Every answer is kept: none may show PHP's own messages or server paths.
async function remember(promise) {
  const res = await promise;
  answers.push(res);
  return res;
}

after(async () => {
  await Promise.all(servers.map((s) => s.stop()));
  if (!process.exitCode) cleanup();
});

// The values a visitor types, by field name, plus the page's hidden fields.
function formValues(overrides = {}) {
  const values = {
    typ_sender: '0', copy: '', url: 'danke.html', email: RECIPIENT, mailformat: 'text', betreff: SUBJECT,
    Name: 'Jürgen Größe', SenderMail: VISITOR, Nachricht: 'Guten Tag,\r\nbitte rufen Sie an.', Kennwort: 'geheim',
    Datenschutz: 'gelesen', Anrede: 'Herr', Farben: 'grün', Thema: 'Lob', next: 'Abschicken',
    ...overrides,
  };
  return Object.entries(values).filter(([, v]) => v !== undefined);
}

let nextClient = 10;
const newClient = () => `127.0.0.${nextClient++}`;

// One form post from a client address of its own, with a fresh captcha
// unless told otherwise.
async function send(server, { fields = {}, files = [], captcha = 'right', cookie, from = newClient(), prepare } = {}) {
  let parts;
  let session = null;
  if (captcha === null) {
    parts = formValues(fields);
  } else {
    session = await fetchCaptcha(server, from);
    const code = captcha === 'right' ? session.code : captcha === 'lower' ? ` ${session.code.toLowerCase()} ` : captcha;
    parts = formValues({ sicherheitscode: code, ...fields });
    if (prepare) prepare(session);
  }
  for (const file of files) parts.push(['upload[]', { type: 'application/pdf', ...file }]);
  const res = await remember(postForm(server, parts, {
    from, cookie: cookie === undefined ? session?.cookie : cookie,
  }));
  return { res, session, from };
}

// The mail to the recipient: only the configured address, no copies, the
// configured subject.
function assertOnlyToRecipient(mail) {
  assert.deepEqual(addresses(mail.parsed.to), [RECIPIENT]);
  assert.equal(mail.parsed.cc, undefined);
  assert.equal(mail.parsed.bcc, undefined);
  assert.doesNotMatch(mail.raw, /^(Cc|Bcc):/im);
  assert.equal(mail.parsed.subject, SUBJECT);
}

describe('sent from the page in Chromium', () => {
  let browser;
  before(async () => {
    browser = await chromium.launch({ executablePath: browserPath, args: browserArgs });
  });
  after(async () => {
    await browser?.close();
  });

  const runs = [
    { name: 'UTF-8 page, text mail', settings: { cmb_charset: '1' } },
    { name: 'Windows-1252 page, text mail', settings: { cmb_charset: '0' } },
    { name: 'Windows-1252 page, HTML mail', settings: { cmb_charset: '0', rad_mail_format: '1' }, html: true },
  ];
  for (const [i, run] of runs.entries()) {
    test(run.name, async () => {
      const server = await site(`kontakt${i}`, run.settings);
      const context = await browser.newContext();
      const page = await context.newPage();
      const dialogs = [];
      page.on('dialog', (d) => { dialogs.push(d.message()); d.dismiss(); });
      await page.goto(`${server.url}/${server.page}`);
      await readsForm(page);

      const image = page.locator('img[src="captcha.php"]');
      await image.evaluate((img) => img.complete || new Promise((r) => { img.onload = r; img.onerror = r; }));
      assert.ok(await image.evaluate((img) => img.naturalWidth) > 0, 'the captcha picture loads');
      const cookie = (await context.cookies()).find((c) => c.name === 'PHPSESSID');
      assert.ok(cookie, 'the captcha sets the session cookie');
      assert.equal(cookie.httpOnly, true);
      assert.equal(cookie.sameSite, 'Lax');
      const { code } = captchaEntry(server, cookie.value);

      const name = run.html ? 'Jürgen Größe & <Söhne>' : 'Jürgen Größe';
      await page.fill('[name=Name]', name);
      await page.fill('[name=SenderMail]', VISITOR);
      await page.fill('[name=Nachricht]', 'Guten Tag,\nich schreibe aus Łódź.\n\nViele Grüße');
      await page.fill('[name=Kennwort]', 'geheim €');
      await page.check('[name=Datenschutz]');
      await page.check('[name=Anrede][value=Herr]');
      await page.selectOption('[name="Farben[]"]', ['rot', 'grün']);
      await page.selectOption('[name=Thema]', 'Lob');
      await page.setInputFiles('input[type=file]', { name: 'Angebot Größe.pdf', mimeType: 'application/pdf', buffer: samplePdf });
      await page.fill('[name=sicherheitscode]', code);
      await Promise.all([page.waitForURL(`${server.url}/danke.html`), page.click('input[type=submit]')]);
      assert.equal(await page.locator('h1').textContent(), 'Danke für Ihre Anfrage');
      assert.deepEqual(dialogs, []);
      await context.close();

      const mails = await capturedMails(server);
      assert.equal(mails.length, 1);
      const [mail] = mails;
      assertOnlyToRecipient(mail);
      assert.deepEqual(addresses(mail.parsed.replyTo), [VISITOR]);
      assert.deepEqual(addresses(mail.parsed.from), [RECIPIENT]);

      const expected = [
        `Ihr Name: ${name}`,
        `E-Mail: ${VISITOR}`,
        'Ihre Nachricht:',
        '    Guten Tag,',
        '    ich schreibe aus Łódź.',
        '',
        '    Viele Grüße',
        'Kundenkennwort: geheim €',
        'Datenschutz: gelesen',
        'Anrede: Herr',
        'Lieblingsfarben: rot, grün',
        'Thema: Lob',
      ];
      const lines = mail.parsed.text.replace(/\r\n/g, '\n').split('\n');
      const at = lines.indexOf(expected[0]);
      assert.ok(at >= 0, mail.parsed.text);
      assert.deepEqual(lines.slice(at, at + expected.length), expected);

      assert.equal(mail.parsed.attachments.length, 1);
      assert.equal(mail.parsed.attachments[0].filename, 'Angebot Größe.pdf');
      assert.equal(mail.parsed.attachments[0].contentType, 'application/pdf');
      assert.deepEqual(mail.parsed.attachments[0].content, samplePdf);

      if (run.html) {
        const html = mail.parsed.html;
        assert.ok(html, 'an HTML part');
        assert.match(html, /<th[^>]*>Ihr Name<\/th><td>Jürgen Größe &amp; &lt;Söhne&gt;<\/td>/);
        assert.doesNotMatch(html, /<Söhne>/);
        assert.match(html, /<th[^>]*>Ihre Nachricht<\/th><td>Guten Tag,<br>\s*ich schreibe aus Łódź\.<br>/);
        assert.match(html, /<th[^>]*>Kundenkennwort<\/th><td>geheim €<\/td>/);
        assert.match(html, /<th[^>]*>Lieblingsfarben<\/th><td>rot, grün<\/td>/);
      } else {
        assert.equal(mail.parsed.html, false);
      }
    });
  }
});

describe('requests sent straight to formmailer.php', () => {
  let server;
  before(async () => {
    server = await site('angriff', { cmb_charset: '1' });
  });

  const refusedAsHeader = { status: 400, text: /unzulässige Zeichen/ };
  const refusedCaptcha = { status: 400, text: /Der Sicherheitscode ist falsch oder abgelaufen/ };
  const problem = (re) => ({ status: 400, text: re });
  const sent = { status: 303, mails: 1 };
  const notPdf = Buffer.from('MZ\x90\x00\x03\x00\x00\x00 This program cannot be run in DOS mode', 'latin1');

  const cases = [
    {
      name: 'forged recipient, second recipient, sender, subject, format, copy and thank-you page',
      input: {
        fields: {
          email: 'victim@attacker.example', email2: 'second@attacker.example', typ_sender: '1',
          sender: 'chef@attacker.example', betreff: 'Gewinnspiel', mailformat: 'html', copy: 'send_yes',
          url: 'https://attacker.example/',
        },
      },
      expect: sent,
      check(res, [mail]) {
        assert.equal(res.headers.location, 'danke.html');
        assert.deepEqual(addresses(mail.parsed.from), [RECIPIENT]);
        assert.equal(mail.parsed.html, false);
        assert.doesNotMatch(mail.raw, /attacker\.example|Gewinnspiel/);
      },
    },
    {
      name: 'a list of addresses in the hidden recipient field',
      input: { fields: { email: `${RECIPIENT}, victim@attacker.example`, email2: 'x@attacker.example' } },
      expect: sent,
      check(res, [mail]) { assert.doesNotMatch(mail.raw, /attacker\.example/); },
    },
    { name: 'CR LF and a Bcc in the visitor address', input: { fields: { SenderMail: `${VISITOR}\r\nBcc: victim@attacker.example` } }, expect: refusedAsHeader },
    { name: 'LF and a Bcc in the visitor address', input: { fields: { SenderMail: `${VISITOR}\nBcc: victim@attacker.example` } }, expect: refusedAsHeader },
    { name: 'CR alone in the visitor address', input: { fields: { SenderMail: `${VISITOR}\rCc: victim@attacker.example` } }, expect: refusedAsHeader },
    { name: 'NUL in the visitor address', input: { fields: { SenderMail: `${VISITOR}\x00` } }, expect: refusedAsHeader },
    { name: 'the visitor address as an array', input: { fields: { SenderMail: undefined, 'SenderMail[]': VISITOR } }, expect: refusedAsHeader },
    {
      name: 'a line break in an attachment name (a header of the mail)',
      input: { files: [{ filename: 'angebot.pdf\rBcc: victim@attacker.example', content: samplePdf }] },
      expect: refusedAsHeader,
    },
    { name: 'a control character in an attachment name', input: { files: [{ filename: 'ange\x1bbot.pdf', content: samplePdf }] }, expect: refusedAsHeader },
    { name: 'a wrong captcha', input: { captcha: 'XXXXX' }, expect: refusedCaptcha },
    { name: 'no captcha typed', input: { fields: { sicherheitscode: undefined } }, expect: refusedCaptcha },
    { name: 'no session cookie', input: { cookie: null }, expect: refusedCaptcha },
    { name: 'a session cookie the server never made', input: { cookie: 'PHPSESSID=aaaaaaaaaaaaaaaaaaaaaaaaaa' }, expect: refusedCaptcha },
    { name: 'a session cookie with a path in it', input: { cookie: 'PHPSESSID=..%2F..%2Fetc%2Fpasswd' }, expect: refusedCaptcha },
    {
      name: 'an expired captcha',
      input: { prepare: (s) => setCaptchaCreated(server, s.id, s.created - 601) },
      expect: refusedCaptcha,
    },
    { name: 'the code in lower case with blanks around it', input: { captcha: 'lower' }, expect: sent },
    { name: 'a required text field missing', input: { fields: { Name: undefined } }, expect: problem(/„Ihr Name“ ist ein Pflichtfeld/) },
    { name: 'a required text field of blanks', input: { fields: { Name: ' \t ' } }, expect: problem(/„Ihr Name“ ist ein Pflichtfeld/) },
    { name: 'a required check box not ticked', input: { fields: { Datenschutz: undefined } }, expect: problem(/„Datenschutz“ muss angekreuzt werden/) },
    { name: 'a check box with another value', input: { fields: { Datenschutz: 'egal' } }, expect: problem(/„Datenschutz“ enthält einen ungültigen Wert/) },
    { name: 'a required radio button not chosen', input: { fields: { Anrede: undefined } }, expect: problem(/Bitte wählen Sie bei „Anrede“ etwas aus/) },
    { name: 'a radio value the form does not offer', input: { fields: { Anrede: 'Hacker' } }, expect: problem(/„Anrede“ enthält eine ungültige Auswahl/) },
    { name: 'a list entry the form does not offer', input: { fields: { Farben: 'lila' } }, expect: problem(/„Lieblingsfarben“ enthält eine ungültige Auswahl/) },
    { name: 'a drop-down entry the form does not offer', input: { fields: { Thema: '<script>alert(1)</script>' } }, expect: problem(/„Thema“ enthält eine ungültige Auswahl/) },
    { name: 'no valid address in the e-mail field', input: { fields: { SenderMail: 'juergen.kunde-beispiel.de' } }, expect: problem(/„E-Mail“ enthält keine gültige E-Mail-Adresse/) },
    { name: 'a text longer than its maximum', input: { fields: { Name: 'x'.repeat(61) } }, expect: problem(/„Ihr Name“ ist zu lang \(höchstens 60 Zeichen\)/) },
    { name: 'a counted text area longer than its maximum', input: { fields: { Nachricht: 'ä'.repeat(401) } }, expect: problem(/„Ihre Nachricht“ ist zu lang \(höchstens 400 Zeichen\)/) },
    { name: 'a field without maximum beyond the general cap', input: { fields: { Kennwort: 'x'.repeat(20001) } }, expect: problem(/„Kundenkennwort“ ist zu lang/) },
    {
      name: 'a line end counts as one character, as in the browser',
      input: { fields: { Nachricht: `${'a'.repeat(98)}\r\n`.repeat(4) + 'bbbb' } },
      expect: sent,
    },
    { name: 'a text field posted as an array', input: { fields: { Name: undefined, 'Name[]': 'Jürgen' } }, expect: problem(/„Ihr Name“ enthält einen ungültigen Wert/) },
    {
      // A host that names Latin-1 for the UTF-8 page: the browser sends in
      // Windows-1252.
      name: 'Windows-1252 bytes to the UTF-8 page are read as Windows-1252',
      input: { fields: { Name: Buffer.from([0x4a, 0xfc, 0x72, 0x67, 0x65, 0x6e]), Farben: 'grün' } },
      expect: { status: 303, mails: 1 },
      check(res, [mail]) {
        assert.match(mail.parsed.text, /^Ihr Name: Jürgen$/m);
        assert.match(mail.parsed.text, /^Lieblingsfarben: grün$/m, 'a choice sent back as it stood');
      },
    },
    {
      name: 'an attachment larger than allowed',
      input: { files: [{ filename: 'gross.pdf', content: Buffer.concat([samplePdf, Buffer.alloc(5 * 1024 * 1024)]) }] },
      expect: problem(/Die Datei „gross\.pdf“ ist zu groß \(höchstens 5 MB\)/),
    },
    {
      name: 'a program as attachment',
      input: { files: [{ filename: 'rechnung.exe', content: notPdf, type: 'application/x-msdownload' }] },
      expect: problem(/Die Datei „rechnung\.exe“ hat einen nicht erlaubten Dateityp/),
    },
    {
      name: 'a program named .pdf',
      input: { files: [{ filename: 'rechnung.pdf', content: notPdf }] },
      expect: problem(/Der Inhalt der Datei „rechnung\.pdf“ passt nicht zu ihrem Dateityp/),
    },
    {
      name: 'a PNG named .jpg',
      input: { files: [{ filename: 'foto.jpg', content: Buffer.from('89504e470d0a1a0a0000000d49484452', 'hex'), type: 'image/jpeg' }] },
      expect: problem(/Der Inhalt der Datei „foto\.jpg“ passt nicht zu ihrem Dateityp/),
    },
    {
      name: 'as many attachments as allowed',
      input: { files: ['a', 'b', 'c'].map((n) => ({ filename: `${n}.pdf`, content: samplePdf })) },
      expect: sent,
      check(res, [mail]) { assert.deepEqual(mail.parsed.attachments.map((a) => a.filename), ['a.pdf', 'b.pdf', 'c.pdf']); },
    },
    {
      name: 'more attachments than allowed',
      input: { files: ['a', 'b', 'c', 'd'].map((n) => ({ filename: `${n}.pdf`, content: samplePdf })) },
      expect: problem(/höchstens 3 Dateien/),
    },
    {
      name: 'folders in the attachment name',
      input: { files: [{ filename: '../../etc/passwd.pdf', content: samplePdf }, { filename: 'C:\\Users\\kunde\\angebot.pdf', content: samplePdf }] },
      expect: sent,
      check(res, [mail]) {
        assert.deepEqual(mail.parsed.attachments.map((a) => a.filename), ['passwd.pdf', 'angebot.pdf']);
        assert.doesNotMatch(mail.raw, /etc\/passwd|Users/);
      },
    },
    {
      name: 'an empty file input beside a chosen file',
      input: { files: [{ filename: '', content: Buffer.alloc(0) }, { filename: 'angebot.pdf', content: samplePdf }] },
      expect: sent,
      check(res, [mail]) { assert.deepEqual(mail.parsed.attachments.map((a) => a.filename), ['angebot.pdf']); },
    },
    {
      name: 'a file posted under another name',
      expect: sent,
      async run() {
        const from = newClient();
        const session = await fetchCaptcha(server, from);
        const parts = formValues({ sicherheitscode: session.code });
        parts.push(['anhang', { filename: 'virus.exe', content: notPdf }]);
        return remember(postForm(server, parts, { from, cookie: session.cookie }));
      },
      check(res, [mail]) { assert.deepEqual(mail.parsed.attachments, []); },
    },
  ];

  for (const c of cases) {
    test(c.name, async () => {
      clearMails(server);
      const res = c.run ? await c.run() : (await send(server, c.input)).res;
      assert.equal(res.status, c.expect.status, res.text);
      const mails = await capturedMails(server);
      assert.equal(mails.length, c.expect.mails ?? 0);
      mails.forEach(assertOnlyToRecipient);
      if (c.expect.text) {
        assert.match(res.text, c.expect.text);
        assert.match(res.text, /<html lang="de">/);
        assert.match(res.text, /Zurück zum Formular/);
        assert.match(res.headers['content-type'], /text\/html; charset=UTF-8/i);
      }
      if (c.check) await c.check(res, mails);
    });
  }

  test('a code counts once: the second post with it is refused', async () => {
    clearMails(server);
    const from = newClient();
    const session = await fetchCaptcha(server, from);
    const post = () => remember(postForm(server, formValues({ sicherheitscode: session.code }), { from, cookie: session.cookie }));
    assert.equal((await post()).status, 303);
    const again = await post();
    assert.equal(again.status, 400);
    assert.match(again.text, /Der Sicherheitscode ist falsch oder abgelaufen/);
    assert.equal((await capturedMails(server)).length, 1);
  });

  test('a wrong code uses it up: the right one after it is refused too', async () => {
    clearMails(server);
    const from = newClient();
    const session = await fetchCaptcha(server, from);
    const post = (code) => remember(postForm(server, formValues({ sicherheitscode: code }), { from, cookie: session.cookie }));
    assert.equal((await post('XXXXX')).status, 400);
    assert.equal(captchaEntry(server, session.id), null);
    assert.equal((await post(session.code)).status, 400);
    assert.equal((await capturedMails(server)).length, 0);
  });

  test('a field error keeps the code: the corrected form goes through with it', async () => {
    clearMails(server);
    const from = newClient();
    const session = await fetchCaptcha(server, from);
    const post = (fields) => remember(postForm(server, formValues({ sicherheitscode: session.code, ...fields }), { from, cookie: session.cookie }));
    assert.equal((await post({ Name: '' })).status, 400);
    assert.equal((await capturedMails(server)).length, 0);
    assert.equal((await post({})).status, 303);
    assert.equal((await capturedMails(server)).length, 1);
  });

  test('the captcha picture: a PNG, never cached, a new code at every call', async () => {
    const from = newClient();
    const first = await fetchCaptcha(server, from);
    const res = first.response;
    assert.equal(res.headers['content-type'], 'image/png');
    assert.match(res.headers['cache-control'], /no-store/);
    assert.deepEqual(res.bytes.subarray(0, 8), Buffer.from('89504e470d0a1a0a', 'hex'));
    assert.match(res.headers['set-cookie'].join(), /HttpOnly/i);
    assert.match(res.headers['set-cookie'].join(), /SameSite=Lax/i);
    const codes = new Set([first.code]);
    for (let i = 0; i < 6; i++) {
      const again = await request(server, { path: '/captcha.php', from, headers: { cookie: first.cookie } });
      assert.equal(again.status, 200);
      const entry = captchaEntry(server, first.id);
      assert.match(entry.code, /^[ACDEFHJKMNPRTUVWXY34679]{5}$/);
      codes.add(entry.code);
    }
    assert.ok(codes.size >= 5, 'new codes');
  });

  for (const method of ['GET', 'PUT', 'DELETE']) {
    test(`${method} is refused with 405`, async () => {
      clearMails(server);
      const res = await remember(request(server, {
        method, path: `/formmailer.php?email=victim%40attacker.example&Name=x`, from: newClient(),
      }));
      assert.equal(res.status, 405);
      assert.equal(res.headers.allow, 'POST');
      assert.match(res.text, /nur Formulare an, die mit der Methode POST/);
      assert.equal((await capturedMails(server)).length, 0);
    });
  }

  test('30 posts in a row from one address: 5 mails, then 429', async () => {
    clearMails(server);
    const from = newClient();
    const statuses = [];
    for (let i = 0; i < 30; i++) {
      const { res } = await send(server, { from });
      statuses.push(res.status);
      if (res.status === 429) {
        assert.match(res.text, /zu viele Nachrichten/);
        assert.equal(res.headers['retry-after'], '60');
      }
    }
    assert.deepEqual(statuses, [...Array(5).fill(303), ...Array(25).fill(429)]);
    assert.equal((await capturedMails(server)).length, 5);
    // Another address is not held up.
    assert.equal((await send(server)).res.status, 303);
  });

  test('refused posts count too', async () => {
    const from = newClient();
    for (let i = 0; i < 5; i++) assert.equal((await send(server, { from, captcha: 'XXXXX' })).res.status, 400);
    clearMails(server);
    assert.equal((await send(server, { from })).res.status, 429);
    assert.equal((await capturedMails(server)).length, 0);
  });
});

describe('the copy to the visitor', () => {
  test('with a captcha: a copy without attachments; fixed sender, replies to the visitor', async () => {
    const server = await site('kopie', {
      chk_copyto_sender: '1', rad_fix_sender: '1', rad_dyn_sender: '0', ed_sender: 'formular@tischlerei-beispiel.de',
    });
    const { res } = await send(server, { files: [{ filename: 'angebot.pdf', content: samplePdf }] });
    assert.equal(res.status, 303);
    const mails = await capturedMails(server);
    assert.equal(mails.length, 2);
    const [main, copy] = mails;
    assertOnlyToRecipient(main);
    assert.deepEqual(addresses(main.parsed.from), ['formular@tischlerei-beispiel.de']);
    assert.deepEqual(addresses(main.parsed.replyTo), [VISITOR]);
    assert.equal(main.parsed.attachments.length, 1);
    assert.deepEqual(addresses(copy.parsed.to), [VISITOR]);
    assert.equal(copy.parsed.subject, `Kopie: ${SUBJECT}`);
    assert.deepEqual(copy.parsed.attachments, []);
    assert.match(copy.parsed.text, /Ihr Name: Jürgen Größe/);
  });

  test('without a captcha: never a copy, not even to an address the visitor types', async () => {
    const server = await site('ohnecaptcha', { chk_copyto_sender: '1', ed_dankepage: 'http://www.example.com/' }, withoutCaptcha);
    const { res } = await send(server, { captcha: null, fields: { SenderMail: 'opfer@dritte-beispiel.de', copy: 'send_yes' } });
    // No thank-you page of the user's: the mailer's own.
    assert.equal(res.status, 200);
    assert.match(res.text, /Vielen Dank!/);
    assert.match(res.text, /Ihre Nachricht wurde gesendet/);
    const mails = await capturedMails(server);
    assert.equal(mails.length, 1);
    assertOnlyToRecipient(mails[0]);
    assert.doesNotMatch(mails[0].raw, /^To:.*dritte-beispiel/im);
  });
});

describe('configuration edited on the web space', () => {
  test('min_fill_seconds refuses a form sent sooner than that after the picture', async () => {
    const server = await site('mindestzeit', {});
    editConfig(server.folder, 'min_fill_seconds', '30');
    const quick = await send(server);
    assert.equal(quick.res.status, 400);
    assert.match(quick.res.text, /schneller abgeschickt, als ein Mensch/);
    const slow = await send(server, { prepare: (s) => setCaptchaCreated(server, s.id, s.created - 31) });
    assert.equal(slow.res.status, 303);
    assert.equal((await capturedMails(server)).length, 1);
  });

  test('only safe thank-you addresses are followed', async () => {
    const server = await site('dankeseiten', {}, withoutCaptcha);
    const rows = [
      ['https://www.tischlerei-beispiel.de/danke.html', 'https://www.tischlerei-beispiel.de/danke.html'],
      ['/kontakt/danke.html?von=formular#oben', '/kontakt/danke.html?von=formular#oben'],
      ['danke seite.html', 'danke%20seite.html'],
      ['javascript:alert(document.cookie)', null],
      [' JavaScript:alert(1)', null],
      ['data:text/html,<script>alert(1)</script>', null],
      ['//attacker.example/danke', null],
      ['\\\\attacker.example\\danke', null],
      ['ftp://attacker.example/', null],
    ];
    for (const [url, location] of rows) {
      editConfig(server.folder, 'thanks_url', `'${url.replace(/\\/g, '\\\\').replace(/'/g, "\\'")}'`);
      const { res } = await send(server, { captcha: null });
      if (location === null) {
        assert.equal(res.status, 200, url);
        assert.equal(res.headers.location, undefined, url);
        assert.match(res.text, /Vielen Dank!/);
      } else {
        assert.equal(res.status, 303, url);
        assert.equal(res.headers.location, location);
      }
    }
  });

  test('the rate limit forgets a client once its time has passed', async () => {
    const server = await site('vergessen', {});
    // A window the three posts surely fall into, whatever second they start in.
    editConfig(server.folder, 'rate_limit', "['max' => 2, 'seconds' => 4]");
    const from = newClient();
    const statuses = [];
    for (let i = 0; i < 3; i++) statuses.push((await send(server, { from })).res.status);
    assert.deepEqual(statuses, [303, 303, 429]);
    await new Promise((r) => setTimeout(r, 5100));
    assert.equal((await send(server, { from })).res.status, 303);
    assert.equal((await capturedMails(server)).length, 3);
  });

  test('a required list refuses a post with nothing chosen', async () => {
    const rows = everyFieldRows.map((row) => (row[0] === 'Farben' ? { ...row, 9: '-1' } : row));
    const server = await site('pflichtliste', {}, rows);
    for (const fields of [{ Farben: undefined }, { Farben: '' }, { Farben: undefined, 'Farben[]': '' }]) {
      clearMails(server);
      const { res } = await send(server, { fields });
      assert.equal(res.status, 400, JSON.stringify(fields));
      assert.match(res.text, /Bitte wählen Sie bei „Lieblingsfarben“ etwas aus/);
      assert.equal((await capturedMails(server)).length, 0);
    }
    const { res } = await send(server, { fields: { Farben: undefined, 'Farben[]': 'blau' } });
    assert.equal(res.status, 303, res.text);
    assert.match((await capturedMails(server))[0].parsed.text, /^Lieblingsfarben: blau$/m);
  });

  test('optional keys left out: the defaults, with the captcha on', async () => {
    const server = await site('ohneschluessel', {});
    const file = join(server.folder, 'formmailer-config.php');
    const kept = readFileSync(file, 'utf8').split('\n').filter((line) => !/^    '(form_name|page_charset|thanks_url|sender|sender_field|copy_to_visitor|mail_format|captcha|captcha_lifetime|rate_limit|min_fill_seconds|data_dir|transport|smtp|from_address)' =>.*,$/.test(line));
    writeFileSync(file, kept.join('\n'));
    assert.doesNotMatch(kept.join('\n'), /^    '(captcha|transport|sender_field)'/m);
    const without = await send(server, { captcha: 'XXXXX' });
    assert.equal(without.res.status, 400);
    assert.match(without.res.text, /Sicherheitscode ist falsch/);
    const { res } = await send(server);
    assert.equal(res.status, 200);
    assert.match(res.text, /Vielen Dank!/);
    const mails = await capturedMails(server);
    assert.equal(mails.length, 1);
    assertOnlyToRecipient(mails[0]);
    assert.deepEqual(addresses(mails[0].parsed.replyTo), [VISITOR]);
    assert.match(mails[0].parsed.text, /^Ihr Name: Jürgen Größe$/m);
  });

  test("transport 'smtp': login, and the envelope only to the configured recipient", async () => {
    const smtp = await mailServer();
    try {
      const server = await site('smtp', {});
      editConfig(server.folder, 'transport', "'smtp'");
      editConfig(server.folder, 'smtp', `['host' => '127.0.0.1', 'port' => ${smtp.port}, 'encryption' => '', `
        + "'username' => 'formular@tischlerei-beispiel.de', 'password' => 'geh\\'eim']");
      const { res } = await send(server, { fields: { email: 'victim@attacker.example', copy: 'send_yes' } });
      assert.equal(res.status, 303, res.text);
      assert.equal((await capturedMails(server)).length, 0, 'nothing through mail()');
      assert.equal(smtp.sessions.length, 1);
      const [session] = smtp.sessions;
      assert.equal(Buffer.from(session.auth, 'base64').toString(), "\0formular@tischlerei-beispiel.de\0geh'eim");
      assert.deepEqual(session.rcpt, [RECIPIENT]);
      const mail = await simpleParser(session.data);
      assert.equal(mail.subject, SUBJECT);
      assert.match(mail.text, /^Ihr Name: Jürgen Größe$/m);

      // The mail server gone: a German page, nothing of PHPMailer's.
      await new Promise((resolve) => smtp.server.close(resolve));
      const failed = await send(server);
      assert.equal(failed.res.status, 500);
      assert.match(failed.res.text, /Ihre Nachricht konnte leider nicht gesendet werden/);
      // (The way back names the form's page, here "smtp.html".)
      assert.doesNotMatch(failed.res.text.replace(/ href="[^"]*"/g, ''), /SMTP|connect/i);
    } finally {
      smtp.server.close();
    }
  });

  test('Windows-1252 bytes and numeric references arrive as UTF-8', async () => {
    const server = await site('zeichensatz', { cmb_charset: '0' });
    const cp1252 = (text) => Buffer.from(text.replace(/€/g, '\x80'), 'latin1');
    const { res } = await send(server, {
      fields: {
        Name: cp1252('Jürgen Größe'),
        Nachricht: cp1252('&#321;&#xf3;d&#378; kostet 5 €'),
        Farben: cp1252('grün'),
      },
      files: [{ filename: cp1252('Größe.pdf'), content: samplePdf }],
    });
    assert.equal(res.status, 303, res.text);
    const [mail] = await capturedMails(server);
    assert.match(mail.parsed.text, /^Ihr Name: Jürgen Größe$/m);
    assert.match(mail.parsed.text, /^Ihre Nachricht: Łódź kostet 5 €$/m);
    assert.match(mail.parsed.text, /^Lieblingsfarben: grün$/m);
    assert.equal(mail.parsed.attachments[0].filename, 'Größe.pdf');
  });
});

// Settings real hosts have: nothing the visitor sent may be lost while
// the answer says it was sent.
describe("under a host's PHP settings", () => {
  const bigPdf = (megabytes) => Buffer.concat([samplePdf, Buffer.alloc(megabytes * 1024 * 1024)]);
  const hostSite = async (name, ini, settings = {}) => {
    const { folder, page } = exportSite(name, { cmb_charset: '1', ...settings });
    const server = await startServer(folder, { ini });
    server.page = page;
    servers.push(server);
    webFolders.set(server, listing(folder));
    return server;
  };

  test('uploads switched off: a form with a file is refused, not sent without it', async () => {
    const server = await hostSite('ohneuploads', ['file_uploads=0']);
    const { res } = await send(server, { files: [{ filename: 'angebot.pdf', content: samplePdf }] });
    assert.notEqual(res.status, 303);
    assert.notEqual(res.status, 200);
    assert.match(res.text, /Dateianh/);
    assert.equal((await capturedMails(server)).length, 0);
  });

  test('a 2 MB upload limit: a larger file is refused, a smaller one arrives whole', async () => {
    const server = await hostSite('zweimb', ['upload_max_filesize=2M']);
    const big = await send(server, { files: [{ filename: 'plan.pdf', content: bigPdf(3) }] });
    assert.equal(big.res.status, 400);
    assert.match(big.res.text, /Die Datei „plan\.pdf“ ist größer, als der Server annimmt/);
    assert.equal((await capturedMails(server)).length, 0);
    const small = await send(server, { files: [{ filename: 'plan.pdf', content: bigPdf(1) }] });
    assert.equal(small.res.status, 303, small.res.text);
    const [mail] = await capturedMails(server);
    assert.deepEqual(mail.parsed.attachments[0].content, bigPdf(1));
  });

  test('a body beyond post_max_size is refused as a whole', async () => {
    const server = await hostSite('postgrenze', ['post_max_size=1M']);
    const { res } = await send(server, { files: [{ filename: 'plan.pdf', content: bigPdf(2) }] });
    assert.equal(res.status, 413);
    assert.match(res.text, /größer, als der Server annimmt/);
    assert.equal((await capturedMails(server)).length, 0);
  });

  test('a host that names UTF-8 for a Windows-1252 page: the umlauts arrive as typed', async () => {
    const { folder, page: pageFile } = exportSite('kopfzeichensatz', { cmb_charset: '0' });
    const server = await startServer(folder, { htmlCharset: 'UTF-8' });
    server.page = pageFile;
    servers.push(server);
    webFolders.set(server, listing(folder));
    const shown = await fillInChromium(server, { files: [{ name: 'Maße.pdf', mimeType: 'application/pdf', buffer: samplePdf }] });
    assert.equal(shown.pageCharset, 'UTF-8');
    assert.equal(shown.url, `${server.url}/danke.html`);
    const [mail] = await capturedMails(server);
    assert.match(mail.parsed.text, /^Ihr Name: Jürgen Größe$/m);
    assert.match(mail.parsed.text, /^Ihre Nachricht: Łódź für 5 €$/m);
    assert.equal(mail.parsed.attachments[0].filename, 'Maße.pdf');
  });
});

describe('after all requests', () => {
  test('no answer shows a PHP message or a server path', () => {
    assert.ok(answers.length > 50);
    for (const res of answers) {
      assert.doesNotMatch(res.text, /Warning|Notice|Fatal error|Deprecated|Stack trace|Uncaught|on line \d/i);
      assert.doesNotMatch(res.text, /formmailer(-lib|-config)?\.php|PHPMailer/);
      assert.ok(!res.text.includes(root), 'no server folder in the answer');
      assert.ok(!res.text.includes('/tmp/'), 'no temporary path in the answer');
      assert.equal(res.headers['x-powered-by'], undefined);
    }
  });

  test('uploads are not kept and the web folder is unchanged', () => {
    for (const server of servers) {
      assert.deepEqual(readdirSync(server.uploads), [], 'no upload left in the temporary folder');
      const data = (f) => f.startsWith('formmailer-daten');
      assert.deepEqual(listing(server.folder).filter((f) => !data(f)), webFolders.get(server).filter((f) => !data(f)),
        'nothing written into the web folder but its data folder');
      for (const f of listing(server.folder).filter((f) => data(f) && f.endsWith('.php'))) {
        assert.ok(readFileSync(join(server.folder, f), 'utf8').startsWith('<?php http_response_code(404); exit; ?>\n'),
          `${f} ends at its first line when requested`);
      }
      // PHP's own warning about a body beyond post_max_size is the host's,
      // not the mailer's.
      const log = server.log.replace(/^.*PHP Warning: {2}POST Content-Length of \d+ bytes exceeds the limit.*$/gm, '');
      assert.doesNotMatch(log, /PHP (Warning|Notice|Fatal|Deprecated)/);
    }
  });
});
