<?php
/*
 * Quorvant form mailer: receives the form of the generated page and sends
 * it by e-mail.
 *
 * The mail goes only to the recipients in formmailer-config.php, with the
 * subject, sender, format and thank-you page written there. The hidden
 * fields the page posts (email, email2, betreff, sender, typ_sender, copy,
 * url, mailformat) are never used: anyone can post other values.
 *
 * Order of the checks: only POST; the rate limit per client address; the
 * character set; no control characters in anything that reaches a mail
 * header; the fields and attachments against the configuration; the
 * captcha (one try per drawn code). Only then the mail is sent.
 */
declare(strict_types=1);

use PHPMailer\PHPMailer\PHPMailer;

require __DIR__ . '/formmailer-lib.php';

qfm_boot();

try {
    qfm_handle();
} catch (QfmAnswer $answer) {
    qfm_send_page($answer);
} catch (Throwable $e) {
    qfm_send_page(qfm_unexpected($e));
}

function qfm_handle(): void
{
    if (($_SERVER['REQUEST_METHOD'] ?? '') !== 'POST') {
        throw new QfmAnswer(405, 'Methode nicht erlaubt',
            'Dieses Skript nimmt nur Formulare an, die mit der Methode POST gesendet werden.',
            [], ['Allow: POST'], false);
    }
    $config = qfm_config();

    if (!qfm_rate_limit_allows($config)) {
        throw new QfmAnswer(429, 'Zu viele Nachrichten',
            'Von Ihrer Adresse kamen in kurzer Zeit zu viele Nachrichten. '
            . 'Bitte warten Sie ' . qfm_seconds_text($config['rate_limit']['seconds'])
            . ' und versuchen Sie es dann noch einmal.',
            [], ['Retry-After: ' . $config['rate_limit']['seconds']]);
    }

    // Larger than post_max_size: PHP drops the whole body.
    if ($_POST === [] && $_FILES === [] && (int) ($_SERVER['CONTENT_LENGTH'] ?? 0) > 0) {
        throw new QfmAnswer(413, 'Daten zu groß',
            'Die gesendeten Daten sind größer, als der Server annimmt. '
            . 'Bitte senden Sie kleinere oder weniger Dateien mit.');
    }

    // With uploads switched off PHP drops the files and keeps the fields:
    // the form would be sent without what the visitor attached.
    if ($config['attachments'] !== null && !filter_var(ini_get('file_uploads'), FILTER_VALIDATE_BOOLEAN)) {
        error_log('Quorvant form mailer: file_uploads is off in PHP, but the form takes attachments; '
            . 'switch file_uploads on or remove the attachment field');
        throw new QfmAnswer(500, 'Nachricht nicht gesendet',
            'Dieser Server nimmt zurzeit keine Dateianhänge an, deshalb wurde das Formular nicht gesendet. '
            . 'Bitte versuchen Sie es später noch einmal oder schreiben Sie uns eine E-Mail.');
    }

    $uploads = qfm_uploads($config);
    $charset = qfm_sent_charset([$_POST, array_column($uploads, 'name')], $config['page_charset']);
    $post = qfm_decode_post($_POST, $charset);
    foreach ($uploads as $i => $upload) {
        $uploads[$i]['name'] = qfm_decode_value($upload['name'], $charset);
    }

    // Anything that reaches a mail header: the visitor's address and the
    // file names. A line break there would add headers (Bcc, ...).
    $visitor = '';
    if ($config['sender_field'] !== '') {
        $raw = $post[qfm_post_key($config['sender_field'])] ?? '';
        if (!is_string($raw)) {
            throw qfm_bad_request();
        }
        if (qfm_has_controls($raw)) {
            throw qfm_bad_request();
        }
        $visitor = trim($raw);
    }
    foreach ($uploads as $upload) {
        if (qfm_has_controls($upload['name'])) {
            throw qfm_bad_request();
        }
    }

    $problems = [];
    $rows = qfm_check_fields($config, $post, $problems);
    $attachments = qfm_check_uploads($config, $uploads, $problems);
    if ($problems !== []) {
        // The captcha is not used up here: back on the form, the visitor
        // corrects the fields and sends with the same code.
        throw new QfmAnswer(400, 'Das Formular wurde nicht gesendet',
            'Bitte prüfen Sie Ihre Eingaben:', $problems);
    }

    $captchaPassed = false;
    if ($config['captcha']) {
        $typed = $post['sicherheitscode'] ?? '';
        qfm_check_captcha($config, is_string($typed) ? $typed : '');
        $captchaPassed = true;
    }

    // The visitor's address as mail headers take it: an umlaut domain in
    // its ASCII form (PHPMailer refuses the other without PHP's intl).
    $visitorAscii = $visitor !== '' ? qfm_ascii_address($visitor) : null;
    $visitorValid = $visitorAscii !== null;
    $text = qfm_text_body($rows, $attachments);
    $mail = qfm_mailer($config);
    foreach ($config['recipients'] as $recipient) {
        $mail->addAddress($recipient);
    }
    // A reply goes to the visitor, whoever the mail comes from.
    if ($visitorValid) {
        $mail->addReplyTo($visitorAscii);
    }
    $mail->Subject = $config['subject'];
    qfm_set_body($mail, $config, $config['subject'], $rows, $text);
    foreach ($attachments as $attachment) {
        $mail->addAttachment($attachment['tmp_name'], $attachment['name'], PHPMailer::ENCODING_BASE64,
            PHPMailer::filenameToType($attachment['name']));
    }
    if (!qfm_send($mail, 'the mail')) {
        throw new QfmAnswer(500, 'Nachricht nicht gesendet',
            'Ihre Nachricht konnte leider nicht gesendet werden. Bitte versuchen Sie es später noch einmal.');
    }

    // The copy to the visitor goes to an address typed into the form. Without
    // a captcha anyone could send it to any address (an open relay), so it is
    // sent only when the form has a captcha and it was solved.
    if ($config['copy_to_visitor'] && $config['captcha'] && $captchaPassed && $visitorValid) {
        $copy = qfm_mailer($config);
        $copy->addAddress($visitorAscii);
        $copy->addReplyTo($config['recipients'][0]);
        $subject = 'Kopie: ' . $config['subject'];
        $copy->Subject = $subject;
        $intro = 'Dies ist eine Kopie Ihrer Nachricht, die wir über das Formular erhalten haben.';
        qfm_set_body($copy, $config, $subject, $rows, $intro . "\n\n" . $text, $intro);
        // The message itself is sent: a failed copy is only logged.
        qfm_send($copy, 'the copy to the visitor');
    }

    $target = qfm_safe_redirect($config['thanks_url']);
    if ($target !== null) {
        http_response_code(303);
        header('Location: ' . $target);
        header('Cache-Control: no-store');
        header('Content-Type: text/html; charset=UTF-8');
        echo qfm_page_html('Vielen Dank', '<p>Ihre Nachricht wurde gesendet. <a href="' . qfm_h($target)
            . "\">Weiter</a></p>\n");
        return;
    }
    qfm_send_page(new QfmAnswer(200, 'Vielen Dank!', 'Ihre Nachricht wurde gesendet.', [], [], false), true);
}

/** Sends; a failure (no mail server, login refused, ...) is logged, never shown. */
function qfm_send(PHPMailer $mail, string $what): bool
{
    try {
        if ($mail->send()) {
            return true;
        }
    } catch (\PHPMailer\PHPMailer\Exception $e) {
        // ErrorInfo below says the same.
    }
    error_log("Quorvant form mailer: sending $what failed: " . $mail->ErrorInfo);
    return false;
}

function qfm_bad_request(): QfmAnswer
{
    return new QfmAnswer(400, 'Ungültige Anfrage',
        'Die Anfrage enthält unzulässige Zeichen und wurde nicht gesendet.');
}

function qfm_seconds_text(int $seconds): string
{
    if ($seconds % 60 === 0) {
        $minutes = intdiv($seconds, 60);
        return $minutes === 1 ? 'eine Minute' : "$minutes Minuten";
    }
    return "$seconds Sekunden";
}

/** The key under which PHP keeps a posted name ('.' and ' ' become '_'). */
function qfm_post_key(string $name): string
{
    if (str_ends_with($name, '[]')) {
        $name = substr($name, 0, -2);
    }
    return str_replace(['.', ' '], '_', ltrim($name, ' '));
}

/**
 * Posted values as UTF-8. A Windows-1252 page sends its own bytes, and
 * characters outside the code page as numeric references (&#321;).
 * A UTF-8 page must send valid UTF-8.
 */
/**
 * The character set the browser sent in. A host may name UTF-8 in the
 * header of a Windows-1252 page; the browser then sends UTF-8. A request
 * whose text beyond ASCII is all valid UTF-8 is read as UTF-8:
 * Windows-1252 text is valid UTF-8 only by rare chance ("Ã¼").
 */
function qfm_sent_charset(array $values, string $configured): string
{
    if ($configured !== 'Windows-1252') {
        return $configured;
    }
    $beyondAscii = false;
    $utf8 = true;
    array_walk_recursive($values, static function ($value) use (&$beyondAscii, &$utf8): void {
        if (is_string($value) && preg_match('/[\x80-\xFF]/', $value)) {
            $beyondAscii = true;
            $utf8 = $utf8 && mb_check_encoding($value, 'UTF-8');
        }
    });
    return $beyondAscii && $utf8 ? 'UTF-8' : 'Windows-1252';
}

function qfm_decode_post(array $post, string $charset): array
{
    $out = [];
    foreach ($post as $key => $value) {
        $out[$key] = is_array($value) ? qfm_decode_post($value, $charset) : qfm_decode_value((string) $value, $charset);
    }
    return $out;
}

function qfm_decode_value(string $value, string $charset): string
{
    if ($charset === 'Windows-1252') {
        $value = mb_convert_encoding($value, 'UTF-8', 'Windows-1252');
        return (string) preg_replace_callback('/&#(?:([0-9]{1,7})|[xX]([0-9A-Fa-f]{1,6}));/', static function (array $m): string {
            $code = ($m[2] ?? '') !== '' ? hexdec($m[2]) : (int) $m[1];
            if ($code <= 0 || $code > 0x10FFFF || ($code >= 0xD800 && $code <= 0xDFFF)) {
                return $m[0];
            }
            return (string) mb_chr((int) $code, 'UTF-8');
        }, $value);
    }
    if (!mb_check_encoding($value, 'UTF-8')) {
        throw new QfmAnswer(400, 'Ungültige Zeichen',
            'Die Eingaben enthalten Zeichen, die nicht gelesen werden können. '
            . 'Bitte prüfen Sie Ihre Eingaben und senden Sie das Formular erneut.');
    }
    return $value;
}

/**
 * The values of the configured fields, checked as the page's scripts check
 * them (they can be bypassed), as [label, value] rows in configured order.
 */
function qfm_check_fields(array $config, array $post, array &$problems): array
{
    $rows = [];
    foreach ($config['fields'] as $field) {
        $label = $field['label'];
        $raw = $post[qfm_post_key($field['name'])] ?? null;
        $type = $field['type'];

        if ($type === 'list') {
            $values = $raw === null ? [] : (is_array($raw) ? $raw : [$raw]);
            $chosen = [];
            foreach ($values as $value) {
                if (!is_string($value)) {
                    $problems[] = "„{$label}“ enthält einen ungültigen Wert.";
                    continue 2;
                }
                if ($value !== '') {
                    $chosen[] = qfm_lines($value);
                }
            }
            if ($field['required'] && $chosen === []) {
                $problems[] = "Bitte wählen Sie bei „{$label}“ etwas aus.";
                continue;
            }
            if (!qfm_all_in($chosen, $field['choices'])) {
                $problems[] = "„{$label}“ enthält eine ungültige Auswahl.";
                continue;
            }
            $value = implode(', ', $chosen);
            if (mb_strlen($value, 'UTF-8') > QFM_VALUE_CAP) {
                $problems[] = "„{$label}“ ist zu lang.";
                continue;
            }
            $rows[] = [$label, $value];
            continue;
        }

        if (is_array($raw)) {
            $problems[] = "„{$label}“ enthält einen ungültigen Wert.";
            continue;
        }
        $value = $raw === null ? '' : qfm_lines($raw);

        switch ($type) {
            case 'checkbox':
                // A ticked box is sent, an unticked one is not: its value
                // may be empty (a box without a caption sends "").
                $ticked = $raw !== null;
                $fits = $value === $field['value'] || trim($value) === trim($field['value'])
                    || ($field['value'] === '' && $value === 'on');
                if ($ticked && !$fits) {
                    $problems[] = "„{$label}“ enthält einen ungültigen Wert.";
                    continue 2;
                }
                if ($field['required'] && !$ticked) {
                    $problems[] = "„{$label}“ muss angekreuzt werden.";
                    continue 2;
                }
                $rows[] = [$label, $ticked ? ($field['caption'] !== '' ? $field['caption'] : 'ja') : 'nein'];
                continue 2;

            case 'radio':
            case 'dropdown':
                if ($field['required'] && trim($value) === '') {
                    $problems[] = "Bitte wählen Sie bei „{$label}“ etwas aus.";
                    continue 2;
                }
                if ($value !== '' && !qfm_all_in([$value], $field['choices'])) {
                    $problems[] = "„{$label}“ enthält eine ungültige Auswahl.";
                    continue 2;
                }
                break;

            default: // text, textarea, password
                if ($field['required'] && trim($value) === '') {
                    $problems[] = "„{$label}“ ist ein Pflichtfeld.";
                    continue 2;
                }
                if ($field['email'] && trim($value) !== '' && !qfm_valid_address(trim($value))) {
                    $problems[] = "„{$label}“ enthält keine gültige E-Mail-Adresse.";
                    continue 2;
                }
        }

        $limit = $field['max_length'] > 0 && in_array($type, ['text', 'textarea', 'password'], true)
            ? $field['max_length'] : QFM_VALUE_CAP;
        if (mb_strlen($value, 'UTF-8') > $limit) {
            $problems[] = $limit === QFM_VALUE_CAP
                ? "„{$label}“ ist zu lang."
                : "„{$label}“ ist zu lang (höchstens {$limit} Zeichen).";
            continue;
        }
        $rows[] = [$label, $value];
    }
    return $rows;
}

/** Line ends as LF; other control characters (but tab) removed. */
function qfm_lines(string $value): string
{
    $value = str_replace(["\r\n", "\r"], "\n", $value);
    return (string) preg_replace('/[\x00-\x08\x0B-\x1F\x7F]|\xC2[\x80-\x9F]/', '', $value);
}

/** @param string[] $values */
function qfm_all_in(array $values, array $choices): bool
{
    if ($choices === []) {
        return true;
    }
    foreach ($values as $value) {
        if (!in_array($value, $choices, true) && !in_array(trim($value), array_map('trim', $choices), true)) {
            return false;
        }
    }
    return true;
}

/**
 * The uploaded files of the attachment field (upload[] or upload), each
 * with name, tmp_name, error and size. Files posted under other names are
 * ignored; PHP deletes all of them after the request.
 */
function qfm_uploads(array $config): array
{
    $key = qfm_post_key($config['attachments']['field'] ?? 'upload');
    $entry = $_FILES[$key] ?? null;
    if ($config['attachments'] === null) {
        // No attachments accepted: any file posted is refused below.
        foreach ($_FILES as $any) {
            foreach ((array) ($any['error'] ?? []) as $error) {
                if (is_int($error) && $error !== UPLOAD_ERR_NO_FILE) {
                    throw new QfmAnswer(400, 'Das Formular wurde nicht gesendet',
                        'Dieses Formular nimmt keine Dateianhänge an.');
                }
            }
        }
        return [];
    }
    if (!is_array($entry)) {
        return [];
    }
    $list = [];
    if (is_array($entry['name'] ?? null)) {
        foreach ($entry['name'] as $i => $name) {
            $list[] = [
                'name' => $name,
                'tmp_name' => $entry['tmp_name'][$i] ?? '',
                'error' => $entry['error'][$i] ?? UPLOAD_ERR_NO_FILE,
                'size' => $entry['size'][$i] ?? 0,
            ];
        }
    } else {
        $list[] = $entry;
    }
    $uploads = [];
    foreach ($list as $file) {
        if (!is_string($file['name'] ?? null) || !is_string($file['tmp_name'] ?? null) || !is_int($file['error'] ?? null)) {
            // upload[][] and the like: no form of ours sends that.
            throw qfm_bad_request();
        }
        if ($file['error'] === UPLOAD_ERR_NO_FILE) {
            continue; // an empty file input
        }
        $uploads[] = ['name' => $file['name'], 'tmp_name' => $file['tmp_name'],
            'error' => $file['error'], 'size' => (int) ($file['size'] ?? 0)];
    }
    return $uploads;
}

/** Checks the uploads against the configuration; returns the files to attach. */
function qfm_check_uploads(array $config, array $uploads, array &$problems): array
{
    $rules = $config['attachments'];
    if ($rules === null || $uploads === []) {
        return [];
    }
    if (count($uploads) > $rules['max_files']) {
        $problems[] = $rules['max_files'] === 0
            ? 'Dieses Formular nimmt keine Dateianhänge an.'
            : 'Es können höchstens ' . $rules['max_files'] . ' Dateien mitgesendet werden.';
        return [];
    }
    $attachments = [];
    foreach ($uploads as $upload) {
        $name = qfm_file_name($upload['name']);
        $shown = "„{$name}“";
        switch ($upload['error']) {
            case UPLOAD_ERR_OK:
                break;
            case UPLOAD_ERR_INI_SIZE:
            case UPLOAD_ERR_FORM_SIZE:
                $problems[] = "Die Datei {$shown} ist größer, als der Server annimmt.";
                continue 2;
            case UPLOAD_ERR_PARTIAL:
                $problems[] = "Die Datei {$shown} wurde nur teilweise übertragen. Bitte senden Sie das Formular noch einmal.";
                continue 2;
            default:
                error_log('Quorvant form mailer: upload error ' . $upload['error']);
                $problems[] = "Die Datei {$shown} konnte auf dem Server nicht angenommen werden.";
                continue 2;
        }
        if (!is_uploaded_file($upload['tmp_name'])) {
            throw qfm_bad_request();
        }
        $size = filesize($upload['tmp_name']);
        if ($rules['max_bytes'] > 0 && $size > $rules['max_bytes']) {
            $problems[] = "Die Datei {$shown} ist zu groß (höchstens " . qfm_size_text($rules['max_bytes']) . ').';
            continue;
        }
        $extension = strtolower((string) pathinfo($name, PATHINFO_EXTENSION));
        if ($extension === '' || !in_array($extension, $rules['extensions'], true)) {
            $problems[] = "Die Datei {$shown} hat einen nicht erlaubten Dateityp. Erlaubt sind: "
                . implode(', ', $rules['extensions']) . '.';
            continue;
        }
        if (!qfm_content_matches($upload['tmp_name'], $extension)) {
            $problems[] = "Der Inhalt der Datei {$shown} passt nicht zu ihrem Dateityp.";
            continue;
        }
        $attachments[] = ['name' => $name, 'tmp_name' => $upload['tmp_name']];
    }
    return $attachments;
}

/** The file name without folders, control characters or leading dots. */
function qfm_file_name(string $name): string
{
    $name = qfm_strip_controls($name);
    $name = (string) preg_replace('~^.*[/\\\\]~s', '', $name);
    $name = trim(ltrim($name, '.'));
    if (mb_strlen($name, 'UTF-8') > 120) {
        $extension = (string) pathinfo($name, PATHINFO_EXTENSION);
        $name = mb_substr($name, 0, 100, 'UTF-8') . ($extension !== '' ? '.' . mb_substr($extension, 0, 10, 'UTF-8') : '');
    }
    return $name !== '' ? $name : 'anhang';
}

function qfm_content_matches(string $path, string $extension): bool
{
    if (!isset(QFM_SIGNATURES[$extension])) {
        return true;
    }
    $handle = fopen($path, 'rb');
    $head = (string) fread($handle, 16);
    fclose($handle);
    if ($extension === 'webp') {
        return strncmp($head, 'RIFF', 4) === 0 && substr($head, 8, 4) === 'WEBP';
    }
    foreach (QFM_SIGNATURES[$extension] as $magic) {
        if (strncmp($head, $magic, strlen($magic)) === 0) {
            return true;
        }
    }
    return false;
}

function qfm_size_text(int $bytes): string
{
    if ($bytes >= 1048576) {
        return str_replace('.', ',', (string) round($bytes / 1048576, 1)) . ' MB';
    }
    return max(1, (int) round($bytes / 1024)) . ' KB';
}

/**
 * The typed captcha against the code in the session: case-insensitive, one
 * try per code (removed at every check), not older than captcha_lifetime and,
 * with min_fill_seconds, not sooner than that after the picture was drawn.
 */
function qfm_check_captcha(array $config, string $typed): void
{
    $entry = null;
    if (qfm_has_session_cookie()) {
        qfm_session_start();
        $entry = $_SESSION[QFM_CAPTCHA_KEY] ?? null;
        unset($_SESSION[QFM_CAPTCHA_KEY]);
        session_write_close();
    }
    $refusal = new QfmAnswer(400, 'Sicherheitscode falsch',
        'Der Sicherheitscode ist falsch oder abgelaufen. Bitte gehen Sie zurück zum Formular, '
        . 'wo Ihre Eingaben erhalten sind, geben Sie den Code des neuen Bildes ein und senden Sie es noch einmal.');
    if (!is_array($entry) || !is_string($entry['code'] ?? null) || !is_int($entry['created'] ?? null)) {
        throw $refusal;
    }
    $age = time() - $entry['created'];
    $typed = strtoupper(trim($typed));
    if ($typed === '' || $age > $config['captcha_lifetime'] || $age < -60
        || !hash_equals(strtoupper($entry['code']), $typed)) {
        throw $refusal;
    }
    if ($config['min_fill_seconds'] > 0 && $age < $config['min_fill_seconds']) {
        throw new QfmAnswer(400, 'Zu schnell gesendet',
            'Das Formular wurde schneller abgeschickt, als ein Mensch es ausfüllen kann. '
            . 'Bitte gehen Sie zurück zum Formular, geben Sie den Code des neuen Bildes ein und senden Sie es '
            . 'noch einmal.');
    }
}

/**
 * At most rate_limit.max POSTs per client address within rate_limit.seconds.
 * Every POST counts, also refused ones. IPv6 clients count per /64 network.
 */
function qfm_rate_limit_allows(array $config): bool
{
    $max = $config['rate_limit']['max'];
    $window = $config['rate_limit']['seconds'];
    if ($max <= 0) {
        return true;
    }
    $client = (string) ($_SERVER['REMOTE_ADDR'] ?? '');
    $packed = @inet_pton($client);
    if ($packed !== false && strlen($packed) === 16) {
        $client = bin2hex(substr($packed, 0, 8));
    }
    $key = hash('sha256', $client);
    $file = qfm_data_dir($config) . '/rate-limit.json';
    $handle = @fopen($file, 'c+');
    if ($handle === false) {
        // Mail still works when the host gives no place to count.
        error_log("Quorvant form mailer: cannot open $file; the rate limit is off");
        return true;
    }
    try {
        flock($handle, LOCK_EX);
        $data = json_decode((string) stream_get_contents($handle), true);
        $data = is_array($data) ? $data : [];
        $now = time();
        foreach ($data as $k => $times) {
            $times = array_values(array_filter((array) $times, static fn($t) => is_int($t) && $t > $now - $window));
            if ($times === []) {
                unset($data[$k]);
            } else {
                $data[$k] = $times;
            }
        }
        $times = $data[$key] ?? [];
        $allowed = count($times) < $max;
        $times[] = $now;
        $data[$key] = array_slice($times, -$max);
        if (count($data) > 10000) {
            uasort($data, static fn($a, $b) => max($b) <=> max($a));
            $data = array_slice($data, 0, 10000, true);
        }
        ftruncate($handle, 0);
        rewind($handle);
        fwrite($handle, (string) json_encode($data));
        fflush($handle);
        flock($handle, LOCK_UN);
    } finally {
        fclose($handle);
    }
    return $allowed;
}

/** A PHPMailer set up with the configured transport and sender. */
function qfm_mailer(array $config): PHPMailer
{
    require_once __DIR__ . '/PHPMailer/Exception.php';
    require_once __DIR__ . '/PHPMailer/PHPMailer.php';
    require_once __DIR__ . '/PHPMailer/SMTP.php';

    $mail = new PHPMailer(true);
    $mail->CharSet = PHPMailer::CHARSET_UTF8;
    $mail->XMailer = ' ';
    if ($config['transport'] === 'smtp') {
        $smtp = $config['smtp'];
        $mail->isSMTP();
        $mail->Host = (string) $smtp['host'];
        $mail->Port = (int) $smtp['port'];
        $encryption = (string) $smtp['encryption'];
        if ($encryption === 'ssl') {
            $mail->SMTPSecure = PHPMailer::ENCRYPTION_SMTPS;
        } elseif ($encryption === 'tls') {
            $mail->SMTPSecure = PHPMailer::ENCRYPTION_STARTTLS;
        } else {
            $mail->SMTPSecure = '';
            $mail->SMTPAutoTLS = false;
        }
        if ((string) $smtp['username'] !== '') {
            $mail->SMTPAuth = true;
            $mail->Username = (string) $smtp['username'];
            $mail->Password = (string) $smtp['password'];
        }
    } else {
        $mail->isMail();
    }
    $from = $config['sender'] !== '' ? $config['sender']
        : ($config['from_address'] !== '' ? $config['from_address'] : $config['recipients'][0]);
    $mail->setFrom($from, $config['form_name']);
    return $mail;
}

/** One line per field; a value of several lines follows indented. */
function qfm_text_body(array $rows, array $attachments): string
{
    $lines = [];
    foreach ($rows as [$label, $value]) {
        $value = rtrim($value, "\n");
        if (!str_contains($value, "\n")) {
            $lines[] = rtrim("{$label}: {$value}");
            continue;
        }
        $lines[] = "{$label}:";
        foreach (explode("\n", $value) as $line) {
            $lines[] = rtrim('    ' . $line);
        }
    }
    if ($attachments !== []) {
        $lines[] = '';
        $lines[] = 'Anhänge: ' . implode(', ', array_column($attachments, 'name'));
    }
    return implode("\n", $lines) . "\n";
}

function qfm_set_body(PHPMailer $mail, array $config, string $subject, array $rows, string $text, string $intro = ''): void
{
    if ($config['mail_format'] !== 'html') {
        $mail->isHTML(false);
        $mail->Body = $text;
        return;
    }
    $html = "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n<title>" . qfm_h($subject)
        . "</title>\n</head>\n<body style=\"font-family:Arial,Helvetica,sans-serif;font-size:14px;color:#1f2328\">\n";
    if ($intro !== '') {
        $html .= '<p>' . qfm_h($intro) . "</p>\n";
    }
    $html .= "<table cellpadding=\"5\" cellspacing=\"0\" border=\"1\" style=\"border-collapse:collapse;border-color:#d0d7de\">\n";
    foreach ($rows as [$label, $value]) {
        $html .= '<tr><th align="left" valign="top" style="background:#f3f4f6">' . qfm_h($label) . '</th><td>'
            . nl2br(qfm_h(rtrim($value, "\n")), false) . "</td></tr>\n";
    }
    $html .= "</table>\n</body>\n</html>\n";
    $mail->isHTML(true);
    $mail->Body = $html;
    $mail->AltBody = $text;
}

/**
 * The thank-you address when it is safe to send the browser there: an
 * absolute http(s) address or a relative path. Spaces and other non-ASCII
 * characters are percent-encoded.
 */
function qfm_safe_redirect(string $url): ?string
{
    $url = trim($url);
    if ($url === '' || qfm_has_controls($url) || str_contains($url, '\\')) {
        return null;
    }
    $url = (string) preg_replace_callback('/[^\x21-\x7E]+/', static fn(array $m): string => rawurlencode($m[0]), $url);
    if (preg_match('~^https?://[^/?#]+~i', $url)) {
        return $url;
    }
    if (preg_match('~^[A-Za-z][A-Za-z0-9+.-]*:~', $url) || str_starts_with($url, '//')) {
        return null; // javascript:, data:, another scheme, or another host
    }
    return $url;
}
