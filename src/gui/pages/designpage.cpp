/*
 * Holds the Design page's controls. The constructor builds the form. The attach method stores the
 * document controller and folders and wires the picture buttons to them. fillFontLists fills the
 * four font combo boxes, and a language change retranslates the form and those boxes. attach must
 * run before the picture buttons are used, because their handlers dereference the stored
 * controller.
 */
#include "designpage.h"

#include "common/controlhelpers.h"
#include "pages/fontlists.h"
#include "pages/userfiles.h"
#include "session/documentcontroller.h"

#include "ui_designpage.h"

namespace quorvant {

DesignPage::DesignPage(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::DesignPage>())
{
    ui->setupUi(this);
    // The colour codes are set by their buttons, not typed.
    showReadOnlyFields(this);
}

DesignPage::~DesignPage() = default;

void DesignPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        for (QComboBox *box : {ui->cmb_fonts_body, ui->cmb_fonts_anno, ui->cmb_fonts, ui->cmb_fonts_form})
            fontlists::retranslate(box);
    }
    QWidget::changeEvent(event);
}

void DesignPage::attach(DocumentController *document, const ProgramFolders &folders)
{
    m_document = document;
    m_folders = folders;
    // Choosing a picture goes through chooseProgramPicture with the stored folders and the same
    // setting key that the remove button clears.
    connect(ui->btn_open_pic, &QAbstractButton::clicked, this,
            [this] { chooseProgramPicture(window(), *m_document, m_folders, Setting::ed_pic_path); });
    // Removing the picture writes an empty text into the picture path setting rather than deleting
    // any file.
    connect(ui->btn_del_pic, &QAbstractButton::clicked, this,
            [this] { m_document->setSettingText(Setting::ed_pic_path, QString()); });
}

void DesignPage::fillFontLists(const QStringList &installed)
{
    for (QComboBox *box : {ui->cmb_fonts_body, ui->cmb_fonts_anno, ui->cmb_fonts, ui->cmb_fonts_form})
        fontlists::fill(box, installed);
}

void DesignPage::focusFormWidth()
{
    ui->scroll_design->ensureWidgetVisible(ui->ed_frm_width);
    ui->ed_frm_width->setFocus(Qt::OtherFocusReason);
    // Selecting the whole text lets the next keystroke replace the width instead of appending to
    // it.
    ui->ed_frm_width->selectAll();
}

} // namespace quorvant
