/*
 * Paints the program's picture at any requested size: a diagonal blue-to-teal gradient, a white
 * rounded sheet on the right sketched as a small form, and the program's name with a translated
 * subtitle on the left. The sheet's place, the text boxes and the font sizes scale with the size,
 * while the form sketch inside the sheet uses fixed pixel margins and bar heights.
 */
#include "splashpicture.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>

namespace quorvant {

QPixmap splashPicture(const QSize &size)
{
    // The gradient fill below covers every pixel, so the pixmap's uninitialised content never
    // shows.
    QPixmap pm(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(0, 0, size.width(), size.height());
    bg.setColorAt(0, QColor(0x1f, 0x4e, 0x79));
    bg.setColorAt(1, QColor(0x2e, 0x86, 0x8c));
    p.fillRect(pm.rect(), bg);

    // A sketched contact form on the right.
    const QRectF sheet(size.width() * 0.62, size.height() * 0.16, size.width() * 0.3, size.height() * 0.7);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawRoundedRect(sheet, 6, 6);
    p.setBrush(QColor(0x1f, 0x4e, 0x79, 150));
    const qreal x = sheet.left() + 12, w = sheet.width() - 24;
    qreal y = sheet.top() + 14;
    // Each row is a 4-pixel caption bar over a 12-pixel field, 30 pixels apart; the brush switches
    // to the field colour and back, so rows start at sheet top +14, +44 and +74, and the orange
    // button then sits at +108.
    for (int i = 0; i < 3; ++i) {
        p.drawRect(QRectF(x, y, w * 0.4, 4));
        p.setBrush(QColor(0xdd, 0xe6, 0xee));
        p.drawRect(QRectF(x, y + 8, w, 12));
        p.setBrush(QColor(0x1f, 0x4e, 0x79, 150));
        y += 30;
    }
    p.setBrush(QColor(0xf0, 0x8a, 0x24));
    p.drawRoundedRect(QRectF(x, y + 4, w * 0.45, 14), 3, 3);

    p.setPen(Qt::white);
    QFont title(QStringLiteral("Liberation Sans"));
    // The title's pixel height is a fifth of the picture's height, e.g. 60 pixels for a picture
    // 300 high.
    title.setPixelSize(int(size.height() * 0.2));
    title.setBold(true);
    p.setFont(title);
    p.drawText(QRectF(24, size.height() * 0.22, size.width() * 0.6, size.height() * 0.3),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Quorvant"));
    QFont sub(QStringLiteral("Liberation Sans"));
    sub.setPixelSize(int(size.height() * 0.075));
    p.setFont(sub);
    p.drawText(QRectF(26, size.height() * 0.52, size.width() * 0.6, size.height() * 0.2), Qt::AlignLeft | Qt::AlignTop,
               QCoreApplication::translate("StartupSplash", "Kontaktformulare ohne HTML"));
    return pm;
}

} // namespace quorvant
