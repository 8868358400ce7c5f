// Generated pages in Chromium: the submit check, the e-mail test, the
// character counter, the upload notice and a submit that reaches a local
// endpoint, on the table-layout page and the positioned page, in both
// character sets, plain and accessible; field names that are no script
// identifiers; the export's attachment; positions that do not overlap; and
// the accessible output checked with axe-core, html-validate, its labels
// and a phone's screen.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import http from 'node:http';
import { chromium } from 'playwright-core';
import axe from 'axe-core';
import { HtmlValidate } from 'html-validate';
import { browserPath, everyFieldType, isUtf8, output, pageText, project, resaved } from './pagekit.mjs';

let browser;
let server;
let received = [];
let port;

before(async () => {
  browser = await chromium.launch({ executablePath: browserPath, args: ['--no-sandbox'] });
  server = http.createServer((req, res) => {
    const chunks = [];
    req.on('data', (c) => chunks.push(c));
    req.on('end', () => {
      if (req.url !== '/favicon.ico') {
        received.push({ method: req.method, url: req.url, type: req.headers['content-type'] || '',
          body: Buffer.concat(chunks).toString('latin1') });
      }
      res.writeHead(200, { 'Content-Type': 'text/html' });
      res.end('<html><body>Danke</body></html>');
    });
  });
  await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
  port = server.address().port;
});

after(async () => {
  await browser?.close();
  server.closeAllConnections();
  await new Promise((ok) => server.close(ok));
});

// A page of the browser that records the script errors it meets.
async function open(file, contextOptions) {
  const context = await browser.newContext(contextOptions);
  const p = await context.newPage();
  p.errors = [];
  p.on('pageerror', (e) => p.errors.push(e.message));
  await p.goto('file://' + file);
  p.done = () => context.close();
  return p;
}

// Clicks the submit button and returns the alert text, or null when the
// form was sent without one.
async function submitAndCatchAlert(p) {
  let alertText = null;
  const handler = async (dialog) => { alertText = dialog.message(); await dialog.accept(); };
  p.on('dialog', handler);
  await p.click('input[type=submit]');
  // An alert opens while the click runs; without one the form is sent.
  if (alertText === null)
    await p.waitForTimeout(300);
  p.off('dialog', handler);
  return alertText;
}

// The value of a field in a multipart body (bytes as Latin-1 text).
function partValue(body, name) {
  const m = body.match(new RegExp(`name="${name.replace(/[[\].]/g, '\\$&')}"\\r\\n\\r\\n([^\\r]*)\\r\\n`));
  return m ? m[1] : undefined;
}

// Text as the form sends it in the page's character set, seen as Latin-1.
const sent = (text, utf8) => Buffer.from(text, utf8 ? 'utf8' : 'latin1').toString('latin1');

const mailer = () => ({ rad_action: '3', ed_action: `http://127.0.0.1:${port}/mailer` });

const variants = [];
for (const kind of ['page', 'positioned'])
  for (const cmb_charset of ['0', '1'])
    for (const chk_accessible of ['0', '1'])
      variants.push({ kind, options: { cmb_charset, chk_accessible },
        label: `${kind}, ${cmb_charset === '1' ? 'UTF-8' : 'Windows-1252'}${chk_accessible === '1' ? ', accessible' : ''}` });

for (const { kind, options, label } of variants) {
  const name = (base) => `${base}-${kind}-${options.cmb_charset}${options.chk_accessible}`;
  // The accessible output names the field in its standard messages.
  const accessibleOutput = options.chk_accessible === '1';
  const standard = (plain, named) => (accessibleOutput ? named : plain);

  test(`${label}: an empty required field stops the submit with its message`, async () => {
    const qvt = project(name('required'), { ...mailer(), ...options }, [
      { 0: 'Name', 1: 'Name', 3: '20', 4: '40', 8: 'Eingabefeld (einzeilig)', 9: '-1', 11: 'Name fehlt' },
      { 0: 'Ort', 1: 'Ort', 3: '20', 4: '40', 8: 'Eingabefeld (einzeilig)', 9: '-1' },
      { 0: 'AGB', 1: 'AGB', 2: 'ja', 8: 'Checkbox', 9: '-1' },
    ]);
    const p = await open(output(qvt, kind));
    received = [];
    assert.equal(await submitAndCatchAlert(p), 'Name fehlt');
    assert.equal(await p.evaluate(() => document.activeElement.name), 'Name');
    await p.fill('input[name=Name]', 'Muster');
    assert.equal(await submitAndCatchAlert(p),
      standard('Bitte füllen Sie dieses Pflichtfeld aus!', 'Bitte füllen Sie das Feld „Ort“ aus!'));
    await p.fill('input[name=Ort]', 'Berlin');
    assert.equal(await submitAndCatchAlert(p),
      standard('Die Checkbox muss aktiviert werden!', 'Bitte kreuzen Sie „AGB“ an!'));
    assert.equal(received.length, 0);
    assert.deepEqual(p.errors, []);
    await p.done();
  });

  test(`${label}: the e-mail test rejects a malformed address and accepts a good one`, async () => {
    const qvt = project(name('email'), { ...mailer(), ...options }, [
      { 0: 'SenderMail', 1: 'E-Mail', 3: '20', 4: '40', 8: 'Eingabefeld (einzeilig)', 9: '-1', 17: '-1' },
    ]);
    const p = await open(output(qvt, kind));
    received = [];
    for (const bad of ['', 'keinat.de', 'a b@c.de', 'ohne@punkt']) {
      await p.fill('input[name=SenderMail]', bad);
      assert.equal(await submitAndCatchAlert(p), standard('Bitte füllen Sie dieses Pflichtfeld aus!',
        'Bitte geben Sie bei „E-Mail“ eine gültige E-Mail-Adresse ein!'), bad);
    }
    await p.fill('input[name=SenderMail]', 'max.muster@example.com');
    assert.equal(await submitAndCatchAlert(p), null);
    await p.waitForLoadState();
    assert.equal(received.length, 1);
    await p.done();
  });

  test(`${label}: the counter shows the characters left and cuts at the maximum`, async () => {
    const qvt = project(name('counter'), options, [
      { 0: 'Text', 1: 'Text', 4: '10', 5: '3', 6: '20', 8: 'Eingabefeld (mehrzeilig)', 31: '-1' },
    ]);
    const p = await open(output(qvt, kind));
    assert.equal(await p.textContent('#lab_Text'), '10 Zeichen verfügbar');
    await p.type('textarea[name=Text]', 'abc');
    assert.equal(await p.textContent('#lab_Text'), '7 Zeichen verfügbar');
    await p.type('textarea[name=Text]', 'defghijklmnop');
    assert.equal(await p.inputValue('textarea[name=Text]'), 'abcdefghij');
    // The accessible text area holds its maximum itself; the counter then
    // reads on as before.
    assert.equal(await p.textContent('#lab_Text'), standard('0', '0 Zeichen verfügbar'));
    if (accessibleOutput) {
      // Pasted or dropped text is counted and held to the maximum too.
      await p.fill('textarea[name=Text]', 'xy');
      assert.equal(await p.textContent('#lab_Text'), '8 Zeichen verfügbar');
      await p.evaluate(() => {
        const area = document.querySelector('textarea[name=Text]');
        area.focus();
        area.select();
        document.execCommand('insertText', false, '0123456789abcdef');
      });
      assert.equal(await p.inputValue('textarea[name=Text]'), '0123456789');
      assert.equal(await p.textContent('#lab_Text'), '0 Zeichen verfügbar');
    }
    assert.deepEqual(p.errors, []);
    await p.done();
  });

  test(`${label}: sending an attachment hides the form behind the upload notice`, async () => {
    const qvt = project(name('upload'), { ...mailer(), ed_action: `http://127.0.0.1:${port}/upload`, ...options }, [
      { 0: 'upload[]', 1: 'Datei', 3: '20', 8: 'Dateianhang' },
      { 0: 'Captcha', 1: 'Code', 8: 'Captcha' },
    ]);
    const p = await open(output(qvt, kind));
    assert.equal(await p.isVisible('#div_upload'), false);
    // What the page shows at the moment it is sent, reported by a submit
    // listener that runs after the form's own check.
    let shown;
    await p.exposeFunction('reportShown', (state) => { shown = state; });
    await p.evaluate(() => document.Kontakt.addEventListener('submit', () => {
      const visible = (id) => getComputedStyle(document.getElementById(id)).display !== 'none';
      window.reportShown({ upload: visible('div_upload'), form: visible('div_form'),
        text: document.getElementById('div_upload').textContent });
    }));
    received = [];
    await p.setInputFiles('input[type=file]', { name: 'anhang.txt', mimeType: 'text/plain', buffer: Buffer.from('Inhalt') });
    await p.fill('input[name=sicherheitscode]', 'AB12');
    await p.click('input[type=submit]');
    await p.waitForFunction(() => document.body.textContent === 'Danke');
    assert.deepEqual([shown.upload, shown.form], [true, false]);
    assert.match(shown.text, /Ihr Formular wird nun versendet!/);
    assert.equal(received.length, 1);
    assert.equal(received[0].url, '/upload');
    assert.match(received[0].body, /filename="anhang.txt"\r\nContent-Type: text\/plain\r\n\r\nInhalt\r\n/);
    assert.deepEqual(p.errors, []);
    await p.done();
  });

  test(`${label}: a submit reaches the mailer with the hidden fields and the values`, async () => {
    const qvt = project(name('submit'), {
      ...mailer(), ed_empfaenger: 'info@example.com', ed_sender: 'form@example.com',
      ed_dankepage: 'http://example.com/danke', ed_betreff: 'Anfrage', ...options,
    }, [
      { 0: 'Name', 1: 'Name', 3: '20', 4: '40', 8: 'Eingabefeld (einzeilig)' },
      { 0: 'Rueckruf', 1: 'Rückruf', 2: 'ja', 8: 'Checkbox' },
    ]);
    const p = await open(output(qvt, kind));
    received = [];
    await p.fill('input[name=Name]', 'Jörg Muster');
    await p.check('input[name=Rueckruf]');
    await Promise.all([p.waitForLoadState(), p.click('input[type=submit]')]);
    await p.waitForTimeout(300);
    assert.equal(received.length, 1);
    const r = received[0];
    assert.equal(r.method, 'POST');
    assert.equal(r.url, '/mailer');
    assert.match(r.type, /^multipart\/form-data/);
    const expected = {
      typ_sender: '1', sender: 'form@example.com', copy: '', url: 'http://example.com/danke',
      email: 'info@example.com', mailformat: 'text', betreff: 'Anfrage', Name: sent('Jörg Muster', isUtf8(qvt)),
      Rueckruf: 'ja',
    };
    for (const [field, value] of Object.entries(expected))
      assert.equal(partValue(r.body, field), value, field);
    // The same fields, plain or accessible: the names are the page's.
    const names = [...r.body.matchAll(/name="([^"]+)"\r\n/g)].map((m) => m[1]);
    assert.deepEqual(names, ['typ_sender', 'sender', 'copy', 'url', 'email', 'mailformat', 'betreff', 'Name', 'Rueckruf',
      kind === 'page' ? 'next' : 'send']);
    assert.equal(await p.textContent('body'), 'Danke');
    await p.done();
  });
}

for (const kind of ['page', 'positioned']) {
  test(`${kind}: field names with a digit, a dot or an at sign are checked and counted`, async () => {
    const qvt = project(`names-${kind}`, mailer(), [
      { 0: '2Name', 1: 'Name', 3: '20', 4: '40', 8: 'Eingabefeld (einzeilig)', 9: '-1' },
      { 0: 'Kd.Nr', 1: 'Kundennummer', 3: '20', 4: '40', 8: 'Eingabefeld (einzeilig)', 9: '-1' },
      { 0: 'E@mail', 1: 'E-Mail', 3: '20', 4: '40', 8: 'Eingabefeld (einzeilig)', 9: '-1', 17: '-1' },
      { 0: 'Zu.stimmung', 1: 'Zustimmung', 2: 'ja', 8: 'Checkbox', 9: '-1' },
      { 0: '1Anrede', 1: 'Anrede', 7: 'Herr#Frau', 8: 'Radiobutton', 9: '-1' },
      { 0: 'Li.ste', 1: 'Liste', 7: 'a#b', 8: 'Liste', 9: '-1' },
      { 0: 'Text.1', 1: 'Text', 4: '10', 5: '3', 6: '20', 8: 'Eingabefeld (mehrzeilig)', 31: '-1' },
    ]);
    const p = await open(output(qvt, kind));
    received = [];
    assert.equal(await submitAndCatchAlert(p), 'Bitte füllen Sie dieses Pflichtfeld aus!');
    assert.equal(await p.evaluate(() => document.activeElement.name), '2Name');
    await p.fill('input[name="2Name"]', 'Muster');
    assert.equal(await submitAndCatchAlert(p), 'Bitte füllen Sie dieses Pflichtfeld aus!');
    assert.equal(await p.evaluate(() => document.activeElement.name), 'Kd.Nr');
    await p.fill('input[name="Kd.Nr"]', '4711');
    await p.fill('input[name="E@mail"]', 'kein@punkt');
    assert.equal(await submitAndCatchAlert(p), 'Bitte füllen Sie dieses Pflichtfeld aus!');
    assert.equal(await p.evaluate(() => document.activeElement.name), 'E@mail');
    await p.fill('input[name="E@mail"]', 'erika@example.com');
    assert.equal(await submitAndCatchAlert(p), 'Die Checkbox muss aktiviert werden!');
    await p.check('input[name="Zu.stimmung"]');
    assert.equal(await submitAndCatchAlert(p), 'Bitte wählen Sie etwas aus der Radiobox aus!');
    await p.check('input[name="1Anrede"][value="Frau"]');
    assert.equal(await submitAndCatchAlert(p), 'Bitte markieren Sie einen Listeneintrag');
    await p.selectOption('select[name="Li.ste"]', 'b');
    await p.type('textarea[name="Text.1"]', 'abcdefghijklmn');
    assert.equal(await p.inputValue('textarea[name="Text.1"]'), 'abcdefghij');
    assert.equal(await p.textContent('[id="lab_Text.1"]'), '0');
    assert.equal(await submitAndCatchAlert(p), null);
    await p.waitForTimeout(300);
    assert.equal(received.length, 1);
    for (const [field, value] of [['2Name', 'Muster'], ['Kd.Nr', '4711'], ['E@mail', 'erika@example.com'], ['Li.ste', 'b']])
      assert.equal(partValue(received[0].body, field), value, field);
    assert.deepEqual(p.errors, []);
    await p.done();
  });
}

test('the upload notice appears on a table page without a captcha and on a positioned page without required fields',
  async () => {
    for (const kind of ['page', 'positioned']) {
      const qvt = project(`notice-${kind}`, { ...mailer(), ed_action: `http://127.0.0.1:${port}/upload` }, [
        { 0: 'Name', 1: 'Name', 3: '20', 8: 'Eingabefeld (einzeilig)' },
        { 0: 'upload[]', 1: 'Datei', 3: '20', 8: 'Dateianhang' },
      ]);
      const p = await open(output(qvt, kind));
      await p.setInputFiles('input[type=file]', { name: 'a.txt', mimeType: 'text/plain', buffer: Buffer.from('x') });
      // The submit goes on to the mailer; the notice is read as it is sent.
      await p.evaluate(() => document.Kontakt.addEventListener('submit', (e) => {
        window.noticeShown = getComputedStyle(document.getElementById('div_upload')).display;
        e.preventDefault();
      }));
      await p.click('input[type=submit]');
      assert.equal(await p.evaluate(() => window.noticeShown), 'block', kind);
      assert.deepEqual(p.errors, [], kind);
      await p.done();
    }
  });

test('the exported form sends the attachment', async () => {
  const qvt = project('export-upload', { ...mailer(), ed_action: `http://127.0.0.1:${port}/export` }, [
    { 0: 'Name', 1: 'Name', 3: '20', 8: 'Eingabefeld (einzeilig)', 9: '-1' },
    { 0: 'upload[]', 1: 'Datei', 3: '20', 8: 'Dateianhang' },
  ]);
  const p = await open(output(qvt, 'export'));
  received = [];
  await p.fill('input[name=Name]', 'Muster');
  await p.setInputFiles('input[type=file]', { name: 'anlage.txt', mimeType: 'text/plain', buffer: Buffer.from('Anlage 1') });
  await Promise.all([p.waitForLoadState(), p.click('input[type=submit]')]);
  await p.waitForTimeout(300);
  assert.equal(received.length, 1);
  assert.match(received[0].type, /^multipart\/form-data/);
  assert.match(received[0].body, /name="upload\[\]"; filename="anlage.txt"\r\nContent-Type: text\/plain\r\n\r\nAnlage 1\r\n/);
  assert.equal(partValue(received[0].body, 'Name'), 'Muster');
  await p.done();
});

test('the e-mail test takes what a browser takes, domains in any script, and refuses malformed addresses', async () => {
  const qvt = project('addresses', {}, [
    { 0: 'SenderMail', 1: 'E-Mail', 3: '20', 8: 'Eingabefeld (einzeilig)', 9: '-1', 17: '-1' },
  ]);
  const p = await open(output(qvt, 'page'));
  const valid = ['max.muster@example.com', 'max+tag@example.com', "o'brien@example.com", 'a_b-c@sub.example.co.uk',
    '1234@567.example', ' rand@example.com ', 'x@xn--mller-kva.de'];
  const idn = ['info@müller.de', 'post@bücher.example', 'kontakt@пример.рф'];
  const malformed = ['', '@example.com', 'a@@example.com', 'a@b@example.com', 'a@example.com.', 'a..b@example.com',
    '.a@example.com', 'a.@example.com', 'a@example..com', 'a@.example.com', 'a b@example.com', 'keinat.de',
    'ohne@punkt', 'a@-example.com', 'a@example-.com', 'jörg@example.com', 'a@exa mple.com', 'a@example.com@'];
  const check = (address) => p.evaluate((v) => { document.Kontakt.SenderMail.value = v; return checkSenderMail(); }, address);
  const browserTakes = (address) => p.evaluate((v) => {
    const input = document.createElement('input');
    input.type = 'email';
    input.value = v;
    return input.checkValidity();
  }, address);
  for (const address of valid) {
    assert.equal(await check(address), true, address);
    assert.equal(await browserTakes(address), true, `browser: ${address}`);
  }
  for (const address of idn)
    assert.equal(await check(address), true, address);
  for (const address of malformed)
    assert.equal(await check(address), false, address);
  await p.done();
});

test('no two controls of the default positioned layout overlap', async () => {
  for (const chk_accessible of ['0', '1']) {
    const qvt = everyFieldType(`overlap-${chk_accessible}`, { chk_accessible, chk_drucken: '1' });
    const p = await open(output(qvt, 'positioned'), { viewport: { width: 1280, height: 900 } });
    // Every label, control, picture and counter, also those inside the
    // boxes of check boxes, radio groups and the captcha.
    const boxes = await p.evaluate(() => [...document.querySelectorAll(
      '.kasten label, .kasten input:not([type=hidden]), .kasten select, .kasten textarea, .kasten img, .kasten [id^="lab_"]')]
      .map((e) => { const r = e.getBoundingClientRect(); return { what: e.outerHTML.slice(0, 60), l: r.left, t: r.top, r: r.right, b: r.bottom }; })
      .filter((r) => r.r > r.l && r.b > r.t));
    assert.ok(boxes.length >= 25, `${boxes.length} boxes`);
    for (let i = 0; i < boxes.length; ++i)
      for (let j = i + 1; j < boxes.length; ++j) {
        const [a, b] = [boxes[i], boxes[j]];
        const overlap = a.l < b.r && b.l < a.r && a.t < b.b && b.t < a.b;
        assert.ok(!overlap, `${chk_accessible}: ${a.what} / ${b.what}`);
      }
    await p.done();
  }
});

// The accessible output of a form with every field type, and of a new form,
// which has it from the start.
const accessible = [];
for (const kind of ['page', 'positioned', 'export']) {
  for (const cmb_charset of ['0', '1'])
    accessible.push({ kind, cmb_charset, label: `accessible ${kind}, ${cmb_charset === '1' ? 'UTF-8' : 'Windows-1252'}` });
  accessible.push({ kind, asNew: true, label: `new form, ${kind}` });
  // Sent to the mailer beside the page, as a new form is: with the note on
  // what its file input takes.
  accessible.push({ kind, asNew: true, selfHosted: true, label: `new form for the self-hosted mailer, ${kind}` });
}

const validator = new HtmlValidate({
  extends: ['html-validate:a11y', 'html-validate:document'],
  rules: {
    'attr-spacing': 'error', 'close-order': 'error', 'close-attr': 'error', 'doctype-html': 'error',
    'element-permitted-content': 'error', 'element-permitted-parent': 'error', 'element-required-ancestor': 'error',
    'no-dup-attr': 'error', 'no-multiple-main': 'error', 'valid-for': 'error', 'valid-id': 'error',
    'attribute-misuse': 'error', 'require-sri': 'off',
  },
});

for (const { kind, cmb_charset, asNew, selfHosted, label } of accessible) {
  const qvt = () => (selfHosted ? everyFieldType(`a11y-${kind}-self`, {}, { asNew: true })
    : asNew ? everyFieldType(`a11y-${kind}-new`, mailer(), { asNew: true })
      : everyFieldType(`a11y-${kind}-${cmb_charset}`, { chk_accessible: '1', cmb_charset, ...mailer() }));

  test(`${label}: axe-core finds nothing critical or serious`, async () => {
    const p = await open(output(qvt(), kind));
    await p.addScriptTag({ content: axe.source });
    const result = await p.evaluate(() => window.axe.run(document, { resultTypes: ['violations'] }));
    const grave = result.violations.filter((v) => v.impact === 'critical' || v.impact === 'serious')
      .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
    assert.deepEqual(grave, []);
    await p.done();
  });

  test(`${label}: every label click focuses or ticks its control`, async () => {
    const p = await open(output(qvt(), kind), { viewport: { width: 1280, height: 900 } });
    // Every visible control has a label or a name of its own.
    const unnamed = await p.evaluate(() => [...document.querySelectorAll('input, select, textarea')]
      .filter((c) => !['hidden', 'submit', 'reset', 'button'].includes(c.type))
      .filter((c) => c.labels.length === 0 && !c.getAttribute('aria-label')).map((c) => c.name));
    assert.deepEqual(unnamed, []);
    // The trap field of the self-hosted mailer's spam protection is no
    // control for people: off the page and hidden from screen readers.
    const labels = await p.evaluate(() => [...document.querySelectorAll('label')]
      .filter((l) => !l.closest('[aria-hidden="true"]')).map((l, i) => {
        l.dataset.n = i;
        return { n: i, control: l.control ? l.control.id : null, for: l.htmlFor, id: l.id,
          caption: !!l.id && !!document.querySelector(`[aria-labelledby="${l.id}"]`), text: l.textContent };
      }));
    const tied = labels.filter((l) => l.control);
    assert.ok(tied.length >= 12, `${tied.length} labels`);
    for (const l of labels.filter((x) => !x.control)) {
      // The others name a radio group or are text beside no control.
      assert.equal(l.for, '', l.text);
      if (l.id) assert.ok(l.caption, l.text);
    }
    for (const l of tied) {
      const kindOf = await p.evaluate((id) => document.getElementById(id).type, l.control);
      await p.evaluate(() => document.activeElement?.blur());
      if (kindOf === 'file') {
        const [chooser] = await Promise.all([p.waitForEvent('filechooser'), p.click(`label[data-n="${l.n}"]`)]);
        assert.equal(await chooser.element().evaluate((e) => e.id), l.control, l.text);
        continue;
      }
      const before = await p.evaluate((id) => document.getElementById(id).checked, l.control);
      await p.click(`label[data-n="${l.n}"]`);
      const checked = await p.evaluate((id) => document.getElementById(id).checked, l.control);
      // A check box has two labels (its label text and its caption): each
      // click turns it over.
      if (kindOf === 'checkbox')
        assert.equal(checked, !before, l.text);
      else if (kindOf === 'radio')
        assert.equal(checked, true, l.text);
      else
        assert.equal(await p.evaluate(() => document.activeElement.id), l.control, l.text);
    }
    await p.done();
  });

  test(`${label}: a phone shows it 375 pixels wide without sideways scrolling, labels at 12 pixels or more`, async () => {
    const p = await open(output(qvt(), kind),
      { viewport: { width: 375, height: 667 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
    const view = await p.evaluate(() => ({
      width: document.documentElement.clientWidth, scrollWidth: document.documentElement.scrollWidth,
      scale: window.visualViewport.scale,
      smallest: Math.min(...[...document.querySelectorAll('label')].filter((l) => l.textContent.trim())
        .map((l) => parseFloat(getComputedStyle(l).fontSize) * window.visualViewport.scale)),
    }));
    assert.deepEqual({ width: view.width, scale: view.scale }, { width: 375, scale: 1 });
    assert.ok(view.scrollWidth <= 375, `scroll width ${view.scrollWidth}`);
    assert.ok(view.smallest >= 12, `smallest label ${view.smallest}px`);
    // The label and field cells stand one below the other.
    const stacked = await p.evaluate(() => {
      const control = document.getElementById('Name');
      return control.labels[0].getBoundingClientRect().bottom <= control.getBoundingClientRect().top;
    });
    assert.ok(stacked);
    await p.done();
  });

  test(`${label}: html-validate and the structure find no missing label and no glued attribute`, async () => {
    const file = output(qvt(), kind);
    const html = pageText(qvt(), file);
    const report = await validator.validateString(html, file);
    const messages = report.results.flatMap((r) => r.messages.map((m) => `${m.line}:${m.column} ${m.ruleId} ${m.message}`));
    assert.deepEqual(messages, []);
    // Outside the scripts every attribute follows a blank, every label's
    // "for" names a control, and every control has its own id.
    const markup = html.replace(/<script[\s\S]*?<\/script>/g, '');
    const glued = markup.match(/<[a-z][^<>]*="[^"]*"[^\s>][^<>]*>/g);
    assert.equal(glued, null);
    const ids = [...markup.matchAll(/\sid="([^"]+)"/g)].map((m) => m[1]);
    assert.equal(new Set(ids).size, ids.length);
    for (const [, target] of markup.matchAll(/<label[^>]*\sfor="([^"]+)"/g))
      assert.ok(ids.includes(target), target);
    const controls = markup.match(/<(input|select|textarea)\b[^>]*>/g)
      .filter((tag) => !/type="(hidden|submit|reset|button)"/.test(tag));
    assert.ok(controls.length >= 12);
    for (const tag of controls)
      assert.match(tag, /\sid="[^"]+"/, tag);
  });
}

// A page sent to the mailer beside it names no recipient; its file input
// offers the files the mailer takes and says which, below the input in a
// table and as its title on a positioned page, with the umlaut read right
// in either character set.
for (const kind of ['page', 'positioned', 'export'])
  for (const cmb_charset of ['0', '1'])
    for (const chk_accessible of ['0', '1']) {
      const label = `${kind}, ${cmb_charset === '1' ? 'UTF-8' : 'Windows-1252'}${chk_accessible === '1' ? ', accessible' : ''}`;
      test(`self-hosted mailer, ${label}: no recipient, the file input states what is taken`, async () => {
        const qvt = everyFieldType(`self-hosted-${kind}-${cmb_charset}${chk_accessible}`, {
          rad_action: '3', ed_action: ' formmailer.php ', ed_empfaenger: 'postfach@tischlerei.test',
          ed_empfaenger2: 'werkstatt@tischlerei.test', cmb_charset, chk_accessible,
        });
        const file = output(qvt, kind);
        assert.doesNotMatch(pageText(qvt, file), /tischlerei\.test/);
        const p = await open(file);
        const seen = await p.$eval('input[type=file]', (input) => {
          const id = input.getAttribute('aria-describedby');
          const note = input.closest('td')?.querySelector('span.td');
          return {
            accept: input.accept, title: input.title, hidden: document.querySelectorAll('input[name^=email]').length,
            note: note ? note.textContent : null, tied: id !== null && document.getElementById(id) === note,
            below: note ? note.getBoundingClientRect().top >= input.getBoundingClientRect().bottom : null,
          };
        });
        const note = 'Erlaubt: PDF, JPG, PNG, DOCX, ODT, höchstens 5\u00a0MB je Datei';
        const table = kind !== 'positioned';
        assert.deepEqual(seen, {
          accept: '.pdf,.jpg,.jpeg,.png,.docx,.odt', title: table ? '' : note, hidden: 0,
          note: table ? note : null, tied: table && chk_accessible === '1', below: table ? true : null,
        });
        await p.done();
      });
    }

test('without the option a phone draws the page wide and scales it down', async () => {
  const qvt = everyFieldType('plain-phone', {});
  const p = await open(output(qvt, 'page'),
    { viewport: { width: 375, height: 667 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  assert.ok(await p.evaluate(() => document.documentElement.clientWidth) > 900);
  await p.done();
});

// A project whose texts carry quotes, apostrophes, "&", "<", end tags and
// letters of several scripts, saved and opened again by the program: on
// every page kind, in both character sets, plain and accessible, the checks
// run, every value and choice arrives as the owner wrote it, and nothing
// runs that the owner did not write as a script.
const hostile = {
  message: 'Bitte "Name" ausfüllen – Łódź\'s 😀</script><script>window.__ran=1</script>',
  firm: 'Muster "&" Söhne &amp; <img src=x onerror="window.__ran=1">',
  sizes: ['24"', '&amp;', 'Łódź', 'Αθήνα', '北京'],
  text: 'a</textarea><script>window.__ran=1</script>&lt; Gdańsk',
  consent: 'Ja "gern" & sofort',
  subject: 'Anfrage "Web" & mehr </script>',
  counter: 'Zeichen frei (geht\'s noch?)',
};

// The value of a field in a received form, multipart or URL-encoded (the
// export without a file field), as Latin-1 text of its bytes.
function sentValue(r, name) {
  if (/^multipart\//.test(r.type)) return partValue(r.body, name);
  for (const pair of r.body.split('&')) {
    const [key, value = ''] = pair.split('=').map((x) => x.replace(/\+/g, ' '));
    const bytes = (t) => Buffer.from(t.replace(/%([0-9A-Fa-f]{2})|([^%])/g,
      (m, hex, c) => (hex ? String.fromCharCode(parseInt(hex, 16)) : c)), 'latin1').toString('latin1');
    if (bytes(key) === name) return bytes(value);
  }
  return undefined;
}

// What a browser sends for a text: in a Windows-1252 page what the code page
// lacks as character references; as the server reads the bytes, Latin-1.
function arriving(text, utf8) {
  if (utf8) return Buffer.from(text, 'utf8').toString('latin1');
  return [...text].map((c) => (c.codePointAt(0) > 0xFF ? `&#${c.codePointAt(0)};` : c)).join('');
}

for (const kind of ['page', 'positioned', 'export'])
  for (const cmb_charset of ['0', '1'])
    for (const chk_accessible of ['0', '1']) {
      const utf8 = cmb_charset === '1';
      test(`owner texts stay data: ${kind}, ${utf8 ? 'UTF-8' : 'Windows-1252'}${chk_accessible === '1' ? ', accessible' : ''}`,
        async () => {
          const qvt = resaved(project(`hostile-${kind}-${cmb_charset}${chk_accessible}`, {
            ...mailer(), ed_empfaenger: 'info@example.com', ed_betreff: hostile.subject,
            ed_count_sign_post: hostile.counter, ed_title: 'Kontakt <b>Łódź</b>', cmb_charset, chk_accessible,
          }, [
            { 0: 'Name', 1: 'Ihr <b>Name</b>', 3: '20', 8: 'Eingabefeld (einzeilig)', 9: '-1', 11: hostile.message },
            { 0: 'Firma', 1: 'Firma', 2: hostile.firm, 3: '40', 8: 'Eingabefeld (einzeilig)' },
            { 0: 'Groesse', 1: 'Größe', 7: hostile.sizes.join('#'), 8: 'DropdownMenue' },
            { 0: 'Stadt', 1: 'Stadt', 7: 'Łódź#Kraków#Gdańsk', 8: 'Radiobutton' },
            { 0: 'Nachricht', 1: 'Nachricht', 2: hostile.text, 4: '200', 5: '3', 6: '30', 8: 'Eingabefeld (mehrzeilig)',
              31: '-1' },
            { 0: 'Zustimmung', 1: 'Zustimmung', 2: hostile.consent, 8: 'Checkbox' },
          ]));
          const p = await open(output(qvt, kind));
          assert.deepEqual(p.errors, []);
          assert.equal(await p.evaluate(() => typeof chkFormular), 'function');
          // The defaults and the choices show as written.
          assert.equal(await p.inputValue('input[name=Firma]'), hostile.firm);
          assert.equal(await p.inputValue('textarea[name=Nachricht]'), hostile.text);
          assert.deepEqual(await p.$$eval('select[name=Groesse] option', (o) => o.map((x) => [x.value, x.textContent])),
            hostile.sizes.map((s) => [s, s]));
          assert.match(await p.textContent('body'), new RegExp(`\\d+ ${hostile.counter.replace(/[()?]/g, '\\$&')}`));

          // An empty required field stops the submit with its own message.
          received = [];
          assert.equal(await submitAndCatchAlert(p), hostile.message);
          assert.equal(received.length, 0);

          await p.fill('input[name=Name]', 'Jörg');
          await p.selectOption('select[name=Groesse]', '24"');
          await p.check('input[name=Stadt][value="Łódź"]');
          await p.check('input[name=Zustimmung]');
          await Promise.all([p.waitForLoadState(), p.click('input[type=submit]')]);
          await p.waitForTimeout(300);
          assert.equal(received.length, 1);
          const expected = {
            betreff: hostile.subject, Name: 'Jörg', Firma: hostile.firm, Groesse: '24"', Stadt: 'Łódź',
            Nachricht: hostile.text, Zustimmung: hostile.consent,
          };
          for (const [field, value] of Object.entries(expected))
            assert.equal(sentValue(received[0], field), arriving(value, utf8), field);
          assert.equal(await p.evaluate(() => window.__ran), undefined);
          await p.done();

          // Another list entry arrives as written too.
          const q = await open(output(qvt, kind));
          received = [];
          await q.fill('input[name=Name]', 'x');
          await q.selectOption('select[name=Groesse]', '&amp;');
          await Promise.all([q.waitForLoadState(), q.click('input[type=submit]')]);
          await q.waitForTimeout(300);
          assert.equal(sentValue(received[0], 'Groesse'), '&amp;');
          assert.deepEqual(q.errors, []);
          await q.done();
        });
    }
