/*
 * An about dialog with a picture and a rich-text label showing the version, a description and a
 * link. retranslate builds all of these texts and refits the box. It runs once in the constructor
 * and again on every language change.
 */
#include "aboutbox.h"

#include "common/splashpicture.h"
#include "document/addresses.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace quorvant {

AboutBox::AboutBox(const QString &versionText, QWidget *parent) : QDialog(parent), m_version(versionText)
{
    setObjectName(QStringLiteral("TAboutBox"));
    auto *lay = new QVBoxLayout(this);
    m_picture = new QLabel(this);
    lay->addWidget(m_picture);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("lbl_about"));
    m_text->setTextFormat(Qt::RichText);
    // A click on the link opens it in the system browser.
    m_text->setOpenExternalLinks(true);
    lay->addWidget(m_text);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    // OK hides the dialog.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::hide);
    lay->addWidget(buttons);
    retranslate();
}

void AboutBox::retranslate()
{
    setWindowTitle(tr("Info"));
    // The picture is rebuilt along with the texts on every language change.
    m_picture->setPixmap(splashPicture(QSize(360, 180)));
    m_text->setText(QStringLiteral("<b>Quorvant</b> ") + tr("Version") + u' ' + m_version + QStringLiteral("<br>")
                    + tr("Kontaktformulare für Ihre Homepage, ohne HTML zu schreiben.")
                    + QStringLiteral("<br><a href=\"") + makerHomeUrl() + QStringLiteral("\">") + makerHomeUrl()
                    + QStringLiteral("</a>"));
    // The box fits its texts in either language.
    setMinimumSize(0, 0);
    // setFixedSize sets the minimum and maximum to one size, so the old limits are lifted before
    // the new hint is taken.
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setFixedSize(sizeHint());
}

void AboutBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

} // namespace quorvant
