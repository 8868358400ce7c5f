// Shared by the browser tests and the screenshot script: projects made with
// the command line, the three outputs written as files, and a project with
// a field of every type.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export const cli = process.env.QUORVANT_CLI;
export const browserPath = process.env.QUORVANT_CHROMIUM || '/usr/bin/chromium';
export const work = mkdtempSync(join(tmpdir(), 'quorvant-browser-'));

const prototypes = {
  'Eingabefeld (einzeilig)': '<input type="text">',
  'Eingabefeld (mehrzeilig)': '<textarea>',
  'Eingabefeld (Password)': '<input type="password">',
  'Checkbox': '<input type="checkbox">',
  'Radiobutton': '<input type="radio">',
  'Liste': 'Liste',
  'DropdownMenue': 'DropdownMenue',
  'Text ohne Formularfeld': 'nothing',
  'Dateianhang': '<input type="file">',
  'Captcha': '<input type="text" name="sicherheitscode" size="4">',
};

// The captcha image the pages show: a small picture beside them.
writeFileSync(join(work, 'captcha.svg'),
  '<svg xmlns="http://www.w3.org/2000/svg" width="80" height="24"><rect width="80" height="24" fill="#eee"/>'
  + '<text x="10" y="18" font-family="sans-serif" font-size="16">AB12</text></svg>');

const projectSettings = new Map();

// A project made by the command line's "new", with settings and field rows
// replaced. The file is Windows-1252: a character beyond Latin-1 is written
// as its character reference, as the program writes it. Without `asNew`,
// the page options are off (the plain Windows-1252 page) unless `settings`
// names them; with it they stay as "new" writes them.
export function project(name, settings, rows, { asNew = false } = {}) {
  const path = join(work, `${name}.qvt`);
  execFileSync(cli, ['--home', work, 'new', path]);
  let text = readFileSync(path, 'latin1');
  const set = (key, value) => {
    const re = new RegExp(`^${key.replace(/[[\]]/g, '\\$&')}=.*$`, 'm');
    assert.match(text, re, `key ${key}`);
    text = text.replace(re, () => `${key}=${inFile(value)}`);
  };
  const options = asNew ? {} : { chk_accessible: '0', cmb_charset: '0' };
  const all = { cmb_url_captcha: 'captcha.svg', ...options, ...settings };
  for (const [key, value] of Object.entries(all)) set(key, value);
  rows.forEach((cells, slot) => {
    const row = Array(41).fill('');
    for (const [i, v] of Object.entries(cells)) row[i] = inFile(v);
    row[10] = prototypes[row[8]];
    assert.ok(row[10], `type ${row[8]}`);
    const grid = text.indexOf('[MyGrid]');
    const head = text.slice(0, grid);
    const tail = text.slice(grid).replace(new RegExp(`^row${slot}=.*$`, 'm'), () => `row${slot}=${row.join('$$')}$$`);
    text = head + tail;
  });
  writeFileSync(path, text, 'latin1');
  const written = readFileSync(path, 'latin1');
  projectSettings.set(path, {
    chk_accessible: written.match(/^chk_accessible=(.*)$/m)[1].trim(),
    cmb_charset: written.match(/^cmb_charset=(.*)$/m)[1].trim(),
  });
  return path;
}

// A text as a project file holds it: characters beyond Latin-1 as character
// references.
function inFile(text) {
  return [...String(text)].map((c) => (c.codePointAt(0) > 0xFF ? `&#${c.codePointAt(0)};` : c)).join('');
}

// The project saved and opened again by the program ("resave").
export function resaved(qvt) {
  const out = qvt.replace(/\.qvt$/, '.resaved.qvt');
  run(['resave', qvt, out]);
  projectSettings.set(out, projectSettings.get(qvt));
  return out;
}

export const isUtf8 = (qvt) => projectSettings.get(qvt)?.cmb_charset === '1';

function run(args) {
  return execFileSync(cli, ['--home', work, ...args]);
}

// Writes one output of a project as a page file and returns its path:
// "page" (table layout), "positioned", or "export", whose head and body
// parts are pasted into a page of the user's (with a doctype, in the
// project's character set).
export function output(qvt, kind) {
  const out = qvt.replace(/\.qvt$/, `.${kind}.html`);
  if (kind === 'export') {
    const charset = isUtf8(qvt) ? 'utf-8' : 'windows-1252';
    writeFileSync(out, Buffer.concat([
      Buffer.from(`<!DOCTYPE html>\r\n<html lang="de">\r\n<head>\r\n<meta charset="${charset}">\r\n`
        + '<title>Unsere Seite</title>\r\n'),
      run(['export', qvt, '--head']),
      Buffer.from('</head>\r\n<body>\r\n'),
      run(['export', qvt, '--body']),
      Buffer.from('</body>\r\n</html>\r\n'),
    ]));
  } else {
    run([kind, qvt, '-o', out]);
  }
  return out;
}

// The text of a page file as the browser reads it.
export function pageText(qvt, file) {
  return new TextDecoder(isUtf8(qvt) ? 'utf-8' : 'windows-1252').decode(readFileSync(file));
}

// The rows of a form with a field of every type, the way a user builds one.
export const everyFieldRows = [
  { 0: 'Name', 1: 'Ihr Name', 3: '30', 4: '60', 8: 'Eingabefeld (einzeilig)', 9: '-1' },
  { 0: 'SenderMail', 1: 'E-Mail', 3: '30', 4: '80', 8: 'Eingabefeld (einzeilig)', 9: '-1', 17: '-1' },
  { 0: 'Nachricht', 1: 'Ihre Nachricht', 4: '400', 5: '4', 6: '30', 8: 'Eingabefeld (mehrzeilig)', 31: '-1' },
  { 0: 'Kennwort', 1: 'Kundenkennwort', 8: 'Eingabefeld (Password)' },
  { 0: 'Datenschutz', 1: 'Datenschutz', 2: 'gelesen', 8: 'Checkbox', 9: '-1' },
  { 0: 'Anrede', 1: 'Anrede', 7: 'Frau#Herr#Divers', 8: 'Radiobutton', 9: '-1' },
  { 0: 'Farben', 1: 'Lieblingsfarben', 3: '3', 7: 'rot#grün#blau', 8: 'Liste', 34: '-1' },
  { 0: 'Thema', 1: 'Thema', 7: 'Anfrage#Lob#Kritik', 8: 'DropdownMenue' },
  { 0: 'Hinweis', 1: 'Felder mit Stern bitte ausfüllen.', 8: 'Text ohne Formularfeld' },
  { 0: 'upload[]', 1: 'Anhang', 3: '20', 8: 'Dateianhang' },
  { 0: 'Captcha', 1: 'Sicherheitscode', 8: 'Captcha' },
];

// A form with a field of every type.
export function everyFieldType(name, settings, how) {
  return project(name, settings, everyFieldRows, how);
}
