/*
 * Builds the start-up splash from its designer form, sizes it to its content and centres it on the
 * primary screen. The step method moves the progress bar and status label and repaints at once,
 * and position and status read those values back. A language change redraws the picture.
 */
#include "startupsplash.h"

#include "common/splashpicture.h"

#include "ui_startupsplash.h"

#include <QGuiApplication>
#include <QScreen>

namespace quorvant {

StartupSplash::StartupSplash(const QString &versionText, QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), ui(std::make_unique<Ui::StartupSplash>())
{
    ui->setupUi(this);
    ui->Image1->setPixmap(splashPicture(ui->Image1->minimumSize()));
    if (!versionText.isEmpty())
        ui->lbl_version->setText(QStringLiteral("Version ") + versionText);
    // The size is fixed only after the picture and version text are set, so the centring below
    // uses the final width and height.
    setFixedSize(sizeHint());
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // Centred in the screen's full geometry; with no primary screen the splash stays where Qt
        // places it.
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

StartupSplash::~StartupSplash() = default;

void StartupSplash::changeEvent(QEvent *event)
{
    // The picture carries a line of text.
    if (event->type() == QEvent::LanguageChange)
        ui->Image1->setPixmap(splashPicture(ui->Image1->minimumSize()));
    QWidget::changeEvent(event);
}

void StartupSplash::step(int position, const QString &status)
{
    ui->ProgressBar1->setValue(position);
    // A null status leaves the label as it is, while an empty but non-null string clears it.
    if (!status.isNull())
        ui->lbl_status->setText(status);
    repaint();
}

int StartupSplash::position() const
{
    return ui->ProgressBar1->value();
}

QString StartupSplash::status() const
{
    return ui->lbl_status->text();
}

} // namespace quorvant
