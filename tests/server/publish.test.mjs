// "quorvant-cli publish" against real servers on loopback: FTP and FTPS
// (pyftpdlib, a self-signed certificate made for the test), SFTP (OpenSSH's
// sshd with host keys made for the test) and PHP's built-in web server on
// the uploaded folder with mail captured. The live test runs against that
// web server.
import assert from 'node:assert/strict';
import { execFileSync, spawn, spawnSync } from 'node:child_process';
import { createHash, randomBytes } from 'node:crypto';
import net from 'node:net';
import {
  existsSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync,
} from 'node:fs';
import { join } from 'node:path';
import { after, describe, test } from 'node:test';
import { project, work as projectHome } from '../browser/pagekit.mjs';
import {
  RECIPIENT, baseSettings, capturedMails, cleanup, cli, everyFieldRows, freePort, root, startServer,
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

// The web space's password: a text that occurs nowhere else, so that a
// search for it finds only a leak.
const PASSWORD = 'Hobelbank-7Qz!wX';
const WRONG = 'Leimzwinge-4Rt?vB';

async function startFtp(docroot, {
  tls = false, dropAfter = 0, full = false, readOnly = false, slow = false, port = 0, cert = certificate,
  logins = join(docroot, '..', 'logins.txt'),
} = {}) {
  const args = [join(here, 'ftpserver.py'), '--root', docroot, '--port', String(port), '--password', PASSWORD,
    '--log-logins', logins];
  if (readOnly) args.push('--read-only');
  if (slow) args.push('--slow');
  if (tls) args.push('--tls', cert.cert, cert.key);
  if (dropAfter) args.push('--drop-after', String(dropAfter));
  if (full) args.push('--full');
  const ftp = spawn(python, args, { stdio: ['ignore', 'pipe', 'inherit'] });
  const [, listening] = await waitForLine(ftp, /port (\d+)\n/, 'the FTP server');
  stopping.push(() => stopChild(ftp));
  return { ftp, port: Number(listening) };
}

// A web space: a folder served by PHP, reached by FTP(S) as "tischler".
// A web space: a folder served by PHP, reached by FTP(S) as "tischler";
// logins.txt beside it notes every password sent to the FTP server.
async function webSpace({ tls = false, dropAfter = 0, full = false, readOnly = false, slow = false } = {}) {
  const space = mkdtempSync(join(root, 'space-'));
  const docroot = join(space, 'www');
  mkdirSync(join(docroot, 'kontakt'), { recursive: true });
  // The owner's own files beside the form stay as they are.
  writeFileSync(join(docroot, 'kontakt', 'anfahrt.html'), '<p>Anfahrt</p>\n');
  const { ftp, port } = await startFtp(docroot, { tls, dropAfter, full, readOnly, slow });
  const web = await startServer(docroot);
  stopping.push(() => web.stop());
  return {
    space, docroot, web, ftp, port,
    logins: () => (existsSync(join(space, 'logins.txt')) ? readFileSync(join(space, 'logins.txt'), 'utf8') : ''),
    to: `${tls ? 'ftps' : 'ftp'}://tischler@127.0.0.1:${port}/kontakt/`,
    site: `${web.url}/kontakt/`,
  };
}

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

const certificate = makeCertificate();

function createHashBase64(bytes) {
  return createHash('sha256').update(bytes).digest('base64').replace(/=+$/, '');
}

// Runs the publish command (while the servers go on answering); its exit
// code and lines. `started` gets the running process.
function publish(space, qvt, {
  password = PASSWORD, extra = [], home = projectHome, env = process.env, started = () => {},
} = {}) {
  const child = spawn(cli, ['--home', home, 'publish', qvt, '--to', space.to, '--site', space.site,
    '--password-stdin', ...extra], { stdio: ['pipe', 'pipe', 'pipe'], env });
  started(child);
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

// The password is in no output and in no file under the given folders.
function assertNoPassword(password, outputs, folders) {
  for (const text of outputs) assert.ok(!text.includes(password), `the password in the output:\n${text}`);
  const walk = (path) => {
    if (!existsSync(path)) return;
    if (statSync(path).isDirectory()) {
      for (const entry of readdirSync(path)) walk(join(path, entry));
    } else {
      assert.ok(!readFileSync(path).includes(password), `the password in ${path}`);
    }
  };
  folders.forEach(walk);
}

const problems = (r) => r.lines.filter(([mark]) => mark === 'problem').map(([, text]) => text);

function contactProject(name, settings = {}) {
  return project(name, { ...baseSettings, ...settings }, everyFieldRows);
}

describe('publish by FTP', () => {
  test('a form goes live, passes the live test and delivers a test mail', async () => {
    const space = await webSpace();
    const qvt = contactProject('kontakt');
    // Every message category of the program on, as when someone hunts a fault.
    const r = await publish(space, qvt, { extra: ['--test-mail'], env: { ...process.env, QT_LOGGING_RULES: '*=true' } });
    assert.equal(r.code, 0, `${r.stdout}\n${r.stderr}`);
    // The password went to the server and nowhere else: not into the output,
    // the program folder, the project, the uploaded files or the mails.
    assertNoPassword(PASSWORD, [r.stdout, r.stderr], [projectHome, root]);
    assert.match(space.logins(), /^(login tischler\n)+$/);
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

describe('publish by FTP into a folder not there yet', () => {
  test('the folder is made, also two levels deep', async () => {
    const space = await webSpace();
    const r = await publish({ ...space, to: space.to.replace('/kontakt/', '/neu/tief/'),
      site: `${space.web.url}/neu/tief/` }, contactProject('kontakt'));
    assert.equal(r.code, 0, r.stdout + r.stderr);
    assert.ok(existsSync(join(space.docroot, 'neu', 'tief', 'kontakt.html')));
  });
});

describe('publish by FTP, when something goes wrong', () => {
  test('a wrong password changes nothing and says so in one sentence', async () => {
    const space = await webSpace();
    const r = await publish(space, contactProject('kontakt'), { password: WRONG });
    assert.equal(r.code, 2);
    assert.equal(r.stdout, '');
    assert.match(r.stderr, /^Der Server 127\.0\.0\.1 hat die Anmeldung abgelehnt: Benutzername oder Passwort stimmt nicht\.\n$/);
    assertNoPassword(WRONG, [r.stdout, r.stderr], [projectHome, root]);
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

  test('without --password-stdin the keyring is asked, and without an entry nothing happens', async () => {
    const space = await webSpace();
    const child = spawn(cli, ['--home', projectHome, 'publish', contactProject('kontakt'), '--to', space.to,
      '--site', space.site], { stdio: ['ignore', 'pipe', 'pipe'], env: { ...process.env, DISPLAY: '' } });
    let stderr = '';
    child.stderr.setEncoding('utf8').on('data', (c) => { stderr += c; });
    const code = await new Promise((resolve) => child.once('close', resolve));
    assert.equal(code, 2);
    // No keyring on a test machine, or one without this entry.
    assert.match(stderr, /^(no keyring answers|the keyring holds no password) .*--password-stdin\n$/);
    assert.deepEqual(readdirSync(join(space.docroot, 'kontakt')), ['anfahrt.html']);
  });

  test('a connection dropped in the middle of the upload leaves the live form working', async () => {
    const space = await webSpace();
    assert.equal((await publish(space, contactProject('kontakt'))).code, 0);
    const folder = join(space.docroot, 'kontakt');
    const before = readFileSync(join(folder, 'kontakt.html'));
    const beforeConfig = readFileSync(join(folder, 'formmailer-config.php'));
    // The same web space, now behind a server that drops the 5th upload.
    await stopChild(space.ftp);
    const { port } = await startFtp(space.docroot, { dropAfter: 5 });
    const r = await publish({ ...space, to: `ftp://tischler@127.0.0.1:${port}/kontakt/` },
      contactProject('kontakt', { ed_betreff: 'Geändert' }));
    assert.equal(r.code, 2, r.stdout + r.stderr);
    assert.match(r.stderr, /^Die Verbindung zum Server 127\.0\.0\.1 ist abgebrochen/);
    assert.deepEqual(readFileSync(join(folder, 'kontakt.html')), before);
    assert.deepEqual(readFileSync(join(folder, 'formmailer-config.php')), beforeConfig);
    const parts = (dir) => readdirSync(dir, { recursive: true }).filter((f) => String(f).includes('quorvant-teil'));
    assert.deepEqual(parts(folder), []);
    const start = await fetch(`${space.site}formmailer.php?start`);
    assert.equal(start.status, 200);
  });

  test('a project named to smuggle a command to the server uploads nothing', async () => {
    const space = await webSpace();
    const qvt = contactProject('kontakt');
    const hostile = join(mkdtempSync(join(root, 'named-')), 'x\r\nDELE anfahrt.html\r\nx.qvt');
    writeFileSync(hostile, readFileSync(qvt));
    const r = await publish(space, hostile);
    assert.equal(r.code, 2, r.stdout + r.stderr);
    assert.match(r.stderr, /enthält ein Steuerzeichen; nichts wurde hochgeladen/);
    assert.deepEqual(readdirSync(join(space.docroot, 'kontakt')), ['anfahrt.html']);
  });

  test('a folder the account may not write to is told and left as it was', async () => {
    const space = await webSpace({ readOnly: true });
    const r = await publish(space, contactProject('kontakt'));
    assert.equal(r.code, 2);
    assert.equal(r.stderr, 'Der Server 127.0.0.1 lässt im Ordner kontakt nicht schreiben.\n');
    assert.deepEqual(readdirSync(join(space.docroot, 'kontakt')), ['anfahrt.html']);
  });

  test('a publish that crashes halfway leaves the live form working and shows no password', async () => {
    const space = await webSpace();
    assert.equal((await publish(space, contactProject('kontakt'))).code, 0);
    const folder = join(space.docroot, 'kontakt');
    const before = readFileSync(join(folder, 'kontakt.html'));
    const beforeConfig = readFileSync(join(folder, 'formmailer-config.php'));
    // The same web space behind a server that takes uploads slowly; the
    // program crashes once the part of a script is on the server.
    await stopChild(space.ftp);
    const { port } = await startFtp(space.docroot, { slow: true });
    const parts = () => readdirSync(folder, { recursive: true }).map(String).filter((f) => f.includes('quorvant-teil'));
    const isScript = (part) => readFileSync(join(folder, part), 'latin1').startsWith('<?php');
    let child;
    const running = publish({ ...space, to: `ftp://tischler@127.0.0.1:${port}/kontakt/` },
      contactProject('kontakt', { ed_betreff: 'Halb' }), { started: (c) => { child = c; } });
    for (let i = 0; !parts().some(isScript); i++) {
      assert.ok(i < 600, 'no part arrived');
      await new Promise((r) => setTimeout(r, 50));
    }
    child.kill('SIGSEGV');
    const r = await running;
    assert.notEqual(r.code, 0);
    assertNoPassword(PASSWORD, [r.stdout, r.stderr], [projectHome, root]);
    assert.deepEqual(readFileSync(join(folder, 'kontakt.html')), before);
    assert.deepEqual(readFileSync(join(folder, 'formmailer-config.php')), beforeConfig);
    assert.equal((await fetch(`${space.site}formmailer.php?start`)).status, 200);
    // A part of a script or of the configuration left behind is run by PHP,
    // never handed out as text.
    for (const part of parts().filter(isScript)) {
      const text = await (await fetch(`${space.site}${part}`)).text();
      assert.doesNotMatch(text, /<\?php/, part);
    }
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
    // An older copy of the page in the folder the address names.
    mkdirSync(join(space.docroot, 'alt'));
    writeFileSync(join(space.docroot, 'alt', 'kontakt.html'), '<p>alte Seite</p>\n');
    const stale = await publish({ ...space, site: `${space.web.url}/alt/` }, contactProject('kontakt'));
    assert.equal(stale.code, 1);
    assert.match(problems(stale)[0], /alt\/kontakt\.html steht nicht die eben hochgeladene Seite/);
  });
});

// The fingerprint line of a refused run, and the --trust it names.
function offeredTrust(r) {
  const m = r.stderr.match(/run again with --trust (SHA256:\S+)/);
  assert.ok(m, r.stderr);
  return m[1];
}

describe('publish by FTP with TLS', () => {
  test('an untrusted certificate is shown and used only once accepted; a changed one is refused', async () => {
    const space = await webSpace({ tls: true });
    const home = mkdtempSync(join(root, 'home-'));
    const qvt = contactProject('kontakt');
    const refused = await publish(space, qvt, { home });
    assert.equal(refused.code, 2);
    assert.match(refused.stderr, /zeigt ein Zertifikat, dem Quorvant noch nicht vertraut/);
    assert.equal(offeredTrust(refused), certificate.fingerprint);
    assert.deepEqual(readdirSync(join(space.docroot, 'kontakt')), ['anfahrt.html']);
    // The password never went to a server that was not trusted.
    assert.equal(space.logins(), '');

    const accepted = await publish(space, qvt, { home, extra: ['--trust', certificate.fingerprint] });
    assert.equal(accepted.code, 0, accepted.stdout + accepted.stderr);
    assert.ok(existsSync(join(space.docroot, 'kontakt', 'kontakt.html')));
    // Accepted once, it is kept.
    const again = await publish(space, qvt, { home });
    assert.equal(again.code, 0, again.stdout + again.stderr);

    // Another certificate on the same server and port.
    await stopChild(space.ftp);
    const other = makeCertificate();
    await startFtp(space.docroot, { tls: true, port: space.port, cert: other });
    const loginsBefore = space.logins();
    const pageBefore = readFileSync(join(space.docroot, 'kontakt', 'kontakt.html'));
    const changed = await publish(space, contactProject('kontakt', { ed_betreff: 'Untergeschoben' }), { home });
    assert.equal(changed.code, 2);
    assert.match(changed.stderr, /zeigt ein anderes Zertifikat als beim letzten Mal/);
    assert.equal(offeredTrust(changed), other.fingerprint);
    assert.equal(space.logins(), loginsBefore);
    assert.deepEqual(readFileSync(join(space.docroot, 'kontakt', 'kontakt.html')), pageBefore);
    assert.doesNotMatch(readFileSync(join(space.docroot, 'kontakt', 'formmailer-config.php'), 'utf8'), /Untergeschoben/);
  });
});

describe('publish by FTP with TLS to a server without TLS', () => {
  test('the connection stops before the password is sent', async () => {
    const space = await webSpace();
    const r = await publish({ ...space, to: space.to.replace('ftp://', 'ftps://') }, contactProject('kontakt'));
    assert.equal(r.code, 2);
    assert.match(r.stderr, /^Der Server 127\.0\.0\.1 bietet keine Verschlüsselung \(TLS\) an/);
    assert.equal(space.logins(), '');
    assert.deepEqual(readdirSync(join(space.docroot, 'kontakt')), ['anfahrt.html']);
  });
});

// SFTP: OpenSSH's sshd on a high port, for a user made for the test (the
// server checks passwords against the system's users, so this needs root).
const sftpUser = 'quorvanttest';
const canRunSshd = process.getuid() === 0 && existsSync('/usr/sbin/sshd');

function hostKey(dir, name) {
  const key = join(dir, name);
  execFileSync('ssh-keygen', ['-q', '-t', 'ed25519', '-N', '', '-f', key]);
  const line = execFileSync('ssh-keygen', ['-l', '-E', 'sha256', '-f', `${key}.pub`], { encoding: 'utf8' });
  return { key, fingerprint: line.split(' ')[1] };
}

async function startSshd(dir, key, port) {
  const config = join(dir, `sshd-${port}.conf`);
  writeFileSync(config, [
    `Port ${port}`, 'ListenAddress 127.0.0.1', `HostKey ${key}`, `PidFile ${join(dir, `sshd-${port}.pid`)}`,
    'UsePAM no', 'PasswordAuthentication yes', 'KbdInteractiveAuthentication no', 'PubkeyAuthentication no',
    'AuthorizedKeysFile none', 'PermitRootLogin no', `AllowUsers ${sftpUser}`, 'StrictModes no',
    'Subsystem sftp internal-sftp', 'ForceCommand internal-sftp', 'LogLevel VERBOSE', '',
  ].join('\n'));
  mkdirSync('/run/sshd', { recursive: true });
  // Its log names every password tried ("Failed/Accepted password for").
  const log = `${key}.log`;
  const sshd = spawn('/usr/sbin/sshd', ['-D', '-E', log, '-f', config], { stdio: ['ignore', 'ignore', 'inherit'] });
  stopping.push(() => stopChild(sshd));
  // Listening once a connection is taken.
  for (let i = 0; ; i++) {
    const up = await new Promise((resolve) => {
      const s = net.connect(port, '127.0.0.1', () => { s.destroy(); resolve(true); });
      s.on('error', () => resolve(false));
    });
    if (up) break;
    if (i > 100 || sshd.exitCode !== null) throw new Error('sshd did not start');
    await new Promise((r) => setTimeout(r, 50));
  }
  return { sshd, passwordsTried: () => (readFileSync(log, 'utf8').match(/(Failed|Accepted) password for/g) || []).length };
}

describe('publish by SFTP', { skip: canRunSshd ? false : 'needs root to run sshd with a user of its own' }, () => {
  test('an unknown host key is refused until trusted; the form goes live; a changed key is refused', async () => {
    const password = randomBytes(12).toString('hex');
    if (spawnSync('id', [sftpUser]).status !== 0) {
      execFileSync('useradd', ['-M', '-d', '/nonexistent', '-s', '/usr/sbin/nologin', sftpUser]);
    }
    execFileSync('chpasswd', { input: `${sftpUser}:${password}\n` });
    const space = mkdtempSync(join(root, 'sftp-'));
    const docroot = join(space, 'www');
    mkdirSync(join(docroot, 'kontakt'), { recursive: true });
    writeFileSync(join(docroot, 'kontakt', 'anfahrt.html'), '<p>Anfahrt</p>\n');
    execFileSync('chown', ['-R', sftpUser, docroot]);
    execFileSync('chmod', ['755', space, root]);
    const web = await startServer(docroot);
    stopping.push(() => web.stop());
    const port = await freePort();
    const first = hostKey(space, 'host1');
    const { sshd, passwordsTried } = await startSshd(space, first.key, port);
    const target = {
      to: `sftp://${sftpUser}@127.0.0.1:${port}${docroot}/kontakt/`,
      site: `${web.url}/kontakt/`,
    };
    const home = mkdtempSync(join(root, 'home-'));
    const qvt = contactProject('kontakt');

    const refused = await publish(target, qvt, { home, password });
    assert.equal(refused.code, 2, refused.stdout + refused.stderr);
    assert.match(refused.stderr, /zeigt einen SSH-Schlüssel, dem Quorvant noch nicht vertraut/);
    assert.equal(offeredTrust(refused), first.fingerprint);
    assert.deepEqual(readdirSync(join(docroot, 'kontakt')), ['anfahrt.html']);
    assert.equal(passwordsTried(), 0);

    const wrong = await publish(target, qvt, { home, password: WRONG, extra: ['--trust', first.fingerprint] });
    assert.equal(wrong.code, 2);
    assert.match(wrong.stderr, /hat die Anmeldung abgelehnt/);

    const live = await publish(target, qvt, { home, password, extra: ['--trust', first.fingerprint] });
    assert.equal(live.code, 0, live.stdout + live.stderr);
    assertNoPassword(password, [live.stdout, live.stderr, refused.stderr, wrong.stderr], [home, docroot]);
    assert.ok(existsSync(join(docroot, 'kontakt', 'formmailer.php')));
    assert.equal(readFileSync(join(docroot, 'kontakt', 'anfahrt.html'), 'utf8'), '<p>Anfahrt</p>\n');
    const second = await publish(target, contactProject('kontakt', { ed_betreff: 'Zweite' }), { home, password });
    assert.equal(second.code, 0, second.stdout + second.stderr);
    assert.match(readFileSync(join(docroot, 'kontakt', 'formmailer-config.php'), 'utf8'), /'subject' => 'Zweite',/);
    assert.deepEqual(readdirSync(join(docroot, 'kontakt')).filter((f) => f.includes('quorvant-teil')), []);

    await stopChild(sshd);
    const other = hostKey(space, 'host2');
    const replaced = await startSshd(space, other.key, port);
    const changed = await publish(target, qvt, { home, password });
    assert.equal(changed.code, 2);
    assert.equal(replaced.passwordsTried(), 0);
    assert.match(changed.stderr, /zeigt einen anderen SSH-Schlüssel als beim letzten Mal/);
    assert.equal(offeredTrust(changed), other.fingerprint);
  });
});
