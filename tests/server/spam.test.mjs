// Spam protection of the exported form mailer, without a captcha: people in
// Chromium (with JavaScript on and off) get their mail; straight posts,
// page-reading bots, resource-loading bots and headless browsers that send
// at once get none; a double submit gives one mail; the trap field is out
// of reach of the Tab key and the accessibility tree; what is held back is
// kept for the owner within its bounds, and the self-test shows it.
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { chromium } from 'playwright-core';
import {
  PERSON_READS_MS, RECIPIENT, browserArgs, browserPath, capturedMails, cleanup, editConfig, exportSite, pageCookie,
  postForm, readsForm, request, selfTestKey, startServer, withoutCaptcha,
} from './mailerkit.mjs';

const servers = [];
let browser;
let nextClient = 0;
const newClient = () => {
  const n = nextClient++;
  return `127.3.${Math.floor(n / 250)}.${(n % 250) + 1}`;
};

before(async () => {
  browser = await chromium.launch({ executablePath: browserPath, args: browserArgs });
});

after(async () => {
  await browser?.close();
  await Promise.all(servers.map((s) => s.stop()));
  if (!process.exitCode) cleanup();
});

// A form of every field type but the captcha, as new forms are.
async function site(name, settings = {}, options = {}) {
  const { folder, page } = exportSite(name, settings, withoutCaptcha);
  const server = await startServer(folder, options);
  server.page = page;
  server.formUrl = `${server.url}/${page}`;
  servers.push(server);
  return server;
}

const heldFile = (server) => join(server.folder, 'formmailer-daten', 'zurueckgehalten.php');

// The held-back store as the mailer keeps it (after its guard line).
function heldStore(server) {
  let text;
  try {
    text = readFileSync(heldFile(server), 'utf8');
  } catch {
    return { entries: [], days: {} };
  }
  assert.ok(text.startsWith('<?php http_response_code(404); exit; ?>\n'));
  return JSON.parse(text.slice(text.indexOf('\n') + 1));
}

const heldReasons = (server) => heldStore(server).entries.map((e) => e.reason);

// What a person types, field by field, in the browser.
async function fillAsPerson(page, name) {
  await page.fill('[name=Name]', name);
  await page.fill('[name=SenderMail]', 'anne@kunde-beispiel.de');
  await page.fill('[name=Nachricht]', `Bitte um Rückruf. Grüße, ${name}`);
  await page.check('[name=Datenschutz]');
  await page.check('[name=Anrede][value=Frau]');
}

async function submit(page) {
  await Promise.all([page.waitForNavigation(), page.click('input[type=submit]')]);
  return page.locator('body').innerText();
}

// The values of the page's form as the markup gives them: every input,
// text area and list, with what a bot puts into text fields.
function formFieldsOf(html, text) {
  const parts = [];
  for (const m of html.matchAll(/<(input|textarea|select)\b([^>]*)>/gi)) {
    const attr = (a) => (m[2].match(new RegExp(`\\b${a}="([^"]*)"`, 'i')) || [])[1];
    const name = attr('name');
    const type = (attr('type') || m[1]).toLowerCase();
    if (!name || ['submit', 'reset', 'button', 'file'].includes(type)) continue;
    if (type === 'hidden' || type === 'checkbox' || type === 'radio') {
      if (!parts.some(([n]) => n === name)) parts.push([name, attr('value') ?? 'on']);
    } else if (type === 'select') {
      const options = html.slice(m.index).match(/<option[^>]*value="([^"]+)"/i);
      parts.push([name, options ? options[1] : '']);
    } else {
      parts.push([name, name === 'SenderMail' ? 'bot@spam-beispiel.de' : text]);
    }
  }
  return parts;
}

describe('people send, bots do not', () => {
  for (const javaScriptEnabled of [true, false]) {
    test(`a person with JavaScript ${javaScriptEnabled ? 'on' : 'off'} gets one mail`, async () => {
      const server = await site(`person-js-${javaScriptEnabled}`);
      const context = await browser.newContext({ javaScriptEnabled });
      const page = await context.newPage();
      await page.goto(server.formUrl);
      await readsForm(page);
      await fillAsPerson(page, 'Anne Müller');
      await Promise.all([page.waitForURL(`${server.url}/danke.html`), page.click('input[type=submit]')]);
      await context.close();
      const mails = await capturedMails(server);
      assert.equal(mails.length, 1, server.log);
      assert.match(mails[0].parsed.text, /Ihr Name: Anne Müller/);
      assert.doesNotMatch(mails[0].parsed.text, /qfm_leer|leer lassen/);
      assert.deepEqual(heldReasons(server), []);
    });
  }

  test('a post straight to the mailer gets none, and is kept for the owner', async () => {
    const server = await site('straight');
    const res = await postForm(server, [['Name', 'Bot'], ['SenderMail', 'bot@spam-beispiel.de'],
      ['Nachricht', 'Billige Uhren'], ['Datenschutz', 'gelesen'], ['Anrede', 'Frau']],
    { from: newClient(), loaded: false });
    assert.equal(res.status, 400);
    assert.match(res.text, /Nachricht nicht gesendet/);
    assert.match(res.text, /Cookies/);
    assert.doesNotMatch(res.text, /Vielen Dank/);
    // The answer lets a real browser load the page's proof again.
    assert.match(res.text, /<link rel="stylesheet" href="formmailer.php\?start">/);
    assert.equal((await capturedMails(server)).length, 0);
    const [entry] = heldStore(server).entries;
    assert.equal(entry.reason, 'ohne_seite');
    assert.match(entry.text, /Nachricht: Billige Uhren/);
  });

  test('a bot that reads the page and posts every field at once gets none', async () => {
    const server = await site('reader');
    const html = (await request(server, { path: `/${server.page}` })).text;
    const parts = formFieldsOf(html, 'Billige Uhren');
    assert.ok(parts.some(([n]) => n === 'qfm_leer'), 'the bot sees the trap in the markup');
    const res = await postForm(server, parts, { from: newClient(), loaded: false });
    assert.equal(res.status, 400);
    assert.equal((await capturedMails(server)).length, 0);
    assert.deepEqual(heldReasons(server), ['falle']);
  });

  test('a bot that loads every resource, waits and fills every text field gets none', async () => {
    const server = await site('loader');
    const from = newClient();
    const html = (await request(server, { path: `/${server.page}`, from })).text;
    const cookies = [];
    for (const m of html.matchAll(/\b(?:href|src)="([^"#:]+)"/g)) {
      const res = await request(server, { path: `/${m[1]}`, from });
      for (const c of res.headers['set-cookie'] || []) cookies.push(c.split(';')[0]);
    }
    assert.ok(cookies.some((c) => c.startsWith('quorvant_seite=')), 'the style sheet handed out a signed load');
    await new Promise((r) => setTimeout(r, PERSON_READS_MS));
    const res = await postForm(server, formFieldsOf(html, 'Billige Uhren'), { from, cookie: cookies.join('; '), loaded: false });
    assert.equal(res.status, 400);
    assert.match(res.text, /nicht zu sehen ist und leer bleiben muss/);
    assert.equal((await capturedMails(server)).length, 0);
    assert.deepEqual(heldReasons(server), ['falle']);

    // The same in a browser: a script fills every text field of the page.
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(server.formUrl);
    await readsForm(page);
    await fillAsPerson(page, 'Bot');
    await page.evaluate(() => {
      for (const input of document.querySelectorAll('input[type=text], textarea')) {
        input.value = input.name === 'SenderMail' ? 'bot@spam-beispiel.de' : 'Billige Uhren';
      }
    });
    assert.match(await submit(page), /Nachricht nicht gesendet/);
    await context.close();
    assert.equal((await capturedMails(server)).length, 0);
  });

  test('a headless browser that sends the moment the page has loaded gets none; the person sends again', async () => {
    const server = await site('headless');
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(server.formUrl);
    await fillAsPerson(page, 'Anne Müller');
    const answer = await submit(page);
    assert.match(answer, /Bitte noch einmal senden/);
    assert.match(answer, /so schnell nach dem Laden/);
    assert.doesNotMatch(answer, /Vielen Dank/);
    assert.equal((await capturedMails(server)).length, 0);
    assert.deepEqual(heldReasons(server), ['zu_schnell']);

    // Had it been a person: the way back shows the form as typed, and it
    // sends.
    await Promise.all([
      page.waitForURL(server.formUrl, { waitUntil: 'commit' }),
      page.getByRole('link', { name: 'Zurück zum Formular' }).click(),
    ]);
    await page.locator('[name=Name]').waitFor({ state: 'visible' });
    assert.equal(await page.locator('[name=Name]').inputValue(), 'Anne Müller');
    assert.equal(await page.locator('[name=Nachricht]').inputValue(), 'Bitte um Rückruf. Grüße, Anne Müller');
    await readsForm(page);
    await Promise.all([page.waitForURL(`${server.url}/danke.html`), page.click('input[type=submit]')]);
    await context.close();
    assert.equal((await capturedMails(server)).length, 1);
  });
});

describe('one mail per page load', () => {
  test('a double click gives one mail and the thank-you page', async () => {
    // Workers: the second request arrives while the first is sending.
    const server = await site('double', {}, { workers: 2 });
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(server.formUrl);
    await readsForm(page);
    await fillAsPerson(page, 'Anne Müller');
    await Promise.all([page.waitForURL(`${server.url}/danke.html`), page.dblclick('input[type=submit]')]);
    assert.equal((await capturedMails(server)).length, 1);

    // Chromium sends that once; a browser that sends both clicks sends the
    // same form twice at once. Both answers thank, one mail goes.
    await page.goto(server.formUrl);
    await readsForm(page);
    await fillAsPerson(page, 'Bernd Schulz');
    const answers = await page.evaluate(async () => {
      const form = document.forms[0];
      const send = () => fetch(form.action, { method: 'POST', body: new FormData(form) });
      return Promise.all([send(), send()]).then((all) => all.map((r) => [r.status, new URL(r.url).pathname]));
    });
    assert.deepEqual(answers, [[200, '/danke.html'], [200, '/danke.html']]);
    await context.close();
    assert.equal([...server.log.matchAll(/\[303\]: POST \/formmailer\.php/g)].length, 3, server.log);
    const mails = await capturedMails(server);
    assert.deepEqual(mails.map((m) => m.parsed.text.match(/Ihr Name: (.*)/)[1]), ['Anne Müller', 'Bernd Schulz']);
    assert.deepEqual(heldReasons(server), []);
  });

  test('the same post sent again gives no second mail; another post of that load is held', async () => {
    const server = await site('replay');
    const from = newClient();
    const cookie = pageCookie(server.folder);
    const parts = [['Name', 'Anne'], ['SenderMail', 'anne@kunde-beispiel.de'], ['Nachricht', 'Rückruf bitte'],
      ['Datenschutz', 'gelesen'], ['Anrede', 'Frau'], ['qfm_leer', '']];
    for (let i = 0; i < 3; i++) {
      const res = await postForm(server, parts, { from, cookie, loaded: false });
      assert.equal(res.status, 303, res.text);
      assert.equal(res.headers.location, 'danke.html');
    }
    assert.equal((await capturedMails(server)).length, 1);

    const other = parts.map(([n, v]) => [n, n === 'Nachricht' ? 'Noch etwas' : v]);
    const res = await postForm(server, other, { from, cookie, loaded: false });
    assert.equal(res.status, 400);
    assert.match(res.text, /bereits eine Nachricht gesendet/);
    assert.equal((await capturedMails(server)).length, 1);
    assert.deepEqual(heldReasons(server), ['verbraucht']);

    // A load of another tab sends it.
    const both = `${cookie}.${pageCookie(server.folder).split('=')[1]}`;
    assert.equal((await postForm(server, other, { from, cookie: both, loaded: false })).status, 303);
    assert.equal((await capturedMails(server)).length, 2);
  });

  test('a load signed by another installation, too old or forged, sends nothing', async () => {
    const server = await site('forged');
    const parts = [['Name', 'Anne'], ['SenderMail', 'anne@kunde-beispiel.de'], ['Datenschutz', 'gelesen'],
      ['Anrede', 'Frau']];
    const good = pageCookie(server.folder);
    const [time, nonce, signature] = good.split('=')[1].split('-');
    const forged = [
      ['ohne_seite', `quorvant_seite=${Number(time) - 60000}-${nonce}-${signature}`],
      ['ohne_seite', `quorvant_seite=${time}-${nonce}-${'0'.repeat(24)}`],
      ['abgelaufen', pageCookie(server.folder, 73 * 3600 * 1000)],
    ];
    for (const [reason, cookie] of forged) {
      const res = await postForm(server, parts, { from: newClient(), cookie, loaded: false });
      assert.equal(res.status, 400, cookie);
      assert.equal(heldReasons(server).at(-1), reason, cookie);
    }
    assert.equal((await capturedMails(server)).length, 0);
    // A page open for hours still sends.
    const hours = await postForm(server, parts, { from: newClient(), cookie: pageCookie(server.folder, 70 * 3600 * 1000), loaded: false });
    assert.equal(hours.status, 303);
  });
});

describe('the trap field', () => {
  for (const [layout, settings] of [['table', {}], ['positioned', { cmb_layout: '1' }]]) {
    test(`the Tab key and the accessibility tree never reach it (${layout} layout)`, async () => {
      const server = await site(`trap-${layout}`, settings);
      const context = await browser.newContext();
      const page = await context.newPage();
      await page.goto(server.formUrl);
      const trap = page.locator('[name=qfm_leer]');
      assert.equal(await trap.count(), 1);
      const box = await trap.boundingBox();
      assert.ok(box.x + box.width <= 0, `off the page: ${JSON.stringify(box)}`);
      const focusable = await page.evaluate(() => document.querySelectorAll('input, textarea, select, a, button').length);
      const reached = [];
      for (let i = 0; i < focusable + 3; i++) {
        await page.keyboard.press('Tab');
        reached.push(await page.evaluate(() => document.activeElement?.getAttribute('name') ?? ''));
      }
      assert.ok(reached.includes('Name'), reached.join(' '));
      assert.ok(!reached.includes('qfm_leer'), reached.join(' '));
      const tree = await context.newCDPSession(page);
      const { nodes } = await tree.send('Accessibility.getFullAXTree');
      const shown = nodes.filter((n) => !n.ignored).map((n) => n.name?.value ?? '').join('|');
      assert.match(shown, /Ihr Name/);
      assert.doesNotMatch(shown, /leer lassen/);
      await context.close();
    });
  }
});

describe('what is held back stays bounded', () => {
  test('a flood of a thousand bot posts: the store within its bounds, the people\'s mails untouched', async () => {
    const server = await site('flood');
    editConfig(server.folder, 'rate_limit', "['max' => 0, 'seconds' => 60]");
    const person = (name) => [['Name', name], ['SenderMail', 'anne@kunde-beispiel.de'],
      ['Nachricht', `Anfrage von ${name}`], ['Datenschutz', 'gelesen'], ['Anrede', 'Frau'], ['qfm_leer', '']];
    assert.equal((await postForm(server, person('Anne'), { from: newClient() })).status, 303);

    // An entry older than two weeks goes with the next one kept.
    writeFileSync(heldFile(server), `<?php http_response_code(404); exit; ?>\n${JSON.stringify({
      entries: [{ time: Math.floor(Date.now() / 1000) - 15 * 86400, reason: 'falle', text: 'alt', count: 1 }],
      days: { '2020-01-01': { falle: 7 } },
    })}`);
    const long = 'Billige Uhren '.repeat(600);
    for (let i = 0; i < 1000; i++) {
      // The password field has no length of its own: long texts pass the
      // field checks and reach the store.
      const parts = [['Name', `Bot ${i}`], ['SenderMail', 'bot@spam-beispiel.de'], ['Nachricht', 'Billige Uhren'],
        ['Kennwort', long], ['Datenschutz', 'gelesen'], ['Anrede', 'Herr'],
        ['qfm_leer', i % 3 === 0 ? 'http://spam.example' : '']];
      const how = i % 3 === 1 ? { loaded: false } : { cookie: pageCookie(server.folder, 100), loaded: false };
      const res = await postForm(server, parts, { from: newClient(), ...how });
      assert.equal(res.status, 400);
      assert.match(res.text, /Zur Sicherheit ist Ihre Nachricht|leer bleiben muss/);
    }
    assert.equal((await postForm(server, person('Bernd'), { from: newClient() })).status, 303);

    const mails = await capturedMails(server);
    assert.deepEqual(mails.map((m) => m.parsed.text.match(/Ihr Name: (\w+)/)[1]), ['Anne', 'Bernd']);
    assert.ok(mails.every((m) => m.parsed.to.value[0].address === RECIPIENT));

    const store = heldStore(server);
    const perReason = {};
    for (const e of store.entries) perReason[e.reason] = (perReason[e.reason] ?? 0) + 1;
    assert.deepEqual(perReason, { falle: 20, ohne_seite: 20, zu_schnell: 20 });
    assert.ok(store.entries.every((e) => e.text.length <= 3000));
    assert.ok(!store.entries.some((e) => e.text === 'alt'), 'two weeks old: gone');
    assert.deepEqual(Object.keys(store.days).filter((d) => d < '2021'), []);
    // The newest of each kind are the ones kept.
    assert.ok(store.entries.some((e) => e.text.startsWith('Ihr Name: Bot 999')));
    assert.ok(readFileSync(heldFile(server)).length < 400 * 1024);
    const counted = Object.values(store.days).flatMap((d) => Object.values(d)).reduce((a, b) => a + b, 0);
    assert.equal(counted, 1000);

    // The owner sees how many and the newest few; the store is no page.
    const key = selfTestKey(server.folder);
    const selfTest = (await request(server, { path: `/pruefen.php?schluessel=${key}` })).text;
    assert.match(selfTest, /In den letzten 14 Tagen zurückgehalten: 1000 Formulare/);
    assert.equal([...selfTest.matchAll(/<details>/g)].length, 5);
    assert.match(selfTest, /Ihr Name: Bot 999/);
    const everything = (await request(server, { path: `/pruefen.php?schluessel=${key}&zurueckgehalten=alle` })).text;
    assert.equal([...everything.matchAll(/<details>/g)].length, 60);
    const web = await request(server, { path: '/formmailer-daten/zurueckgehalten.php' });
    assert.deepEqual([web.status, web.text], [404, '']);
    assert.match(readFileSync(join(server.folder, 'LIESMICH.txt'), 'latin1'), /zurueckgehalten\.php/);
  });

  test('the self-test says when the page lacks the protection', async () => {
    const server = await site('bare');
    const file = join(server.folder, server.page);
    writeFileSync(file, readFileSync(file, 'latin1').replace(/<link rel="stylesheet" href="formmailer.php\?start">/, ''),
      'latin1');
    const selfTest = (await request(server, { path: `/pruefen.php?schluessel=${selfTestKey(server.folder)}` })).text;
    assert.match(selfTest, /enthält den Spamschutz nicht/);
  });
});
