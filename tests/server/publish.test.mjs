// "quorvant-cli publish" against real servers on loopback: FTP and FTPS
// (pyftpdlib, a self-signed certificate made for the test), SFTP (OpenSSH's
// sshd with host keys made for the test) and PHP's built-in web server on
// the uploaded folder with mail captured. The live test runs against that
// web server.
import assert from 'node:assert/strict';
import { execFileSync, spawn, spawnSync } from 'node:child_process';
import {
  existsSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync,
} from 'node:fs';
import { join } from 'node:path';
import { after, describe, test } from 'node:test';
import { project, work as projectHome } from '../browser/pagekit.mjs';
import {
  RECIPIENT, baseSettings, capturedMails, cleanup, cli, everyFieldRows, root, startServer,
} from './mailerkit.mjs';

const python = process.env.QUORVANT_PYTHON || '/usr/bin/python3';
const here = new URL('.', import.meta.url).pathname;
const stopping = [];

after(async () => {
  for (const stop of stopping.reverse()) await stop();
  if (!process.exitCode) cleanup();
});

function waitForLine(child, pattern, what) {
  return new Promise((resolve, reject) => {
    let seen = '';
    const timer = setTimeout(() => reject(new Error(`${what} did not start: ${seen}`)), 20000);
    const look = (chunk) => {
      seen += chunk;
      const m = seen.match(pattern);
      if (m) {
        clearTimeout(timer);
        resolve(m);
      }
    };
    child.stdout.on('data', look);
    child.stderr?.on('data', look);
    child.once('exit', () => reject(new Error(`${what} ended: ${seen}`)));
  });
}

async function stopChild(child) {
  if (child.exitCode === null && child.signalCode === null) {
    const exited = new Promise((resolve) => child.once('exit', resolve));
    child.kill();
    await exited;
  }
}

// A web space: a folder served by PHP, reached by FTP(S) as "tischler".
async function webSpace({ tls = false, dropAfter = 0, full = false } = {}) {
  const space = mkdtempSync(join(root, 'space-'));
  const docroot = join(space, 'www');
  mkdirSync(join(docroot, 'kontakt'), { recursive: true });
  // The owner's own files beside the form stay as they are.
  writeFileSync(join(docroot, 'kontakt', 'anfahrt.html'), '<p>Anfahrt</p>\n');
  const args = [join(here, 'ftpserver.py'), '--root', docroot];
  if (tls) args.push('--tls', certificate.cert, certificate.key);
  if (dropAfter) args.push('--drop-after', String(dropAfter));
  if (full) args.push('--full');
  const ftp = spawn(python, args, { stdio: ['ignore', 'pipe', 'inherit'] });
  const [, port] = await waitForLine(ftp, /port (\d+)/, 'the FTP server');
  const web = await startServer(docroot);
  stopping.push(() => stopChild(ftp), () => web.stop());
  return {
    docroot, web, ftp, port: Number(port),
    to: `${tls ? 'ftps' : 'ftp'}://tischler@127.0.0.1:${port}/kontakt/`,
    site: `${web.url}/kontakt/`,
  };
}

let certificate;
function makeCertificate() {
  const dir = mkdtempSync(join(root, 'cert-'));
  const cert = join(dir, 'cert.pem');
  const key = join(dir, 'key.pem');
  execFileSync('openssl', ['req', '-x509', '-newkey', 'rsa:2048', '-nodes', '-keyout', key, '-out', cert,
    '-days', '2', '-subj', '/CN=ftp.tischlerei-beispiel.de'], { stdio: 'ignore' });
  const der = execFileSync('openssl', ['x509', '-in', cert, '-outform', 'DER']);
  const fingerprint = `SHA256:${createHashBase64(der)}`;
  return { cert, key, fingerprint };
}

import { createHash } from 'node:crypto';
function createHashBase64(bytes) {
  return createHash('sha256').update(bytes).digest('base64').replace(/=+$/, '');
}

// Runs the publish command (while the servers go on answering); its exit
// code and lines.
function publish(space, qvt, { password = 'geheim', extra = [], home = projectHome } = {}) {
  const child = spawn(cli, ['--home', home, 'publish', qvt, '--to', space.to, '--site', space.site,
    '--password-stdin', ...extra], { stdio: ['pipe', 'pipe', 'pipe'] });
  let stdout = '';
  let stderr = '';
  child.stdout.setEncoding('utf8').on('data', (c) => { stdout += c; });
  child.stderr.setEncoding('utf8').on('data', (c) => { stderr += c; });
  child.stdin.end(`${password}\n`);
  return new Promise((resolve) => {
    child.once('close', (code) => {
      const lines = stdout.split('\n').filter(Boolean).map((l) => l.split('\t'));
      resolve({ code, lines, stdout, stderr });
    });
  });
}

const problems = (r) => r.lines.filter(([mark]) => mark === 'problem').map(([, text]) => text);

function contactProject(name, settings = {}) {
  return project(name, { ...baseSettings, ...settings }, everyFieldRows);
}

describe('publish by FTP', () => {
  test('a form goes live, passes the live test and delivers a test mail', async () => {
    const space = await webSpace();
    const qvt = contactProject('kontakt');
    const r = await publish(space, qvt, { extra: ['--test-mail'] });
    assert.equal(r.code, 0, `${r.stdout}\n${r.stderr}`);
    assert.deepEqual(r.lines[0], ['published', `${space.site}kontakt.html`]);
    const folder = join(space.docroot, 'kontakt');
    for (const f of ['kontakt.html', 'formmailer.php', 'formmailer-lib.php', 'captcha.php', 'pruefen.php',
      'formmailer-config.php', '.htaccess', 'PHPMailer/PHPMailer.php', 'formmailer-daten/.htaccess']) {
      assert.ok(existsSync(join(folder, f)), f);
    }
    assert.equal(readFileSync(join(folder, 'anfahrt.html'), 'utf8'), '<p>Anfahrt</p>\n');
    assert.deepEqual(readdirSync(folder).filter((f) => f.includes('quorvant-teil')), []);
    const texts = r.lines.map(([, t]) => t).join('\n');
    assert.match(texts, /Die Seite .*kontakt\.html ist online/);
    assert.match(texts, /Das Captcha zeichnet ein Bild/);
    assert.match(texts, /Testnachricht wurde an info@/);
    const mails = await capturedMails(space.web);
    assert.equal(mails.length, 1);
    assert.match(mails[0].parsed.subject, /^Testnachricht/);
    assert.deepEqual(mails[0].parsed.to.value.map((a) => a.address), [RECIPIENT]);
  });
});

describe('publish by FTP, when something goes wrong', () => {
  test('a wrong password changes nothing and says so in one sentence', async () => {
    const space = await webSpace();
    const r = await publish(space, contactProject('kontakt'), { password: 'falsch' });
    assert.equal(r.code, 2);
    assert.equal(r.stdout, '');
    assert.match(r.stderr, /^Der Server 127\.0\.0\.1 hat die Anmeldung abgelehnt: Benutzername oder Passwort stimmt nicht\.\n$/);
    assert.doesNotMatch(r.stderr, /falsch/);
    assert.deepEqual(readdirSync(join(space.docroot, 'kontakt')), ['anfahrt.html']);
  });

  test('a second publish replaces the first and keeps the key and the owner\'s mail settings', async () => {
    const space = await webSpace();
    const first = await publish(space, contactProject('kontakt'));
    assert.equal(first.code, 0, first.stdout + first.stderr);
    const folder = join(space.docroot, 'kontakt');
    const config = join(folder, 'formmailer-config.php');
    const key = readFileSync(config, 'utf8').match(/'selftest_key' => '(\w+)'/)[1];
    // The owner sets up the mail server on the web space by hand.
    writeFileSync(config, readFileSync(config, 'utf8')
      .replace("'from_address' => '',", "'from_address' => 'post@tischlerei-beispiel.de',"));
    const second = await publish(space, contactProject('kontakt', { ed_betreff: 'Neue Anfrage' }));
    assert.equal(second.code, 0, second.stdout + second.stderr);
    const now = readFileSync(config, 'utf8');
    assert.match(now, /'subject' => 'Neue Anfrage',/);
    assert.match(now, /'from_address' => 'post@tischlerei-beispiel\.de',/);
    assert.match(now, new RegExp(`'selftest_key' => '${key}'`));
    assert.deepEqual(readdirSync(folder).filter((f) => f.includes('quorvant-teil')), []);
  });

  test('a connection dropped in the middle of the upload leaves the live form working', async () => {
    const space = await webSpace();
    assert.equal((await publish(space, contactProject('kontakt'))).code, 0);
    const folder = join(space.docroot, 'kontakt');
    const before = readFileSync(join(folder, 'kontakt.html'));
    const beforeConfig = readFileSync(join(folder, 'formmailer-config.php'));
    // The same web space, now behind a server that drops the 5th upload.
    await stopChild(space.ftp);
    const dropping = spawn(python, [join(here, 'ftpserver.py'), '--root', space.docroot, '--drop-after', '5'],
      { stdio: ['ignore', 'pipe', 'inherit'] });
    stopping.push(() => stopChild(dropping));
    const [, port] = await waitForLine(dropping, /port (\d+)/, 'the FTP server');
    const r = await publish({ ...space, to: `ftp://tischler@127.0.0.1:${port}/kontakt/` },
      contactProject('kontakt', { ed_betreff: 'Geändert' }));
    assert.equal(r.code, 2, r.stdout + r.stderr);
    assert.match(r.stderr, /^Die Verbindung zum Server 127\.0\.0\.1 ist abgebrochen/);
    assert.deepEqual(readFileSync(join(folder, 'kontakt.html')), before);
    assert.deepEqual(readFileSync(join(folder, 'formmailer-config.php')), beforeConfig);
    const start = await fetch(`${space.site}formmailer.php?start`);
    assert.equal(start.status, 200);
  });

  test('a full disk on the server is told and leaves nothing behind', async () => {
    const space = await webSpace({ full: true });
    const r = await publish(space, contactProject('kontakt'));
    assert.equal(r.code, 2);
    assert.match(r.stderr, /^Auf dem Server 127\.0\.0\.1 ist kein Platz mehr frei/);
    assert.deepEqual(readdirSync(join(space.docroot, 'kontakt')), ['anfahrt.html']);
  });

  test('a site address that is not the uploaded folder fails the live test', async () => {
    const space = await webSpace();
    const r = await publish({ ...space, site: `${space.web.url}/anderswo/` }, contactProject('kontakt'));
    assert.equal(r.code, 1);
    assert.match(problems(r)[0], /anderswo\/kontakt\.html antwortet mit dem Status 404 statt 200/);
  });
});
