<?php
/*
 * Quorvant form mailer: the captcha picture.
 *
 * Every call makes a new random code, keeps it in the visitor's session
 * (with the time it was drawn, beside the few codes of other pages of the
 * form still open) and sends it as a PNG picture. formmailer.php compares
 * the typed code with them once and then forgets it.
 */
declare(strict_types=1);

require __DIR__ . '/formmailer-lib.php';

qfm_boot();

try {
    $method = $_SERVER['REQUEST_METHOD'] ?? 'GET';
    if ($method !== 'GET' && $method !== 'HEAD') {
        throw new QfmAnswer(405, 'Methode nicht erlaubt',
            'Der Sicherheitscode kann nur als Bild abgerufen werden.', [], ['Allow: GET, HEAD'], false);
    }
    if (!function_exists('imagecreatetruecolor')) {
        throw new RuntimeException('the GD extension is missing');
    }

    $code = '';
    for ($i = 0; $i < QFM_CAPTCHA_LENGTH; $i++) {
        $code .= QFM_CAPTCHA_ALPHABET[random_int(0, strlen(QFM_CAPTCHA_ALPHABET) - 1)];
    }

    $lifetime = 600;
    try {
        $lifetime = qfm_config()['captcha_lifetime'];
    } catch (QfmAnswer $unset) {
        // The picture is drawn all the same; formmailer.php tells the visitor.
    }
    qfm_session_start();
    $codes = qfm_captcha_codes($_SESSION[QFM_CAPTCHA_KEY] ?? null, $lifetime);
    $codes[] = ['code' => $code, 'created' => time()];
    $_SESSION[QFM_CAPTCHA_KEY] = array_slice($codes, -QFM_CAPTCHA_CODES_KEPT);
    session_write_close();

    $png = qfm_captcha_png($code);

    header('Content-Type: image/png');
    header('Content-Length: ' . strlen($png));
    header('Cache-Control: no-store, no-cache, must-revalidate, max-age=0');
    header('Pragma: no-cache');
    header('Expires: 0');
    header('X-Content-Type-Options: nosniff');
    if ($method !== 'HEAD') {
        echo $png;
    }
} catch (QfmAnswer $answer) {
    qfm_send_page($answer);
} catch (Throwable $e) {
    qfm_send_page(qfm_unexpected($e));
}

/**
 * Draws the code: each character of GD's built-in font, drawn bold, scaled
 * up, then turned a little and set at a slightly different height, over a
 * light background with thin lines and dots. No font file is needed.
 */
function qfm_captcha_png(string $code): string
{
    $font = 5;
    $cw = imagefontwidth($font);
    $ch = imagefontheight($font);
    $scale = 3;
    $step = 31;
    $width = 2 * 12 + $step * strlen($code);
    $height = 60;
    $image = imagecreatetruecolor($width, $height);
    imagealphablending($image, true);
    $background = imagecolorallocate($image, random_int(238, 250), random_int(238, 250), random_int(238, 250));
    imagefilledrectangle($image, 0, 0, $width - 1, $height - 1, $background);

    // Faint noise behind the characters.
    for ($i = 0; $i < 6; $i++) {
        $color = imagecolorallocate($image, random_int(180, 220), random_int(180, 220), random_int(180, 220));
        imageline($image, random_int(0, $width), random_int(0, $height), random_int(0, $width), random_int(0, $height), $color);
    }

    for ($i = 0, $n = strlen($code); $i < $n; $i++) {
        // The character bold on a transparent cell, ...
        $small = imagecreatetruecolor($cw + 2, $ch);
        imagealphablending($small, false);
        imagesavealpha($small, true);
        $clear = imagecolorallocatealpha($small, 255, 255, 255, 127);
        imagefilledrectangle($small, 0, 0, $cw + 1, $ch - 1, $clear);
        $ink = imagecolorallocate($small, random_int(20, 90), random_int(10, 60), random_int(70, 150));
        imagechar($small, $font, 0, 0, $code[$i], $ink);
        imagechar($small, $font, 1, 0, $code[$i], $ink);
        // ... scaled up, ...
        $big = imagecreatetruecolor(($cw + 2) * $scale, $ch * $scale);
        imagealphablending($big, false);
        imagesavealpha($big, true);
        $bigClear = imagecolorallocatealpha($big, 255, 255, 255, 127);
        imagefilledrectangle($big, 0, 0, imagesx($big) - 1, imagesy($big) - 1, $bigClear);
        imagecopyresampled($big, $small, 0, 0, 0, 0, imagesx($big), imagesy($big), $cw + 2, $ch);
        // ... and turned.
        $turned = imagerotate($big, random_int(-14, 14), $bigClear);
        imagesavealpha($turned, true);
        $tw = imagesx($turned);
        $th = imagesy($turned);
        $x = 12 + $i * $step + (int) (($step - $tw) / 2) + random_int(-2, 2);
        $y = (int) (($height - $th) / 2) + random_int(-3, 3);
        imagecopy($image, $turned, $x, $y, 0, 0, $tw, $th);
        imagedestroy($small);
        imagedestroy($big);
        imagedestroy($turned);
    }

    // Thin lines and dots across the characters; lighter than the ink so the
    // code stays readable.
    for ($i = 0; $i < 3; $i++) {
        $color = imagecolorallocate($image, random_int(110, 160), random_int(110, 160), random_int(110, 160));
        imageline($image, 0, random_int(10, $height - 10), $width, random_int(10, $height - 10), $color);
    }
    for ($i = 0; $i < 300; $i++) {
        $color = imagecolorallocate($image, random_int(90, 210), random_int(90, 210), random_int(90, 210));
        imagesetpixel($image, random_int(0, $width - 1), random_int(0, $height - 1), $color);
    }
    $frame = imagecolorallocate($image, 170, 170, 170);
    imagerectangle($image, 0, 0, $width - 1, $height - 1, $frame);

    ob_start();
    imagepng($image);
    $png = (string) ob_get_clean();
    imagedestroy($image);
    return $png;
}
