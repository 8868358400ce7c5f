<?php
/*
 * Quorvant form mailer: the part shared by formmailer.php and captcha.php.
 *
 * Everything here runs on an ordinary shared web host with PHP 8.0 or newer
 * (extensions: mbstring, session, gd for the captcha picture). The folder
 * holds formmailer.php, captcha.php, pruefen.php (the owner's self-test),
 * this file, formmailer-config.php, PHPMailer/ and formmailer-daten/, the
 * only folder the scripts write to: the rate limit's counts, the last
 * failures, the page loads that have sent and the forms spam protection
 * held back, each in a PHP file that ends at its first line when it is
 * requested over the web. Where that folder cannot be written, a folder of
 * an unguessable name in the system's temporary folder serves instead.
 */
declare(strict_types=1);

use PHPMailer\PHPMailer\PHPMailer;

/**
 * Session entry of the captcha: the codes drawn and not yet used, newest
 * last, each ['code' => 'K7PQ2', 'created' => unix time]. Several pages of
 * the form open at once (two tabs) each keep their own code.
 */
const QFM_CAPTCHA_KEY = 'quorvant_captcha';
const QFM_CAPTCHA_CODES_KEPT = 6;

/** Letters and digits of the captcha, without look-alikes (0/O, 1/I/L, 2/Z, 5/S, 8/B). */
const QFM_CAPTCHA_ALPHABET = 'ACDEFHJKMNPRTUVWXY34679';
const QFM_CAPTCHA_LENGTH = 5;

/** Length cap of a field without its own maximum length. */
const QFM_VALUE_CAP = 20000;

/** Leading bytes of each file type; types not listed are checked by name only. */
const QFM_SIGNATURES = [
    'pdf' => ['%PDF'],
    'jpg' => ["\xFF\xD8\xFF"],
    'jpeg' => ["\xFF\xD8\xFF"],
    'png' => ["\x89PNG\r\n\x1A\n"],
    'gif' => ['GIF87a', 'GIF89a'],
    'bmp' => ['BM'],
    'tif' => ["II*\x00", "MM\x00*"],
    'tiff' => ["II*\x00", "MM\x00*"],
    'webp' => ['RIFF'],
    'docx' => ["PK\x03\x04"],
    'xlsx' => ["PK\x03\x04"],
    'pptx' => ["PK\x03\x04"],
    'odt' => ["PK\x03\x04"],
    'ods' => ["PK\x03\x04"],
    'odp' => ["PK\x03\x04"],
    'zip' => ["PK\x03\x04"],
    'doc' => ["\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"],
    'xls' => ["\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"],
    'ppt' => ["\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"],
    'rtf' => ['{\\rtf'],
];

/** An answer page: a refused request with the German text that says why, or the thank-you page. */
final class QfmAnswer extends Exception
{
    /** @param string[] $problems */
    public function __construct(
        public int $status,
        public string $title,
        public string $text,
        public array $problems = [],
        public array $headers = [],
        public bool $backLink = true,
        public string $head = ''
    ) {
        parent::__construct($title);
    }
}

/**
 * No PHP message ever reaches the visitor: warnings become exceptions that
 * the scripts' top-level catch turns into a generic page, and a fatal error
 * still ends with that page.
 */
function qfm_boot(): void
{
    ini_set('display_errors', '0');
    ini_set('display_startup_errors', '0');
    ini_set('html_errors', '0');
    header_remove('X-Powered-By');
    error_reporting(E_ALL);
    set_error_handler(static function (int $no, string $message, string $file = '', int $line = 0): bool {
        if (!(error_reporting() & $no)) {
            return false; // silenced with @
        }
        if ($no === E_DEPRECATED || $no === E_USER_DEPRECATED) {
            return true;
        }
        throw new ErrorException($message, 0, $no, $file, $line);
    });
    register_shutdown_function(static function (): void {
        $error = error_get_last();
        if ($error !== null && in_array($error['type'], [E_ERROR, E_PARSE, E_CORE_ERROR, E_COMPILE_ERROR], true)) {
            qfm_note_failure(null, 'Abbruch: ' . $error['message'] . ' in ' . basename($error['file']) . ':' . $error['line']);
            if (!headers_sent()) {
                while (ob_get_level() > 0) {
                    ob_end_clean();
                }
                qfm_send_page(qfm_internal_error());
            }
        }
    });
}

function qfm_internal_error(): QfmAnswer
{
    return new QfmAnswer(500, 'Fehler auf dem Server',
        'Ihre Nachricht konnte wegen eines Fehlers auf dem Server nicht gesendet werden. '
        . 'Bitte versuchen Sie es später noch einmal.');
}

function qfm_config_error(string $why): QfmAnswer
{
    qfm_config_problem($why);
    qfm_note_failure(null, 'formmailer-config.php: ' . $why);
    return new QfmAnswer(500, 'Formular nicht eingerichtet',
        'Das Formular ist auf dem Server nicht richtig eingerichtet. '
        . 'Bitte benachrichtigen Sie den Betreiber dieser Seite.');
}

/** The last thing wrong with the configuration, for the self-test. */
function qfm_config_problem(?string $set = null): string
{
    static $problem = '';
    if ($set !== null) {
        $problem = $set;
    }
    return $problem;
}

/** Logs an unexpected error (never shown) and returns the generic page. */
function qfm_unexpected(Throwable $e): QfmAnswer
{
    qfm_note_failure(null, 'Unerwarteter Fehler: ' . get_class($e) . ': ' . $e->getMessage()
        . ' in ' . basename($e->getFile()) . ':' . $e->getLine());
    return qfm_internal_error();
}

function qfm_h(string $text): string
{
    return htmlspecialchars($text, ENT_QUOTES | ENT_SUBSTITUTE | ENT_HTML5, 'UTF-8');
}

/** A small German answer page (UTF-8). */
function qfm_page_html(string $title, string $bodyHtml, string $head = ''): string
{
    return "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n"
        . "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        . "<meta name=\"robots\" content=\"noindex\">\n"
        . '<title>' . qfm_h($title) . "</title>\n"
        . "<style>\n"
        . "body{margin:0;padding:2em 1em;background:#f3f4f6;color:#1f2328;font:16px/1.5 Arial,Helvetica,sans-serif}\n"
        . "main{max-width:34em;margin:0 auto;padding:1.5em 2em;background:#fff;border:1px solid #d0d7de;border-radius:6px}\n"
        . "h1{margin:0 0 .6em;font-size:1.4em}h2{margin:1.2em 0 .2em;font-size:1.1em}\n"
        . "ul{padding-left:1.3em}li{margin:.2em 0}\n"
        . "a{color:#0550ae}\n"
        . "</style>\n" . $head . "</head>\n<body>\n<main>\n<h1>" . qfm_h($title) . "</h1>\n"
        . $bodyHtml
        . "</main>\n</body>\n</html>\n";
}

/**
 * Sends a refusal (or any answer page) with its status and headers. A
 * refusal leads back to the form by the browser's history, which keeps
 * what the visitor typed; `$thanks` links the thank-you page to the form.
 */
function qfm_send_page(QfmAnswer $page, bool $thanks = false): void
{
    $body = '<p>' . qfm_h($page->text) . "</p>\n";
    if ($page->problems !== []) {
        $body .= "<ul>\n";
        foreach ($page->problems as $problem) {
            $body .= '<li>' . qfm_h($problem) . "</li>\n";
        }
        $body .= "</ul>\n";
    }
    if ($page->backLink) {
        $body .= '<p><a href="' . qfm_h(qfm_form_address() ?? '#')
            . "\" onclick=\"if (history.length > 1) { history.back(); return false; }\">Zurück zum Formular</a></p>\n";
    } elseif ($thanks && ($form = qfm_form_address()) !== null) {
        $body .= '<p><a href="' . qfm_h($form) . "\">Zurück zum Formular</a></p>\n";
    }
    if (!headers_sent()) {
        http_response_code($page->status);
        header('Content-Type: text/html; charset=UTF-8');
        header('Cache-Control: no-store');
        header('X-Content-Type-Options: nosniff');
        header('Referrer-Policy: same-origin');
        foreach ($page->headers as $line) {
            header($line);
        }
    }
    echo qfm_page_html($page->title, $body, $page->head);
}

/**
 * The address of the form's page, for a link back without scripts: the
 * page the request came from when it is on this site, else the page the
 * configuration names beside the scripts; null when neither is known.
 */
function qfm_form_address(?string $configuredPage = null): ?string
{
    static $page = null;
    if ($configuredPage !== null) {
        $page = $configuredPage;
        return null;
    }
    $referer = (string) ($_SERVER['HTTP_REFERER'] ?? '');
    $parts = $referer !== '' && !qfm_has_controls($referer) ? parse_url($referer) : false;
    $web = is_array($parts) && in_array(strtolower($parts['scheme'] ?? ''), ['http', 'https'], true);
    if ($web && isset($parts['host'])) {
        $origin = strtolower($parts['host'] . (isset($parts['port']) ? ':' . $parts['port'] : ''));
        if ($origin === strtolower((string) ($_SERVER['HTTP_HOST'] ?? ''))) {
            return $referer;
        }
    }
    if (is_string($page) && $page !== '') {
        return rawurlencode($page);
    }
    return null;
}

/**
 * What the configuration file says of itself while it is read: text it
 * printed (a byte-order mark before "<?php"), strings that were not UTF-8
 * (the file saved as Windows-1252) and were repaired. The self-test shows it.
 *
 * @return string[]
 */
function qfm_config_notes(?array $set = null): array
{
    static $notes = [];
    if ($set !== null) {
        $notes = $set;
    }
    return $notes;
}

/**
 * The array the configuration file returns. Whatever the file prints (a
 * byte-order mark, blanks before "<?php") is dropped so that every answer
 * keeps its headers; strings saved in Windows-1252 are read as such.
 */
function qfm_config_array(): array
{
    $file = __DIR__ . '/formmailer-config.php';
    if (!is_file($file)) {
        throw qfm_config_error('Die Datei fehlt.');
    }
    $notes = [];
    ob_start();
    try {
        $config = require $file;
    } catch (ParseError $e) {
        throw qfm_config_error('Die Datei ist kein gültiges PHP (Zeile ' . $e->getLine() . ': ' . $e->getMessage()
            . '). Exportieren Sie den Formmailer neu oder korrigieren Sie die Zeile.');
    } finally {
        $printed = (string) ob_get_clean();
    }
    if (str_starts_with($printed, "\xEF\xBB\xBF")) {
        $notes[] = 'Die Datei beginnt mit einer Byte-Order-Mark (BOM). Sie wird übergangen; speichern Sie die '
            . 'Datei als UTF-8 ohne BOM.';
    } elseif ($printed !== '') {
        $notes[] = 'Vor "<?php" stehen Zeichen in der Datei. Sie werden übergangen; entfernen Sie sie.';
    }
    if (!is_array($config)) {
        throw qfm_config_error('Die Datei gibt kein Array zurück.');
    }
    $repaired = false;
    array_walk_recursive($config, static function (&$value) use (&$repaired): void {
        if (is_string($value) && !mb_check_encoding($value, 'UTF-8')) {
            $value = mb_convert_encoding($value, 'UTF-8', 'Windows-1252');
            $repaired = true;
        }
    });
    if ($repaired) {
        $notes[] = 'Die Datei ist nicht als UTF-8 gespeichert (Umlaute in Windows-1252). Sie wird so gelesen; '
            . 'speichern Sie sie als UTF-8 ohne BOM.';
    }
    qfm_config_notes($notes);
    return $config;
}

/** The configuration written by Quorvant, with the defaults for keys it lacks. */
function qfm_config(): array
{
    $config = qfm_config_array();
    $config += [
        'form_name' => 'Kontakt',
        'page' => '',
        'page_charset' => 'UTF-8',
        'recipients' => [],
        'subject' => 'Nachricht über das Formular',
        'thanks_url' => '',
        'sender' => '',
        'sender_field' => 'SenderMail',
        'copy_to_visitor' => false,
        'mail_format' => 'text',
        'captcha' => true,
        'captcha_lifetime' => 600,
        'fields' => [],
        'attachments' => null,
        'rate_limit' => ['max' => 5, 'seconds' => 60],
        'min_fill_seconds' => 0,
        'spam_protection' => false,
        'min_page_seconds' => 2,
        'data_dir' => '',
        'transport' => 'mail',
        'smtp' => [],
        'from_address' => '',
        'selftest_key' => '',
    ];

    $recipients = [];
    foreach ((array) $config['recipients'] as $address) {
        $address = trim((string) $address);
        if ($address === '') {
            continue;
        }
        $ascii = qfm_ascii_address($address);
        if ($ascii === null) {
            throw qfm_config_error("Die Empfängeradresse '$address' ist ungültig.");
        }
        $recipients[] = $ascii;
    }
    if ($recipients === []) {
        throw qfm_config_error('Es ist keine Empfängeradresse eingetragen.');
    }
    $config['recipients'] = array_slice($recipients, 0, 2);

    $texts = ['form_name', 'page', 'subject', 'thanks_url', 'sender', 'sender_field', 'data_dir', 'from_address',
        'selftest_key'];
    foreach ($texts as $key) {
        $config[$key] = trim(qfm_strip_controls((string) $config[$key]));
    }
    foreach (['sender', 'from_address'] as $key) {
        if ($config[$key] === '') {
            continue;
        }
        $ascii = qfm_ascii_address($config[$key]);
        if ($ascii === null) {
            throw qfm_config_error("Die Adresse unter '$key' ist ungültig.");
        }
        $config[$key] = $ascii;
    }
    // Only a page beside the scripts.
    $page = $config['page'];
    if (str_contains($page, '/') || str_contains($page, '\\') || str_starts_with($page, '.')) {
        $config['page'] = '';
    }
    qfm_form_address($config['page']);
    $config['page_charset'] = strcasecmp((string) $config['page_charset'], 'Windows-1252') === 0 ? 'Windows-1252' : 'UTF-8';
    $config['mail_format'] = $config['mail_format'] === 'html' ? 'html' : 'text';
    $config['copy_to_visitor'] = (bool) $config['copy_to_visitor'];
    $config['captcha'] = (bool) $config['captcha'];
    $config['captcha_lifetime'] = max(1, (int) $config['captcha_lifetime']);
    $config['min_fill_seconds'] = max(0, (int) $config['min_fill_seconds']);
    $config['spam_protection'] = (bool) $config['spam_protection'];
    $config['min_page_seconds'] = max(0, (int) $config['min_page_seconds']);
    $config['transport'] = $config['transport'] === 'smtp' ? 'smtp' : 'mail';
    $config['smtp'] = (is_array($config['smtp']) ? $config['smtp'] : []) + [
        'host' => '', 'port' => 587, 'encryption' => 'tls', 'username' => '', 'password' => '', 'timeout' => 15,
    ];
    $config['smtp']['timeout'] = min(300, max(1, (int) $config['smtp']['timeout']));
    $rate = is_array($config['rate_limit']) ? $config['rate_limit'] : [];
    $config['rate_limit'] = ['max' => (int) ($rate['max'] ?? 5), 'seconds' => max(1, (int) ($rate['seconds'] ?? 60))];

    $types = ['text', 'textarea', 'password', 'checkbox', 'radio', 'list', 'dropdown'];
    $fields = [];
    foreach ((array) $config['fields'] as $field) {
        if (!is_array($field)) {
            continue;
        }
        $field += ['name' => '', 'label' => '', 'type' => 'text', 'required' => false, 'email' => false,
            'max_length' => 0, 'choices' => [], 'value' => '', 'caption' => null, 'multiple' => false];
        $field['name'] = (string) $field['name'];
        $field['type'] = (string) $field['type'];
        // Free text, the captcha and the file input are no fields of the mail.
        if ($field['name'] === '' || !in_array($field['type'], $types, true)) {
            continue;
        }
        $field['label'] = qfm_strip_controls((string) $field['label']);
        if (trim($field['label']) === '') {
            $field['label'] = $field['name'];
        }
        $field['required'] = (bool) $field['required'];
        $field['email'] = (bool) $field['email'];
        $field['max_length'] = max(0, (int) $field['max_length']);
        $field['choices'] = array_map('strval', array_values((array) $field['choices']));
        $field['value'] = (string) $field['value'];
        // What the mail says of a ticked box: its caption as text.
        $field['caption'] = trim(qfm_strip_controls((string) ($field['caption'] ?? $field['value'])));
        $field['multiple'] = (bool) $field['multiple'];
        $fields[] = $field;
    }
    $config['fields'] = $fields;

    if (is_array($config['attachments'])) {
        $attachments = $config['attachments'] + [
            'field' => 'upload', 'max_files' => 3, 'max_bytes' => 5242880,
            'extensions' => ['pdf', 'jpg', 'jpeg', 'png', 'docx', 'odt'], 'inputs' => 1,
        ];
        $attachments['field'] = (string) $attachments['field'];
        $attachments['inputs'] = max(1, (int) $attachments['inputs']);
        $attachments['max_files'] = max(0, (int) $attachments['max_files']);
        $attachments['max_bytes'] = max(0, (int) $attachments['max_bytes']);
        $attachments['extensions'] = array_values(array_filter(array_map(
            static fn($e) => strtolower(ltrim(trim((string) $e), '.')), (array) $attachments['extensions'])));
        $config['attachments'] = $attachments;
    } else {
        $config['attachments'] = null;
    }
    return $config;
}

function qfm_valid_address(string $address): bool
{
    return qfm_ascii_address($address) !== null;
}

/**
 * A valid address as mail headers take it, with a domain in another script
 * (anne@müller-holz.de) in its ASCII form (anne@xn--mller-holz-thb.de);
 * null for anything that is no address. Works without PHP's intl.
 */
function qfm_ascii_address(string $address): ?string
{
    $at = strrpos($address, '@');
    if ($at === false || !mb_check_encoding($address, 'UTF-8')) {
        return null;
    }
    $domain = substr($address, $at + 1);
    if (preg_match('/[^\x00-\x7F]/', $domain) === 1) {
        $domain = qfm_ascii_domain($domain);
        if ($domain === null) {
            return null;
        }
    }
    $ascii = substr($address, 0, $at) . '@' . $domain;
    return filter_var($ascii, FILTER_VALIDATE_EMAIL) !== false ? $ascii : null;
}

/** Each label of a domain that holds other characters as "xn--" and its Punycode (RFC 3492). */
function qfm_ascii_domain(string $domain): ?string
{
    $domain = mb_strtolower($domain, 'UTF-8');
    if (class_exists('Normalizer')) {
        $normal = Normalizer::normalize($domain, Normalizer::FORM_C);
        $domain = is_string($normal) ? $normal : $domain;
    }
    $labels = explode('.', $domain);
    foreach ($labels as $i => $label) {
        if (preg_match('/[^\x00-\x7F]/', $label) === 1) {
            $label = 'xn--' . qfm_punycode($label);
        }
        if ($label === '' || strlen($label) > 63) {
            return null;
        }
        $labels[$i] = $label;
    }
    return implode('.', $labels);
}

function qfm_punycode(string $label): string
{
    $base = 36;
    $tMin = 1;
    $tMax = 26;
    $codes = array_map(static fn(string $c): int => (int) mb_ord($c, 'UTF-8'), mb_str_split($label, 1, 'UTF-8'));
    $out = '';
    foreach ($codes as $code) {
        if ($code < 0x80) {
            $out .= chr($code);
        }
    }
    $basic = strlen($out);
    $handled = $basic;
    if ($basic > 0) {
        $out .= '-';
    }
    $digit = static fn(int $d): string => chr($d < 26 ? $d + 97 : $d + 22);
    $n = 0x80;
    $delta = 0;
    $bias = 72;
    $count = count($codes);
    while ($handled < $count) {
        $next = PHP_INT_MAX;
        foreach ($codes as $code) {
            if ($code >= $n && $code < $next) {
                $next = $code;
            }
        }
        $delta += ($next - $n) * ($handled + 1);
        $n = $next;
        foreach ($codes as $code) {
            if ($code < $n) {
                $delta++;
            }
            if ($code !== $n) {
                continue;
            }
            $q = $delta;
            for ($k = $base; true; $k += $base) {
                $t = $k <= $bias ? $tMin : ($k >= $bias + $tMax ? $tMax : $k - $bias);
                if ($q < $t) {
                    break;
                }
                $out .= $digit($t + ($q - $t) % ($base - $t));
                $q = intdiv($q - $t, $base - $t);
            }
            $out .= $digit($q);
            // Bias adaptation.
            $d = $handled === $basic ? intdiv($delta, 700) : intdiv($delta, 2);
            $d += intdiv($d, $handled + 1);
            $k = 0;
            while ($d > intdiv(($base - $tMin) * $tMax, 2)) {
                $d = intdiv($d, $base - $tMin);
                $k += $base;
            }
            $bias = $k + intdiv(($base - $tMin + 1) * $d, $d + 38);
            $delta = 0;
            $handled++;
        }
        $delta++;
        $n++;
    }
    return $out;
}

/** True when the text holds a character that must never reach a mail header. */
function qfm_has_controls(string $text): bool
{
    return preg_match('/[\x00-\x1F\x7F]|\xC2[\x80-\x9F]|\xE2\x80[\xA8\xA9]/', $text) === 1;
}

function qfm_strip_controls(string $text): string
{
    return (string) preg_replace('/[\x00-\x1F\x7F]|\xC2[\x80-\x9F]|\xE2\x80[\xA8\xA9]/', '', $text);
}

/**
 * The session of the captcha: cookie only, HttpOnly, SameSite=Lax, and only
 * with identifiers the server made itself.
 */
function qfm_session_start(): void
{
    ini_set('session.use_strict_mode', '1');
    ini_set('session.use_only_cookies', '1');
    ini_set('session.use_trans_sid', '0');
    ini_set('session.serialize_handler', 'php');
    session_cache_limiter('');
    session_set_cookie_params([
        'lifetime' => 0,
        'path' => '/',
        'secure' => qfm_https(),
        'httponly' => true,
        'samesite' => 'Lax',
    ]);
    session_start();
}

/** True when the request carries a session cookie PHP would accept. */
function qfm_has_session_cookie(): bool
{
    $id = $_COOKIE[session_name()] ?? null;
    return is_string($id) && preg_match('/^[A-Za-z0-9,-]{22,256}$/', $id) === 1;
}

/** The export's data folder beside the scripts. */
const QFM_DATA_FOLDER = 'formmailer-daten';

/** The first line of every data file: requested over the web, the file ends there. */
const QFM_DATA_GUARD = "<?php http_response_code(404); exit; ?>\n";

/** How many failures are kept, and for how long. */
const QFM_FAILURES_KEPT = 30;
const QFM_FAILURE_DAYS = 30;

/**
 * The folder the scripts write to, and where it is: the configured one (an
 * absolute path, or one relative to the scripts), else formmailer-daten
 * beside the scripts; where that cannot be written, a folder of the
 * system's temporary folder whose name only this installation knows.
 *
 * @return array{dir: string, fallback: bool, problem: string}
 */
function qfm_data_place(?array $config): array
{
    static $place = null;
    if ($place !== null) {
        return $place;
    }
    $wanted = trim((string) ($config['data_dir'] ?? ''));
    if ($wanted === '') {
        $wanted = __DIR__ . '/' . QFM_DATA_FOLDER;
    } elseif (!preg_match('~^(/|[A-Za-z]:[\\\\/])~', $wanted)) {
        $wanted = __DIR__ . '/' . $wanted;
    }
    $problem = '';
    if (!is_dir($wanted) && !@mkdir($wanted, 0700, true) && !is_dir($wanted)) {
        $problem = 'Der Datenordner ' . $wanted . ' fehlt und kann nicht angelegt werden.';
    } elseif (!is_writable($wanted)) {
        $problem = 'Der Datenordner ' . $wanted . ' ist für PHP nicht beschreibbar.';
    }
    if ($problem === '') {
        $place = ['dir' => $wanted, 'fallback' => false, 'problem' => ''];
        return $place;
    }
    $dir = sys_get_temp_dir() . '/quorvant-' . substr(hash_hmac('sha256', __DIR__, qfm_secret($config)), 0, 24);
    if (!is_dir($dir)) {
        @mkdir($dir, 0700, true);
    }
    $place = ['dir' => $dir, 'fallback' => true, 'problem' => $problem];
    return $place;
}

function qfm_data_dir(array $config): string
{
    return qfm_data_place($config)['dir'];
}

/**
 * The installation's secret: the self-test key of the configuration. It
 * keys the rate limit's counts, so that they name no client address, and
 * the name of the fallback folder.
 */
function qfm_secret(?array $config): string
{
    $key = (string) ($config['selftest_key'] ?? '');
    if ($key === '') {
        $key = qfm_raw_selftest_key();
    }
    // Without a key of its own the installation still has a secret no
    // visitor can read: the configuration file's own bytes.
    return $key !== '' ? $key : hash_file('sha256', __FILE__) . (string) @filemtime(__DIR__ . '/formmailer-config.php')
        . (string) @fileinode(__DIR__ . '/formmailer-config.php');
}

/** The self-test key read straight from the file, also when the file cannot be loaded as PHP. */
function qfm_raw_selftest_key(): string
{
    $text = @file_get_contents(__DIR__ . '/formmailer-config.php');
    if (is_string($text) && preg_match("~^\\s*'selftest_key'\\s*=>\\s*'([A-Za-z0-9]{16,128})'\\s*,~m", $text, $m) === 1) {
        return $m[1];
    }
    return '';
}

/**
 * Reads and changes one data file under an exclusive lock; `$change` gets
 * the decoded value (null for a new file) and returns what to keep. Returns
 * the kept value, or null when the file cannot be used.
 */
function qfm_data_update(?array $config, string $name, callable $change): mixed
{
    $file = qfm_data_place($config)['dir'] . '/' . $name . '.php';
    $handle = @fopen($file, 'c+');
    if ($handle === false) {
        error_log("Quorvant form mailer: cannot open $file");
        return null;
    }
    try {
        flock($handle, LOCK_EX);
        $text = (string) stream_get_contents($handle);
        if (str_starts_with($text, QFM_DATA_GUARD)) {
            $text = substr($text, strlen(QFM_DATA_GUARD));
        }
        $data = json_decode($text, true);
        $data = $change(is_array($data) ? $data : null);
        ftruncate($handle, 0);
        rewind($handle);
        fwrite($handle, QFM_DATA_GUARD . (string) json_encode($data, JSON_UNESCAPED_UNICODE | JSON_INVALID_UTF8_SUBSTITUTE));
        fflush($handle);
        flock($handle, LOCK_UN);
    } finally {
        fclose($handle);
    }
    return $data;
}

/** A data file's value without changing it; null when there is none. */
function qfm_data_read(?array $config, string $name): ?array
{
    $text = @file_get_contents(qfm_data_place($config)['dir'] . '/' . $name . '.php');
    if (!is_string($text)) {
        return null;
    }
    if (str_starts_with($text, QFM_DATA_GUARD)) {
        $text = substr($text, strlen(QFM_DATA_GUARD));
    }
    $data = json_decode($text, true);
    return is_array($data) ? $data : null;
}

/**
 * Keeps a failure for the owner's self-test (the newest few, a few weeks
 * long; what went wrong on the server, never what a visitor typed) and
 * tells the web server's error log too. The same failure again is counted
 * in its entry, so that many of one kind (a visitor's posts, a bot's)
 * never push the others out.
 */
function qfm_note_failure(?array $config, string $what): void
{
    $what = mb_substr(qfm_strip_controls(mb_scrub($what, 'UTF-8')), 0, 600, 'UTF-8');
    error_log('Quorvant form mailer: ' . $what);
    try {
        qfm_data_update($config, 'fehler', static function (?array $list) use ($what): array {
            $now = time();
            $kept = [];
            $count = 1;
            foreach (qfm_valid_failures($list ?? [], $now) as $entry) {
                if ($entry['text'] === $what) {
                    $count += $entry['count'];
                } else {
                    $kept[] = $entry;
                }
            }
            $kept[] = ['time' => $now, 'text' => $what, 'count' => $count];
            return array_slice($kept, -QFM_FAILURES_KEPT);
        });
    } catch (Throwable $e) {
        error_log('Quorvant form mailer: the failure could not be kept: ' . $e->getMessage());
    }
}

/** @return array<array{time: int, text: string, count: int}> the kept failures, newest first */
function qfm_failures(?array $config): array
{
    return array_reverse(qfm_valid_failures(qfm_data_read($config, 'fehler') ?? [], time()));
}

/** The well-formed entries of a failure list not older than QFM_FAILURE_DAYS, in their order. */
function qfm_valid_failures(array $list, int $now): array
{
    $valid = [];
    foreach ($list as $entry) {
        if (is_array($entry) && is_int($entry['time'] ?? null) && is_string($entry['text'] ?? null)
            && $entry['time'] > $now - QFM_FAILURE_DAYS * 86400) {
            $valid[] = ['time' => $entry['time'], 'text' => $entry['text'], 'count' => max(1, (int) ($entry['count'] ?? 1))];
        }
    }
    return $valid;
}

/**
 * The captcha codes of the session that are still valid, oldest first.
 *
 * @return array<array{code: string, created: int}>
 */
function qfm_captcha_codes(mixed $entry, int $lifetime): array
{
    $now = time();
    $codes = [];
    foreach (is_array($entry) ? $entry : [] as $code) {
        if (is_array($code) && is_string($code['code'] ?? null) && is_int($code['created'] ?? null)
            && $now - $code['created'] <= $lifetime && $now - $code['created'] >= -60) {
            $codes[] = ['code' => $code['code'], 'created' => $code['created']];
        }
    }
    return $codes;
}

/**
 * The address the mail comes from: the one the owner set for the mail
 * server ('from_address'), else the form's fixed sender, else, sending by
 * SMTP, the login when it is an address (most mail servers take no other
 * sender), else the first recipient.
 */
function qfm_from_address(array $config): string
{
    if ($config['from_address'] !== '') {
        return $config['from_address'];
    }
    if ($config['sender'] !== '') {
        return $config['sender'];
    }
    if ($config['transport'] === 'smtp') {
        $login = qfm_ascii_address(trim((string) $config['smtp']['username']));
        if ($login !== null) {
            return $login;
        }
    }
    return $config['recipients'][0];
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
        // A server that stops answering keeps the visitor waiting no longer
        // than this for each step.
        $mail->Timeout = $smtp['timeout'];
        $mail->getSMTPInstance()->Timelimit = $smtp['timeout'];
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
    $mail->setFrom(qfm_from_address($config), $config['form_name']);
    return $mail;
}

/**
 * What a failure of sending means and what the owner can do, in German,
 * from PHPMailer's message (English) and the server's answer.
 */
function qfm_mail_failure_text(array $config, string $error): string
{
    $error = trim(preg_replace('/\s+/', ' ', $error) ?? $error);
    $smtp = $config['smtp'];
    $server = $smtp['host'] . ':' . $smtp['port'];
    $hints = [
        '/could not authenticate|authentication|\b535\b|\b534\b/i' => 'Der Mailserver hat die Anmeldung abgelehnt: '
            . "prüfen Sie Benutzername und Passwort unter 'smtp' in formmailer-config.php.",
        '/certificate|ssl operation failed|tls|crypto/i' => 'Die verschlüsselte Verbindung zu ' . $server
            . ' kam nicht zustande (Zertifikat ungültig oder auf einen anderen Namen ausgestellt). Tragen Sie als '
            . "'host' den Namen ein, auf den das Zertifikat des Servers lautet, und nutzen Sie 587 mit 'tls' oder "
            . "465 mit 'ssl'.",
        '/from address failed|mail from|sender/i' => 'Der Mailserver nimmt den Absender ' . qfm_from_address($config)
            . " nicht an. Tragen Sie unter 'from_address' die Adresse Ihres Postfachs ein, mit dem Sie sich "
            . 'anmelden.',
        '/recipients? failed|rcpt to/i' => 'Der Mailserver nimmt einen der Empfänger nicht an: prüfen Sie die '
            . 'Empfängeradressen.',
        '/connect\(\) failed|could not connect|connection refused|timed out|timeout/i' => 'Der Mailserver '
            . $server . ' war nicht (rechtzeitig) erreichbar: prüfen Sie Server und Port.',
        '/could not instantiate mail function|mail\(\)/i' => 'PHPs mail()-Funktion hat die Nachricht nicht '
            . "angenommen: senden Sie über SMTP ('transport' => 'smtp').",
    ];
    if ($config['transport'] !== 'smtp') {
        unset($hints['/certificate|ssl operation failed|tls|crypto/i']);
    }
    foreach ($hints as $pattern => $hint) {
        if (preg_match($pattern, $error) === 1) {
            return $hint . ' (' . $error . ')';
        }
    }
    return $error !== '' ? $error : 'Ohne Angabe eines Grundes.';
}

function qfm_size_text(int $bytes): string
{
    if ($bytes >= 1048576) {
        return str_replace('.', ',', (string) round($bytes / 1048576, 1)) . ' MB';
    }
    return max(1, (int) round($bytes / 1024)) . ' KB';
}

/** A PHP size setting ("2M", "512K", "1G") in bytes; 0 for none. */
function qfm_ini_bytes(string $setting): int
{
    $text = trim((string) ini_get($setting));
    if ($text === '' || !preg_match('/^(\d+)\s*([KMG]?)/i', $text, $m)) {
        return 0;
    }
    $factor = ['' => 1, 'K' => 1024, 'M' => 1048576, 'G' => 1073741824][strtoupper($m[2])];
    return (int) $m[1] * $factor;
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

/** An address of this site as a visitor reads it. */
function qfm_absolute_address(string $address): string
{
    if (preg_match('~^https?://~i', $address)) {
        return $address;
    }
    $https = !empty($_SERVER['HTTPS']) && strtolower((string) $_SERVER['HTTPS']) !== 'off';
    $folder = rtrim(str_replace('\\', '/', dirname((string) ($_SERVER['SCRIPT_NAME'] ?? '/'))), '/');
    return ($https ? 'https://' : 'http://') . qfm_strip_controls((string) ($_SERVER['HTTP_HOST'] ?? ''))
        . $folder . '/' . $address;
}

/** What the mail server last said went wrong: the error, its detail and the server's codes. */
function qfm_smtp_error(\PHPMailer\PHPMailer\SMTP $smtp): string
{
    $error = $smtp->getError();
    return implode(' ', array_filter(array_map('strval', [$error['error'] ?? '', $error['detail'] ?? '',
        $error['smtp_code'] ?? '', $error['smtp_code_ex'] ?? '']), static fn(string $t): bool => $t !== ''));
}

/*
 * Spam protection without a puzzle. The page loads formmailer.php?start as
 * a style sheet; the answer sets a cookie with the signed time of that load
 * (a few of them for pages open in several tabs). A form is sent only when
 * one of those loads is at least 'min_page_seconds' old and at most
 * QFM_PAGE_HOURS, and has not sent yet, and the trap field that people
 * never see is empty. What is held back is kept for the owner's self-test.
 */

/** The cookie with the signed times of the page's loads, and how many it keeps. */
const QFM_PAGE_COOKIE = 'quorvant_seite';
const QFM_PAGE_TOKENS_KEPT = 6;

/** A page left open this long still sends (a tab left open over a weekend). */
const QFM_PAGE_HOURS = 72;

/** Loads that have sent, remembered for QFM_PAGE_HOURS; at most this many. */
const QFM_SENT_KEPT = 5000;

/** A send that has not ended after this many seconds is taken as failed. */
const QFM_SENDING_SECONDS = 120;

/** The trap field of the page: hidden from sight, the Tab key and screen readers. */
const QFM_TRAP_FIELD = 'qfm_leer';

/** Held-back forms: at most this many per reason, this many days, this many characters each. */
const QFM_HELD_PER_REASON = 20;
const QFM_HELD_DAYS = 14;
const QFM_HELD_TEXT = 3000;

/** Why a form was held back, as the owner reads it. */
const QFM_HELD_REASONS = [
    'falle' => 'unsichtbares Feld ausgefüllt',
    'ohne_seite' => 'Seite nicht geladen oder Cookies gesperrt',
    'zu_schnell' => 'zu schnell nach dem Laden gesendet',
    'abgelaufen' => 'Seite länger als ' . QFM_PAGE_HOURS . ' Stunden geöffnet',
    'verbraucht' => 'zweite Nachricht von derselben geladenen Seite',
];

function qfm_https(): bool
{
    return (!empty($_SERVER['HTTPS']) && strtolower((string) $_SERVER['HTTPS']) !== 'off')
        || (int) ($_SERVER['SERVER_PORT'] ?? 0) === 443;
}

/** The folder of the scripts as a cookie path ("/kontakt/"). */
function qfm_script_path(): string
{
    $folder = rtrim(str_replace('\\', '/', dirname((string) ($_SERVER['SCRIPT_NAME'] ?? '/'))), '/');
    $folder = (string) preg_replace('#[^A-Za-z0-9/._~%!$&\'()*+,=:@-]#', '', $folder);
    return $folder . '/';
}

function qfm_page_signature(array $config, string $time, string $nonce): string
{
    return substr(hash_hmac('sha256', "seite:$time-$nonce", qfm_secret($config)), 0, 24);
}

/**
 * The page loads of the cookie whose signature is this installation's, in
 * the order they were made: time in milliseconds, nonce and the token.
 *
 * @return array<array{time: int, nonce: string, text: string}>
 */
function qfm_page_tokens(array $config): array
{
    $raw = $_COOKIE[QFM_PAGE_COOKIE] ?? '';
    if (!is_string($raw) || strlen($raw) > 2000) {
        return [];
    }
    $tokens = [];
    foreach (explode('.', $raw) as $part) {
        if (preg_match('/^([0-9]{10,15})-([0-9a-f]{16})-([0-9a-f]{24})$/', $part, $m) === 1
            && hash_equals(qfm_page_signature($config, $m[1], $m[2]), $m[3])) {
            $tokens[] = ['time' => (int) $m[1], 'nonce' => $m[2], 'text' => $part];
        }
    }
    return $tokens;
}

function qfm_now_ms(): int
{
    return (int) floor(microtime(true) * 1000);
}

/**
 * The answer to formmailer.php?start, which the page loads as a style
 * sheet: an empty style sheet and the cookie with a new signed load.
 * Never an error: the page looks the same whatever happens here.
 */
function qfm_page_start(): void
{
    header('Content-Type: text/css; charset=UTF-8');
    header('Cache-Control: no-store');
    header('X-Content-Type-Options: nosniff');
    try {
        $config = qfm_config();
        if ($config['spam_protection']) {
            $now = qfm_now_ms();
            $kept = [];
            foreach (qfm_page_tokens($config) as $token) {
                if ($token['time'] > $now - QFM_PAGE_HOURS * 3600000 && $token['time'] <= $now + 60000) {
                    $kept[] = $token['text'];
                }
            }
            $time = (string) $now;
            $nonce = bin2hex(random_bytes(8));
            $kept[] = "$time-$nonce-" . qfm_page_signature($config, $time, $nonce);
            setcookie(QFM_PAGE_COOKIE, implode('.', array_slice($kept, -QFM_PAGE_TOKENS_KEPT)), [
                'expires' => time() + QFM_PAGE_HOURS * 3600,
                'path' => qfm_script_path(),
                'secure' => qfm_https(),
                'httponly' => true,
                'samesite' => 'Lax',
            ]);
        }
    } catch (QfmAnswer $unreadable) {
        // A configuration that cannot be read is noted where it is read.
    } catch (Throwable $e) {
        qfm_unexpected($e);
    }
    echo "/* Quorvant */\n";
}

/** The markup that makes a browser fetch a new signed load (on the answers that ask to send again). */
function qfm_page_start_link(): string
{
    return '<link rel="stylesheet" href="' . qfm_h(basename((string) ($_SERVER['SCRIPT_NAME'] ?? 'formmailer.php')))
        . "?start\">\n";
}

/**
 * The remembered loads that have sent (or are sending), well-formed and not
 * older than QFM_PAGE_HOURS; a send that has not ended in time is dropped.
 */
function qfm_valid_sent(array $sent, int $now): array
{
    $valid = [];
    foreach ($sent as $nonce => $entry) {
        if (!is_string($nonce) || !is_array($entry) || !is_int($entry['t'] ?? null) || !is_string($entry['d'] ?? null)
            || !in_array($entry['s'] ?? null, ['p', 's'], true) || $entry['t'] <= $now - QFM_PAGE_HOURS * 3600
            || ($entry['s'] === 'p' && $entry['t'] <= $now - QFM_SENDING_SECONDS)) {
            continue;
        }
        $valid[$nonce] = ['t' => $entry['t'], 'd' => $entry['d'], 's' => $entry['s']];
    }
    return array_slice($valid, -QFM_SENT_KEPT, null, true);
}

/**
 * Which of the cookie's loads sends this form. Returns ['send', nonce] for
 * a load now marked as sending, ['sent'] when a load of this browser has
 * already sent exactly this (a double click, a post sent again), ['wait']
 * while that send is still under way, ['hold', reason] when no load may
 * send, ['unchecked'] when no data folder can remember the loads (the form
 * is then sent on the cookie alone).
 */
function qfm_page_claim(array $config, array $tokens, string $digest): array
{
    $minimum = $config['min_page_seconds'] * 1000;
    $outcome = ['hold', 'ohne_seite'];
    $claim = static function (?array $sent) use ($tokens, $digest, $minimum, &$outcome): array {
        $now = time();
        $nowMs = qfm_now_ms();
        $sent = qfm_valid_sent($sent ?? [], $now);
        foreach ($tokens as $token) {
            $entry = $sent[$token['nonce']] ?? null;
            if ($entry !== null && hash_equals($entry['d'], $digest)) {
                $outcome = [$entry['s'] === 's' ? 'sent' : 'wait'];
                return $sent;
            }
        }
        $reasons = [];
        foreach (array_reverse($tokens) as $token) {
            $age = $nowMs - $token['time'];
            if (isset($sent[$token['nonce']])) {
                $reasons[] = 'verbraucht';
            } elseif ($age > QFM_PAGE_HOURS * 3600000) {
                $reasons[] = 'abgelaufen';
            } elseif ($age < $minimum) {
                $reasons[] = 'zu_schnell';
            } else {
                $sent[$token['nonce']] = ['t' => $now, 'd' => $digest, 's' => 'p'];
                $outcome = ['send', $token['nonce']];
                return array_slice($sent, -QFM_SENT_KEPT, null, true);
            }
        }
        // What the visitor can best act on: wait a moment, then the rest.
        foreach (['zu_schnell', 'abgelaufen', 'verbraucht'] as $reason) {
            if (in_array($reason, $reasons, true)) {
                $outcome = ['hold', $reason];
                break;
            }
        }
        return $sent;
    };
    $kept = qfm_data_update($config, 'gesendet', $claim);
    if ($kept === null) {
        foreach ($tokens as $token) {
            $age = qfm_now_ms() - $token['time'];
            if ($age >= $minimum && $age <= QFM_PAGE_HOURS * 3600000) {
                return ['unchecked'];
            }
        }
    }
    return $outcome;
}

/** Marks the load as having sent, or frees it again when the mail was not sent. */
function qfm_page_sent(array $config, string $nonce, bool $sent): void
{
    qfm_data_update($config, 'gesendet', static function (?array $list) use ($nonce, $sent): array {
        $list = qfm_valid_sent($list ?? [], time());
        if ($sent && isset($list[$nonce])) {
            $list[$nonce]['s'] = 's';
        } else {
            unset($list[$nonce]);
        }
        return $list;
    });
}

/**
 * Keeps a held-back form for the owner: the text the mail would have had,
 * cut to QFM_HELD_TEXT characters, at most QFM_HELD_PER_REASON per reason
 * (a flood of one kind pushes out no other), QFM_HELD_DAYS days long. The
 * same text again counts in its entry. Every day's count per reason is
 * kept as long.
 */
function qfm_hold(array $config, string $reason, string $text): void
{
    $text = mb_substr($text, 0, QFM_HELD_TEXT, 'UTF-8');
    try {
        qfm_data_update($config, 'zurueckgehalten', static function (?array $store) use ($reason, $text): array {
            $now = time();
            $store = qfm_valid_held($store ?? [], $now);
            $count = 1;
            $entries = [];
            foreach ($store['entries'] as $entry) {
                if ($entry['reason'] === $reason && $entry['text'] === $text) {
                    $count += $entry['count'];
                } else {
                    $entries[] = $entry;
                }
            }
            $entries[] = ['time' => $now, 'reason' => $reason, 'text' => $text, 'count' => $count];
            $same = array_keys(array_filter($entries, static fn(array $e): bool => $e['reason'] === $reason));
            foreach (array_slice($same, 0, max(0, count($same) - QFM_HELD_PER_REASON)) as $index) {
                unset($entries[$index]);
            }
            $day = date('Y-m-d', $now);
            $store['days'][$day][$reason] = ($store['days'][$day][$reason] ?? 0) + 1;
            return ['entries' => array_values($entries), 'days' => $store['days']];
        });
    } catch (Throwable $e) {
        error_log('Quorvant form mailer: a held-back form could not be kept: ' . $e->getMessage());
    }
}

/**
 * The held-back store with only well-formed entries and days of the last
 * QFM_HELD_DAYS days.
 *
 * @return array{entries: array<array{time: int, reason: string, text: string, count: int}>,
 *     days: array<string, array<string, int>>}
 */
function qfm_valid_held(array $store, int $now): array
{
    $since = $now - QFM_HELD_DAYS * 86400;
    $entries = [];
    foreach (is_array($store['entries'] ?? null) ? $store['entries'] : [] as $entry) {
        if (is_array($entry) && is_int($entry['time'] ?? null) && $entry['time'] > $since
            && isset(QFM_HELD_REASONS[$entry['reason'] ?? '']) && is_string($entry['text'] ?? null)) {
            $entries[] = ['time' => $entry['time'], 'reason' => $entry['reason'],
                'text' => mb_substr($entry['text'], 0, QFM_HELD_TEXT, 'UTF-8'), 'count' => max(1, (int) ($entry['count'] ?? 1))];
        }
    }
    $days = [];
    foreach (is_array($store['days'] ?? null) ? $store['days'] : [] as $day => $counts) {
        if (is_string($day) && preg_match('/^\d{4}-\d{2}-\d{2}$/', $day) === 1 && strtotime($day . ' 23:59:59') > $since
            && is_array($counts)) {
            foreach ($counts as $reason => $count) {
                if (isset(QFM_HELD_REASONS[$reason]) && is_int($count) && $count > 0) {
                    $days[$day][$reason] = $count;
                }
            }
        }
    }
    return ['entries' => $entries, 'days' => $days];
}

/** The held-back store as the self-test shows it. */
function qfm_held(?array $config): array
{
    return qfm_valid_held(qfm_data_read($config, 'zurueckgehalten') ?? [], time());
}
