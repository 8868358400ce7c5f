<?php
/*
 * Quorvant form mailer: the captcha picture.
 *
 * Every call makes a new random code, keeps it in the visitor's session
 * (with the time it was drawn) and sends it as a PNG picture. formmailer.php
 * compares the typed code with it once and then forgets it.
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

    qfm_session_start();
    $_SESSION[QFM_CAPTCHA_KEY] = ['code' => $code, 'created' => time()];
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
 * Draws the code: each character of GD's built-in font, scaled up, turned a
 * little and set at a slightly different height, over a light background
 * with thin lines and dots. No font file is needed.
 */
function qfm_captcha_png(string $code): string
{
    $width = 160;
    $height = 54;
    $image = imagecreatetruecolor($width, $height);
    imagealphablending($image, true);
    $background = imagecolorallocate($image, random_int(236, 250), random_int(236, 250), random_int(236, 250));
    imagefilledrectangle($image, 0, 0, $width - 1, $height - 1, $background);

    // Faint noise behind the characters.
    for ($i = 0; $i < 5; $i++) {
        $color = imagecolorallocate($image, random_int(170, 215), random_int(170, 215), random_int(170, 215));
        imagesetthickness($image, 1);
        imageline($image, random_int(0, $width), random_int(0, $height), random_int(0, $width), random_int(0, $height), $color);
    }

    $font = 5;
    $cw = imagefontwidth($font);
    $ch = imagefontheight($font);
    $step = (int) floor(($width - 16) / strlen($code));
    for ($i = 0, $n = strlen($code); $i < $n; $i++) {
        $glyph = imagecreatetruecolor($cw + 4, $ch + 4);
        imagealphablending($glyph, false);
        imagesavealpha($glyph, true);
        $clear = imagecolorallocatealpha($glyph, 255, 255, 255, 127);
        imagefilledrectangle($glyph, 0, 0, $cw + 3, $ch + 3, $clear);
        $ink = imagecolorallocate($glyph, random_int(10, 90), random_int(10, 70), random_int(60, 140));
        imagechar($glyph, $font, 2, 2, $code[$i], $ink);
        // Bolder strokes: the glyph once more, one pixel to the right.
        imagechar($glyph, $font, 3, 2, $code[$i], $ink);
        $turned = imagerotate($glyph, random_int(-18, 18), $clear);
        imagealphablending($turned, false);
        imagesavealpha($turned, true);
        $tw = imagesx($turned);
        $th = imagesy($turned);
        $scale = 2.3;
        $dw = (int) round($tw * $scale);
        $dh = (int) round($th * $scale);
        $x = 8 + $i * $step + random_int(-2, 2) + (int) (($step - $dw) / 2);
        $y = (int) (($height - $dh) / 2) + random_int(-4, 4);
        imagecopyresampled($image, $turned, $x, $y, 0, 0, $dw, $dh, $tw, $th);
        imagedestroy($glyph);
        imagedestroy($turned);
    }

    // Thin lines and dots across the characters; lighter than the ink so the
    // code stays readable.
    for ($i = 0; $i < 4; $i++) {
        $color = imagecolorallocate($image, random_int(90, 150), random_int(90, 150), random_int(90, 150));
        $y1 = random_int(8, $height - 8);
        $y2 = random_int(8, $height - 8);
        imageline($image, 0, $y1, $width, $y2, $color);
    }
    for ($i = 0; $i < 260; $i++) {
        $color = imagecolorallocate($image, random_int(80, 200), random_int(80, 200), random_int(80, 200));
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
