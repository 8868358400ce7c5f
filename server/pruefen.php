<?php
/*
 * Quorvant form mailer: the owner's self-test.
 *
 * Opened with the key of formmailer-config.php ('selftest_key'), as
 * pruefen.php?schluessel=KEY, it shows in German what the host offers and
 * what it lacks: PHP and its extensions, sessions, uploads and their limits
 * against the form's, the character set the server sends the page in, the
 * configuration file's own encoding, the data folder, the mail transport
 * (for SMTP: connection, encryption, login, sender and recipients, without
 * sending), the last failures of the mailer and what its spam protection
 * held back (how many, and the newest in full). A button sends a test mail
 * to the configured recipients only. Without the right key the page is not
 * there: it shows and sends nothing.
 */
declare(strict_types=1);

use PHPMailer\PHPMailer\SMTP;

require __DIR__ . '/formmailer-lib.php';

qfm_boot();

/** Test mails at most this often. */
const QFM_TEST_MAIL_SECONDS = 60;

try {
    qfm_selftest();
} catch (QfmAnswer $answer) {
    qfm_send_page($answer);
} catch (Throwable $e) {
    qfm_send_page(qfm_unexpected($e));
}

function qfm_selftest(): void
{
    $method = $_SERVER['REQUEST_METHOD'] ?? 'GET';
    $config = null;
    try {
        $config = qfm_config();
    } catch (QfmAnswer $unreadable) {
        // Shown below to the owner, who holds the key.
    }
    $key = (string) ($config['selftest_key'] ?? '');
    if ($key === '') {
        $key = qfm_raw_selftest_key();
    }
    $given = $_POST['schluessel'] ?? $_GET['schluessel'] ?? '';
    if (!in_array($method, ['GET', 'HEAD', 'POST'], true) || strlen($key) < 16 || !is_string($given)
        || !hash_equals($key, $given)) {
        throw new QfmAnswer(404, 'Nicht gefunden', 'Diese Seite gibt es nicht.', [], [], false);
    }

    $result = null;
    if ($method === 'POST' && ($_POST['aktion'] ?? '') === 'testmail') {
        $result = $config !== null ? qfm_test_mail($config)
            : ['bad', 'Ohne lesbare Konfiguration wird keine Testnachricht gesendet.'];
    }

    $sections = [
        'PHP' => qfm_check_php($config),
        'Konfiguration (formmailer-config.php)' => qfm_check_config($config),
        'Sitzungen (für den Sicherheitscode)' => qfm_check_sessions($config),
        'Dateianhänge' => qfm_check_upload_limits($config),
        'Zeichensatz der Seite' => qfm_check_charset($config),
        'Datenordner' => qfm_check_data_folder($config),
        'Versand' => $config !== null ? qfm_check_transport($config) : [['bad', 'Ohne lesbare Konfiguration nicht prüfbar.']],
        'Letzte Fehler des Formmailers' => qfm_check_failures($config),
        'Spamschutz' => qfm_check_spam_protection($config),
    ];
    // Below the items of a section: what spam protection held back.
    $all = ($_GET['zurueckgehalten'] ?? '') === 'alle';
    $after = ['Spamschutz' => qfm_held_html($config, $key, $all)];

    $body = "<p>Was Ihr Webspace bietet und was dem Formular fehlt. Rot markierte Punkte verhindern, dass Nachrichten "
        . "ankommen oder vollständig ankommen; dahinter steht, was zu tun ist.</p>\n";
    if ($result !== null) {
        $body .= qfm_items_html([$result]);
    }
    $bad = 0;
    foreach ($sections as $title => $items) {
        $bad += count(array_filter($items, static fn(array $i): bool => $i[0] === 'bad'));
        $body .= '<h2>' . qfm_h($title) . "</h2>\n" . qfm_items_html($items) . ($after[$title] ?? '');
    }
    $summary = $bad === 0 ? ['ok', 'Keine Probleme gefunden.']
        : ['bad', $bad === 1 ? 'Ein Problem gefunden.' : "$bad Probleme gefunden."];
    $body = qfm_items_html([$summary]) . $body;
    if ($config !== null) {
        $body .= "<h2>Testnachricht</h2>\n<form method=\"post\" action=\"pruefen.php\">\n"
            . '<input type="hidden" name="schluessel" value="' . qfm_h($key) . "\">\n"
            . "<input type=\"hidden\" name=\"aktion\" value=\"testmail\">\n"
            . '<p>Sendet eine kurze Nachricht an ' . qfm_h(implode(', ', $config['recipients']))
            . ". Kommt sie an, ist der Versand eingerichtet.</p>\n"
            . "<p><button type=\"submit\">Testnachricht senden</button></p>\n</form>\n";
    }

    http_response_code(200);
    header('Content-Type: text/html; charset=UTF-8');
    header('Cache-Control: no-store');
    header('X-Content-Type-Options: nosniff');
    header('X-Frame-Options: DENY');
    header("Content-Security-Policy: default-src 'none'; style-src 'unsafe-inline'; form-action 'self'; frame-ancestors 'none'");
    header('Referrer-Policy: no-referrer');
    if ($method !== 'HEAD') {
        echo qfm_page_html('Selbsttest des Formmailers', $body);
    }
}

/** @param array<array{0: string, 1: string}> $items [state ('ok', 'warn', 'bad'), text] */
function qfm_items_html(array $items): string
{
    $marks = [
        'ok' => ['✔', '#1a7f37', 'in Ordnung'],
        'warn' => ['!', '#9a6700', 'Hinweis'],
        'bad' => ['✘', '#cf222e', 'Problem'],
    ];
    $html = "<ul style=\"list-style:none;padding-left:0\">\n";
    foreach ($items as [$state, $text]) {
        [$mark, $color, $word] = $marks[$state];
        $html .= "<li class=\"$state\" style=\"margin:.4em 0;padding-left:1.6em;text-indent:-1.6em\">"
            . "<span style=\"display:inline-block;width:1.6em;text-indent:0;color:$color;font-weight:bold\" title=\"$word\">"
            . "$mark</span><span class=\"sr\" style=\"position:absolute;left:-9999px\">$word: </span>" . qfm_h($text) . "</li>\n";
    }
    return $html . "</ul>\n";
}

function qfm_check_php(?array $config): array
{
    $items = [[version_compare(PHP_VERSION, '8.0.0', '>=') ? 'ok' : 'bad', 'PHP ' . PHP_VERSION
        . (version_compare(PHP_VERSION, '8.0.0', '>=') ? '' : ': der Formmailer braucht PHP 8.0 oder neuer.')]];
    $needed = ['mbstring' => 'für Umlaute und Zeichensätze', 'session' => 'für den Sicherheitscode'];
    if ($config === null || $config['captcha']) {
        $needed['gd'] = 'zeichnet das Bild des Sicherheitscodes';
    }
    if ($config !== null && $config['transport'] === 'smtp' && in_array($config['smtp']['encryption'], ['tls', 'ssl'], true)) {
        $needed['openssl'] = 'für die verschlüsselte Verbindung zum Mailserver';
    }
    foreach ($needed as $extension => $why) {
        $items[] = extension_loaded($extension)
            ? ['ok', "Erweiterung $extension ist vorhanden ($why)."]
            : ['bad', "Die Erweiterung $extension fehlt ($why): schalten Sie sie in der PHP-Verwaltung Ihres Anbieters ein."];
    }
    return $items;
}

function qfm_check_config(?array $config): array
{
    if ($config === null) {
        return [['bad', 'Die Konfiguration kann nicht gelesen werden: ' . qfm_config_problem()
            . ' Solange das so ist, nimmt der Formmailer keine Nachricht an.']];
    }
    $items = [['ok', 'Empfänger: ' . implode(', ', $config['recipients']) . '; Betreff: „' . $config['subject'] . '“.']];
    foreach (qfm_config_notes() as $note) {
        $items[] = ['warn', $note];
    }
    if ($config['page'] !== '' && !is_file(__DIR__ . '/' . $config['page'])) {
        $items[] = ['bad', 'Die Formularseite ' . $config['page'] . ' fehlt neben den Skripten: laden Sie sie mit hoch.'];
    }
    $thanks = $config['thanks_url'];
    if ($thanks === '') {
        $items[] = ['ok', 'Nach dem Absenden dankt der Formmailer selbst.'];
    } elseif (qfm_safe_redirect($thanks) === null) {
        $items[] = ['bad', "Die Dankeseite '$thanks' ist keine Adresse, auf die der Formmailer weiterleitet: tragen Sie "
            . 'eine Adresse mit http:// oder https:// oder eine Seite neben dem Formular ein.'];
    } elseif (!preg_match('~^[A-Za-z][A-Za-z0-9+.-]*:|^/~', $thanks)) {
        $file = rawurldecode((string) preg_replace('/[?#].*$/s', '', $thanks));
        $items[] = is_file(__DIR__ . '/' . $file)
            ? ['ok', "Die Dankeseite $file liegt neben dem Formular."]
            : ['bad', "Die Dankeseite $file fehlt neben dem Formular: Besucher landen nach dem Absenden auf einer "
                . 'Fehlerseite. Laden Sie sie hoch oder tragen Sie in Quorvant eine andere Dankeseite ein.'];
    } else {
        $items[] = ['ok', "Nach dem Absenden geht es zur Dankeseite $thanks."];
    }
    return $items;
}

function qfm_check_sessions(?array $config): array
{
    if ($config !== null && !$config['captcha']) {
        return [['ok', 'Das Formular hat keinen Sicherheitscode und braucht keine Sitzungen.']];
    }
    if (!extension_loaded('session')) {
        return [['bad', 'Ohne Sitzungen kann kein Sicherheitscode geprüft werden.']];
    }
    $path = (string) session_save_path();
    $folder = $path !== '' ? (string) preg_replace('/^.*;/', '', $path) : sys_get_temp_dir();
    if (ini_get('session.save_handler') === 'files' && !is_writable($folder)) {
        return [['bad', 'PHP kann den Ordner der Sitzungen nicht beschreiben: bitten Sie Ihren Anbieter, '
            . 'session.save_path einzurichten.']];
    }
    return [['ok', 'Sitzungen können gespeichert werden (' . ini_get('session.save_handler') . ').']];
}

function qfm_check_upload_limits(?array $config): array
{
    if ($config === null) {
        return [['warn', 'Ohne lesbare Konfiguration nicht prüfbar.']];
    }
    $rules = $config['attachments'];
    if ($rules === null) {
        return [['ok', 'Das Formular nimmt keine Dateien an.']];
    }
    if (!filter_var(ini_get('file_uploads'), FILTER_VALIDATE_BOOLEAN)) {
        return [['bad', 'PHP nimmt keine Dateien an (file_uploads ist aus). Ein Formular mit Datei wird abgewiesen: '
            . 'schalten Sie Dateiuploads bei Ihrem Anbieter ein oder entfernen Sie in Quorvant das Feld für Dateianhänge.']];
    }
    $items = [['ok', 'PHP nimmt Dateien an. Das Formular erlaubt ' . $rules['max_files'] . ' Dateien zu je höchstens '
        . qfm_size_text($rules['max_bytes']) . ' (' . implode(', ', $rules['extensions']) . ').']];
    $file = qfm_ini_bytes('upload_max_filesize');
    if ($file > 0 && $file < $rules['max_bytes']) {
        $items[] = ['bad', 'PHP nimmt Dateien nur bis ' . qfm_size_text($file) . ' an (upload_max_filesize), das Formular '
            . 'verspricht ' . qfm_size_text($rules['max_bytes']) . ': erhöhen Sie upload_max_filesize oder senken Sie '
            . "'max_bytes' in formmailer-config.php."];
    } else {
        $items[] = ['ok', 'upload_max_filesize: ' . ($file > 0 ? qfm_size_text($file) : 'ohne Grenze') . '.'];
    }
    $post = qfm_ini_bytes('post_max_size');
    $needed = $rules['max_files'] * $rules['max_bytes'] + 65536;
    if ($post > 0 && $post < $needed) {
        $items[] = ['bad', 'PHP nimmt ein Formular nur bis ' . qfm_size_text($post) . ' an (post_max_size), mit '
            . $rules['max_files'] . ' großen Dateien braucht es ' . qfm_size_text($needed) . '.'];
    } else {
        $items[] = ['ok', 'post_max_size: ' . ($post > 0 ? qfm_size_text($post) : 'ohne Grenze') . '.'];
    }
    $count = (int) ini_get('max_file_uploads');
    if ($count > 0 && $count < $rules['max_files']) {
        $items[] = ['bad', "PHP nimmt nur $count Dateien je Formular an (max_file_uploads)."];
    }
    $temp = (string) ini_get('upload_tmp_dir');
    if (!is_writable($temp !== '' ? $temp : sys_get_temp_dir())) {
        $items[] = ['bad', 'PHP kann den Ordner für hochgeladene Dateien nicht beschreiben (upload_tmp_dir).'];
    }
    return $items;
}

/** The character set the web server names for the page, asked over HTTP like a browser does. */
function qfm_check_charset(?array $config): array
{
    if ($config === null || $config['page'] === '') {
        return [['warn', 'Die Konfiguration nennt keine Formularseite; der Zeichensatz ist nicht prüfbar.']];
    }
    $pageCharset = $config['page_charset'];
    $items = [];
    if (!is_file(__DIR__ . '/.htaccess')) {
        $items[] = ['warn', 'Die Datei .htaccess, die einem Apache-Server den Zeichensatz der Seite nennt, fehlt im Ordner. '
            . 'Manche FTP-Programme übergehen Dateien, die mit einem Punkt beginnen.'];
    }
    $url = qfm_absolute_address(rawurlencode($config['page']));
    $type = null;
    if (filter_var(ini_get('allow_url_fopen'), FILTER_VALIDATE_BOOLEAN)) {
        $context = stream_context_create(['http' => ['method' => 'HEAD', 'timeout' => 5, 'follow_location' => 0,
            'ignore_errors' => true]]);
        $headers = @get_headers($url, true, $context);
        if (is_array($headers)) {
            $type = $headers['Content-Type'] ?? $headers['content-type'] ?? '';
            $type = is_array($type) ? (string) end($type) : (string) $type;
        }
    }
    if ($type === null) {
        $items[] = ['warn', "Die Seite ist in $pageCharset geschrieben. Welchen Zeichensatz der Server nennt, konnte "
            . 'nicht abgefragt werden: öffnen Sie die Seite und prüfen Sie, ob Umlaute richtig erscheinen.'];
        return $items;
    }
    $sent = preg_match('/charset\s*=\s*"?([A-Za-z0-9_.:-]+)/i', $type, $m) === 1 ? strtolower($m[1]) : '';
    $same = static fn(string $a): bool => in_array($a, $pageCharset === 'UTF-8' ? ['utf-8', 'utf8']
        : ['windows-1252', 'iso-8859-1', 'latin1', 'cp1252', 'us-ascii'], true);
    if ($sent === '') {
        $items[] = ['ok', "Der Server nennt keinen Zeichensatz; die Seite bestimmt ihn selbst ($pageCharset)."];
    } elseif ($same($sent)) {
        $items[] = ['ok', "Der Server sendet die Seite als $sent, wie sie geschrieben ist."];
    } else {
        $items[] = ['bad', "Der Server sendet die Seite als $sent, sie ist aber in $pageCharset geschrieben: Umlaute "
            . 'erscheinen falsch. Der Formmailer repariert, was Besucher senden; damit die Seite richtig aussieht, '
            . 'wählen Sie in Quorvant unter „Einstellungen“ den Zeichensatz ' . ($pageCharset === 'UTF-8' ? 'Windows-1252'
            : 'UTF-8') . ' und exportieren Sie neu. Auf einem Apache-Server nennt die Datei .htaccess des Exports den '
            . 'richtigen Zeichensatz: laden Sie sie mit hoch.'];
    }
    return $items;
}

function qfm_check_data_folder(?array $config): array
{
    $place = qfm_data_place($config);
    if ($place['fallback']) {
        return [['warn', $place['problem'] . ' Zähler und Fehler liegen deshalb im temporären Ordner des Servers, wo '
            . 'der Anbieter sie löschen kann. Geben Sie dem Ordner ' . QFM_DATA_FOLDER . ' in Ihrem FTP-Programm '
            . 'Schreibrechte für PHP (zum Beispiel 777).']];
    }
    $items = [['ok', 'Zähler und Fehler liegen in ' . $place['dir'] . '.']];
    $web = realpath(__DIR__);
    $dir = realpath($place['dir']);
    if ($web !== false && $dir !== false && str_starts_with($dir . '/', $web . '/') && !is_file($dir . '/.htaccess')) {
        $items[] = ['warn', 'Im Datenordner fehlt die Datei .htaccess, die ihn für Besucher sperrt. Die Dateien darin '
            . 'zeigen über das Web dennoch nichts.'];
    }
    return $items;
}

function qfm_check_transport(array $config): array
{
    $from = qfm_from_address($config);
    if ($config['transport'] !== 'smtp') {
        $disabled = array_map('trim', explode(',', (string) ini_get('disable_functions')));
        if (!function_exists('mail') || in_array('mail', $disabled, true)) {
            return [['bad', "PHPs mail()-Funktion ist gesperrt: senden Sie über SMTP ('transport' => 'smtp')."]];
        }
        return [
            ['ok', "Versand mit PHPs mail()-Funktion, Absender $from."],
            ['warn', 'Ob Nachrichten so ankommen, zeigt nur eine Testnachricht. Landen sie im Spam oder gar nicht, '
                . "senden Sie über SMTP ('transport' => 'smtp', siehe LIESMICH.txt)."],
        ];
    }
    return qfm_smtp_probe($config, $from);
}

/** Connects, encrypts, logs in and offers sender and recipients to the mail server, without sending. */
function qfm_smtp_probe(array $config, string $from): array
{
    require_once __DIR__ . '/PHPMailer/Exception.php';
    require_once __DIR__ . '/PHPMailer/PHPMailer.php';
    require_once __DIR__ . '/PHPMailer/SMTP.php';
    $smtp = $config['smtp'];
    $server = $smtp['host'] . ':' . $smtp['port'];
    if ($smtp['host'] === '') {
        return [['bad', "Unter 'smtp' ist kein Server ('host') eingetragen."]];
    }
    $items = [];
    $client = new SMTP();
    $client->Timeout = $smtp['timeout'];
    $client->Timelimit = $smtp['timeout'];
    $why = static fn(): string => qfm_mail_failure_text($config, qfm_smtp_error($client));
    try {
        $encryption = $smtp['encryption'];
        if (!$client->connect(($encryption === 'ssl' ? 'ssl://' : '') . $smtp['host'], $smtp['port'], $smtp['timeout'])) {
            return [['bad', "Keine Verbindung zu $server. " . $why()]];
        }
        $items[] = ['ok', "Verbunden mit $server" . ($encryption === 'ssl' ? ', verschlüsselt (ssl).' : '.')];
        $name = (string) ($_SERVER['SERVER_NAME'] ?? 'localhost');
        $client->hello($name);
        if ($encryption === 'tls') {
            if (!$client->startTLS()) {
                $items[] = ['bad', 'Verschlüsselung (tls) gescheitert. ' . $why()];
                return $items;
            }
            $client->hello($name);
            $items[] = ['ok', 'Verbindung verschlüsselt (tls).'];
        } elseif ($encryption !== 'ssl') {
            $local = in_array(strtolower($smtp['host']), ['localhost', '127.0.0.1', '::1'], true);
            $items[] = [$local ? 'ok' : 'warn', 'Die Verbindung ist nicht verschlüsselt' . ($local
                ? ' (der Mailserver des Webspace selbst).' : ": nutzen Sie 587 mit 'tls' oder 465 mit 'ssl'.")];
        }
        if ((string) $smtp['username'] !== '') {
            if (!$client->authenticate((string) $smtp['username'], (string) $smtp['password'])) {
                $items[] = ['bad', 'Anmeldung als ' . $smtp['username'] . ' abgelehnt. ' . $why()];
                return $items;
            }
            $items[] = ['ok', 'Angemeldet als ' . $smtp['username'] . '.'];
        }
        if (!$client->mail($from)) {
            $items[] = ['bad', "Der Server nimmt den Absender $from nicht an. " . $why()];
            return $items;
        }
        $items[] = ['ok', "Der Server nimmt den Absender $from an."];
        foreach ($config['recipients'] as $recipient) {
            $items[] = $client->recipient($recipient)
                ? ['ok', "Der Server nimmt den Empfänger $recipient an."]
                : ['bad', "Der Server nimmt den Empfänger $recipient nicht an. " . $why()];
        }
        $client->reset();
        $client->quit();
    } catch (Throwable $e) {
        $items[] = ['bad', "Die Verbindung zu $server brach ab: " . qfm_mail_failure_text($config, $e->getMessage())];
    } finally {
        $client->close();
    }
    return $items;
}

function qfm_check_failures(?array $config): array
{
    $failures = array_slice(qfm_failures($config), 0, 10);
    if ($failures === []) {
        return [['ok', 'Keine in den letzten ' . QFM_FAILURE_DAYS . ' Tagen.']];
    }
    return array_map(static fn(array $f): array => ['bad', ($f['count'] > 1 ? $f['count'] . '-mal, zuletzt ' : '')
        . date('d.m.Y H:i', $f['time']) . ': ' . $f['text']], $failures);
}

/** Sends the test mail to the configured recipients; at most one a minute. */
function qfm_test_mail(array $config): array
{
    $wait = 0;
    qfm_data_update($config, 'testmail', static function (?array $last) use (&$wait): array {
        $sent = is_int($last['time'] ?? null) ? $last['time'] : 0;
        $wait = $sent + QFM_TEST_MAIL_SECONDS - time();
        return ['time' => $wait > 0 ? $sent : time()];
    });
    if ($wait > 0) {
        return ['warn', "Eine Testnachricht wurde eben erst gesendet; die nächste geht in $wait Sekunden."];
    }
    $mail = qfm_mailer($config);
    foreach ($config['recipients'] as $recipient) {
        $mail->addAddress($recipient);
    }
    $mail->Subject = 'Testnachricht: ' . $config['subject'];
    $mail->isHTML(false);
    $mail->Body = "Diese Nachricht hat der Selbsttest des Formmailers (pruefen.php) am " . date('d.m.Y \u\m H:i')
        . " gesendet.\nKommt sie an, ist der Versand der Formulare eingerichtet.\n";
    $sent = false;
    try {
        $sent = $mail->send();
    } catch (Throwable $e) {
        // The reason is in ErrorInfo.
    }
    if ($sent) {
        return ['ok', 'Die Testnachricht wurde an ' . implode(', ', $config['recipients']) . ' gesendet. Sehen Sie in '
            . 'Ihrem Postfach (auch im Spam-Ordner) nach.'];
    }
    $why = qfm_mail_failure_text($config, $mail->ErrorInfo);
    qfm_note_failure($config, 'Die Testnachricht wurde nicht gesendet. ' . $why);
    return ['bad', 'Die Testnachricht wurde nicht gesendet. ' . $why];
}

/** Spam protection: on or off, whether the page loads it, how many forms it held back. */
function qfm_check_spam_protection(?array $config): array
{
    if ($config === null) {
        return [['warn', 'Ohne lesbare Konfiguration nicht prüfbar.']];
    }
    if (!$config['spam_protection']) {
        return [['warn', "Der Spamschutz ist aus ('spam_protection' => false): der Formmailer nimmt jedes Formular an, "
            . 'das seine Prüfungen besteht, auch von Programmen.']];
    }
    $items = [['ok', 'Der Spamschutz ist an: ein Feld, das Menschen nicht sehen, muss leer bleiben, gesendet wird '
        . 'frühestens ' . $config['min_page_seconds'] . ' Sekunden nach dem Laden der Seite, und jede geladene Seite '
        . 'sendet einmal.']];
    $page = $config['page'] !== '' ? @file_get_contents(__DIR__ . '/' . $config['page']) : false;
    if (is_string($page) && (!str_contains($page, 'formmailer.php?start') || !str_contains($page, QFM_TRAP_FIELD))) {
        $items[] = ['bad', 'Die Formularseite ' . $config['page'] . ' enthält den Spamschutz nicht (formmailer.php?start '
            . 'und das Feld ' . QFM_TRAP_FIELD . '): jede Nachricht von ihr würde zurückgehalten. Exportieren Sie in '
            . "Quorvant den Formmailer neu und laden Sie die Seite hoch, oder setzen Sie 'spam_protection' auf false."];
    }
    $held = qfm_held($config);
    $counts = [];
    foreach ($held['days'] as $day) {
        foreach ($day as $reason => $count) {
            $counts[$reason] = ($counts[$reason] ?? 0) + $count;
        }
    }
    $total = array_sum($counts);
    if ($total === 0) {
        $items[] = ['ok', 'In den letzten ' . QFM_HELD_DAYS . ' Tagen wurde nichts zurückgehalten.'];
        return $items;
    }
    $parts = [];
    foreach (QFM_HELD_REASONS as $reason => $text) {
        if (isset($counts[$reason])) {
            $parts[] = $counts[$reason] . '× ' . $text;
        }
    }
    $items[] = ['warn', 'In den letzten ' . QFM_HELD_DAYS . ' Tagen zurückgehalten: ' . $total
        . ($total === 1 ? ' Formular' : ' Formulare') . ' (' . implode(', ', $parts) . '). Fast immer sind das '
        . 'Programme; sieht unten eine Nachricht nach einem Menschen aus, antworten Sie ihm von Hand.'];
    return $items;
}

/** The held-back forms, newest first: the newest five, or all that are kept. */
function qfm_held_html(?array $config, string $key, bool $all): string
{
    if ($config === null || !$config['spam_protection']) {
        return '';
    }
    $entries = array_reverse(qfm_held($config)['entries']);
    if ($entries === []) {
        return '';
    }
    $shown = $all ? $entries : array_slice($entries, 0, 5);
    $html = "<div class=\"zurueckgehalten\">\n";
    foreach ($shown as $entry) {
        // The first line (mostly the sender's name) tells a person from a program at a glance.
        $first = mb_strimwidth(strtok($entry['text'], "\n") ?: '', 0, 60, '…', 'UTF-8');
        $html .= '<details><summary>' . qfm_h(date('d.m.Y H:i', $entry['time']) . ' – '
            . QFM_HELD_REASONS[$entry['reason']] . ($entry['count'] > 1 ? ' (' . $entry['count'] . '-mal)' : '')
            . ($first !== '' ? ': ' . $first : ''))
            . "</summary>\n<pre style=\"white-space:pre-wrap;background:#f6f8fa;padding:.5em\">" . qfm_h($entry['text'])
            . "</pre></details>\n";
    }
    if (!$all && count($entries) > count($shown)) {
        $html .= '<p><a href="pruefen.php?schluessel=' . rawurlencode($key) . '&amp;zurueckgehalten=alle">Alle '
            . count($entries) . " aufbewahrten anzeigen</a></p>\n";
    }
    return $html . "</div>\n";
}
