// Shared by the form-mailer tests and the screenshot script: a project
// exported with "quorvant-cli mailer", served by PHP's built-in web server
// whose mail() hands every message to a capture script, and plain HTTP
// requests to it from any loopback address.
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { createHmac, randomBytes } from 'node:crypto';
import {
  chmodSync, existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync,
} from 'node:fs';
import http from 'node:http';
import net from 'node:net';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { simpleParser } from 'mailparser';
import { chromium } from 'playwright-core';
import { everyFieldRows, project, work as projectHome } from '../browser/pagekit.mjs';

export const cli = process.env.QUORVANT_CLI;
export const browserPath = process.env.QUORVANT_CHROMIUM || '/usr/bin/chromium';
export const php = process.env.QUORVANT_PHP || 'php';
export const browserArgs = ['--headless', '--no-sandbox', '--disable-gpu', '--disable-background-networking',
  '--no-first-run', '--disable-component-update', '--disable-sync'];

const here = dirname(fileURLToPath(import.meta.url));
const serverSources = join(here, '..', '..', 'server');
export const root = mkdtempSync(join(tmpdir(), 'quorvant-server-'));

export const RECIPIENT = 'info@tischlerei-beispiel.de';
export const SUBJECT = 'Anfrage über das Kontaktformular';

// The project file is Windows-1252; the subject and labels stay within it.
export const baseSettings = {
  ed_empfaenger: RECIPIENT,
  ed_betreff: SUBJECT,
  ed_dankepage: 'danke.html',
  rad_fix_sender: '0',
  rad_dyn_sender: '1',
  cmb_charset: '1',
  // The placeholder addresses of a new project: the export puts the
  // scripts beside the page in their place.
  ed_action: 'http://www.example.com/formmailer/formmailer.php',
  cmb_url_captcha: 'http://www.example.com/formmailer/captcha.php',
};

// A form with a field of every type, a file input and the captcha.
export { everyFieldRows };
export const withoutCaptcha = everyFieldRows.filter((row) => row[8] !== 'Captcha');

let sites = 0;

// The exported scripts are those of server/. While the scripts in server/
// are newer than the build, set QUORVANT_SCRIPTS_FROM_SOURCE=1 to test them
// instead of the compiled-in copies; CTest always tests what the program
// exports.
export function checkScripts(folder) {
  for (const script of readdirSync(serverSources).filter((f) => f.endsWith('.php'))) {
    if (process.env.QUORVANT_SCRIPTS_FROM_SOURCE === '1') {
      writeFileSync(join(folder, script), readFileSync(join(serverSources, script)));
    }
    assert.deepEqual(readFileSync(join(folder, script)), readFileSync(join(serverSources, script)),
      `${script} as exported differs from server/${script}: rebuild quorvant-cli`);
  }
}

// Exports a project with "quorvant-cli mailer" into a new folder and adds
// the thank-you page. Returns the folder and the page's file name.
export function exportSite(name, settings = {}, rows = everyFieldRows) {
  const qvt = project(name, { ...baseSettings, ...settings }, rows);
  const folder = join(root, `site-${++sites}-${name}`);
  execFileSync(cli, ['--home', projectHome, 'mailer', qvt, '-o', folder], { stdio: ['ignore', 'pipe', 'pipe'] });
  checkScripts(folder);
  writeFileSync(join(folder, 'danke.html'),
    '<!DOCTYPE html><html lang="de"><head><meta charset="utf-8"><title>Danke</title></head>'
    + '<body><h1>Danke für Ihre Anfrage</h1></body></html>\n');
  return { folder, page: `${name}.html` };
}

// Changes one top-level entry of the exported configuration, the way the
// owner edits the file on the web space.
export function editConfig(folder, key, phpValue) {
  const file = join(folder, 'formmailer-config.php');
  const text = readFileSync(file, 'utf8');
  const re = new RegExp(`^(\\s*'${key}'\\s*=>\\s*)[^\\n]*,$`, 'm');
  assert.match(text, re, `configuration key ${key}`);
  writeFileSync(file, text.replace(re, (_, head) => `${head}${phpValue},`));
}

export function freePort() {
  return new Promise((resolve, reject) => {
    const s = net.createServer();
    s.once('error', reject);
    s.listen(0, '127.0.0.1', () => {
      const { port } = s.address();
      s.close(() => resolve(port));
    });
  });
}

// PHP's built-in web server on the folder. mail() pipes every message into
// a capture script that stores it as a numbered file; sessions, uploads and
// the system temporary folder (the rate limit) are folders of their own.
// `ini`: further php -d settings, as a host sets them; `htmlCharset`: the
// character set the server names for pages (none: the page's meta tag
// decides); `workers`: requests answered at once (PHP's server answers one
// at a time without).
export async function startServer(folder, { ini = [], htmlCharset = '', workers = 0 } = {}) {
  const base = mkdtempSync(join(root, 'server-'));
  const dirs = {};
  for (const d of ['mails', 'sessions', 'uploads', 'temp']) {
    dirs[d] = join(base, d);
    mkdirSync(dirs[d]);
  }
  const capture = join(base, 'capture.sh');
  writeFileSync(capture, '#!/bin/sh\n'
    + `n=$(date +%s%N)-$$\n`
    + `cat > "${dirs.mails}/.part-$n" && mv "${dirs.mails}/.part-$n" "${dirs.mails}/mail-$n.eml"\n`);
  chmodSync(capture, 0o755);
  // PHP's server sends .html files as UTF-8 whatever they are; a web host
  // sends them without a character set (the page's meta tag decides) or
  // with the one it is set up for.
  const router = join(base, 'router.php');
  writeFileSync(router, `<?php
$path = rawurldecode((string) parse_url($_SERVER['REQUEST_URI'], PHP_URL_PATH));
$file = $_SERVER['DOCUMENT_ROOT'] . $path;
if (str_ends_with($path, '.html') && !str_contains($path, '..') && is_file($file)) {
    ini_set('default_charset', '');
    header('Content-Type: text/html${htmlCharset ? `; charset=${htmlCharset}` : ''}');
    readfile($file);
    return true;
}
return false;
`);
  const port = await freePort();
  const child = spawn(php, [
    '-S', `127.0.0.1:${port}`, '-t', folder,
    '-d', `sendmail_path=${capture}`,
    '-d', `session.save_path=${dirs.sessions}`,
    '-d', 'session.gc_probability=0',
    '-d', `upload_tmp_dir=${dirs.uploads}`,
    '-d', `sys_temp_dir=${dirs.temp}`,
    '-d', 'display_errors=0',
    '-d', 'log_errors=1',
    '-d', 'upload_max_filesize=20M',
    '-d', 'post_max_size=24M',
    ...ini.flatMap((setting) => ['-d', setting]),
    router,
  ], {
    stdio: ['ignore', 'ignore', 'pipe'],
    // Workers let a script ask the server for a page while it answers.
    env: workers ? { ...process.env, PHP_CLI_SERVER_WORKERS: String(workers) } : process.env,
    // With workers the server is a group of processes, stopped as one.
    detached: workers > 0,
  });
  let log = '';
  child.stderr.on('data', (chunk) => { log += chunk; });
  const server = {
    folder, port, child, ...dirs,
    url: `http://127.0.0.1:${port}`,
    get log() { return log; },
    async stop() {
      if (child.exitCode === null) {
        const exited = new Promise((resolve) => child.once('exit', resolve));
        if (workers) process.kill(-child.pid, 'SIGKILL');
        else child.kill();
        await exited;
      }
    },
  };
  for (let i = 0; ; i++) {
    try {
      await request(server, { method: 'HEAD', path: '/' });
      break;
    } catch (e) {
      if (i > 200 || child.exitCode !== null) throw new Error(`php -S did not start: ${log}`);
      await new Promise((r) => setTimeout(r, 50));
    }
  }
  return server;
}

// One HTTP request from a given loopback address (the mailer counts per
// client address). Returns status, headers and the body as text.
export function request(server, { method = 'GET', path = '/formmailer.php', from = '127.0.0.1', headers = {}, body } = {}) {
  return new Promise((resolve, reject) => {
    const req = http.request({
      host: '127.0.0.1', port: server.port, path, method, localAddress: from,
      headers: { ...headers, ...(body ? { 'content-length': body.length } : {}) },
    }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => resolve({
        status: res.statusCode, headers: res.headers, bytes: Buffer.concat(chunks),
        text: Buffer.concat(chunks).toString('utf8'),
      }));
    });
    req.on('error', reject);
    req.end(body);
  });
}

// A multipart/form-data body written byte by byte, so that a test can send
// what no browser would: raw control characters in a file name, bytes of
// another character set, any part repeated or left out. Parts are
// [name, value] or [name, { filename, content, type }]; strings are UTF-8
// unless a Buffer is given.
export function multipart(parts) {
  const boundary = `----quorvant${Math.random().toString(16).slice(2)}`;
  const chunks = [];
  const bytes = (v) => (Buffer.isBuffer(v) ? v : Buffer.from(String(v), 'utf8'));
  for (const [name, value] of parts) {
    chunks.push(Buffer.from(`--${boundary}\r\nContent-Disposition: form-data; name="`), bytes(name), Buffer.from('"'));
    if (value && typeof value === 'object' && !Buffer.isBuffer(value)) {
      chunks.push(Buffer.from('; filename="'), bytes(value.filename),
        Buffer.from(`"\r\nContent-Type: ${value.type || 'application/octet-stream'}\r\n\r\n`), bytes(value.content));
    } else {
      chunks.push(Buffer.from('\r\n\r\n'), bytes(value));
    }
    chunks.push(Buffer.from('\r\n'));
  }
  chunks.push(Buffer.from(`--${boundary}--\r\n`));
  return { body: Buffer.concat(chunks), type: `multipart/form-data; boundary=${boundary}` };
}

// The key of the exported configuration, which also signs the page's loads.
export function selfTestKey(folder) {
  const text = readFileSync(join(folder, 'formmailer-config.php'), 'utf8');
  return text.match(/'selftest_key' => '([A-Za-z0-9]+)'/)[1];
}

// The cookie a browser holds `ageMs` after loading the page, which loads
// formmailer.php?start: a load signed with the installation's key. Posts
// that stand for a person who opened the form a while ago carry it.
export function pageCookie(folder, ageMs = 10000) {
  const time = String(Date.now() - ageMs);
  const nonce = randomBytes(8).toString('hex');
  const signature = createHmac('sha256', selfTestKey(folder)).update(`seite:${time}-${nonce}`).digest('hex').slice(0, 24);
  return `quorvant_seite=${time}-${nonce}-${signature}`;
}

// A post of the form. `loaded`: it comes from a page loaded some seconds
// before (a cookie of pageCookie), as a person's does; false: straight.
export async function postForm(server, parts, { from = '127.0.0.1', cookie, headers = {}, loaded = true } = {}) {
  const { body, type } = multipart(parts);
  const cookies = [cookie, loaded ? pageCookie(server.folder) : ''].filter(Boolean).join('; ');
  return request(server, {
    method: 'POST', from, body,
    headers: { 'content-type': type, ...(cookies ? { cookie: cookies } : {}), ...headers },
  });
}

// What a person does before sending: read the form. The mailer takes a
// form only some seconds after the page was loaded.
export const PERSON_READS_MS = 2500;
export const readsForm = (page) => page.waitForTimeout(PERSON_READS_MS);

// The newest captcha code PHP keeps in the session file: code and time drawn.
export function captchaEntry(server, sessionId) {
  return captchaEntries(server, sessionId).at(-1) ?? null;
}

// All captcha codes of the session, oldest first.
export function captchaEntries(server, sessionId) {
  const file = join(server.sessions, `sess_${sessionId}`);
  const text = existsSync(file) ? readFileSync(file, 'utf8') : '';
  return [...text.matchAll(/s:4:"code";s:\d+:"([^"]*)";s:7:"created";i:(\d+);/g)]
    .map((m) => ({ code: m[1], created: Number(m[2]) }));
}

// Moves the time the codes were drawn, as if the pictures were older.
export function setCaptchaCreated(server, sessionId, created) {
  const file = join(server.sessions, `sess_${sessionId}`);
  const text = readFileSync(file, 'utf8');
  const changed = text.replace(/(s:7:"created";i:)\d+;/g, `$1${created};`);
  assert.notEqual(changed, text);
  writeFileSync(file, changed);
}

// Loads the captcha picture as a browser would and returns the session
// cookie, the session id and the code drawn.
export async function fetchCaptcha(server, from = '127.0.0.1', cookieBefore = undefined) {
  const res = await request(server, { path: '/captcha.php', from, headers: cookieBefore ? { cookie: cookieBefore } : {} });
  assert.equal(res.status, 200);
  const cookie = (res.headers['set-cookie'] || []).map((c) => c.split(';')[0]).find((c) => c.startsWith('PHPSESSID='))
    ?? cookieBefore;
  assert.ok(cookie, 'captcha.php sets the session cookie');
  const id = cookie.slice('PHPSESSID='.length);
  const entry = captchaEntry(server, id);
  assert.ok(entry, 'the session holds the captcha');
  return { cookie, id, ...entry, response: res };
}

// The captured mails, oldest first, parsed by a real MIME parser.
export async function capturedMails(server) {
  const files = existsSync(server.mails)
    ? readdirSync(server.mails).filter((f) => f.endsWith('.eml')).sort() : [];
  const mails = [];
  for (const f of files) {
    const raw = readFileSync(join(server.mails, f));
    mails.push({ raw: raw.toString('utf8'), parsed: await simpleParser(raw) });
  }
  return mails;
}

export function clearMails(server) {
  for (const f of readdirSync(server.mails)) rmSync(join(server.mails, f));
}

export const addresses = (field) => (field ? field.value.map((a) => a.address) : []);

// A small but real PDF.
export const samplePdf = Buffer.from('%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n'
  + '2 0 obj<</Type/Pages/Kids[]/Count 0>>endobj\ntrailer<</Root 1 0 R>>\n%%EOF\n\x00\xff\xfe binär', 'latin1');

export function cleanup() {
  rmSync(root, { recursive: true, force: true });
  rmSync(projectHome, { recursive: true, force: true });
}

// A mail server that answers each command as told and keeps, per
// connection, the sender and recipients offered. `silent`: it takes the
// connection and never says a word.
export function mailServer({ auth = '235 OK', mailFrom = '250 OK', rcpt = '250 OK', silent = false } = {}) {
  const sessions = [];
  const sockets = new Set();
  const server = net.createServer((socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
    socket.on('error', () => {});
    const session = { auth: null, from: null, rcpt: [], data: '' };
    sessions.push(session);
    if (silent) return;
    let buffer = '';
    let inData = false;
    let authNext = false;
    socket.write('220 localhost ESMTP\r\n');
    socket.on('data', (chunk) => {
      buffer += chunk.toString('utf8');
      for (;;) {
        if (inData) {
          const end = buffer.indexOf('\r\n.\r\n');
          if (end < 0) return;
          session.data = buffer.slice(0, end + 2).replace(/^\.\./gm, '.');
          buffer = buffer.slice(end + 5);
          inData = false;
          socket.write('250 OK\r\n');
          continue;
        }
        const eol = buffer.indexOf('\r\n');
        if (eol < 0) return;
        const line = buffer.slice(0, eol);
        buffer = buffer.slice(eol + 2);
        const verb = authNext ? '' : line.split(' ')[0].toUpperCase();
        if (verb === 'EHLO') socket.write('250-localhost\r\n250-AUTH PLAIN\r\n250 8BITMIME\r\n');
        else if (verb === 'AUTH') { authNext = true; socket.write('334 \r\n'); }
        else if (authNext) { authNext = false; session.auth = line; socket.write(`${auth}\r\n`); }
        else if (verb === 'MAIL') { session.from = line.match(/<([^>]*)>/)[1]; socket.write(`${mailFrom}\r\n`); }
        else if (verb === 'RCPT') { session.rcpt.push(line.match(/<([^>]*)>/)[1]); socket.write(`${rcpt}\r\n`); }
        else if (verb === 'DATA') { inData = true; socket.write('354 go on\r\n'); }
        else if (verb === 'QUIT') { socket.end('221 bye\r\n'); return; }
        else socket.write('250 OK\r\n');
      }
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve({
    sessions,
    server,
    port: server.address().port,
    close: () => { for (const s of sockets) s.destroy(); return new Promise((r) => server.close(r)); },
  })));
}

// Fills the page in Chromium as a visitor does and sends it; returns the
// character set the browser read the page in, the address it ends on and
// the text shown there.
export async function fillInChromium(server, { files = [], choose = {} } = {}) {
  const browser = await chromium.launch({ executablePath: browserPath, args: browserArgs });
  try {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(`${server.url}/${server.page}`);
    await readsForm(page);
    const pageCharset = await page.evaluate(() => document.characterSet);
    const image = page.locator('img[src="captcha.php"]');
    await image.evaluate((img) => img.complete || new Promise((r) => { img.onload = r; img.onerror = r; }));
    const cookie = (await context.cookies()).find((c) => c.name === 'PHPSESSID');
    await page.fill('[name=Name]', 'Jürgen Größe');
    await page.fill('[name=SenderMail]', 'juergen@kunde-beispiel.de');
    await page.fill('[name=Nachricht]', 'Łódź für 5 €');
    await page.check('[name=Datenschutz]');
    await page.check('[name=Anrede][value=Herr]');
    for (const [name, label] of Object.entries(choose)) await page.selectOption(`[name="${name}"]`, { label });
    if (files.length) await page.setInputFiles('input[type=file]', files);
    await page.fill('[name=sicherheitscode]', captchaEntry(server, cookie.value).code);
    await Promise.all([page.waitForLoadState('load'), page.waitForNavigation(), page.click('input[type=submit]')]);
    return { pageCharset, url: page.url(), text: await page.locator('body').innerText() };
  } finally {
    await browser.close();
  }
}
