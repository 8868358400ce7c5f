// "quorvant-cli try": the form sent once as a visitor to its mailer under
// PHP's built-in web server, the mail printed as the mailer handed it over
// and read back here by a MIME parser.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, describe, test } from 'node:test';
import { simpleParser } from 'mailparser';
import { project, work as projectHome } from '../browser/pagekit.mjs';
import {
  RECIPIENT, SUBJECT, addresses, baseSettings, cleanup, cli, everyFieldRows, root, samplePdf,
} from './mailerkit.mjs';

const VISITOR = 'juergen@kunde-beispiel.de';
const files = mkdtempSync(join(root, 'dateien-'));
const pdf = join(files, 'Angebot Größe.pdf');
writeFileSync(pdf, samplePdf);

after(() => {
  if (!process.exitCode) cleanup();
});

function tryForm(qvt, args = [], env = process.env) {
  const run = spawnSync(cli, ['--home', projectHome, 'try', qvt, ...args], { env, maxBuffer: 64 * 1024 * 1024 });
  return { code: run.status, out: run.stdout, text: run.stdout.toString('utf8'), err: run.stderr.toString('utf8') };
}

const set = (values) => Object.entries(values).flatMap(([name, value]) => (Array.isArray(value)
  ? value.flatMap((v) => ['--set', `${name}=${v}`]) : ['--set', `${name}=${value}`]));

let projects = 0;
const form = (settings = {}, rows = everyFieldRows) => project(`versuch${++projects}`, { ...baseSettings, ...settings }, rows);

describe('a complete form round trip', () => {
  for (const charset of [{ name: 'Windows-1252', cmb_charset: '0' }, { name: 'UTF-8', cmb_charset: '1' }]) {
    test(`every field type, other scripts and an attachment in a ${charset.name} page`, async () => {
      const qvt = form({ cmb_charset: charset.cmb_charset });
      const run = tryForm(qvt, [...set({
        Name: 'Jürgen Größe – Łódź 東京',
        SenderMail: VISITOR,
        Nachricht: 'Guten Tag,\nΕλληνικά und Русский.\n\nViele Grüße',
        Kennwort: 'geheim €',
        Datenschutz: 'gelesen',
        Anrede: 'Herr',
        Farben: ['rot', 'grün'],
        Thema: 'Lob',
      }), '--attach', `upload[]=${pdf}`]);
      assert.equal(run.code, 0, run.err + run.text);
      const mail = await simpleParser(run.out);
      assert.deepEqual(addresses(mail.to), [RECIPIENT]);
      assert.deepEqual(addresses(mail.replyTo), [VISITOR]);
      assert.equal(mail.subject, SUBJECT);
      const expected = [
        'Ihr Name: Jürgen Größe – Łódź 東京',
        `E-Mail: ${VISITOR}`,
        'Ihre Nachricht:',
        '    Guten Tag,',
        '    Ελληνικά und Русский.',
        '',
        '    Viele Grüße',
        'Kundenkennwort: geheim €',
        'Datenschutz: gelesen',
        'Anrede: Herr',
        'Lieblingsfarben: rot, grün',
        'Thema: Lob',
      ];
      const lines = mail.text.replace(/\r\n/g, '\n').split('\n');
      const at = lines.indexOf(expected[0]);
      assert.ok(at >= 0, mail.text);
      assert.deepEqual(lines.slice(at, at + expected.length), expected);
      assert.equal(mail.attachments.length, 1);
      assert.equal(mail.attachments[0].filename, 'Angebot Größe.pdf');
      assert.equal(mail.attachments[0].contentType, 'application/pdf');
      assert.deepEqual(mail.attachments[0].content, samplePdf);
    });
  }

  test('what nobody gave is filled in as a visitor would: samples, the captcha solved', async () => {
    const run = tryForm(form());
    assert.equal(run.code, 0, run.err + run.text);
    const mail = await simpleParser(run.out);
    assert.match(mail.text, /^Ihr Name: Erika Mustermann$/m);
    assert.match(mail.text, /^E-Mail: erika\.mustermann@example\.org$/m);
    assert.match(mail.text, /^Datenschutz: gelesen$/m);
    assert.match(mail.text, /^Anrede: Frau$/m);
    // A field nobody must fill in stays as the page has it.
    assert.doesNotMatch(mail.text, /Kundenkennwort: \S/);
    assert.deepEqual(addresses(mail.replyTo), ['erika.mustermann@example.org']);
    assert.equal(mail.attachments.length, 0);
  });

  test('with a copy to the visitor the owner\'s mail is printed, the copy named on standard error', async () => {
    const run = tryForm(form({ chk_copyto_sender: '1' }), set({ SenderMail: VISITOR }));
    assert.equal(run.code, 0, run.err + run.text);
    const mail = await simpleParser(run.out);
    assert.deepEqual(addresses(mail.to), [RECIPIENT]);
    assert.equal(mail.subject, SUBJECT);
    assert.match(run.err, /copy to the visitor/);
  });

  test('an HTML mail prints its text and HTML parts', async () => {
    const run = tryForm(form({ rad_mail_format: '1' }), set({ Name: 'Anne & <Söhne>' }));
    assert.equal(run.code, 0, run.err + run.text);
    const mail = await simpleParser(run.out);
    assert.match(mail.html, /<th[^>]*>Ihr Name<\/th><td>Anne &amp; &lt;Söhne&gt;<\/td>/);
    assert.match(mail.text, /^Ihr Name: Anne & <Söhne>$/m);
  });
});

describe('a refused form', () => {
  const cases = [
    { name: 'a required field left empty', values: { Name: '' }, reason: /„Ihr Name“/ },
    { name: 'a wrong e-mail address', values: { SenderMail: 'keine-adresse' }, reason: /E-Mail/ },
    { name: 'a mistyped captcha', values: { sicherheitscode: 'XXXX' }, reason: /Sicherheitscode ist falsch/ },
  ];
  for (const c of cases) {
    test(`${c.name}: exit 1 with the mailer's German answer, a reason a line`, () => {
      const run = tryForm(form(), set(c.values));
      assert.equal(run.code, 1, run.err + run.text);
      const lines = run.text.trimEnd().split('\n');
      assert.ok(lines.some((l) => c.reason.test(l)), run.text);
      assert.doesNotMatch(run.text, /<[a-z]/i, 'text, not markup');
      assert.doesNotMatch(run.text, /Zurück zum Formular/);
    });
  }

  test('both reasons of a form with two faults, each on its own line', () => {
    const run = tryForm(form(), set({ Name: '', SenderMail: 'keine-adresse' }));
    assert.equal(run.code, 1, run.err + run.text);
    const lines = run.text.trimEnd().split('\n');
    assert.ok(lines.filter((l) => /„Ihr Name“|„E-Mail“/.test(l)).length >= 2, run.text);
  });
});

describe('a test that cannot run', () => {
  test('PHP not on the PATH: exit 2 naming the packages to install', () => {
    const run = tryForm(form(), [], { ...process.env, PATH: files });
    assert.equal(run.code, 2, run.err);
    assert.equal(run.out.length, 0);
    assert.match(run.err, /php-cli php-gd php-mbstring/);
    assert.equal(run.err.trimEnd().split('\n').length, 1, run.err);
  });

  const cases = [
    { name: 'a field the form does not have', args: ['--set', 'Telefon=123'], err: /kein Feld „Telefon“/ },
    { name: 'a choice the radio group does not offer', args: ['--set', 'Anrede=Dr.'], err: /keine Wahl „Dr\.“/ },
    { name: 'an entry the list does not offer', args: ['--set', 'Thema=Frage'], err: /keinen Eintrag „Frage“/ },
    { name: 'a file that is not there', args: ['--attach', 'upload[]=/nicht/da.pdf'], err: /\/nicht\/da\.pdf/ },
    { name: 'a file input the form does not have', args: ['--attach', `Foto=${pdf}`], err: /kein Dateifeld „Foto“/ },
    { name: '--set without a value', args: ['--set'], err: /--set/ },
  ];
  for (const c of cases) {
    test(`${c.name}: exit 2, one line`, () => {
      const run = tryForm(form(), c.args);
      assert.equal(run.code, 2, run.err + run.text);
      assert.match(run.err, c.err);
      assert.equal(run.out.length, 0);
    });
  }

  test('a project that cannot be read: exit 2', () => {
    const run = tryForm(join(files, 'fehlt.qvt'));
    assert.equal(run.code, 2);
    assert.match(run.err, /fehlt\.qvt/);
  });
});
