/*
 * Runs the preview page: a browser that shows the generated preview, back and forward buttons, a
 * print button, the address field, a status panel of check lines, and the preview options. The
 * attach method connects these to the regeneration controller and the application settings. Each
 * option click writes the settings file at once, and a change of preview mode is also passed to
 * the controller. The showPreviewPage method loads the preview under a new version number and
 * keeps the scroll position, while navigate shows any other address. restorePreviewOptions reads
 * the options at start and writes them back, and must run after attach because it uses the stored
 * settings and controller.
 */
#include "previewpage.h"

#include "pages/appchoices.h"
#include "preview/previewbrowser.h"

#include "base/messages.h"
#include "preview/previewsandbox.h"

#include "ui_previewpage.h"

#include <QComboBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QStyle>
#include <QTreeWidget>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace quorvant {

namespace {

// Each status tree item carries the name of its mark in this role, as markName gives it.
constexpr int MarkRole = Qt::UserRole;

QIcon markIcon(const QStyle *style, StatusLine::Mark mark)
{
    switch (mark) {
    case StatusLine::Mark::Ok:
        return QIcon::fromTheme(QStringLiteral("dialog-ok-apply"), style->standardIcon(QStyle::SP_DialogApplyButton));
    case StatusLine::Mark::Error:
        return QIcon::fromTheme(QStringLiteral("dialog-error"), style->standardIcon(QStyle::SP_MessageBoxCritical));
    case StatusLine::Mark::None:
        break;
    }
    // Mark None, and any value outside the three cases, gets an empty icon.
    return QIcon();
}

} // namespace

PreviewPage::PreviewPage(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::PreviewPage>())
{
    ui->setupUi(this);
    QStyle *s = style();
    ui->btn_web_back->setIcon(s->standardIcon(QStyle::SP_ArrowBack));
    ui->btn_web_forward->setIcon(s->standardIcon(QStyle::SP_ArrowForward));
    ui->AdvToolBarButton5->setIcon(
        QIcon::fromTheme(QStringLiteral("document-print"), s->standardIcon(QStyle::SP_FileDialogDetailedView)));
    // The browser is made when it is first needed; pages rebuilt while one
    // loads: only the newest is shown after it.
    ui->box_WebBrowser1->setViewName(QStringLiteral("WebBrowser1"));
    ui->box_WebBrowser1->setPatience(2000);
    // Nine lines, never more or fewer; the checks set their texts and marks.
    showStatusLines(initialStatusLines());
}

PreviewPage::~PreviewPage() = default;

void PreviewPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // The status lines are rebuilt from the kept copy, so their texts follow the new language.
        showStatusLines(m_statusLines);
        // The panel width depends on the widths of the translated messages, so it is measured
        // again.
        if (ui->chk_status->isChecked())
            applyStatusOption();
    }
    QWidget::changeEvent(event);
}

QWebEngineView *PreviewPage::browser() const
{
    return ui->box_WebBrowser1->view();
}

PreviewBrowser *PreviewPage::browserBox() const
{
    return ui->box_WebBrowser1;
}

void PreviewPage::attach(RegenerationController *regeneration, const AppSettings *appSettings)
{
    m_regen = regeneration;
    m_appSettings = appSettings;
    connect(ui->btn_web_back, &QAbstractButton::clicked, this, [this] {
        if (QWebEngineView *view = browser())
            view->back();
    });
    connect(ui->btn_web_forward, &QAbstractButton::clicked, this, [this] {
        if (QWebEngineView *view = browser())
            view->forward();
    });
    connect(ui->box_WebBrowser1, &PreviewBrowser::settled, this, [this] {
        // Once a load settles, a saved scroll position is applied once by script; it is dropped
        // afterwards whether it was used or not.
        if (m_restoreScroll && !m_restoreScroll->isNull() && browser())
            browser()->page()->runJavaScript(
                QStringLiteral("window.scrollTo(%1, %2);").arg(m_restoreScroll->x()).arg(m_restoreScroll->y()));
        m_restoreScroll.reset();
    });
    // Connected only when the view is made, because no view exists to connect to before then.
    connect(ui->box_WebBrowser1, &PreviewBrowser::viewMade, this, [this](QWebEngineView *view) {
        connect(view, &QWebEngineView::urlChanged, this, [this, view](const QUrl &url) {
            QWebEngineHistory *h = view->history();
            // The buttons follow the view's history on every address change.
            ui->btn_web_back->setEnabled(h->canGoBack());
            ui->btn_web_forward->setEnabled(h->canGoForward());
            // The file a page of the preview comes from, or the address the
            // page navigated to.
            const QString shown = PreviewSandbox::instance().displayAddress(url);
            // When displayAddress returns the address unchanged, it is shown as it is; otherwise
            // the returned text is taken as a file path and shown as a file URL.
            ui->web_url->setText(shown == url.toDisplayString() ? shown : QUrl::fromLocalFile(shown).toDisplayString());
        });
    });
    connect(ui->AdvToolBarButton5, &QAbstractButton::clicked, this, [this] {
        QWebEngineView *view = ui->box_WebBrowser1->makeView();
        // The printer lives in a member rather than on the stack, because QWebEngineView::print
        // finishes after this handler returns and needs the printer until then; each click
        // replaces the printer.
        m_printer = std::make_unique<QPrinter>();
        QPrintDialog dialog(m_printer.get(), this);
        if (dialog.exec() == QDialog::Accepted)
            view->print(m_printer.get());
    });

    for (QAbstractButton *b :
         {static_cast<QAbstractButton *>(ui->rad_preview_int), static_cast<QAbstractButton *>(ui->rad_preview_ext),
          static_cast<QAbstractButton *>(ui->rad_preview_bro)}) {
        connect(b, &QAbstractButton::clicked, this, [this] {
            // The new mode is written and passed to the controller before the preview is
            // refreshed, so the refresh uses it.
            writePreviewKeys();
            // The preview is shown again only while the preview page is the active one.
            if (m_regen->isPreviewPageActive())
                m_regen->refreshPreview(PreviewRequest::Show);
        });
    }
    connect(ui->chk_online, &QAbstractButton::clicked, this, [this](bool on) {
        // The offline message option is written on its own, and nothing is rebuilt.
        writeAppBools(window(), *m_appSettings, {{appkeys::OfflineMessage, appkeys::Status, on}});
    });
    connect(ui->chk_status, &QAbstractButton::clicked, this, [this] {
        // Saves both error checkboxes, then shows or hides the panel to match.
        writeErrorPageKeys();
        applyStatusOption();
    });
    connect(ui->chk_error_page, &QAbstractButton::clicked, this, &PreviewPage::writeErrorPageKeys);
    // The layout ("cmb_layout") is a setting of the document: its control
    // is bound with the settings, and a change rebuilds the page. Chosen
    // here, the page is shown too, in the user's browser as well.
    connect(ui->cmb_layout, &QComboBox::activated, this, [this] {
        // The rebuild is requested only while the preview page is active; the document setting
        // itself is stored by the settings binding.
        if (m_regen->isPreviewPageActive())
            m_regen->requestRegenerate(PreviewRequest::Show);
    });
    connect(ui->btn_move, &QAbstractButton::clicked, this, &PreviewPage::designerRequested);
}

void PreviewPage::showPreviewPage()
{
    // A rebuilt page keeps the place the user scrolled to in the page it
    // replaces.
    if (m_showingWritten && !m_restoreScroll && browser())
        m_restoreScroll = browser()->page()->scrollPosition();
    // Marks that the browser now shows the written preview, so the next rebuild saves its scroll
    // position; navigate clears the mark.
    m_showingWritten = true;
    // The version rises by one on each load, so every rebuild loads a new URL rather than the one
    // already shown.
    ui->box_WebBrowser1->load(PreviewSandbox::previewUrl(QStringLiteral("preview.html"), ++m_pageVersion));
}

void PreviewPage::navigate(const QUrl &url)
{
    // A page reached by navigation is not the written preview, so its scroll position is not
    // carried into the next rebuild.
    m_showingWritten = false;
    ui->box_WebBrowser1->navigate(url);
}

bool PreviewPage::offlineMessageWanted() const
{
    return ui->chk_online->isChecked();
}

bool PreviewPage::errorPageWanted() const
{
    return ui->chk_error_page->isChecked();
}

QString PreviewPage::markName(StatusLine::Mark mark)
{
    switch (mark) {
    case StatusLine::Mark::Ok:
        return QStringLiteral("ok");
    case StatusLine::Mark::Error:
        return QStringLiteral("error");
    case StatusLine::Mark::None:
        break;
    }
    // Mark None, and any value outside the three cases, is named "none".
    return QStringLiteral("none");
}

void PreviewPage::showStatusLines(const QVector<StatusLine> &lines)
{
    m_statusLines = lines;
    QTreeWidget *tree = ui->CheckView;
    // Existing items are reused and missing ones appended; items beyond the given lines keep their
    // old content.
    for (int i = 0; i < lines.size(); ++i) {
        QTreeWidgetItem *item = tree->topLevelItem(i);
        if (!item)
            item = new QTreeWidgetItem(tree);
        const QString text = lines[i].shownText();
        item->setText(0, text);
        item->setToolTip(0, text);
        item->setIcon(0, markIcon(style(), lines[i].mark));
        item->setData(0, MarkRole, markName(lines[i].mark));
    }
}

void PreviewPage::writePreviewKeys()
{
    const bool in = ui->rad_preview_int->isChecked();
    const bool ext = ui->rad_preview_ext->isChecked();
    const bool bro = ui->rad_preview_bro->isChecked();
    writeAppBools(window(), *m_appSettings,
                  {{appkeys::Preview, appkeys::StatusIntern, in},
                   {appkeys::Preview, appkeys::StatusExtern, ext},
                   {appkeys::Preview, appkeys::StatusBrowse, bro}});
    // The buttons are checked in the order browser, external, internal; with none of them checked
    // the mode is Internal.
    m_regen->setPreviewMode(bro ? PreviewMode::Browser : ext ? PreviewMode::External : PreviewMode::Internal);
}

void PreviewPage::writeErrorPageKeys()
{
    writeAppBools(window(), *m_appSettings,
                  {{appkeys::ErrorMessage, appkeys::Status, ui->chk_status->isChecked()},
                   {appkeys::ErrorMessage2, appkeys::Status, ui->chk_error_page->isChecked()}});
}

int PreviewPage::statusPanelWidth() const
{
    // 135 pixels, or wider where the screen font needs it to show the
    // longest status text whole.
    const QTreeWidget *tree = ui->CheckView;
    int text = 0;
    for (int id : statusMessageIds())
        text = qMax(text, tree->fontMetrics().horizontalAdvance(interfaceMessage(id)));
    // Example: a widest text of 200 pixels, a 1-pixel frame and 16-pixel icons give 200 + 2 + 16 +
    // 40 = 258 pixels.
    const int frame = 2 * tree->frameWidth() + tree->iconSize().width() + 40;
    return qMax(135, text + frame);
}

void PreviewPage::applyStatusOption()
{
    // The status panel beside the browser, or not there.
    const bool on = ui->chk_status->isChecked();
    // The width is set to 0 as well as hidden, so the browser gets all the room.
    ui->info_panel->setFixedWidth(on ? statusPanelWidth() : 0);
    ui->info_panel->setVisible(on);
}

void PreviewPage::restorePreviewOptions()
{
    const bool online = m_appSettings->readBool(appkeys::OfflineMessage, appkeys::Status, true);
    // The radio buttons are set one after another: the last one read as
    // true stays chosen.
    if (m_appSettings->readBool(appkeys::Preview, appkeys::StatusIntern, true))
        ui->rad_preview_int->setChecked(true);
    if (m_appSettings->readBool(appkeys::Preview, appkeys::StatusExtern, false))
        ui->rad_preview_ext->setChecked(true);
    if (m_appSettings->readBool(appkeys::Preview, appkeys::StatusBrowse, false))
        ui->rad_preview_bro->setChecked(true);
    // If the settings leave no button checked, Internal is chosen.
    if (!ui->rad_preview_int->isChecked() && !ui->rad_preview_ext->isChecked() && !ui->rad_preview_bro->isChecked())
        ui->rad_preview_int->setChecked(true);
    ui->chk_error_page->setChecked(m_appSettings->readBool(appkeys::ErrorMessage2, appkeys::Status, true));
    ui->chk_online->setChecked(online);
    ui->chk_status->setChecked(m_appSettings->readBool(appkeys::ErrorMessage, appkeys::Status, true));
    // Writing back after the reads stores the defaults used for any missing keys and passes the
    // mode to the controller.
    writePreviewKeys();
    applyStatusOption();
    writeErrorPageKeys();
}

} // namespace quorvant
