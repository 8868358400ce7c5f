/*
 * A page of the main window built from its designer form. It retranslates itself when the language
 * changes and fills the four font boxes. It wires the picture buttons to the shared setting
 * helpers once attach supplies the context, and it can bring the form width field into view.
 */
#include "designpage.h"

#include "ui_designpage.h"

namespace quorvant {

DesignPage::DesignPage(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::DesignPage>())
{
    ui->setupUi(this);
}

DesignPage::~DesignPage() = default;

void DesignPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}

void DesignPage::attach(const MainContext &ctx)
{
    // The lambdas read m_ctx when clicked. Calling attach again would add a second connection to
    // each button.
    m_ctx = ctx;
    connect(ui->btn_open_pic, &QAbstractButton::clicked, this,
            [this] { chooseProgramPicture(m_ctx, Setting::ed_pic_path); });
    connect(ui->btn_del_pic, &QAbstractButton::clicked, this, [this] { clearSetting(m_ctx, Setting::ed_pic_path); });
}

void DesignPage::fillFontLists(const QStringList &families)
{
    for (QComboBox *box : {ui->cmb_fonts_body, ui->cmb_fonts_anno, ui->cmb_fonts, ui->cmb_fonts_form}) {
        // Blocking the box's signals means clearing and refilling emits no change signals.
        const QSignalBlocker block(box);
        box->clear();
        box->addItems(families);
    }
}

void DesignPage::focusFormWidth()
{
    ui->scroll_design->ensureWidgetVisible(ui->ed_frm_width);
    ui->ed_frm_width->setFocus(Qt::OtherFocusReason);
    ui->ed_frm_width->selectAll();
}

} // namespace quorvant
