<?php
/*
 * Quorvant form mailer: receives the form of the generated page and sends
 * it by e-mail.
 *
 * The mail goes only to the recipients in formmailer-config.php, with the
 * subject, sender, format and thank-you page written there. Hidden fields
 * a page posts (betreff, sender, typ_sender, copy, url, mailformat, and
 * email, email2 from pages written for other mailers) are never used:
 * anyone can post other values.
 *
 * Order of the checks: only POST (a GET of formmailer.php?start is the
 * style sheet the page loads, see qfm_page_start); the rate limit per
 * client address; what the host's PHP settings dropped (a body too large,
 * files with uploads switched off); the character set; no control
 * characters in anything that reaches a mail header; the fields and
 * attachments against the configuration; spam protection (the trap field
 * empty, a load of the page old enough that has not sent yet; what it
 * holds back is kept for the owner); the captcha (one try per drawn code).
 * Only then the mail is sent. A failure of the server's (the mail not
 * sent, a host setting that loses what the visitor sent) is kept for the
 * owner's self-test.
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
    $method = $_SERVER['REQUEST_METHOD'] ?? '';
    if (in_array($method, ['GET', 'HEAD'], true) && isset($_GET['start'])) {
        qfm_page_start();
        return;
    }
    if ($method !== 'POST') {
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
    $length = (int) ($_SERVER['CONTENT_LENGTH'] ?? 0);
    if ($_POST === [] && $_FILES === [] && $length > 0) {
        $limit = qfm_ini_bytes('post_max_size');
        qfm_note_failure($config, 'Ein Formular mit ' . qfm_size_text($length) . ' wurde abgewiesen: PHPs post_max_size '
            . 'erlaubt nur ' . qfm_size_text($limit) . '.');
        throw new QfmAnswer(413, 'Daten zu groß',
            'Die gesendeten Daten (' . qfm_size_text($length) . ') sind größer, als der Server annimmt'
            . ($limit > 0 ? ' (höchstens ' . qfm_size_text($limit) . ' zusammen)' : '') . '. '
            . 'Bitte senden Sie kleinere oder weniger Dateien mit.');
    }

    // With uploads switched off PHP drops the files and keeps the fields:
    // a form with a file would be sent without it.
    if ($config['attachments'] !== null && !filter_var(ini_get('file_uploads'), FILTER_VALIDATE_BOOLEAN)
        && qfm_files_were_sent($config)) {
        qfm_note_failure($config, 'Ein Besucher hat eine Datei angehängt, aber PHPs file_uploads ist aus: '
            . 'das Formular wurde abgewiesen. Schalten Sie Dateiuploads bei Ihrem Anbieter ein oder entfernen Sie '
            . 'das Feld für Dateianhänge.');
        throw new QfmAnswer(500, 'Nachricht nicht gesendet',
            'Dieser Server nimmt zurzeit keine Dateianhänge an, deshalb wurde das Formular nicht gesendet. '
            . 'Bitte gehen Sie zurück und senden Sie es ohne Datei, oder versuchen Sie es später noch einmal.');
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

    // The mail as it would be sent: what spam protection holds back is kept in this form.
    $text = qfm_text_body($rows, $attachments);
    $page = $config['spam_protection'] ? qfm_spam_check($config, $post, $text) : ['unchecked'];
    if ($page[0] === 'sent') {
        // A double click or the same post again: the mail went once.
        qfm_thanks($config);
        return;
    }
    $nonce = $page[0] === 'send' ? $page[1] : null;
    // The visitor's address as mail headers take it: an umlaut domain in
    // its ASCII form (PHPMailer refuses the other without PHP's intl).
    $visitorAscii = $visitor !== '' ? qfm_ascii_address($visitor) : null;
    try {
        $captchaPassed = qfm_send_form($config, $post, $visitorAscii, $rows, $text, $attachments);
    } catch (Throwable $e) {
        if ($nonce !== null) {
            qfm_page_sent($config, $nonce, false);
        }
        throw $e;
    }
    if ($nonce !== null) {
        qfm_page_sent($config, $nonce, true);
    }
    qfm_send_copy($config, $visitorAscii, $captchaPassed, $rows, $text);
    qfm_thanks($config);
}

/** Checks the captcha and sends the mail; returns whether a captcha was solved. */
function qfm_send_form(array $config, array $post, ?string $visitorAscii, array $rows, string $text, array $attachments): bool
{
    $captchaPassed = false;
    if ($config['captcha']) {
        qfm_refuse_foreign_frame($config);
        $typed = $post['sicherheitscode'] ?? '';
        qfm_check_captcha($config, is_string($typed) ? $typed : '');
        $captchaPassed = true;
    }

    $names = array_column($attachments, 'name');
    $mail = qfm_mailer($config);
    foreach ($config['recipients'] as $recipient) {
        $mail->addAddress($recipient);
    }
    // A reply goes to the visitor, whoever the mail comes from.
    if ($visitorAscii !== null) {
        $mail->addReplyTo($visitorAscii);
    }
    $mail->Subject = $config['subject'];
    qfm_set_body($mail, $config, $config['subject'], $rows, $text, '', $names);
    foreach ($attachments as $attachment) {
        $mail->addAttachment($attachment['tmp_name'], $attachment['name'], PHPMailer::ENCODING_BASE64,
            PHPMailer::filenameToType($attachment['name']));
    }
    if (!qfm_send($config, $mail, 'Die Nachricht')) {
        throw new QfmAnswer(500, 'Nachricht nicht gesendet',
            'Ihre Nachricht konnte leider nicht gesendet werden. Bitte versuchen Sie es später noch einmal.');
    }
    return $captchaPassed;
}

/**
 * The copy to the visitor goes to an address typed into the form. Without
 * a captcha anyone could send it to any address (an open relay), so it is
 * sent only when the form has a captcha and it was solved.
 */
function qfm_send_copy(array $config, ?string $visitorAscii, bool $captchaPassed, array $rows, string $text): void
{
    if (!$config['copy_to_visitor'] || !$config['captcha'] || !$captchaPassed || $visitorAscii === null) {
        return;
    }
    $copy = qfm_mailer($config);
    $copy->addAddress($visitorAscii);
    $copy->addReplyTo($config['recipients'][0]);
    $subject = 'Kopie: ' . $config['subject'];
    $copy->Subject = $subject;
    $intro = 'Dies ist eine Kopie Ihrer Nachricht, die wir über das Formular erhalten haben.';
    qfm_set_body($copy, $config, $subject, $rows, $intro . "\n\n" . $text, $intro);
    // The message itself is sent: a failed copy is only noted.
    qfm_send($config, $copy, 'Die Kopie an den Besucher');
}

/** The thank-you page of the configuration, or the mailer's own. */
function qfm_thanks(array $config): void
{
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

/**
 * The invisible defences: the trap field empty, and a load of the page
 * (the cookie its style sheet set) old enough that has not sent yet.
 * Returns ['send', nonce] with that load marked as sending, ['sent'] when
 * this browser has already sent exactly this, ['unchecked'] when no data
 * folder remembers the loads; throws the answer of a held-back form. A
 * second request of a double click waits here for the first to end.
 */
function qfm_spam_check(array $config, array $post, string $text): array
{
    $trap = $post[QFM_TRAP_FIELD] ?? '';
    if (!is_string($trap) || trim($trap) !== '') {
        throw qfm_held_answer($config, 'falle', $text);
    }
    $tokens = qfm_page_tokens($config);
    $digest = hash_hmac('sha256', 'inhalt:' . $text, qfm_secret($config));
    $until = time() + QFM_SENDING_SECONDS + 5;
    for (;;) {
        $claim = qfm_page_claim($config, $tokens, $digest);
        if ($claim[0] !== 'wait' || time() > $until) {
            break;
        }
        usleep(250000);
    }
    if ($claim[0] === 'hold' || $claim[0] === 'wait') {
        throw qfm_held_answer($config, $claim[1] ?? 'verbraucht', $text);
    }
    return $claim;
}

/** Keeps a held-back form and returns what the visitor is told: why, and how to send it after all. */
function qfm_held_answer(array $config, string $reason, string $text): QfmAnswer
{
    qfm_hold($config, $reason, $text);
    $again = 'Bitte gehen Sie zurück zum Formular, wo Ihre Eingaben erhalten sind, und senden Sie es noch einmal.';
    $kept = 'Zur Sicherheit ist Ihre Nachricht für den Betreiber dieser Seite aufbewahrt.';
    [$title, $why] = match ($reason) {
        'falle' => ['Nachricht nicht gesendet', 'Ihre Nachricht wurde nicht gesendet, weil ein Feld ausgefüllt war, '
            . 'das auf der Seite nicht zu sehen ist und leer bleiben muss. Das tun sonst nur Programme, die Formulare '
            . 'massenhaft ausfüllen. ' . $kept . ' Falls ein Programm Ihres Browsers Formulare für Sie ausfüllt: '
            . 'öffnen Sie das Formular bitte neu, füllen Sie es selbst aus und senden Sie es noch einmal.'],
        'ohne_seite' => ['Nachricht nicht gesendet', 'Ihre Nachricht wurde nicht gesendet: Der Server konnte nicht '
            . 'erkennen, dass das Formular in einem Browser geöffnet war. Das geschieht, wenn der Browser keine Cookies '
            . 'dieser Website annimmt. ' . $kept . ' Bitte erlauben Sie Cookies für diese Website. ' . $again],
        'zu_schnell' => ['Bitte noch einmal senden', 'Das Formular wurde so schnell nach dem Laden gesendet, wie es '
            . 'sonst nur Programme tun, deshalb wurde es nicht gesendet. ' . $kept . ' ' . $again],
        'abgelaufen' => ['Bitte noch einmal senden', 'Die Formularseite war länger als ' . QFM_PAGE_HOURS
            . ' Stunden geöffnet, deshalb wurde die Nachricht nicht gesendet. ' . $kept . ' ' . $again],
        default => ['Bitte noch einmal senden', 'Von dieser Formularseite wurde bereits eine Nachricht gesendet; '
            . 'jede geöffnete Seite sendet eine. ' . $kept . ' Um eine weitere Nachricht zu senden: ' . lcfirst($again)],
    };
    return new QfmAnswer(400, $title, $why, [], [], true, $reason === 'falle' ? '' : qfm_page_start_link());
}

/**
 * Sends; a failure (no mail server, login refused, ...) is kept for the
 * owner with what it means, never shown to the visitor.
 */
function qfm_send(array $config, PHPMailer $mail, string $what): bool
{
    $why = '';
    try {
        if ($mail->send()) {
            return true;
        }
    } catch (\PHPMailer\PHPMailer\Exception $e) {
        // ErrorInfo below says the same.
    } catch (ErrorException $e) {
        $why = $e->getMessage();
    }
    if ($config['transport'] === 'smtp') {
        $why .= ' ' . qfm_smtp_error($mail->getSMTPInstance());
    }
    qfm_note_failure($config, "$what wurde nicht gesendet. " . qfm_mail_failure_text($config, $mail->ErrorInfo . ' ' . $why));
    return false;
}

/**
 * Whether the multipart body held more than the fields PHP kept and the
 * empty parts of file inputs left empty: with uploads switched off PHP
 * drops file parts without a trace, and only their bytes tell. The fields'
 * own parts are counted as a browser writes them; what is left over beyond
 * an empty part per file input is a file.
 */
function qfm_files_were_sent(array $config): bool
{
    $type = (string) ($_SERVER['CONTENT_TYPE'] ?? '');
    if (preg_match('~^multipart/form-data;.*boundary="?([^";,]+)"?~i', $type, $m) !== 1) {
        return false; // no file can come without multipart
    }
    $length = (int) ($_SERVER['CONTENT_LENGTH'] ?? -1);
    if ($length < 0) {
        return true; // a body of unknown length: it may hold anything
    }
    $boundary = $m[1];
    $part = static fn(string $name, string $value): int => strlen("--$boundary\r\n")
        + strlen("Content-Disposition: form-data; name=\"$name\"\r\n\r\n") + strlen($value) + 2;
    $known = strlen("--$boundary--\r\n");
    $count = static function (string $name, mixed $value) use (&$count, &$known, $part): void {
        if (is_array($value)) {
            foreach ($value as $key => $item) {
                $count(is_int($key) ? $name . '[]' : $name . '[' . $key . ']', $item);
            }
            return;
        }
        $known += $part($name, (string) $value);
    };
    foreach ($_POST as $name => $value) {
        $count((string) $name, $value);
    }
    $field = $config['attachments']['field'] . '[]';
    $emptyFile = strlen("--$boundary\r\n") + strlen("Content-Disposition: form-data; name=\"$field\"; filename=\"\"\r\n")
        + strlen("Content-Type: application/octet-stream\r\n\r\n") + 2;
    // A file of the accepted types adds at least its name and some bytes.
    return $length - $known > $config['attachments']['inputs'] * $emptyFile + 8;
}

/**
 * A form posted from a page shown inside another site's frame: the browser
 * keeps the captcha's session cookie from it, so the code can never match.
 * The visitor is told to open the form itself, the owner is told why.
 */
function qfm_refuse_foreign_frame(array $config): void
{
    if (qfm_has_session_cookie() || strtolower((string) ($_SERVER['HTTP_SEC_FETCH_DEST'] ?? '')) !== 'iframe') {
        return;
    }
    qfm_note_failure($config, 'Das Formular wurde aus einem Rahmen (iframe) einer anderen Website gesendet. Dort '
        . 'bekommt der Browser den Sicherheitscode nicht: verlinken Sie das Formular, statt es einzubetten.');
    $form = qfm_form_address();
    throw new QfmAnswer(400, 'Formular bitte direkt öffnen',
        'Dieses Formular ist in eine andere Website eingebettet; dort kann Ihr Browser den Sicherheitscode '
        . 'nicht bestätigen. Bitte öffnen Sie das Formular direkt'
        . ($form !== null ? ' unter ' . qfm_absolute_address($form) : '') . ' und senden Sie es dort.', [], [], false);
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
 * The character set the browser sent in. A host may name another character
 * set in the header than the page's own, and the browser then sends in
 * that one: UTF-8 for a Windows-1252 page, Windows-1252 (or Latin-1) for a
 * UTF-8 page. A request whose text beyond ASCII is all valid UTF-8 is read
 * as UTF-8 (Windows-1252 text is valid UTF-8 only by rare chance, "Ã¼"); a
 * request with bytes that are no UTF-8 came in Windows-1252, and then each
 * of its values that is valid UTF-8 is a choice of the page sent back as it
 * stood ("mixed").
 */
function qfm_sent_charset(array $values, string $configured): string
{
    $beyondAscii = false;
    $utf8 = true;
    array_walk_recursive($values, static function ($value) use (&$beyondAscii, &$utf8): void {
        if (is_string($value) && preg_match('/[\x80-\xFF]/', $value)) {
            $beyondAscii = true;
            $utf8 = $utf8 && mb_check_encoding($value, 'UTF-8');
        }
    });
    if ($configured !== 'Windows-1252') {
        return $utf8 ? 'UTF-8' : 'mixed';
    }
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

/**
 * A posted value as UTF-8. Windows-1252 text comes as its own bytes, and
 * characters outside the code page as numeric references (&#321;).
 */
function qfm_decode_value(string $value, string $charset): string
{
    if ($charset === 'mixed' && mb_check_encoding($value, 'UTF-8')) {
        // ASCII with numeric references, or a choice of the page as it stood.
        return qfm_numeric_references($value);
    }
    if ($charset === 'Windows-1252' || $charset === 'mixed') {
        return qfm_numeric_references(mb_convert_encoding($value, 'UTF-8', 'Windows-1252'));
    }
    if (!mb_check_encoding($value, 'UTF-8')) {
        throw new QfmAnswer(400, 'Ungültige Zeichen',
            'Die Eingaben enthalten Zeichen, die nicht gelesen werden können. '
            . 'Bitte prüfen Sie Ihre Eingaben und senden Sie das Formular erneut.');
    }
    return $value;
}

/** Numeric character references (&#321; &#x141;) as the characters they stand for. */
function qfm_numeric_references(string $value): string
{
    return (string) preg_replace_callback('/&#(?:([0-9]{1,7})|[xX]([0-9A-Fa-f]{1,6}));/', static function (array $m): string {
        $code = ($m[2] ?? '') !== '' ? hexdec($m[2]) : (int) $m[1];
        if ($code <= 0 || $code > 0x10FFFF || ($code >= 0xD800 && $code <= 0xDFFF)) {
            return $m[0];
        }
        return (string) mb_chr((int) $code, 'UTF-8');
    }, $value);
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
            $chosen = qfm_as_choices($chosen, $field['choices']);
            if ($chosen === null) {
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
                $fits = qfm_as_choices([$value], [$field['value']]) !== null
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
                if ($value !== '') {
                    $choice = qfm_as_choices([$value], $field['choices']);
                    if ($choice === null) {
                        $problems[] = "„{$label}“ enthält eine ungültige Auswahl.";
                        continue 2;
                    }
                    $value = $choice[0];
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

/**
 * The configured choices the posted values stand for; null when one of
 * them is none. A value matches its choice exactly, without the blanks
 * around it, or as a browser shows the page when the host names the other
 * character set (see qfm_misread). Without configured choices any value is
 * taken.
 *
 * @param string[] $values
 * @return string[]|null
 */
function qfm_as_choices(array $values, array $choices): ?array
{
    if ($choices === []) {
        return $values;
    }
    $out = [];
    foreach ($values as $value) {
        $found = null;
        $misread = preg_match('/[^\x00-\x7F]/', $value) === 1;
        foreach ($choices as $choice) {
            if ($value === $choice || trim($value) === trim($choice)
                || ($misread && in_array(trim($value), qfm_misread($choice), true))) {
                $found = $value === $choice ? $value : $choice;
                break;
            }
        }
        if ($found === null) {
            return null;
        }
        $out[] = $found;
    }
    return $out;
}

/**
 * A choice as a browser shows it when the host names the other character
 * set than the page's: a Windows-1252 page read as UTF-8 ("Gr\u{FFFD}\u{FFFD}e"
 * for "Größe"), a UTF-8 page read as Windows-1252 ("GrÃ¶ÃŸe"). The page's
 * form sends back what the browser shows.
 *
 * @return string[]
 */
function qfm_misread(string $choice): array
{
    $choice = trim($choice);
    if (preg_match('/[^\x00-\x7F]/', $choice) !== 1) {
        return [];
    }
    return [qfm_misread_as_utf8($choice), mb_convert_encoding($choice, 'UTF-8', 'Windows-1252')];
}

/**
 * A text of a Windows-1252 page as a browser reads it when the host names
 * UTF-8: the page's bytes decoded as UTF-8, each broken sequence one
 * U+FFFD. Characters outside the code page are written as references on
 * the page and reach the browser whole.
 */
function qfm_misread_as_utf8(string $text): string
{
    $out = '';
    $bytes = '';
    foreach (mb_str_split($text, 1, 'UTF-8') as $char) {
        $byte = mb_convert_encoding($char, 'Windows-1252', 'UTF-8');
        if (strlen($char) > 1 && mb_convert_encoding($byte, 'UTF-8', 'Windows-1252') !== $char) {
            $out .= qfm_utf8_decoded($bytes) . $char;
            $bytes = '';
            continue;
        }
        $bytes .= $byte;
    }
    return $out . qfm_utf8_decoded($bytes);
}

/** Bytes read as UTF-8 the way browsers do: a broken sequence is one U+FFFD up to the first byte that breaks it. */
function qfm_utf8_decoded(string $bytes): string
{
    $out = '';
    $n = strlen($bytes);
    for ($i = 0; $i < $n;) {
        $b = ord($bytes[$i]);
        if ($b < 0x80) {
            $out .= $bytes[$i++];
            continue;
        }
        [$length, $low, $high] = match (true) {
            $b >= 0xC2 && $b <= 0xDF => [2, 0x80, 0xBF],
            $b === 0xE0 => [3, 0xA0, 0xBF],
            $b === 0xED => [3, 0x80, 0x9F],
            $b >= 0xE1 && $b <= 0xEF => [3, 0x80, 0xBF],
            $b === 0xF0 => [4, 0x90, 0xBF],
            $b >= 0xF1 && $b <= 0xF3 => [4, 0x80, 0xBF],
            $b === 0xF4 => [4, 0x80, 0x8F],
            default => [1, 0, 0],
        };
        $j = 1;
        while ($j < $length && $i + $j < $n) {
            $c = ord($bytes[$i + $j]);
            if ($c < ($j === 1 ? $low : 0x80) || $c > ($j === 1 ? $high : 0xBF)) {
                break;
            }
            $j++;
        }
        $out .= $length > 1 && $j === $length ? substr($bytes, $i, $length) : "\u{FFFD}";
        $i += $j;
    }
    return $out;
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
    $hostFiles = (int) ini_get('max_file_uploads');
    if ($hostFiles > 0 && $hostFiles < $rules['max_files'] && count($uploads) >= $hostFiles) {
        // PHP took only the first max_file_uploads files and dropped the rest.
        qfm_note_failure($config, "PHPs max_file_uploads erlaubt nur $hostFiles Dateien, das Formular "
            . $rules['max_files'] . '.');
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
                $limit = qfm_ini_bytes('upload_max_filesize');
                if ($limit > 0 && $limit < $rules['max_bytes']) {
                    qfm_note_failure($config, "Eine Datei wurde abgewiesen: PHPs upload_max_filesize erlaubt nur "
                        . qfm_size_text($limit) . ', das Formular verspricht ' . qfm_size_text($rules['max_bytes'])
                        . '. Erhöhen Sie die Grenze bei Ihrem Anbieter oder senken Sie max_bytes.');
                }
                $problems[] = "Die Datei {$shown} ist größer, als der Server annimmt"
                    . ($limit > 0 ? ' (höchstens ' . qfm_size_text(min($limit, $rules['max_bytes'] ?: $limit)) . ')' : '')
                    . '.';
                continue 2;
            case UPLOAD_ERR_PARTIAL:
                $problems[] = "Die Datei {$shown} wurde nur teilweise übertragen. Bitte senden Sie das Formular noch einmal.";
                continue 2;
            default:
                qfm_note_failure($config, 'Eine Datei konnte nicht angenommen werden: '
                    . ([UPLOAD_ERR_NO_TMP_DIR => 'PHP hat keinen temporären Ordner für Uploads (upload_tmp_dir).',
                        UPLOAD_ERR_CANT_WRITE => 'PHP konnte die Datei nicht in den temporären Ordner schreiben.',
                        UPLOAD_ERR_EXTENSION => 'eine PHP-Erweiterung hat den Upload angehalten.',
                    ][$upload['error']] ?? 'Upload-Fehler ' . $upload['error'] . '.'));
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

/**
 * The typed captcha against the codes in the session: case-insensitive, one
 * try per code (a wrong code uses up every code of the session, a right one
 * only itself, so that another open page of the form keeps its own), not
 * older than captcha_lifetime and, with min_fill_seconds, not sooner than
 * that after the picture was drawn.
 */
function qfm_check_captcha(array $config, string $typed): void
{
    $codes = [];
    if (qfm_has_session_cookie()) {
        qfm_session_start();
        $codes = qfm_captcha_codes($_SESSION[QFM_CAPTCHA_KEY] ?? null, $config['captcha_lifetime']);
        $typed = strtoupper(trim($typed));
        $match = null;
        foreach ($codes as $i => $code) {
            if ($typed !== '' && hash_equals(strtoupper($code['code']), $typed)) {
                $match = $i;
            }
        }
        if ($match === null) {
            unset($_SESSION[QFM_CAPTCHA_KEY]);
        } else {
            $entry = $codes[$match];
            unset($codes[$match]);
            $_SESSION[QFM_CAPTCHA_KEY] = array_values($codes);
        }
        session_write_close();
    }
    if (!isset($entry)) {
        throw new QfmAnswer(400, 'Sicherheitscode falsch',
            'Der Sicherheitscode ist falsch oder abgelaufen. Bitte gehen Sie zurück zum Formular, '
            . 'wo Ihre Eingaben erhalten sind, geben Sie den Code des neuen Bildes ein und senden Sie es noch einmal.');
    }
    if ($config['min_fill_seconds'] > 0 && time() - $entry['created'] < $config['min_fill_seconds']) {
        throw new QfmAnswer(400, 'Zu schnell gesendet',
            'Das Formular wurde schneller abgeschickt, als ein Mensch es ausfüllen kann. '
            . 'Bitte gehen Sie zurück zum Formular, geben Sie den Code des neuen Bildes ein und senden Sie es '
            . 'noch einmal.');
    }
}

/**
 * At most rate_limit.max POSTs per client address within rate_limit.seconds.
 * Every POST counts, also refused ones. IPv6 clients count per /64 network.
 * The counts are kept under a keyed hash that names no address.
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
    $key = substr(hash_hmac('sha256', 'rate-limit:' . $client, qfm_secret($config)), 0, 32);
    $allowed = true;
    $kept = qfm_data_update($config, 'zaehler', static function (?array $data) use ($key, $max, $window, &$allowed): array {
        $data ??= [];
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
        return $data;
    });
    // Mail still works when the host gives no place to count.
    return $kept === null || $allowed;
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

/** @param string[] $attachments the names of the attached files */
function qfm_set_body(
    PHPMailer $mail,
    array $config,
    string $subject,
    array $rows,
    string $text,
    string $intro = '',
    array $attachments = []
): void {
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
    $html .= "</table>\n";
    if ($attachments !== []) {
        $html .= '<p><b>Anhänge:</b> ' . qfm_h(implode(', ', $attachments)) . "</p>\n";
    }
    $html .= "</body>\n</html>\n";
    $mail->isHTML(true);
    $mail->Body = $html;
    $mail->AltBody = $text;
}
