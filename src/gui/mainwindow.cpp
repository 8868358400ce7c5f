/*
 * Builds and drives the main window: the constructor creates the five tab pages from their forms,
 * the editors, the address lists, the SettingsBinder and the RegenerationController, then wires
 * the tool bar, commands and pages. The document m_doc is the shared state: commands and page
 * controls change it, then either reload the setting through m_binder and call settingChanged, or
 * refresh the field grid, and both paths end in a regeneration request to m_regen. showSource,
 * showInBrowser, navigateBrowser and tableLayoutBuilt are the window's side for showing a built
 * page. Choices that outlive the document go to the settings file through writeAppBools, and
 * m_syncingCssPage guards the two-way link between the style sheet tab and its setting.
 */
#include "mainwindow.h"

#include "app/addresses.h"
#include "app/programdata.h"
#include "app/stringtable.h"
#include "app/textfile.h"
#include "app/version.h"
#include "dialogs.h"
#include "document/fieldlistedit.h"
#include "fieldeditordialog.h"
#include "document/settingrules.h"
#include "generator/stylesheet.h"
#include "lists/addresslist.h"
#include "project/projectfile.h"
#include "project/recentfiles.h"
#include "settingsbinder.h"
#include "windowset.h"

#include "ui_designpage.h"
#include "ui_fieldspage.h"
#include "ui_mainwindow.h"
#include "ui_previewpage.h"
#include "ui_settingspage.h"
#include "ui_sourcepage.h"

#include <Qsci/qscilexercss.h>
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>

#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QNetworkInformation>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QStringDecoder>
#include <QToolButton>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace quorvant {

namespace {

// Filters are description|pattern pairs handed to qtFileFilter; these are used as they stand,
// without translation.
const char *const kProjectFilter = "Formulardatei (*.qvt)|*.qvt|Alle Dateien (*.*)|*.*";
const char *const kPictureFilter = "Gif-Dateien|*.gif|JPEG-Dateien|*.jpg|Alle Dateien|*.*";
const char *const kHtmlFilter = "HTML-Dateien|*.*htm*|Alle Dateien|*.*";
const char *const kCssFilter = "CSS-Datei (*.css)|*.css|Alle Dateien (*.*)|*.*";

// Shown in the status bar whenever the document has no file name.
QString unnamedFile()
{
    return QStringLiteral("unbenannt.qvt");
}

// A text file chosen by the user: UTF-8 when it is valid UTF-8, otherwise
// Windows-1252 as the program's own files.
std::optional<QString> readUserTextFile(const QString &path)
{
    // Regular files of a sane size only: a project may name any path.
    const std::optional<QByteArray> bytes = readFileBytes(path);
    // readFileBytes gives nothing for a file it refuses or cannot read; the caller then gets
    // nullopt and reports the error itself.
    if (!bytes)
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(*bytes);
    // One invalid UTF-8 sequence anywhere sends all the bytes to decodeTextFile.
    if (!utf8.hasError())
        return text;
    return decodeTextFile(*bytes);
}

// Serves both HTML and CSS editors; the lexer passed in decides the highlighting. The lexer and
// editor get the system fixed-pitch font, Unix line ends, no folding and no wrapping, and margin 0
// shows line numbers five digits wide.
void setUpHtmlEditor(QsciScintilla *editor, QsciLexer *lexer)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    lexer->setDefaultFont(font);
    lexer->setFont(font);
    editor->setLexer(lexer);
    editor->setUtf8(true);
    editor->setEolMode(QsciScintilla::EolUnix);
    editor->setMarginType(0, QsciScintilla::NumberMargin);
    editor->setMarginLineNumbers(0, true);
    editor->setMarginWidth(0, QStringLiteral("00000"));
    editor->setMarginsFont(font);
    editor->setFolding(QsciScintilla::NoFoldStyle);
    editor->setWrapMode(QsciScintilla::WrapNone);
}

// Window-side tool-tips: a title line "Info" over the note.
QString infoTip(const QString &note)
{
    // Escaping before the replace keeps markup in a note as text while its newlines become breaks:
    // "a<b\nc" becomes "a&lt;b<br>c".
    QString body = note.toHtmlEscaped();
    body.replace(u'\n', QStringLiteral("<br>"));
    return QStringLiteral("<b>Info</b><br>") + body;
}

// An icon for a command that has none in the style or the theme: its
// initial on a round badge.
QIcon letterIcon(const QString &text)
{
    // A 48x48 transparent pixmap with a filled 42-pixel circle inset 3 pixels on each side, and
    // the first character upper-cased in 26-pixel bold white, centred. An empty text gives the
    // badge with no letter.
    QPixmap pm(48, 48);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0x2e, 0x86, 0x8c));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(3, 3, 42, 42));
    QFont f = p.font();
    f.setPixelSize(26);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(pm.rect(), Qt::AlignCenter, text.left(1).toUpper());
    return QIcon(pm);
}

} // namespace

MainWindow::MainWindow(const ProgramFolders &folders, QWidget *parent)
    : QMainWindow(parent), m_folders(folders), m_appSettings(folders.file(QStringLiteral("Einstellungen.ini"))),
      ui(std::make_unique<Ui::MainWindow>()), m_design(std::make_unique<Ui::DesignPage>()),
      m_settings(std::make_unique<Ui::SettingsPage>()), m_fields(std::make_unique<Ui::FieldsPage>()),
      m_source(std::make_unique<Ui::SourcePage>()), m_preview(std::make_unique<Ui::PreviewPage>())
{
    ui->setupUi(this);
    // The order of the addPage calls fixes the tab indices that activePage returns and that the F5
    // to F9 shortcuts select: Design 0, settings 1, fields 2, source 3, preview 4.
    auto addPage = [this](auto &pageUi, const QString &caption) {
        auto *page = new QWidget(ui->pg_main);
        pageUi->setupUi(page);
        ui->pg_main->addTab(page, caption);
    };
    addPage(m_design, tr("Design"));
    addPage(m_settings, tr("Einstellungen"));
    addPage(m_fields, tr("Formularfelder"));
    addPage(m_source, tr("Quelltext"));
    addPage(m_preview, tr("Vorschau"));

    // Stretch factor 1 lets the file name take the spare width of the status bar.
    m_fileLabel = new QLabel(unnamedFile(), ui->statusb);
    m_fileLabel->setObjectName(QStringLiteral("statusb_file"));
    ui->statusb->addWidget(m_fileLabel, 1);

    // Reachability Online and Unknown count as connected; Disconnected, Local and Site do not.
    m_connected = [] {
        // Without a way to ask, the computer counts as connected.
        if (!QNetworkInformation::instance()
            && !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
            return true;
        const auto r = QNetworkInformation::instance()->reachability();
        return r == QNetworkInformation::Reachability::Online || r == QNetworkInformation::Reachability::Unknown;
    };
    // Help, home page and external preview all open their URLs through m_openUrl.
    m_openUrl = [](const QUrl &url) { QDesktopServices::openUrl(url); };

    // Creation, in the order the program always had.
    m_fields->StringGrid1->setColumnWidth(0, 20);
    // Column 0 holds the slot numbers (20 pixels); columns 1 to 3 are 159 pixels, column 4 is 135,
    // and the last column stretches with the window.
    for (int c = 1; c <= 3; ++c)
        m_fields->StringGrid1->setColumnWidth(c, 159);
    m_fields->StringGrid1->setColumnWidth(4, 135);
    m_fields->StringGrid1->horizontalHeader()->setStretchLastSection(true);
    // The browser starts on an empty page until a preview is written into it.
    browser()->setUrl(QUrl(QStringLiteral("about:blank")));
    setUpEditors();
    loadAddressLists();

    // The binder and the controller are children of the window. The binder's changed signal goes
    // into settingChanged, the same entry point that page commands use.
    m_binder = new SettingsBinder(this, &m_doc.settings, this);
    m_regen = new RegenerationController(this, &m_doc, m_folders, versionText(), &m_measurer, this);
    connect(m_binder, &SettingsBinder::changed, this, [this](Setting s) { settingChanged(int(s)); });

    // setUpToolBar must come before connectCommands, which connects m_permPreviewAction that only
    // setUpToolBar creates.
    setUpToolBar();
    connectCommands();
    connectSettingsPages();
    connectSourcePage();
    connectPreviewPage();
    connectFieldsPage();

    // Start size 1029x722, centred on the primary screen's free area: on a 1920x1040 area at the
    // origin the window moves to (445, 159).
    resize(1029, 722);
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    ui->act_german->setChecked(true);
    // Needs m_regen: restorePreviewOptions ends in writePreviewKeys, which hands the preview mode
    // to the controller.
    restorePreviewOptions();
    m_regen->setPreviewLayout(PreviewLayout::Standard);

    // Tool-tips stay long enough to be read.
    for (QWidget *w : findChildren<QWidget *>())
        w->setToolTipDuration(100000);

    // Every key the window sees rebuilds the page (when a page is showing).
    qApp->installEventFilter(this);
}

// The filter was installed on the application object, which outlives the window, so it is removed
// here to keep events from reaching a destroyed window.
MainWindow::~MainWindow()
{
    qApp->removeEventFilter(this);
}

void MainWindow::setWindows(const Windows &windows)
{
    // Either window may be null; every command that uses one checks it before use.
    m_windows = windows;
    if (m_windows.fieldEditor)
        connect(m_windows.fieldEditor, &FieldEditorDialog::fieldWritten, this, [this](int slot) {
            // The grid texts are refreshed before the slot is selected, so the bold current row
            // lands on the updated row.
            refreshFieldGrid();
            selectSlot(slot);
            // The new field shows in the page at once.
            m_regen->regenerate();
        });
    // Unchecking the action fires toggled, which calls setPermanentPreview(false) and hides the
    // window.
    if (m_windows.permanentPreview)
        connect(m_windows.permanentPreview, &PermanentPreview::closedByUser, this,
                [this] { m_permPreviewAction->setChecked(false); });
}

QWebEngineView *MainWindow::browser() const
{
    return m_preview->WebBrowser1;
}

void MainWindow::setUpEditors()
{
    // Each lexer is created with its editor as parent. Memo1 shows the generated source and is
    // read-only; the three code block editors stay editable.
    setUpHtmlEditor(m_source->Memo1, new QsciLexerHTML(m_source->Memo1));
    m_source->Memo1->setReadOnly(true);
    for (QsciScintilla *e : {m_source->mem_head, m_source->mem_bef_form, m_source->mem_aft_form})
        setUpHtmlEditor(e, new QsciLexerHTML(e));
    // Both style sheet editors use the CSS lexer; syn_css_file only displays the external file
    // read by showExternalStyleSheet.
    setUpHtmlEditor(m_settings->syn_css, new QsciLexerCSS(m_settings->syn_css));
    setUpHtmlEditor(m_settings->syn_css_file, new QsciLexerCSS(m_settings->syn_css_file));
    m_settings->syn_css_file->setReadOnly(true);
}

void MainWindow::setUpToolBar()
{
    // These two actions do not come from the form, so they are created here and shared by the tool
    // bar and connectCommands.
    m_permPreviewAction = new QAction(tr("Permanente Vorschau"), this);
    m_permPreviewAction->setCheckable(true);
    m_moveAction = new QAction(tr("Formularfelder verschieben"), this);

    // An entry with a null name is a separator; its other fields are not used.
    struct Button
    {
        const char *name;
        QAction *action;
        const char *themeIcon;
        QStyle::StandardPixmap fallback;
        QString note;
    };
    const QVector<Button> buttons{
        {"btn_new", ui->act_new, "document-new", QStyle::SP_FileIcon, tr("Erzeugt neues Dokument")},
        {nullptr, nullptr, nullptr, QStyle::SP_CustomBase, {}},
        {"btn_open", ui->act_open, "document-open", QStyle::SP_DialogOpenButton,
         tr("Öffnet ein als QVT-Datei gespeichertes Formular")},
        {"btn_save", ui->act_save, "document-save", QStyle::SP_DialogSaveButton,
         tr("Speichert ein Formular als QVT-Datei ab")},
        {"btn_save_as", ui->act_save_as, "document-save-as", QStyle::SP_DriveFDIcon,
         tr("Speichert ein Formular als QVT-Datei unter anderem Namen ab")},
        {nullptr, nullptr, nullptr, QStyle::SP_CustomBase, {}},
        {"btn_perm_prev", m_permPreviewAction, "view-preview", QStyle::SP_ComputerIcon,
         tr("Zeigt/Versteckt die permanente Sofortvorschau")},
        {"btn_tb_move", m_moveAction, "transform-move", QStyle::SP_FileDialogListView,
         tr("Öffnet den Positionierungs-Dialog, in dem Sie alle Formularfelder pixelgenau verschieben und "
            "platzieren können.")},
        {nullptr, nullptr, nullptr, QStyle::SP_CustomBase, {}},
        {"btn_saveas_html", ui->act_export_html, "text-html", QStyle::SP_FileLinkIcon,
         tr("Exporttiert das Formular als HTML-Datei.\n\nWichtig: Ohne Captcha kein Export!!!")},
        {"btn_exp_form", ui->act_export_form, "document-export", QStyle::SP_FileDialogContentsView,
         tr("Exporttiert gewünschte Codefragmente in HTML")},
        {nullptr, nullptr, nullptr, QStyle::SP_CustomBase, {}},
        {"btn_open_url", ui->act_mailer_urls, "network-server", QStyle::SP_DriveNetIcon,
         tr("Öffnet Dialog zur Verwaltung der FormMailer")},
        {"btn_open_captcha", ui->act_captcha_urls, "security-medium", QStyle::SP_DialogResetButton,
         tr("Öffnet Dialog zur Verwaltung der Captcha-Pfade")},
        {"btn_open_email", ui->act_email_list, "mail-message", QStyle::SP_FileDialogInfoView,
         tr("Öffnet Dialog zur Verwaltung der Empfänger-EMail-Adressen")},
        {"btn_open_list", ui->act_lists, "view-list-text", QStyle::SP_FileDialogDetailedView,
         tr("Öffnet Dialog zur Verwaltung der Listeneinträge")},
        {nullptr, nullptr, nullptr, QStyle::SP_CustomBase, {}},
        {"btn_copy_clipboard", ui->act_copy, "edit-copy", QStyle::SP_DialogApplyButton,
         tr("Kopiert HTML-Code des Formulares in die Zwischenablage")},
        {nullptr, nullptr, nullptr, QStyle::SP_CustomBase, {}},
        {"btn_home", ui->act_home, "go-home", QStyle::SP_DirHomeIcon, tr("Öffnet die Homepage von Velmora")},
        {"btn_info", ui->act_info, "help-about", QStyle::SP_MessageBoxInformation,
         tr("Zeigt den Versions-Dialog an")},
        {"btn_help", ui->act_help, "help-contents", QStyle::SP_DialogHelpButton, tr("Öffnet die Hilfe")},
        {"btn_exit", ui->act_exit, "application-exit", QStyle::SP_DialogCloseButton, tr("Beendet das Programm")},
    };
    for (const Button &b : buttons) {
        if (!b.name) {
            ui->AdvToolBar2->addSeparator();
            continue;
        }
        // Icon order: theme icon, then the style's standard pixmap, then a letter badge when
        // neither gives a picture at 24 pixels.
        QIcon icon = QIcon::fromTheme(QLatin1String(b.themeIcon));
        if (icon.isNull())
            icon = style()->standardIcon(b.fallback);
        if (icon.availableSizes().isEmpty() && icon.pixmap(24).isNull())
            icon = letterIcon(b.action->text());
        b.action->setIcon(icon);
        // The tool-tip goes on the tool bar button only; the menu entry
        // keeps its plain text.
        ui->AdvToolBar2->addAction(b.action);
        // widgetForAction only returns the tool bar button once the action has been added, hence
        // the order.
        QWidget *w = ui->AdvToolBar2->widgetForAction(b.action);
        w->setObjectName(QLatin1String(b.name));
        w->setToolTip(infoTip(b.note));
        w->setToolTipDuration(100000);
    }
}

void MainWindow::connectCommands()
{
    connect(ui->act_new, &QAction::triggered, this, &MainWindow::newDocument);
    connect(ui->act_open, &QAction::triggered, this, &MainWindow::openCommand);
    connect(ui->act_save, &QAction::triggered, this, &MainWindow::saveCommand);
    connect(ui->act_save_as, &QAction::triggered, this, &MainWindow::saveAsCommand);
    // Exit goes through close, so closeEvent still asks about saving.
    connect(ui->act_exit, &QAction::triggered, this, &QWidget::close);
    connect(ui->act_copy, &QAction::triggered, this, &MainWindow::copyCommand);
    connect(ui->act_select_all, &QAction::triggered, this, &MainWindow::selectAllCommand);
    connect(ui->act_help, &QAction::triggered, this, &MainWindow::helpCommand);
    connect(ui->act_home, &QAction::triggered, this, &MainWindow::homeCommand);
    connect(ui->act_info, &QAction::triggered, this, [this] {
        if (m_windows.about)
            m_windows.about->show();
    });
    // The recent files menu is rebuilt each time the form menu opens, so it shows the list as it
    // is at that moment.
    connect(ui->mnu_form, &QMenu::aboutToShow, this, &MainWindow::rebuildRecentMenu);
    connect(m_permPreviewAction, &QAction::toggled, this, &MainWindow::setPermanentPreview);
    // The windows of the export, the designer and the lists come with their
    // own parts of the program; until then these commands do nothing.
    ui->act_english->setEnabled(false);

    // F5 to F9 choose the pages.
    const Qt::Key keys[] = {Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F8, Qt::Key_F9};
    // Shortcut i selects tab i in the order addPage added the pages: F5 Design up to F9 Vorschau.
    // WindowShortcut makes them work while any widget of this window has focus.
    for (int page = 0; page < 5; ++page) {
        auto *a = new QAction(this);
        a->setObjectName(QStringLiteral("act_page%1").arg(page));
        a->setShortcut(QKeySequence(keys[page]));
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, [this, page] { ui->pg_main->setCurrentIndex(page); });
        addAction(a);
    }
    // Every tab switch asks for a rebuild, so the page that is now showing gets current content.
    connect(ui->pg_main, &QTabWidget::currentChanged, this, [this] { m_regen->requestRegenerate(); });
}

void MainWindow::connectSettingsPages()
{
    // Choosing where the style sheet comes from shows its page, and the
    // other way round.
    connect(m_settings->pag_css, &QTabWidget::currentChanged, this, [this](int index) {
        // Set while showDocument or settingChanged moves the tab, so moving it by code does not
        // write the index back into the document.
        if (m_syncingCssPage)
            return;
        // The tab index is the value of rad_use_css_type. The flag stays set while the binder
        // reloads the control, so if that leads into settingChanged, the tab is not set again.
        m_doc.settings.setNumber(Setting::rad_use_css_type, index);
        m_syncingCssPage = true;
        m_binder->loadSetting(Setting::rad_use_css_type);
        m_syncingCssPage = false;
        m_regen->requestRegenerate();
    });
    connect(m_settings->syn_css, &QsciScintilla::textChanged, this, [this] {
        // Only edits count: text put in by showDocument under the flag does not reach the
        // document, while text put in by the two code buttons does.
        if (!m_syncingCssPage)
            m_doc.styleSheet = splitText(m_settings->syn_css->text());
    });
    connect(m_settings->btn_get_css_code, &QAbstractButton::clicked, this, [this] {
        // The style block is built from the controller's current generation context and replaces
        // the editor's text.
        const GenerationContext ctx = m_regen->context();
        m_settings->syn_css->setText(editorText(generatedStyleBlock(ctx)));
    });
    connect(m_settings->btn_new_css_code, &QAbstractButton::clicked, this, [this] {
        QStringList lines;
        // The template comes from the program folder; if it cannot be read, the error is shown and
        // the editor keeps its text.
        const QString path = m_folders.file(QStringLiteral("css_temp.dat"));
        if (!readTextLines(path, &lines)) {
            showError(this, fileOpenError(path));
            return;
        }
        m_settings->syn_css->setText(editorText(lines));
    });
    connect(m_settings->btn_open_css_file, &QAbstractButton::clicked, this, [this] {
        const QString path = dialogs().openFileName(this, tr("CSS-Datei öffnen"), QString(), qtFileFilter(QLatin1String(kCssFilter)));
        if (path.isEmpty())
            return;
        // Unlike a picture, the external style sheet is stored with its full path.
        m_doc.settings.setText(Setting::ed_ext_css_path, path);
        m_binder->loadSetting(Setting::ed_ext_css_path);
        showExternalStyleSheet();
        m_regen->requestRegenerate();
    });
    connect(m_settings->btn_del_css_file, &QAbstractButton::clicked, this, [this] {
        // An empty path makes showExternalStyleSheet empty the viewer.
        m_doc.settings.setText(Setting::ed_ext_css_path, QString());
        m_binder->loadSetting(Setting::ed_ext_css_path);
        showExternalStyleSheet();
        m_regen->requestRegenerate();
    });
    connect(m_design->btn_open_pic, &QAbstractButton::clicked, this, [this] { chooseProgramPicture(int(Setting::ed_pic_path)); });
    connect(m_settings->btn_open_pic_link, &QAbstractButton::clicked, this,
            [this] { chooseProgramPicture(int(Setting::ed_pic_link)); });
    // Same order as the shared helper: document, control, then settingChanged.
    auto clearSetting = [this](Setting s) {
        m_doc.settings.setText(s, QString());
        m_binder->loadSetting(s);
        settingChanged(int(s));
    };
    connect(m_design->btn_del_pic, &QAbstractButton::clicked, this, [clearSetting] { clearSetting(Setting::ed_pic_path); });
    connect(m_settings->btn_del_pic_link, &QAbstractButton::clicked, this,
            [clearSetting] { clearSetting(Setting::ed_pic_link); });

    // Each click on a sender choice is kept in the settings file.
    for (QAbstractButton *b : {static_cast<QAbstractButton *>(m_settings->rad_fix_sender),
                               static_cast<QAbstractButton *>(m_settings->rad_dyn_sender)}) {
        // Both keys are written on each click, so the settings file always holds the state of both
        // buttons.
        connect(b, &QAbstractButton::clicked, this, [this] {
            writeAppBools({{appkeys::Sender, appkeys::Fixed, m_settings->rad_fix_sender->isChecked()},
                           {appkeys::Sender, appkeys::Dynamic, m_settings->rad_dyn_sender->isChecked()}});
        });
    }
}

void MainWindow::connectSourcePage()
{
    // The stored choice is read back by restoreSourceView at the first show.
    connect(m_source->chk_use_ownhtml, &QAbstractButton::clicked, this,
            [this](bool on) { writeAppBools({{appkeys::View, appkeys::ShowSource, on}}); });
    // Each row pairs a clear and an open button with their editor; the editor pointer is captured
    // by value for each row.
    const struct
    {
        QAbstractButton *clear;
        QAbstractButton *open;
        QsciScintilla *editor;
    } blocks[] = {
        {m_source->btn_clear_head, m_source->btn_open_head, m_source->mem_head},
        {m_source->btn_clear_bef, m_source->btn_open_bef, m_source->mem_bef_form},
        {m_source->btn_clear_aft, m_source->btn_open_aft, m_source->mem_aft_form},
    };
    for (const auto &b : blocks) {
        QsciScintilla *editor = b.editor;
        connect(b.clear, &QAbstractButton::clicked, this, [editor] { editor->clear(); });
        connect(b.open, &QAbstractButton::clicked, this, [this, editor] { openCodeBlock(editor); });
    }
}

void MainWindow::connectPreviewPage()
{
    QStyle *s = style();
    m_preview->btn_web_back->setIcon(s->standardIcon(QStyle::SP_ArrowBack));
    m_preview->btn_web_forward->setIcon(s->standardIcon(QStyle::SP_ArrowForward));
    // The theme's print icon is used when there is one, otherwise a standard pixmap.
    m_preview->AdvToolBarButton5->setIcon(QIcon::fromTheme(QStringLiteral("document-print"),
                                                           s->standardIcon(QStyle::SP_FileDialogDetailedView)));
    connect(m_preview->btn_web_back, &QAbstractButton::clicked, browser(), &QWebEngineView::back);
    connect(m_preview->btn_web_forward, &QAbstractButton::clicked, browser(), &QWebEngineView::forward);
    connect(browser(), &QWebEngineView::loadFinished, this, [this] {
        // m_restoreScroll is only set when showInBrowser rewrites the page at the same base URL; a
        // position of (0, 0) counts as null and needs no scrolling. It is reset after every load,
        // so later navigations keep their own position.
        if (m_restoreScroll && !m_restoreScroll->isNull())
            browser()->page()->runJavaScript(
                QStringLiteral("window.scrollTo(%1, %2);").arg(m_restoreScroll->x()).arg(m_restoreScroll->y()));
        m_restoreScroll.reset();
    });
    connect(browser(), &QWebEngineView::urlChanged, this, [this](const QUrl &url) {
        // Back and forward follow the browser history after every URL change.
        QWebEngineHistory *h = browser()->history();
        m_preview->btn_web_back->setEnabled(h->canGoBack());
        m_preview->btn_web_forward->setEnabled(h->canGoForward());
        // A page written into the browser is no navigation.
        if (url != m_writtenBase)
            m_preview->web_url->setText(url.toDisplayString());
    });
    connect(m_preview->AdvToolBarButton5, &QAbstractButton::clicked, this, [this] {
        // A new printer for each click, kept as a member because the view prints asynchronously
        // and uses the printer after print returns.
        m_printer = std::make_unique<QPrinter>();
        QPrintDialog dialog(m_printer.get(), this);
        if (dialog.exec() == QDialog::Accepted)
            browser()->print(m_printer.get());
    });

    for (QAbstractButton *b : {static_cast<QAbstractButton *>(m_preview->rad_preview_int),
                               static_cast<QAbstractButton *>(m_preview->rad_preview_ext),
                               static_cast<QAbstractButton *>(m_preview->rad_preview_bro)}) {
        // All three keys and the mode are written on each click; the preview is refreshed only
        // while the preview tab is showing.
        connect(b, &QAbstractButton::clicked, this, [this] {
            writePreviewKeys();
            if (activePage() == PreviewPage)
                m_regen->refreshPreview();
        });
    }
    // tableLayoutBuilt reads this box to decide whether to warn about a missing connection.
    connect(m_preview->chk_online, &QAbstractButton::clicked, this,
            [this](bool on) { writeAppBools({{appkeys::OfflineMessage, appkeys::Status, on}}); });
    // The box writes both error keys, then shows or hides the status panel.
    connect(m_preview->chk_status, &QAbstractButton::clicked, this, [this] {
        writeErrorPageKeys();
        applyStatusOption();
    });
    connect(m_preview->chk_error_page, &QAbstractButton::clicked, this, &MainWindow::writeErrorPageKeys);
    // Choosing a layout refreshes the preview at once, whichever tab is showing.
    connect(m_preview->btn_preview_standard, &QAbstractButton::clicked, this, [this] {
        m_regen->setPreviewLayout(PreviewLayout::Standard);
        m_regen->refreshPreview();
    });
    connect(m_preview->btn_preview_special, &QAbstractButton::clicked, this, [this] {
        m_regen->setPreviewLayout(PreviewLayout::Special);
        m_regen->refreshPreview();
    });
}

// Writes in the order given and stops at the first failed write.
void MainWindow::writeAppBools(std::initializer_list<AppBool> values)
{
    // Each key is written at once; a failed write is told once, and the
    // choice still holds while the program runs.
    for (const AppBool &v : values) {
        QString error;
        if (!m_appSettings.writeBool(v.section, v.key, v.value, &error)) {
            showError(this, error);
            return;
        }
    }
}

void MainWindow::writePreviewKeys()
{
    const bool in = m_preview->rad_preview_int->isChecked();
    const bool ext = m_preview->rad_preview_ext->isChecked();
    const bool bro = m_preview->rad_preview_bro->isChecked();
    writeAppBools({{appkeys::Preview, appkeys::StatusIntern, in},
                   {appkeys::Preview, appkeys::StatusExtern, ext},
                   {appkeys::Preview, appkeys::StatusBrowse, bro}});
    // Browser wins over External, and External over Internal, if more than one radio reads as
    // checked.
    m_regen->setPreviewMode(bro ? PreviewMode::Browser : ext ? PreviewMode::External : PreviewMode::Internal);
}

void MainWindow::writeErrorPageKeys()
{
    writeAppBools({{appkeys::ErrorMessage, appkeys::Status, m_preview->chk_status->isChecked()},
                   {appkeys::ErrorMessage2, appkeys::Status, m_preview->chk_error_page->isChecked()}});
}

void MainWindow::applyStatusOption()
{
    // The status panel beside the browser: 135 pixels wide, or not there.
    const bool on = m_preview->chk_status->isChecked();
    // Setting the width to 0 as well as hiding keeps the panel from taking any room beside the
    // browser.
    m_preview->info_panel->setFixedWidth(on ? 135 : 0);
    m_preview->info_panel->setVisible(on);
}

void MainWindow::restorePreviewOptions()
{
    // Defaults apply on a first run with no stored keys: internal preview, status panel and error
    // page on.
    const bool online = m_appSettings.readBool(appkeys::OfflineMessage, appkeys::Status, true);
    // The radio buttons are set one after another: the last one read as
    // true stays chosen.
    if (m_appSettings.readBool(appkeys::Preview, appkeys::StatusIntern, true))
        m_preview->rad_preview_int->setChecked(true);
    if (m_appSettings.readBool(appkeys::Preview, appkeys::StatusExtern, false))
        m_preview->rad_preview_ext->setChecked(true);
    if (m_appSettings.readBool(appkeys::Preview, appkeys::StatusBrowse, false))
        m_preview->rad_preview_bro->setChecked(true);
    // When all three stored preview keys are false, the internal preview is chosen.
    if (!m_preview->rad_preview_int->isChecked() && !m_preview->rad_preview_ext->isChecked()
        && !m_preview->rad_preview_bro->isChecked())
        m_preview->rad_preview_int->setChecked(true);
    m_preview->chk_error_page->setChecked(m_appSettings.readBool(appkeys::ErrorMessage2, appkeys::Status, true));
    m_preview->chk_online->setChecked(online);
    m_preview->chk_status->setChecked(m_appSettings.readBool(appkeys::ErrorMessage, appkeys::Status, true));
    // Writing straight back stores the defaults on a first run and hands the preview mode to
    // m_regen.
    writePreviewKeys();
    applyStatusOption();
    writeErrorPageKeys();
}

void MainWindow::restoreSourceView()
{
    // The stored choice goes into the document first, so the binder shows it in chk_use_ownhtml,
    // then it is written back.
    const bool on = m_appSettings.readBool(appkeys::View, appkeys::ShowSource, false);
    m_doc.settings.setFlag(Setting::chk_use_ownhtml, on);
    m_binder->loadSetting(Setting::chk_use_ownhtml);
    writeAppBools({{appkeys::View, appkeys::ShowSource, on}});
}

void MainWindow::loadAddressLists()
{
    // Signals are blocked while a box is refilled so no setting changes. An empty list, or
    // selectFirst false as for the recipients, leaves index -1, no entry chosen.
    auto fill = [](QComboBox *box, const QStringList &items, bool selectFirst) {
        const QSignalBlocker block(box);
        box->clear();
        box->addItems(items);
        box->setCurrentIndex(selectFirst && !items.isEmpty() ? 0 : -1);
    };
    fill(m_settings->ed_action, readAddressList(m_folders.file(QStringLiteral("scripts.dat"))), true);
    fill(m_settings->cmb_url_captcha, readAddressList(m_folders.file(QStringLiteral("captchas.dat"))), true);
    fill(m_settings->cmb_empfaenger, readAddressList(m_folders.file(QStringLiteral("email_adresses.dat"))), false);
}

void MainWindow::fillFontLists()
{
    // removeDuplicates keeps one entry per family name; the five boxes are refilled with signals
    // blocked.
    QStringList families = QFontDatabase::families();
    families.removeDuplicates();
    for (QComboBox *box : {m_design->cmb_fonts_body, m_design->cmb_fonts_anno, m_design->cmb_fonts,
                           m_design->cmb_fonts_form, m_settings->cmb_fonts_inp}) {
        const QSignalBlocker block(box);
        box->clear();
        box->addItems(families);
    }
}

void MainWindow::prepareFirstShow(const QString &projectPath)
{
    // The first show always starts on the design tab.
    ui->pg_main->setCurrentIndex(DesignPage);
    if (m_windows.fieldEditor)
        m_windows.fieldEditor->resize(587, 413);
    // A project that cannot be read is told, and a new document starts.
    bool read = false;
    // Fonts are filled here only before reading a project; newDocument fills them itself.
    if (!projectPath.isEmpty()) {
        fillFontLists();
        read = readProject(QFileInfo(projectPath).absoluteFilePath());
    }
    if (!read)
        newDocument();
    // Done after the document is in place, so the stored source view choice is what ends up in the
    // document and its control.
    restoreSourceView();
    // Column 0 numbers the slots from 1 to SlotCount.
    for (int row = 0; row < SlotCount; ++row)
        m_fields->StringGrid1->setItem(row, 0, new QTableWidgetItem(QString::number(row + 1)));
    markSelectedRow(m_fields->StringGrid1->currentRow(), true);
}

void MainWindow::newDocument()
{
    // The name is cleared before showFileName, so the label shows the unnamed file.
    m_doc.currentFileName.clear();
    showFileName();
    fillFontLists();
    m_doc.newDocument(newDocumentSources(m_folders));
    showDocument();
    ui->pg_main->setCurrentIndex(DesignPage);
    // An immediate rebuild rather than a request, so the new document shows at once.
    m_regen->regenerate();
}

void MainWindow::showDocument()
{
    // The flag is held across the binder load and the tab and editor updates, so their handlers do
    // not write back into the document.
    m_syncingCssPage = true;
    m_binder->load();
    m_settings->pag_css->setCurrentIndex(m_doc.settings.number(Setting::rad_use_css_type));
    m_settings->syn_css->setText(editorText(m_doc.styleSheet));
    m_syncingCssPage = false;
    showExternalStyleSheet();
    refreshFieldGrid();
}

void MainWindow::showExternalStyleSheet()
{
    const QString path = m_doc.settings.text(Setting::ed_ext_css_path);
    // No path means no read; a file that cannot be read shows as an empty viewer, without a
    // message.
    const std::optional<QString> text = path.isEmpty() ? std::optional<QString>() : readUserTextFile(path);
    m_settings->syn_css_file->setText(text.value_or(QString()));
}

void MainWindow::refreshFieldGrid()
{
    // The last used slot is brought up to date before the rows are read.
    m_doc.fields.refreshLastUsedSlot();
    QTableWidget *grid = m_fields->StringGrid1;
    // Grid columns 1 to 4 show these cells of each field row in this order.
    const int cells[] = {FieldName, LabelText, DefaultValue, TypeName};
    for (int slot = 0; slot < SlotCount; ++slot) {
        const FieldRow &row = m_doc.fields.row(slot);
        for (int c = 0; c < 4; ++c) {
            QTableWidgetItem *item = grid->item(slot, c + 1);
            // Cells are created on first use and reused afterwards.
            if (!item) {
                item = new QTableWidgetItem;
                grid->setItem(slot, c + 1, item);
            }
            item->setText(row.cell(cells[c]));
        }
    }
    // Fresh items are not bold, so the current row is marked again.
    markSelectedRow(grid->currentRow(), true);
    m_regen->requestRegenerate();
}

void MainWindow::connectFieldsPage()
{
    QTableWidget *grid = m_fields->StringGrid1;
    // Starts on column 1, not on the slot number column.
    grid->setCurrentCell(0, 1);
    connect(grid, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous) {
        // The third argument is the previous row; moving within a row keeps the bold, changing
        // rows moves it.
        if (previous != row) {
            markSelectedRow(previous, false);
            markSelectedRow(row, true);
        }
    });
    connect(grid, &QTableWidget::cellDoubleClicked, this, [this] { editFieldCommand(); });
    connect(m_fields->btn_new_line, &QAbstractButton::clicked, this, &MainWindow::newFieldCommand);
    connect(m_fields->btn_work_line, &QAbstractButton::clicked, this, &MainWindow::editFieldCommand);
    connect(m_fields->btn_delete_line, &QAbstractButton::clicked, this, &MainWindow::deleteFieldCommand);
    // Preset buttons are found by object name inside grp_presets; a preset without a button is
    // skipped.
    for (const PresetDef &p : presets()) {
        const Preset id = p.id;
        if (auto *b = m_fields->grp_presets->findChild<QAbstractButton *>(QLatin1String(p.button)))
            connect(b, &QAbstractButton::clicked, this, [this, id] { presetCommand(id); });
    }

    auto *menu = new QMenu(grid);
    menu->setObjectName(QStringLiteral("mnu_fields"));
    menu->addAction(tr("Neu"), this, &MainWindow::newFieldCommand)->setObjectName(QStringLiteral("act_field_new"));
    menu->addAction(tr("Bearbeiten"), this, &MainWindow::editFieldCommand)->setObjectName(QStringLiteral("act_field_edit"));
    menu->addAction(tr("Löschen"), this, &MainWindow::deleteFieldCommand)->setObjectName(QStringLiteral("act_field_delete"));
    menu->addSeparator();
    menu->addAction(tr("Nach oben"), this, &MainWindow::moveFieldUpCommand)->setObjectName(QStringLiteral("act_field_up"));
    menu->addAction(tr("Nach unten"), this, &MainWindow::moveFieldDownCommand)
        ->setObjectName(QStringLiteral("act_field_down"));
    // A right-click on a cell makes it current first, so the menu commands act on that row; a
    // click outside the cells keeps the current row.
    connect(grid, &QWidget::customContextMenuRequested, this, [grid, menu](const QPoint &pos) {
        if (const QModelIndex index = grid->indexAt(pos); index.isValid())
            grid->setCurrentCell(index.row(), index.column());
        menu->popup(grid->viewport()->mapToGlobal(pos));
    });
}

void MainWindow::markSelectedRow(int row, bool on)
{
    QTableWidget *grid = m_fields->StringGrid1;
    // Out-of-range rows, such as -1 when there is no current row, are ignored.
    if (row < 0 || row >= grid->rowCount())
        return;
    for (int c = 0; c < grid->columnCount(); ++c) {
        if (QTableWidgetItem *item = grid->item(row, c)) {
            QFont f = item->font();
            f.setBold(on);
            item->setFont(f);
        }
    }
}

int MainWindow::selectedSlot() const
{
    // No current row (-1) counts as slot 0.
    return qMax(0, m_fields->StringGrid1->currentRow());
}

void MainWindow::selectSlot(int slot)
{
    // Keeps the current column but never less than 1, so the slot number column never becomes
    // current.
    m_fields->StringGrid1->setCurrentCell(slot, qMax(1, m_fields->StringGrid1->currentColumn()));
}

void MainWindow::newFieldCommand()
{
    if (m_windows.fieldEditor)
        m_windows.fieldEditor->openNew();
}

void MainWindow::editFieldCommand()
{
    if (!m_windows.fieldEditor)
        return;
    const int slot = selectedSlot();
    // An occupied slot opens for editing; a free one opens a new field instead.
    if (m_doc.fields[slot].isOccupied())
        m_windows.fieldEditor->openEdit(slot);
    else
        m_windows.fieldEditor->openNew();
}

void MainWindow::deleteFieldCommand()
{
    // A free slot only gets message 702; an occupied one is deleted only after a Yes to message
    // 703.
    const int slot = selectedSlot();
    if (!m_doc.fields[slot].isOccupied()) {
        dialogs().message(this, QMessageBox::NoIcon, message(702), QMessageBox::Ok);
    } else if (dialogs().message(this, QMessageBox::Question, message(703), QMessageBox::Yes | QMessageBox::No)
               == QMessageBox::Yes) {
        deleteField(m_doc.fields, slot);
    }
    // The grid is refreshed in every case, including after a No.
    refreshFieldGrid();
}

void MainWindow::moveFieldUpCommand()
{
    const int slot = selectedSlot();
    // When the field cannot move, e.g. from the top slot, nothing changes; otherwise the selection
    // follows the field to its new slot.
    if (!moveFieldUp(m_doc.fields, slot))
        return;
    refreshFieldGrid();
    selectSlot(slot - 1);
}

void MainWindow::moveFieldDownCommand()
{
    const int slot = selectedSlot();
    if (!moveFieldDown(m_doc.fields, slot))
        return;
    refreshFieldGrid();
    selectSlot(slot + 1);
}

void MainWindow::presetCommand(Preset preset)
{
    // The grid is refreshed only when the preset was added; a full list or an existing preset only
    // shows its message.
    switch (addPreset(m_doc.fields, preset)) {
    case AddResult::ListFull:
        showInformation(this, listFullMessage());
        return;
    case AddResult::AlreadyThere:
        showInformation(this, message(902));
        return;
    case AddResult::Added:
        break;
    }
    refreshFieldGrid();
}

void MainWindow::showFileName()
{
    // The label shows the full stored path.
    m_fileLabel->setText(m_doc.currentFileName.isEmpty() ? unnamedFile() : m_doc.currentFileName);
}

bool MainWindow::readProject(const QString &path)
{
    // Nothing to read, or a file that is no project: say so and keep the
    // document as it is.
    QString error = fileOpenError(path);
    if (!QFileInfo::exists(path) || !readProjectFile(path, m_doc, &error)) {
        showError(this, error);
        return false;
    }
    // The file name changes only after a successful read.
    m_doc.currentFileName = path;
    showDocument();
    showFileName();
    // The grid refresh ends in Regenerate, which rebuilds the page now when
    // "Quelltext" or "Vorschau" is showing.
    m_regen->regenerate();
    return true;
}

void MainWindow::openCommand()
{
    // The dialog starts in the folder of the last project.
    const QString path = dialogs().openFileName(this, tr("Öffnen"), m_appSettings.lastProjectFolder(),
                                                qtFileFilter(QLatin1String(kProjectFilter)));
    if (path.isEmpty())
        return;
    QString error;
    // The recent list gets the path before reading, whether the read succeeds or not; the last
    // project folder is stored only after a successful read.
    if (!RecentFiles(m_folders.file(QStringLiteral("mrulist.dat"))).add(path, &error))
        showError(this, error);
    if (readProject(path) && !m_appSettings.setLastProjectFolder(path, &error))
        showError(this, error);
}

void MainWindow::openRecent(const QString &path)
{
    // Unlike openCommand, the recent list and the last project folder are left as they are.
    readProject(path);
}

void MainWindow::rebuildRecentMenu()
{
    QString error;
    // An error is reported even when entries come back; with no entries the menu keeps its old
    // actions.
    const auto entries = RecentFiles(m_folders.file(QStringLiteral("mrulist.dat"))).rebuild(m_doc.currentFileName, &error);
    if (!error.isEmpty())
        showError(this, error);
    if (!entries)
        return;
    QMenu *menu = ui->Erneutffnen1;
    // clear deletes the actions the menu created on the previous opening.
    menu->clear();
    const QIcon icon = QIcon::fromTheme(QStringLiteral("document-open-recent"), style()->standardIcon(QStyle::SP_FileIcon));
    for (const RecentEntry &e : *entries) {
        QAction *a = menu->addAction(icon, e.path);
        a->setToolTip(e.path);
        a->setStatusTip(e.path);
        // Each action carries the entry's tag as data, and the path is copied into its lambda.
        a->setData(e.tag);
        a->setEnabled(e.enabled);
        const QString path = e.path;
        connect(a, &QAction::triggered, this, [this, path] { openRecent(path); });
    }
    menu->setToolTipsVisible(true);
}

QString MainWindow::askSaveFileName()
{
    // Starts in the current file's folder, or in the last project folder for an unnamed document.
    const QString folder = m_doc.currentFileName.isEmpty() ? m_appSettings.lastProjectFolder()
                                                           : QFileInfo(m_doc.currentFileName).absolutePath();
    return dialogs().saveFileName(this, tr("Speichern unter"), folder, qtFileFilter(QLatin1String(kProjectFilter)),
                                  QStringLiteral("qvt"));
}

bool MainWindow::writeProjectTo(const QString &path)
{
    // The new name is taken and shown before writing. The recent list gets the path whatever the
    // outcome; the last project folder is stored only on success.
    m_doc.currentFileName = path;
    showFileName();
    QString error;
    const bool ok = writeProjectFile(path, m_doc, versionText(), &error);
    if (!ok)
        showError(this, error);
    QString listError;
    if (!RecentFiles(m_folders.file(QStringLiteral("mrulist.dat"))).add(path, &listError))
        showError(this, listError);
    if (ok && !m_appSettings.setLastProjectFolder(path, &error))
        showError(this, error);
    return ok;
}

bool MainWindow::saveCommand()
{
    // A named document is written without asking; false means the user cancelled the dialog or the
    // write failed, which closeEvent relies on.
    QString path = m_doc.currentFileName;
    if (path.isEmpty())
        path = askSaveFileName();
    if (path.isEmpty())
        return false;
    return writeProjectTo(path);
}

bool MainWindow::saveAsCommand()
{
    // Always asks for a name, even when the document has one.
    const QString path = askSaveFileName();
    if (path.isEmpty())
        return false;
    return writeProjectTo(path);
}

void MainWindow::copyCommand()
{
    // Shows the source tab and rebuilds now, so lastPage holds the current page before it is
    // copied.
    ui->pg_main->setCurrentIndex(SourcePage);
    m_regen->regenerate();
    m_source->Memo1->setFocus();
    m_source->Memo1->selectAll();
    QString text;
    // Every line, the last included, ends in CRLF: {"a", "b"} becomes "a\r\nb\r\n".
    for (const QString &line : m_regen->lastPage())
        text += line + QStringLiteral("\r\n");
    QGuiApplication::clipboard()->setText(text);
    showInformation(this, message(704));
}

void MainWindow::selectAllCommand()
{
    // Selects in the source editor only; nothing goes to the clipboard.
    ui->pg_main->setCurrentIndex(SourcePage);
    m_source->Memo1->setFocus();
    m_source->Memo1->selectAll();
}

void MainWindow::helpCommand()
{
    // The help is a local file in the program folder, opened through m_openUrl.
    m_openUrl(QUrl::fromLocalFile(m_folders.file(QStringLiteral("hilfe.html"))));
}

bool MainWindow::connected() const
{
    return m_connected();
}

void MainWindow::homeCommand()
{
    // When offline, only Yes goes on; No, Cancel or closing the box stops here.
    if (!connected()
        && dialogs().message(this, QMessageBox::Critical,
                             tr("Sie sind leider nicht mit dem Internet verbunden! Wollen Sie es trotzdem probieren?"),
                             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)
               != QMessageBox::Yes)
        return;
    // Opens the maker's home page URL from makerHomeUrl.
    m_openUrl(QUrl(makerHomeUrl()));
}

void MainWindow::setPermanentPreview(bool on)
{
    // Keeps the action in step when called directly rather than through toggled.
    if (m_permPreviewAction->isChecked() != on)
        m_permPreviewAction->setChecked(on); // comes back here through toggled
    PermanentPreview *w = m_windows.permanentPreview;
    if (!on) {
        if (w)
            w->hide();
        return;
    }
    if (w) {
        w->show();
        w->raise();
    }
    // The preview is refreshed and the permanent window loads the preview file even when no such
    // window was set.
    m_regen->refreshPreview();
    reloadPermanentPreview(QUrl::fromLocalFile(m_regen->previewFile()));
}

void MainWindow::settingChanged(int setting)
{
    const Setting s = Setting(setting);
    switch (s) {
    // The tab follows the stored number unless the tab handler itself caused this change;
    // afterwards the regeneratesOnChange check still runs.
    case Setting::rad_use_css_type:
        if (!m_syncingCssPage) {
            m_syncingCssPage = true;
            m_settings->pag_css->setCurrentIndex(m_doc.settings.number(s));
            m_syncingCssPage = false;
        }
        break;
    // These choices only need the preview refreshed, not the page rebuilt.
    case Setting::chk_own_head:
    case Setting::chk_own_body_start:
    case Setting::chk_own_body_end:
        m_regen->refreshPreview();
        return;
    case Setting::mem_bef_form:
        // Text before and after the form refreshes the preview only when its update flag is set.
        if (m_doc.settings.flag(Setting::chk_update_bef))
            m_regen->refreshPreview();
        return;
    case Setting::mem_aft_form:
        if (m_doc.settings.flag(Setting::chk_update_aft))
            m_regen->refreshPreview();
        return;
    default:
        break;
    }
    // Any other setting asks for a rebuild only when regeneratesOnChange says so.
    if (regeneratesOnChange(s))
        m_regen->requestRegenerate();
}

void MainWindow::chooseProgramPicture(int setting)
{
    const QString path = dialogs().openFileName(this, tr("Bild wählen"), QString(), qtFileFilter(QLatin1String(kPictureFilter)));
    if (path.isEmpty())
        return;
    const QString name = QFileInfo(path).fileName();
    // The page names the picture without a folder; a copy beside the
    // preview lets the preview show it.
    const QString copy = m_folders.preview + name;
    // No copy when the chosen file is already the copy in the preview folder; a failed copy is
    // shown, but the name is still stored.
    if (QFileInfo(path).absoluteFilePath() != QFileInfo(copy).absoluteFilePath() && !copyFileAtomically(path, copy))
        showError(this, fileCreateError(copy));
    m_doc.settings.setText(Setting(setting), name);
    m_binder->loadSetting(Setting(setting));
    settingChanged(setting);
}

void MainWindow::openCodeBlock(QsciScintilla *editor)
{
    const QString path = dialogs().openFileName(this, tr("HTML-Datei öffnen"), QString(), qtFileFilter(QLatin1String(kHtmlFilter)));
    if (path.isEmpty())
        return;
    // The file is read as UTF-8 or, failing that, through decodeTextFile; an unreadable file
    // leaves the editor unchanged.
    const std::optional<QString> text = readUserTextFile(path);
    if (!text) {
        showError(this, fileOpenError(path));
        return;
    }
    editor->setText(editorText(splitLines(*text)));
}

int MainWindow::activePage() const
{
    // The tab index, in the order addPage added the pages.
    return ui->pg_main->currentIndex();
}

bool MainWindow::permanentPreviewShown() const
{
    // The action's check state is the record of whether the permanent preview is shown.
    return m_permPreviewAction->isChecked();
}

void MainWindow::showSource(const QStringList &lines)
{
    // The source view stays where the user was reading.
    const int first = m_source->Memo1->firstVisibleLine();
    m_source->Memo1->setText(editorText(lines));
    m_source->Memo1->setFirstVisibleLine(first);
}

void MainWindow::showInBrowser(const QString &html, const QUrl &base)
{
    // The rebuilt page keeps the place the user scrolled to.
    if (browser()->url() == base)
        m_restoreScroll = browser()->page()->scrollPosition();
    // Remembered so urlChanged does not put the written page's base into the address field.
    m_writtenBase = base;
    browser()->setHtml(html, base);
}

void MainWindow::navigateBrowser(const QUrl &url)
{
    // Unlike showInBrowser, this is a navigation, so its URL does show in the address field.
    browser()->setUrl(url);
}

void MainWindow::reloadPermanentPreview(const QUrl &url)
{
    // Without a permanent preview window nothing is loaded.
    if (m_windows.permanentPreview)
        m_windows.permanentPreview->browser()->load(url);
}

void MainWindow::openInUserBrowser(const QUrl &url)
{
    m_openUrl(url);
}

void MainWindow::tableLayoutBuilt(const PageResult &result)
{
    // Each warning gets its own message box before the dependent control states are updated.
    for (const QString &w : result.warnings)
        dialogs().message(this, QMessageBox::Warning, w, QMessageBox::Ok);
    m_binder->applyDependentStates();
    // The offline message appears only when chk_online is checked, the preview tab is showing and
    // there is no connection.
    if (m_preview->chk_online->isChecked() && activePage() == PreviewPage && !connected())
        showError(this, message(400) + u'\n' + message(401));
}

void MainWindow::reportError(const QString &text)
{
    showError(this, text);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Cancel, or closing the question box, keeps the window open; No closes without saving.
    switch (dialogs().message(this, QMessageBox::Question, message(200),
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        // A cancelled save dialog keeps the window open: nothing is lost.
        if (!saveCommand()) {
            event->ignore();
            return;
        }
        break;
    case QMessageBox::No:
        break;
    default:
        event->ignore();
        return;
    }
    // The permanent preview is hidden before the close is accepted.
    if (m_windows.permanentPreview)
        m_windows.permanentPreview->hide();
    event->accept();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The filter sees every object's events in the application; only key presses on widgets of
    // this window count, not those in other top-level windows. The event is always passed on, so
    // keys still reach their targets.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->window() == this)
        m_regen->requestRegenerate();
    return QMainWindow::eventFilter(watched, event);
}

} // namespace quorvant
