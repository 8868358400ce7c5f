<?php
/*
 * Quorvant form mailer: the part shared by formmailer.php and captcha.php.
 *
 * Everything here runs on an ordinary shared web host with PHP 8.0 or newer
 * (extensions: mbstring, session, gd for the captcha picture). The folder
 * holds formmailer.php, captcha.php, this file, formmailer-config.php and
 * PHPMailer/. Nothing is ever written into that folder.
 */
declare(strict_types=1);

/** Session entry of the captcha: ['code' => 'K7PQ2', 'created' => unix time]. */
const QFM_CAPTCHA_KEY = 'quorvant_captcha';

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
        public bool $backLink = true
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
            error_log('Quorvant form mailer: ' . $error['message'] . ' in ' . $error['file'] . ':' . $error['line']);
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
    error_log('Quorvant form mailer: formmailer-config.php: ' . $why);
    return new QfmAnswer(500, 'Formular nicht eingerichtet',
        'Das Formular ist auf dem Server nicht richtig eingerichtet. '
        . 'Bitte benachrichtigen Sie den Betreiber dieser Seite.');
}

/** Logs an unexpected error (never shown) and returns the generic page. */
function qfm_unexpected(Throwable $e): QfmAnswer
{
    error_log('Quorvant form mailer: ' . get_class($e) . ': ' . $e->getMessage()
        . ' in ' . $e->getFile() . ':' . $e->getLine());
    return qfm_internal_error();
}

function qfm_h(string $text): string
{
    return htmlspecialchars($text, ENT_QUOTES | ENT_SUBSTITUTE | ENT_HTML5, 'UTF-8');
}

/** A small German answer page (UTF-8). */
function qfm_page_html(string $title, string $bodyHtml): string
{
    return "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n"
        . "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        . "<meta name=\"robots\" content=\"noindex\">\n"
        . '<title>' . qfm_h($title) . "</title>\n"
        . "<style>\n"
        . "body{margin:0;padding:2em 1em;background:#f3f4f6;color:#1f2328;font:16px/1.5 Arial,Helvetica,sans-serif}\n"
        . "main{max-width:34em;margin:0 auto;padding:1.5em 2em;background:#fff;border:1px solid #d0d7de;border-radius:6px}\n"
        . "h1{margin:0 0 .6em;font-size:1.4em}\n"
        . "ul{padding-left:1.3em}li{margin:.2em 0}\n"
        . "a{color:#0550ae}\n"
        . "</style>\n</head>\n<body>\n<main>\n<h1>" . qfm_h($title) . "</h1>\n"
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
    echo qfm_page_html($page->title, $body);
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

/** The configuration written by Quorvant, with the defaults for keys it lacks. */
function qfm_config(): array
{
    $file = __DIR__ . '/formmailer-config.php';
    if (!is_file($file)) {
        throw qfm_config_error('the file is missing');
    }
    $config = require $file;
    if (!is_array($config)) {
        throw qfm_config_error('the file does not return an array');
    }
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
        'data_dir' => '',
        'transport' => 'mail',
        'smtp' => [],
        'from_address' => '',
    ];

    $recipients = [];
    foreach ((array) $config['recipients'] as $address) {
        $address = trim((string) $address);
        if ($address === '') {
            continue;
        }
        $ascii = qfm_ascii_address($address);
        if ($ascii === null) {
            throw qfm_config_error('invalid recipient address');
        }
        $recipients[] = $ascii;
    }
    if ($recipients === []) {
        throw qfm_config_error('no recipient address');
    }
    $config['recipients'] = array_slice($recipients, 0, 2);

    $texts = ['form_name', 'page', 'subject', 'thanks_url', 'sender', 'sender_field', 'data_dir', 'from_address'];
    foreach ($texts as $key) {
        $config[$key] = trim(qfm_strip_controls((string) $config[$key]));
    }
    foreach (['sender', 'from_address'] as $key) {
        if ($config[$key] === '') {
            continue;
        }
        $ascii = qfm_ascii_address($config[$key]);
        if ($ascii === null) {
            throw qfm_config_error("invalid address in '$key'");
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
    $config['transport'] = $config['transport'] === 'smtp' ? 'smtp' : 'mail';
    $config['smtp'] = (is_array($config['smtp']) ? $config['smtp'] : []) + [
        'host' => '', 'port' => 587, 'encryption' => 'tls', 'username' => '', 'password' => '',
    ];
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
            'extensions' => ['pdf', 'jpg', 'jpeg', 'png', 'docx', 'odt'],
        ];
        $attachments['field'] = (string) $attachments['field'];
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
    $https = (!empty($_SERVER['HTTPS']) && strtolower((string) $_SERVER['HTTPS']) !== 'off')
        || (int) ($_SERVER['SERVER_PORT'] ?? 0) === 443;
    session_set_cookie_params([
        'lifetime' => 0,
        'path' => '/',
        'secure' => $https,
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

/**
 * Folder for the rate limit: the configured one, or one in the system's
 * temporary folder. Never the web folder.
 */
function qfm_data_dir(array $config): string
{
    $fallback = sys_get_temp_dir() . '/quorvant-formmailer-' . md5(__DIR__);
    $dir = $config['data_dir'];
    if ($dir !== '' && !preg_match('~^(/|[A-Za-z]:[\\\\/])~', $dir)) {
        $dir = __DIR__ . '/' . $dir;
    }
    if ($dir === '') {
        $dir = $fallback;
    }
    if (!is_dir($dir) && !@mkdir($dir, 0700, true) && !is_dir($dir)) {
        error_log("Quorvant form mailer: cannot create the data folder $dir");
        $dir = $fallback;
        if (!is_dir($dir)) {
            @mkdir($dir, 0700, true);
        }
    }
    $real = realpath($dir);
    $web = realpath(__DIR__);
    if ($real !== false && $web !== false && ($real === $web || str_starts_with($real, $web . DIRECTORY_SEPARATOR))) {
        error_log('Quorvant form mailer: data_dir lies inside the web folder; using the temporary folder');
        $dir = $fallback;
        if (!is_dir($dir)) {
            @mkdir($dir, 0700, true);
        }
    }
    return $dir;
}
