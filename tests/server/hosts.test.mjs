// The form mailer on the hosts owners really have: PHP settings that drop
// files or limit their size, servers that name another character set than
// the page's, configurations saved with a byte-order mark or in
// Windows-1252, mail servers that refuse or stall. Nothing a visitor sends
// may be lost while the answer says it was sent, and the owner's self-test
// (pruefen.php) says what is wrong.
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { simpleParser } from 'mailparser';
import { after, describe, test } from 'node:test';
import { chromium } from 'playwright-core';
import {
  RECIPIENT, SUBJECT, addresses, browserArgs, browserPath, captchaEntries, capturedMails, cleanup,
  editConfig, exportSite, fetchCaptcha, fillInChromium, mailServer, postForm, readsForm, request, samplePdf,
  startServer,
} from './mailerkit.mjs';

const VISITOR = 'juergen@kunde-beispiel.de';
const servers = [];
let nextClient = 10;
const newClient = () => `127.0.1.${nextClient++}`;

after(async () => {
  await Promise.all(servers.map((s) => s.stop()));
  if (!process.exitCode) cleanup();
});

async function site(name, settings = {}, options = {}) {
  const { folder, page } = exportSite(name, settings);
  const server = await startServer(folder, options);
  server.page = page;
  server.key = readFileSync(join(folder, 'formmailer-config.php'), 'utf8').match(/^    'selftest_key' => '([^']*)',$/m)[1];
  servers.push(server);
  return server;
}

// The self-test page as the owner opens it; its items as [state, text].
async function selfTest(server, key = server.key, { method = 'GET', body } = {}) {
  const res = await request(server, {
    method,
    path: method === 'GET' ? `/pruefen.php?schluessel=${encodeURIComponent(key)}` : '/pruefen.php',
    body: body ? Buffer.from(new URLSearchParams(body).toString()) : undefined,
    headers: body ? { 'content-type': 'application/x-www-form-urlencoded' } : {},
  });
  const items = [...res.text.matchAll(/<li class="(ok|warn|bad)"[^>]*>.*?<\/span><span class="sr"[^>]*>[^<]*<\/span>([^<]*)<\/li>/g)]
    .map((m) => [m[1], m[2].replace(/&quot;/g, '"').replace(/&apos;/g, "'").replace(/&gt;/g, '>').replace(/&lt;/g, '<')
      .replace(/&amp;/g, '&')]);
  return { res, items, bad: items.filter(([s]) => s === 'bad').map(([, t]) => t) };
}

// The values a visitor types, by field name, plus the page's hidden fields.
function formValues(overrides = {}) {
  const values = {
    typ_sender: '0', copy: '', url: 'danke.html', mailformat: 'text', betreff: SUBJECT,
    Name: 'Jürgen Größe', SenderMail: VISITOR, Nachricht: 'Guten Tag,\r\nbitte rufen Sie an.', Kennwort: 'geheim',
    Datenschutz: 'gelesen', Anrede: 'Herr', Farben: 'grün', Thema: 'Lob', next: 'Abschicken',
    ...overrides,
  };
  return Object.entries(values).filter(([, v]) => v !== undefined);
}

// A post as the page makes it, with a solved captcha and the file input
// as browsers send it (an empty part when no file is chosen).
async function send(server, { fields = {}, files = [], headers = {}, captcha = true } = {}) {
  const from = newClient();
  const session = captcha ? await fetchCaptcha(server, from) : null;
  const parts = formValues(captcha ? { sicherheitscode: session.code, ...fields } : fields);
  if (files.length === 0) parts.push(['upload[]', { filename: '', content: '' }]);
  for (const file of files) parts.push(['upload[]', { type: 'application/pdf', ...file }]);
  return postForm(server, parts, { from, cookie: session?.cookie, headers });
}

const bigPdf = (megabytes) => Buffer.concat([samplePdf, Buffer.alloc(megabytes * 1024 * 1024)]);
// The smallest PNG there is: 67 bytes.
const tinyPng = Buffer.from('89504e470d0a1a0a0000000d4948445200000001000000010806000000' + '1f15c4890000000a49444154789c6300010000050001'
  + '0d0a2db40000000049454e44ae426082', 'hex');

describe('files and the host\'s upload settings', () => {
  test('uploads off: a form without a file arrives, one with a file is refused, and the owner sees why', async () => {
    const server = await site('ohneuploads', {}, { ini: ['file_uploads=0'] });
    const plain = await fillInChromium(server);
    assert.equal(plain.url, `${server.url}/danke.html`, plain.text);
    const withFile = await fillInChromium(server, { files: [{ name: 'Angebot.pdf', mimeType: 'application/pdf', buffer: samplePdf }] });
    assert.match(withFile.text, /nimmt zurzeit keine Dateianhänge an/);
    assert.match(withFile.text, /ohne Datei/);
    const mails = await capturedMails(server);
    assert.equal(mails.length, 1, 'only the form without a file was sent');
    // Straight posts: even the smallest file counts.
    for (const file of [{ filename: 'a.png', content: tinyPng, type: 'image/png' }, { filename: 'plan.pdf', content: samplePdf }]) {
      const res = await send(server, { files: [file] });
      assert.equal(res.status, 500, file.filename);
    }
    assert.equal((await capturedMails(server)).length, 1);
    const { bad } = await selfTest(server);
    assert.ok(bad.some((t) => /file_uploads ist aus/.test(t) && /Dateiuploads/.test(t)), bad.join('\n'));
    assert.ok(bad.some((t) => /hat eine Datei angehängt, aber PHPs file_uploads ist aus/.test(t)), 'the failure is kept');
  });

  test('a 2 MB upload limit: the refusal names it, the self-test compares it with the form\'s', async () => {
    const server = await site('zweimb', {}, { ini: ['upload_max_filesize=2M'] });
    const res = await send(server, { files: [{ filename: 'plan.pdf', content: bigPdf(3) }] });
    assert.equal(res.status, 400);
    assert.match(res.text, /Die Datei „plan\.pdf“ ist größer, als der Server annimmt \(höchstens 2 MB\)/);
    const { bad } = await selfTest(server);
    assert.ok(bad.some((t) => /nur bis 2 MB an \(upload_max_filesize\), das Formular verspricht 5 MB/.test(t)), bad.join('\n'));
    assert.ok(bad.some((t) => /upload_max_filesize erlaubt nur 2 MB/.test(t)), 'the refused file is kept as a failure');
  });

  test('a body beyond post_max_size: the refusal names the limit', async () => {
    const server = await site('postgrenze', {}, { ini: ['post_max_size=1M'] });
    const res = await send(server, { files: [{ filename: 'plan.pdf', content: bigPdf(2) }] });
    assert.equal(res.status, 413);
    assert.match(res.text, /höchstens 1 MB zusammen/);
    assert.ok((await selfTest(server)).bad.some((t) => /post_max_size/.test(t)));
  });
});

describe('character sets the host names', () => {
  const cases = [
    { name: 'a UTF-8 page sent as windows-1252', settings: { cmb_charset: '1' }, htmlCharset: 'windows-1252', shown: 'windows-1252' },
    { name: 'a Windows-1252 page sent as UTF-8', settings: { cmb_charset: '0' }, htmlCharset: 'UTF-8', shown: 'UTF-8' },
  ];
  for (const c of cases) {
    test(`${c.name}: what the visitor types and chooses arrives as meant, the self-test names the clash`, async () => {
      const server = await site(`zeichensatz${c.shown.length}`, c.settings, { htmlCharset: c.htmlCharset, workers: 2 });
      // The choices as the browser shows them from the misread page.
      const browser = await chromium.launch({ executablePath: browserPath, args: browserArgs });
      let green;
      try {
        const page = await browser.newPage();
        await page.goto(`${server.url}/${server.page}`);
        await readsForm(page);
        green = await page.locator('[name="Farben[]"] option').nth(1).textContent();
        assert.notEqual(green, 'grün', 'the page is misread');
      } finally {
        await browser.close();
      }
      const shown = await fillInChromium(server, { choose: { 'Farben[]': green } });
      assert.equal(shown.url, `${server.url}/danke.html`, shown.text);
      const [mail] = await capturedMails(server);
      assert.match(mail.parsed.text, /^Ihr Name: Jürgen Größe$/m);
      assert.match(mail.parsed.text, /^Ihre Nachricht: Łódź für 5 €$/m);
      assert.match(mail.parsed.text, /^Lieblingsfarben: grün$/m);
      const { bad } = await selfTest(server);
      assert.ok(bad.some((t) => t.includes(`sendet die Seite als ${c.shown.toLowerCase()}`)), bad.join('\n'));
    });
  }

  test('the export names the page\'s character set for Apache; the page sent as written is fine', async () => {
    const server = await site('htaccess', { cmb_charset: '0' }, { workers: 2 });
    const htaccess = readFileSync(join(server.folder, '.htaccess'), 'utf8');
    assert.match(htaccess, new RegExp(`<Files "${server.page}">\\n    ForceType "text/html; charset=windows-1252"\\n</Files>`));
    assert.match(htaccess, /<Files "danke\.html">/, 'the thank-you page the export wrote');
    const { items, bad } = await selfTest(server);
    assert.deepEqual(bad, []);
    assert.ok(items.some(([s, t]) => s === 'ok' && /Der Server nennt keinen Zeichensatz/.test(t)));
  });
});

describe('the configuration as owners save it', () => {
  const toCp1252 = (text) => Buffer.from(text.replace(/[^\x00-\xff]/g, '?'), 'latin1');
  const saves = [
    { name: 'with a byte-order mark', save: (t) => Buffer.concat([Buffer.from([0xef, 0xbb, 0xbf]), Buffer.from(t)]), note: /Byte-Order-Mark/ },
    { name: 'in Windows-1252', save: toCp1252, note: /nicht als UTF-8 gespeichert/ },
    { name: 'with Windows line ends and a BOM', save: (t) => Buffer.concat([Buffer.from([0xef, 0xbb, 0xbf]), Buffer.from(t.replace(/\n/g, '\r\n'))]), note: /Byte-Order-Mark/ },
  ];
  for (const c of saves) {
    test(`saved ${c.name}: every answer keeps its headers, the umlauts stay, the self-test says how to save it`, async () => {
      // Without output buffering, as some hosts run PHP: a byte before
      // "<?php" would go out before the headers.
      const server = await site(`config${saves.indexOf(c)}`, {}, { ini: ['output_buffering=0'] });
      const file = join(server.folder, 'formmailer-config.php');
      writeFileSync(file, c.save(readFileSync(file, 'utf8')));
      const res = await send(server);
      assert.equal(res.status, 303, res.text);
      assert.equal(res.headers.location, 'danke.html');
      const [mail] = await capturedMails(server);
      assert.equal(mail.parsed.subject, SUBJECT);
      assert.match(mail.parsed.text, /^Lieblingsfarben: grün$/m, 'a choice with an umlaut matches the configured one');
      const picture = await request(server, { path: '/captcha.php' });
      assert.equal(picture.headers['content-type'], 'image/png');
      const { items } = await selfTest(server);
      assert.ok(items.some(([s, t]) => s === 'warn' && c.note.test(t) && /UTF-8 ohne BOM/.test(t)), JSON.stringify(items));
    });
  }

  test('a configuration PHP cannot read: the visitor is told, the self-test shows the line', async () => {
    const server = await site('kaputt');
    editConfig(server.folder, 'subject', "'Anfrage über das Formular");
    const res = await send(server);
    assert.equal(res.status, 500);
    assert.match(res.text, /nicht richtig eingerichtet/);
    assert.doesNotMatch(res.text, /Zeile|syntax/i);
    const { bad } = await selfTest(server);
    assert.ok(bad.some((t) => /kein gültiges PHP \(Zeile \d+/.test(t)), bad.join('\n'));
  });
});

function useSmtp(server, port, { username = 'formular@tischlerei-beispiel.de', timeout = 15, fromAddress } = {}) {
  editConfig(server.folder, 'transport', "'smtp'");
  editConfig(server.folder, 'smtp', `['host' => '127.0.0.1', 'port' => ${port}, 'encryption' => 'none', `
    + `'username' => '${username}', 'password' => 'geheim', 'timeout' => ${timeout}]`);
  if (fromAddress) editConfig(server.folder, 'from_address', `'${fromAddress}'`);
}

describe('mail servers that refuse', () => {
  const refusals = [
    { name: 'a wrong password', reply: { auth: '535 5.7.8 Authentication credentials invalid' }, failure: /Anmeldung abgelehnt: prüfen Sie Benutzername und Passwort/, probe: /Anmeldung als formular@tischlerei-beispiel\.de abgelehnt/ },
    { name: 'a sender the server does not take', reply: { mailFrom: '553 5.7.1 Sender address rejected: not owned by user' }, failure: /nimmt den Absender formular@tischlerei-beispiel\.de nicht an\. Tragen Sie unter 'from_address'/, probe: /nimmt den Absender formular@tischlerei-beispiel\.de nicht an/ },
    { name: 'a recipient the server does not take', reply: { rcpt: '550 5.1.1 Mailbox unavailable' }, failure: /nimmt einen der Empfänger nicht an/, probe: /nimmt den Empfänger info@tischlerei-beispiel\.de nicht an/ },
  ];
  for (const c of refusals) {
    test(`${c.name}: the visitor gets a German page, the owner the reason and what to do`, async () => {
      const smtp = await mailServer(c.reply);
      try {
        const server = await site(`versand${refusals.indexOf(c)}`);
        useSmtp(server, smtp.port);
        const res = await send(server);
        assert.equal(res.status, 500);
        assert.match(res.text, /Ihre Nachricht konnte leider nicht gesendet werden/);
        assert.doesNotMatch(res.text.replace(/ href="[^"]*"/g, ''), /SMTP|\b(535|553|550)\b|Authentication|Mailbox|Sender/);
        const { bad } = await selfTest(server);
        assert.ok(bad.some((t) => /Die Nachricht wurde nicht gesendet/.test(t) && c.failure.test(t)), bad.join('\n'));
        assert.ok(bad.some((t) => c.probe.test(t)), `the probe stops at the step: ${bad.join('\n')}`);
        assert.ok(smtp.sessions.every((s) => s.data === ''), 'the probe sends nothing');
      } finally {
        await smtp.close();
      }
    });
  }

  test('a mail server that never answers keeps the visitor no longer than its timeout', async () => {
    const smtp = await mailServer({ silent: true });
    try {
      const server = await site('stumm');
      useSmtp(server, smtp.port, { timeout: 2 });
      const started = Date.now();
      const res = await send(server);
      assert.equal(res.status, 500);
      // PHPMailer's own limit is 300 s; this test's is 900 s for all.
      assert.ok(Date.now() - started < 20000, `answered after ${Date.now() - started} ms`);
      const { bad } = await selfTest(server);
      assert.ok(bad.some((t) => /nicht \(rechtzeitig\) erreichbar/.test(t)), bad.join('\n'));
    } finally {
      await smtp.close();
    }
  });

  test('the sender: the SMTP login when it is an address, else from_address, else the recipient', async () => {
    const smtp = await mailServer();
    try {
      const server = await site('absender');
      const cases = [
        [{ username: 'formular@tischlerei-beispiel.de' }, 'formular@tischlerei-beispiel.de'],
        [{ username: 'kunde4711', fromAddress: 'post@tischlerei-beispiel.de' }, 'post@tischlerei-beispiel.de'],
        [{ username: 'kunde4711' }, RECIPIENT],
      ];
      for (const [login, expected] of cases) {
        editConfig(server.folder, 'from_address', "''");
        useSmtp(server, smtp.port, login);
        const res = await send(server);
        assert.equal(res.status, 303, res.text);
        const session = smtp.sessions.at(-1);
        assert.equal(session.from, expected, JSON.stringify(login));
        const mail = await simpleParser(session.data);
        assert.deepEqual(addresses(mail.from), [expected]);
        assert.deepEqual(addresses(mail.replyTo), [VISITOR]);
      }
      const { items, bad } = await selfTest(server);
      assert.deepEqual(bad, []);
      assert.ok(items.some(([s, t]) => s === 'ok' && t === `Der Server nimmt den Absender ${RECIPIENT} an.`));
    } finally {
      await smtp.close();
    }
  });
});

describe('the self-test page', () => {
  test('without its key it is not there: nothing shown, nothing sent', async () => {
    const server = await site('schluessel');
    const tries = [
      { path: '/pruefen.php' },
      { path: '/pruefen.php?schluessel=' },
      { path: `/pruefen.php?schluessel=${server.key.toLowerCase()}` },
      { path: `/pruefen.php?schluessel=${server.key.slice(0, -1)}` },
      { path: `/pruefen.php?schluessel[]=${server.key}` },
      { method: 'POST', path: '/pruefen.php', body: Buffer.from(`schluessel=x${server.key}&aktion=testmail`), headers: { 'content-type': 'application/x-www-form-urlencoded' } },
    ];
    for (const t of tries) {
      const res = await request(server, t);
      assert.equal(res.status, 404, t.path);
      assert.doesNotMatch(res.text, /tischlerei|PHP|formmailer-daten|\/tmp\/|Testnachricht/, t.path);
    }
    assert.equal((await capturedMails(server)).length, 0);
  });

  test('with its key: what the host offers, and a test mail to the configured recipients only, once a minute', async () => {
    const server = await site('testmail');
    const { res, items, bad } = await selfTest(server);
    assert.equal(res.status, 200);
    assert.equal(res.headers['x-frame-options'], 'DENY');
    assert.equal(res.headers['cache-control'], 'no-store');
    assert.equal(res.headers['referrer-policy'], 'no-referrer');
    assert.deepEqual(bad, []);
    for (const expected of [/^PHP 8/, /Erweiterung gd ist vorhanden/, /Sitzungen können gespeichert werden/,
      /PHP nimmt Dateien an\. Das Formular erlaubt 3 Dateien zu je höchstens 5 MB/, /Zähler und Fehler liegen in .*formmailer-daten/,
      /Versand mit PHPs mail\(\)-Funktion/, /^Keine in den letzten 30 Tagen/]) {
      assert.ok(items.some(([, t]) => expected.test(t)), `${expected}: ${JSON.stringify(items)}`);
    }
    const body = { schluessel: server.key, aktion: 'testmail', empfaenger: 'victim@attacker.example' };
    const first = await selfTest(server, server.key, { method: 'POST', body });
    assert.ok(first.items.some(([s, t]) => s === 'ok' && /Die Testnachricht wurde an info@tischlerei-beispiel\.de gesendet/.test(t)));
    const second = await selfTest(server, server.key, { method: 'POST', body });
    assert.ok(second.items.some(([s, t]) => s === 'warn' && /eben erst gesendet/.test(t)));
    const mails = await capturedMails(server);
    assert.equal(mails.length, 1);
    assert.deepEqual(addresses(mails[0].parsed.to), [RECIPIENT]);
    assert.equal(mails[0].parsed.subject, `Testnachricht: ${SUBJECT}`);
    assert.doesNotMatch(mails[0].raw, /attacker/);
  });

  test('the key stays across exports; a new folder gets a new one', async () => {
    const first = exportSite('gleicherschluessel');
    const key = (folder) => readFileSync(join(folder, 'formmailer-config.php'), 'utf8').match(/'selftest_key' => '([A-Za-z0-9]{32})'/)[1];
    const before = key(first.folder);
    const other = exportSite('andererschluessel');
    assert.notEqual(key(other.folder), before);
  });
});

describe('smaller points', () => {
  test('two pages of the form open at once: each sends with its own code', async () => {
    const server = await site('zweitabs');
    const from = newClient();
    const a = await fetchCaptcha(server, from);
    const b = await fetchCaptcha(server, from, a.cookie);
    assert.equal(captchaEntries(server, a.id).length, 2);
    for (const code of [a.code, b.code]) {
      const res = await postForm(server, formValues({ sicherheitscode: code }), { from, cookie: a.cookie });
      assert.equal(res.status, 303, res.text);
    }
    const again = await postForm(server, formValues({ sicherheitscode: a.code }), { from, cookie: a.cookie });
    assert.equal(again.status, 400, 'a code counts once');
    assert.equal((await capturedMails(server)).length, 2);
  });

  test('a wrong code uses up the codes of every open page', async () => {
    const server = await site('falschercode');
    const from = newClient();
    const a = await fetchCaptcha(server, from);
    const b = await fetchCaptcha(server, from, a.cookie);
    const wrong = await postForm(server, formValues({ sicherheitscode: 'XXXXX' }), { from, cookie: a.cookie });
    assert.equal(wrong.status, 400);
    const right = await postForm(server, formValues({ sicherheitscode: b.code }), { from, cookie: a.cookie });
    assert.equal(right.status, 400);
    assert.equal((await capturedMails(server)).length, 0);
  });

  test('a form in another site\'s frame: the visitor is told to open it, the owner why', async () => {
    const server = await site('rahmen');
    const res = await send(server, { captcha: false, fields: { sicherheitscode: 'K7PQ2' }, headers: { 'sec-fetch-dest': 'iframe' } });
    assert.equal(res.status, 400);
    assert.match(res.text, /Formular bitte direkt öffnen/);
    assert.match(res.text, new RegExp(`direkt unter http://127\\.0\\.0\\.1:${server.port}/rahmen\\.html`));
    assert.ok((await selfTest(server)).bad.some((t) => /Rahmen \(iframe\) einer anderen Website/.test(t)));
  });

  test('many failures of one kind are counted in one entry and push no other out', async () => {
    const server = await site('viele');
    editConfig(server.folder, 'recipients', "['info@tischlerei-beispiel.de', 'keine adresse']");
    await send(server, { captcha: false });
    editConfig(server.folder, 'recipients', `['${RECIPIENT}']`);
    for (let i = 0; i < 40; i++) {
      const res = await send(server, { captcha: false, headers: { 'sec-fetch-dest': 'iframe' } });
      assert.equal(res.status, 400);
    }
    const failures = (await selfTest(server)).items.map(([, t]) => t)
      .filter((t) => /^(\d+-mal, zuletzt )?\d\d\.\d\d\.\d{4} \d\d:\d\d: /.test(t));
    assert.match(failures[0], /^40-mal, zuletzt \d\d\.\d\d\.\d{4} \d\d:\d\d: Das Formular wurde aus einem Rahmen/);
    assert.match(failures[1], /^\d\d\.\d\d\.\d{4} \d\d:\d\d: formmailer-config\.php: Die Empfängeradresse 'keine adresse' ist ungültig/);
  });

  test('an HTML mail lists its attachments', async () => {
    const server = await site('htmlmail', { rad_mail_format: '1' });
    const res = await send(server, { files: [{ filename: 'Maße.pdf', content: samplePdf }] });
    assert.equal(res.status, 303, res.text);
    const [mail] = await capturedMails(server);
    assert.match(mail.parsed.html, /<p><b>Anhänge:<\/b> Maße\.pdf<\/p>/);
    assert.match(mail.parsed.text, /^Anhänge: Maße\.pdf$/m);
  });

  test('the data folder: no client address in it, nothing of it over the web', async () => {
    const server = await site('daten');
    const from = newClient();
    for (let i = 0; i < 2; i++) await postForm(server, formValues(), { from });
    const counts = readFileSync(join(server.folder, 'formmailer-daten', 'zaehler.php'), 'utf8');
    assert.ok(counts.startsWith('<?php http_response_code(404); exit; ?>\n'));
    assert.ok(!counts.includes(from));
    assert.ok(!counts.includes(createHash('sha256').update(from).digest('hex')), 'not an unsalted hash of the address');
    const counted = await request(server, { path: '/formmailer-daten/zaehler.php' });
    assert.equal(counted.status, 404);
    assert.equal(counted.text, '');
    const listingPage = await request(server, { path: '/formmailer-daten/' });
    assert.doesNotMatch(listingPage.text, /zaehler/);
    // The counts and the loads that have sent (by spam protection).
    const files = readdirSync(join(server.folder, 'formmailer-daten')).sort();
    assert.deepEqual(files, ['.htaccess', 'gesendet.php', 'index.html', 'zaehler.php']);
    for (const file of files.filter((f) => f.endsWith('.php'))) {
      const res = await request(server, { path: `/formmailer-daten/${file}` });
      assert.deepEqual([res.status, res.text], [404, ''], file);
    }
  });
});
