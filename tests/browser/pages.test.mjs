// Generated pages in Chromium: the submit check, the e-mail test, the
// character counter, the upload notice, and a submit that reaches a local
// endpoint with the expected fields.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import http from 'node:http';
import { chromium } from 'playwright-core';

const cli = process.env.QUORVANT_CLI;
const browserPath = process.env.QUORVANT_CHROMIUM || '/usr/bin/chromium';
const work = mkdtempSync(join(tmpdir(), 'quorvant-browser-'));

const prototypes = {
  'Eingabefeld (einzeilig)': '<input type="text">',
  'Eingabefeld (mehrzeilig)': '<textarea>',
  'Checkbox': '<input type="checkbox">',
  'Dateianhang': '<input type="file">',
  'Captcha': '<input type="text" name="sicherheitscode" size="4">',
};

// A project made by the command line's "new", with settings and field rows
// replaced. The file is Windows-1252; the keys edited here are ASCII.
function project(name, settings, rows) {
  const path = join(work, `${name}.qvt`);
  execFileSync(cli, ['--home', work, 'new', path]);
  let text = readFileSync(path, 'latin1');
  const set = (key, value) => {
    const re = new RegExp(`^${key.replace(/[[\]]/g, '\\$&')}=.*$`, 'm');
    assert.match(text, re, `key ${key}`);
    text = text.replace(re, () => `${key}=${value}`);
  };
  for (const [key, value] of Object.entries(settings)) set(key, value);
  rows.forEach((cells, slot) => {
    const row = Array(41).fill('');
    for (const [i, v] of Object.entries(cells)) row[i] = v;
    row[10] = prototypes[row[8]];
    const grid = text.indexOf('[MyGrid]');
    const head = text.slice(0, grid);
    const tail = text.slice(grid).replace(new RegExp(`^row${slot}=.*$`, 'm'), () => `row${slot}=${row.join('$$')}$$`);
    text = head + tail;
  });
  writeFileSync(path, text, 'latin1');
  return path;
}

function page(qvt) {
  const out = qvt.replace(/\.qvt$/, '.html');
  execFileSync(cli, ['--home', work, 'page', qvt, '-o', out]);
  return out;
}

let browser;
let server;
let received = [];
let port;

before(async () => {
  browser = await chromium.launch({ executablePath: browserPath, args: ['--no-sandbox'] });
  server = http.createServer((req, res) => {
    let body = '';
    req.setEncoding('latin1');
    req.on('data', (c) => { body += c; });
    req.on('end', () => {
      if (req.url !== '/favicon.ico') received.push({ method: req.method, url: req.url, type: req.headers['content-type'] || '', body });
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

// Clicks the submit button and returns the alert text, or null when the
// form was sent without one.
async function submitAndCatchAlert(p) {
  let alertText = null;
  const handler = async (dialog) => { alertText = dialog.message(); await dialog.accept(); };
  p.on('dialog', handler);
  await p.click('input[type=submit]');
  await p.waitForTimeout(300);
  p.off('dialog', handler);
  return alertText;
}

test('an empty required field stops the submit with its message', async () => {
  const qvt = project('required', { rad_action: '3', ed_action: `http://127.0.0.1:${port}/mailer` }, [
    { 0: 'Name', 1: 'Name', 3: '20', 4: '40', 8: 'Eingabefeld (einzeilig)', 9: '-1', 11: 'Name fehlt' },
    { 0: 'Ort', 1: 'Ort', 3: '20', 4: '40', 8: 'Eingabefeld (einzeilig)', 9: '-1' },
    { 0: 'AGB', 1: 'AGB', 2: 'ja', 8: 'Checkbox', 9: '-1' },
  ]);
  const p = await browser.newPage();
  await p.goto('file://' + page(qvt));
  received = [];
  assert.equal(await submitAndCatchAlert(p), 'Name fehlt');
  assert.equal(await p.evaluate(() => document.activeElement.name), 'Name');
  await p.fill('input[name=Name]', 'Muster');
  assert.equal(await submitAndCatchAlert(p), 'Bitte füllen Sie dieses Pflichtfeld aus!');
  await p.fill('input[name=Ort]', 'Berlin');
  assert.equal(await submitAndCatchAlert(p), 'Die Checkbox muss aktiviert werden!');
  assert.equal(received.length, 0);
  await p.close();
});

test('the e-mail test rejects a malformed address and accepts a good one', async () => {
  const qvt = project('email', { rad_action: '3', ed_action: `http://127.0.0.1:${port}/mailer` }, [
    { 0: 'SenderMail', 1: 'E-Mail', 3: '20', 4: '40', 8: 'Eingabefeld (einzeilig)', 9: '-1', 17: '-1' },
  ]);
  const p = await browser.newPage();
  await p.goto('file://' + page(qvt));
  received = [];
  for (const bad of ['', 'keinat.de', 'a b@c.de', 'ohne@punkt']) {
    await p.fill('input[name=SenderMail]', bad);
    assert.equal(await submitAndCatchAlert(p), 'Bitte füllen Sie dieses Pflichtfeld aus!', bad);
  }
  await p.fill('input[name=SenderMail]', 'max.muster@example.com');
  assert.equal(await submitAndCatchAlert(p), null);
  await p.waitForLoadState();
  assert.equal(received.length, 1);
  await p.close();
});

test('the counter shows the characters left and cuts at the maximum', async () => {
  const qvt = project('counter', {}, [
    { 0: 'Text', 1: 'Text', 4: '10', 5: '3', 6: '20', 8: 'Eingabefeld (mehrzeilig)', 31: '-1' },
  ]);
  const p = await browser.newPage();
  await p.goto('file://' + page(qvt));
  assert.equal(await p.textContent('#lab_Text'), '10 Zeichen verfügbar');
  await p.type('textarea[name=Text]', 'abc');
  assert.equal(await p.textContent('#lab_Text'), '7 Zeichen verfügbar');
  await p.type('textarea[name=Text]', 'defghijklmnop');
  assert.equal(await p.inputValue('textarea[name=Text]'), 'abcdefghij');
  assert.equal(await p.textContent('#lab_Text'), '0');
  await p.close();
});

test('sending with a captcha code hides the form behind the upload notice', async () => {
  const qvt = project('upload', { rad_action: '3', ed_action: `http://127.0.0.1:${port}/upload` }, [
    { 0: 'upload[]', 1: 'Datei', 3: '20', 8: 'Dateianhang' },
    { 0: 'Captcha', 1: 'Code', 3: '10', 4: '4', 8: 'Captcha' },
  ]);
  const p = await browser.newPage();
  await p.goto('file://' + page(qvt));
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
  await p.fill('input[name=sicherheitscode]', 'AB12');
  await p.click('input[type=submit]');
  await p.waitForFunction(() => document.body.textContent === 'Danke');
  assert.deepEqual([shown.upload, shown.form], [true, false]);
  assert.match(shown.text, /Ihr Formular wird nun versendet!/);
  assert.equal(received.length, 1);
  assert.equal(received[0].url, '/upload');
  await p.close();
});

test('a submit reaches the mailer with the hidden fields and the values', async () => {
  const qvt = project('submit', {
    rad_action: '3', ed_action: `http://127.0.0.1:${port}/mailer`, ed_empfaenger: 'info@example.com',
    ed_sender: 'form@example.com', ed_dankepage: 'http://example.com/danke', ed_betreff: 'Anfrage',
  }, [
    { 0: 'Name', 1: 'Name', 3: '20', 4: '40', 8: 'Eingabefeld (einzeilig)' },
    { 0: 'Rueckruf', 1: 'Rückruf', 2: 'ja', 8: 'Checkbox' },
  ]);
  const p = await browser.newPage();
  await p.goto('file://' + page(qvt));
  received = [];
  await p.fill('input[name=Name]', 'Erika Muster');
  await p.check('input[name=Rueckruf]');
  await Promise.all([p.waitForLoadState(), p.click('input[type=submit]')]);
  await p.waitForTimeout(300);
  assert.equal(received.length, 1);
  const r = received[0];
  assert.equal(r.method, 'POST');
  assert.equal(r.url, '/mailer');
  assert.match(r.type, /^multipart\/form-data/);
  const field = (name) => {
    const m = r.body.match(new RegExp(`name="${name.replace(/[[\]]/g, '\\$&')}"\\r\\n\\r\\n([^\\r]*)\\r\\n`));
    return m ? m[1] : undefined;
  };
  assert.equal(field('typ_sender'), '1');
  assert.equal(field('sender'), 'form@example.com');
  assert.equal(field('copy'), '');
  assert.equal(field('url'), 'http://example.com/danke');
  assert.equal(field('email'), 'info@example.com');
  assert.equal(field('mailformat'), 'text');
  assert.equal(field('betreff'), 'Anfrage');
  assert.equal(field('Name'), 'Erika Muster');
  assert.equal(field('Rueckruf'), 'ja');
  assert.equal(await p.textContent('body'), 'Danke');
  await p.close();
});
