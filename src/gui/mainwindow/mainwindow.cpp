/*
 * Builds the main window and wires it to the document. The constructor creates the five pages, the
 * DocumentController with its history and recovery keeper, the settings binder, the file and
 * export commands, the preview presenter and the regeneration controller, in an order where each
 * part exists before the next one uses it. Signals of the controller then keep the pages, the
 * title and the modified mark in step with the document. The windows outside this one arrive later
 * through setWindows. prepareFirstShow then loads the first document, resets the history and
 * settles any recovery copy before recovery is armed. Language changes come in as LanguageChange
 * events, which end in retranslate.
 */
#include "mainwindow.h"

#include "base/messages.h"
#include "base/version.h"
#include "common/controlhelpers.h"
#include "common/dialogs.h"
#include "designer/designerwindow.h"
#include "dialogs/aboutbox.h"
#include "dialogs/addresslistdialog.h"
#include "dialogs/exportdialog.h"
#include "dialogs/fieldeditordialog.h"
#include "dialogs/optionlistdialog.h"
#include "dialogs/publishdialog.h"
#include "dialogs/testsubmissiondialog.h"
#include "document/addresses.h"
#include "mainwindow/exportcommands.h"
#include "mainwindow/interfacelanguage.h"
#include "mainwindow/keyrouter.h"
#include "mainwindow/maintoolbar.h"
#include "mainwindow/previewpresenter.h"
#include "pages/designpage.h"
#include "pages/fieldspage.h"
#include "pages/fontlists.h"
#include "pages/previewpage.h"
#include "pages/settingsbinder.h"
#include "pages/settingspage.h"
#include "pages/sourcepage.h"
#include "preview/previewsandbox.h"
#include "preview/previewwindows.h"
#include "session/documentcontroller.h"
#include "session/documenthistory.h"
#include "session/recoverykeeper.h"

#include "ui_mainwindow.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QUndoStack>

namespace quorvant {

namespace {

// The five pages with their tab captions.
const char *const kPageCaptions[] = {
    QT_TRANSLATE_NOOP("quorvant::MainWindow", "Design"),
    QT_TRANSLATE_NOOP("quorvant::MainWindow", "Einstellungen"),
    QT_TRANSLATE_NOOP("quorvant::MainWindow", "Formularfelder"),
    QT_TRANSLATE_NOOP("quorvant::MainWindow", "Quelltext"),
    QT_TRANSLATE_NOOP("quorvant::MainWindow", "Vorschau"),
};

} // namespace

// The settings file lives in the program folder, the same file applyStoredInterfaceLanguage reads.
MainWindow::MainWindow(const ProgramFolders &folders, QWidget *parent)
    : QMainWindow(parent), m_folders(folders), m_appSettings(folders.file(QStringLiteral("Einstellungen.ini"))),
      ui(std::make_unique<Ui::MainWindow>())
{
    ui->setupUi(this);
    m_designPage = new DesignPage(ui->pg_main);
    m_settingsPage = new SettingsPage(ui->pg_main);
    m_fieldsPage = new FieldsPage(ui->pg_main);
    m_sourcePage = new SourcePage(ui->pg_main);
    m_previewPage = new PreviewPage(ui->pg_main);
    // The order of the tabs is the order of kPageCaptions and of the page indices Design, Source
    // and Preview used below.
    for (QWidget *page : {static_cast<QWidget *>(m_designPage), static_cast<QWidget *>(m_settingsPage),
                          static_cast<QWidget *>(m_fieldsPage), static_cast<QWidget *>(m_sourcePage),
                          static_cast<QWidget *>(m_previewPage)})
        ui->pg_main->addTab(page, QString());

    // The status line shows the whole path, and a form without a file shows unnamedFile().
    m_fileLabel = new QLabel(FileCommands::unnamedFile(), ui->statusb);
    m_fileLabel->setObjectName(QStringLiteral("statusb_file"));
    ui->statusb->addWidget(m_fileLabel, 1);

    m_document = new DocumentController(m_folders.program, versionText(), this);
    m_history = &m_document->history();
    m_recovery = &m_document->recovery();
    // m_measurer is a member of the window, so the inputs keep pointing at it for the window's
    // life.
    m_inputs = GenerationInputs{m_document, versionText(), m_folders.lists, &m_measurer};
    // A new visit of a text input starts a new typing step.
    connect(qApp, &QApplication::focusChanged, m_history, &DocumentHistory::startTypingVisit);

    // The pages and the binder follow the document first; the regeneration
    // then rebuilds the page from what they show.
    m_settingsPage->loadAddressLists(m_folders);
    // The binder exists before the pages attach, because the settings page gets it in attach.
    m_binder = new SettingsBinder(this, m_document, this);
    m_designPage->attach(m_document, m_folders);
    m_settingsPage->attach(m_inputs, m_binder, m_folders, &m_appSettings);
    m_fieldsPage->attach(m_document);
    m_sourcePage->attach(m_document, &m_appSettings);
    // Connected after the pages attach, so showDocument finds every page ready when a document is
    // replaced.
    connect(m_document, &DocumentController::documentReset, this, &MainWindow::showDocument);
    connect(m_document, &DocumentController::fileNameChanged, this, &MainWindow::showFileName);
    connect(m_document, &DocumentController::modifiedChanged, this, &QWidget::setWindowModified);
    m_files = new FileCommands(this, m_document, m_folders, &m_appSettings, this);
    // Runs inside FileCommands::newDocument before the document is replaced, so the font lists are
    // filled when the new form reaches the pages.
    m_files->setBeforeNew([this] {
        fillFontLists();
        ui->pg_main->setCurrentIndex(Design);
    });
    // The tool-bar actions for the permanent preview and the designer are made here and not in the
    // form; their texts are set in retranslate.
    m_permPreviewAction = new QAction(this);
    m_permPreviewAction->setCheckable(true);
    m_moveAction = new QAction(this);
    m_presenter
        = new PreviewPresenter(this, ui->pg_main, m_permPreviewAction, m_sourcePage, m_previewPage, m_binder, this);
    // Set before the regeneration controller exists, which builds pages for the preview.
    PreviewSandbox::instance().setFolders(m_folders.preview, m_folders.program);
    m_regen = new RegenerationController(m_presenter, m_inputs, m_folders, this);
    m_previewPage->attach(m_regen, &m_appSettings);
    // The export commands use m_files, so they are created after it.
    m_exports = new ExportCommands(this, m_document, m_regen, m_files, this);
    m_exports->setShowSource([this] { ui->pg_main->setCurrentIndex(Source); });
    m_exports->setStatusMessage([this](const QString &text) { ui->statusb->showMessage(text, 15000); });
    // What a previewed page's script would put in a box shows in the
    // status line; no box takes the window.
    connect(&PreviewSandbox::instance(), &PreviewSandbox::scriptMessage, this, [this](const QString &text) {
        // simplified() folds line breaks and runs of spaces, so a message of several lines fits on
        // the status line.
        ui->statusb->showMessage(tr("Meldung der Seite: %1").arg(text.simplified()), 15000);
    });
    connect(m_recovery, &RecoveryKeeper::cannotKeepCopies, this, [this](const QString &folder) {
        // Warns only; the window keeps working without recovery copies.
        dialogs().message(this, QMessageBox::Warning,
                          tr("Im Programmordner \"%1\" kann keine Sicherungskopie ungespeicherter Änderungen "
                             "angelegt werden. Speichern Sie Ihre Arbeit regelmäßig.")
                              .arg(QDir::toNativeSeparators(folder)),
                          QMessageBox::Ok);
    });

    setUpToolBar();
    connectCommands();
    // Runs after setUpToolBar and connectCommands, so the tool-tips find the buttons and the undo
    // texts find the stack.
    retranslate();

    // Centred on the available area of the primary screen: on a 1920×1080 area at 0,0 the window
    // goes to x = (1920 − 1029) / 2 = 445 and y = (1080 − 722) / 2 = 179.
    resize(1029, 722);
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    m_previewPage->restorePreviewOptions();

    // Tool-tips stay long enough to be read.
    for (QWidget *w : findChildren<QWidget *>())
        w->setToolTipDuration(100000);

    // Undo, redo and cut keys go where the user means them. A key alone
    // rebuilds nothing: what changes the document rebuilds the page, and
    // what is typed into the previewed form stays there.
    new KeyRouter(this);
}

// ui is a member and goes before the child objects, the controller and its history among them;
// without the disconnect, the stack's text signals would reach showUndoTexts after the actions
// were destroyed.
MainWindow::~MainWindow()
{
    // The history empties itself when it goes, after the menu is gone.
    disconnect(m_history->stack(), nullptr, this, nullptr);
}

// Any of the windows may be null; a connection is made only for those that are set.
void MainWindow::setWindows(const Windows &windows)
{
    m_windows = windows;
    m_fieldsPage->setFieldEditor(m_windows.fieldEditor);
    // Closing an address list gives its setting the entries as choices.
    for (AddressListDialog *list : {m_windows.urlList, m_windows.captchaList, m_windows.emailList}) {
        if (list)
            connect(list, &AddressListDialog::closedWithEntries, this, [this, list](const QStringList &entries) {
                m_settingsPage->setAddressChoices(list->setting(), entries);
            });
    }
    if (m_windows.fieldEditor)
        m_windows.fieldEditor->setOptionListEditor(m_windows.menuList);
    m_presenter->setPermanentPreviewWindow(m_windows.permanentPreview);
    if (m_windows.permanentPreview)
        connect(m_windows.permanentPreview, &PermanentPreview::closedByUser, this,
                [this] { m_permPreviewAction->setChecked(false); });
    m_regen->setDesigner(m_windows.designer);
    if (m_windows.designer) {
        connect(m_windows.designer, &DesignerWindow::previewRequested, m_regen,
                [this] { m_regen->designerPreview(PreviewRequest::Show); });
        connect(m_windows.designer, &DesignerWindow::arrangementSaved, m_regen,
                [this] { m_regen->requestRegenerate(); });
    }
    if (m_windows.designer)
        connect(m_windows.designer, &DesignerWindow::formWidthRequested, this, [this] {
            // The designer asks for the form width, which is edited on the Design page, so that
            // page is shown and the window is brought forward first.
            ui->pg_main->setCurrentIndex(Design);
            activateWindow();
            m_designPage->focusFormWidth();
        });
}

void MainWindow::setUpToolBar()
{
    // One action per named button of the tool-bar table, in the same order.
    maintoolbar::fill(ui->AdvToolBar2,
                      {ui->act_new, ui->act_open, ui->act_save, ui->act_save_as, m_permPreviewAction, m_moveAction,
                       ui->act_export_html, ui->act_export_form, ui->act_mailer_urls, ui->act_captcha_urls,
                       ui->act_email_list, ui->act_lists, ui->act_copy, ui->act_home, ui->act_info, ui->act_help,
                       ui->act_exit});
}

void MainWindow::retranslate()
{
    ui->retranslateUi(this);
    // The captions are reset from the table because retranslateUi knows nothing of the tabs added
    // in the constructor.
    for (int page = 0; page < ui->pg_main->count(); ++page)
        ui->pg_main->setTabText(page, tr(kPageCaptions[page]));
    m_permPreviewAction->setText(tr("Permanente Vorschau"));
    m_moveAction->setText(tr("Formularfelder verschieben"));
    // After retranslateUi and the two texts above, so the tool-tip titles take the new command
    // names.
    maintoolbar::retranslate(ui->AdvToolBar2);
    showUndoTexts();
    showFileName();
    showLanguageChoice();
}

bool MainWindow::event(QEvent *event)
{
    // The pages retranslate themselves inside this call; what that does to
    // their controls changes nothing in the document.
    if (event->type() == QEvent::LanguageChange && m_binder) {
        // The hold lasts until the base call returns, covering the retranslation of every page.
        const auto hold = m_binder->holdChanges();
        return QMainWindow::event(event);
    }
    return QMainWindow::event(event);
}

void MainWindow::changeEvent(QEvent *event)
{
    // Retranslates before the base class handles the event.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

void MainWindow::showLanguageChoice()
{
    const bool english = interfaceLanguage() == Language::English;
    ui->act_english->setChecked(english);
    ui->act_german->setChecked(!english);
}

void MainWindow::chooseLanguage(Language language)
{
    // A language that applies is kept for the next start.
    Failure error;
    // On failure the interface keeps its language and nothing is stored.
    if (!applyInterfaceLanguage(language, m_folders, &error))
        showError(this, error.message);
    else if (!m_appSettings.setLanguageChoice(language, &error))
        showError(this, error.message);
    // The action group has already checked the clicked entry; this puts the check back on the
    // language actually in use when the switch failed.
    showLanguageChoice();
}

void MainWindow::connectCommands()
{
    connect(ui->act_new, &QAction::triggered, m_files, &FileCommands::newCommand);
    connect(ui->act_open, &QAction::triggered, m_files, &FileCommands::openCommand);
    connect(ui->act_save, &QAction::triggered, m_files, &FileCommands::saveCommand);
    connect(ui->act_save_as, &QAction::triggered, m_files, &FileCommands::saveAsCommand);
    connect(ui->act_export_html, &QAction::triggered, this, &MainWindow::exportPageCommand);
    connect(ui->act_export_form, &QAction::triggered, this, &MainWindow::exportCodeCommand);
    connect(ui->act_export_mailer, &QAction::triggered, this, &MainWindow::exportMailerCommand);
    connect(ui->act_publish, &QAction::triggered, this, &MainWindow::publishCommand);
    connect(ui->act_test_submission, &QAction::triggered, this, &MainWindow::testSubmissionCommand);
    ui->act_test_submission->setIcon(QIcon::fromTheme(QStringLiteral("mail-send")));
    ui->act_export_mailer->setIcon(QIcon::fromTheme(QStringLiteral("mail-send")));
    ui->act_publish->setIcon(QIcon::fromTheme(QStringLiteral("folder-remote")));
    connect(ui->act_exit, &QAction::triggered, this, &QWidget::close);
    connect(ui->act_copy, &QAction::triggered, this, &MainWindow::copyCommand);
    ui->act_undo->setIcon(QIcon::fromTheme(QStringLiteral("edit-undo")));
    ui->act_redo->setIcon(QIcon::fromTheme(QStringLiteral("edit-redo")));
    // Ctrl+Y and Ctrl+Shift+Z, the two redo keys KeyRouter also recognises.
    ui->act_redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    // Start disabled; the stack's canUndoChanged and canRedoChanged then keep them in step.
    ui->act_undo->setEnabled(false);
    ui->act_redo->setEnabled(false);
    connect(m_history->stack(), &QUndoStack::canUndoChanged, ui->act_undo, &QAction::setEnabled);
    connect(m_history->stack(), &QUndoStack::canRedoChanged, ui->act_redo, &QAction::setEnabled);
    // The menu names the step each command takes back or does again.
    connect(m_history->stack(), &QUndoStack::undoTextChanged, this, &MainWindow::showUndoTexts);
    connect(m_history->stack(), &QUndoStack::redoTextChanged, this, &MainWindow::showUndoTexts);
    connect(ui->act_undo, &QAction::triggered, this, &MainWindow::undoCommand);
    connect(ui->act_redo, &QAction::triggered, this, &MainWindow::redoCommand);
    connect(ui->act_select_all, &QAction::triggered, this, &MainWindow::selectAllCommand);
    connect(ui->act_help, &QAction::triggered, this, &MainWindow::helpCommand);
    connect(ui->act_home, &QAction::triggered, this, &MainWindow::homeCommand);
    connect(ui->act_info, &QAction::triggered, this, [this] {
        if (m_windows.about)
            m_windows.about->show();
    });
    // Rebuilt each time the menu opens, so the list reflects the file currently open.
    connect(ui->mnu_form, &QMenu::aboutToShow, this, &MainWindow::rebuildRecentMenu);
    ui->Erneutffnen1->setIcon(QIcon::fromTheme(QStringLiteral("document-open-recent")));
    connect(m_permPreviewAction, &QAction::toggled, this, &MainWindow::setPermanentPreview);
    connect(m_moveAction, &QAction::triggered, this, [this] { showWindow(m_windows.designer); });
    // The preview page's request goes through the same action as the tool-bar button.
    connect(m_previewPage, &PreviewPage::designerRequested, m_moveAction, &QAction::trigger);
    connect(ui->act_mailer_urls, &QAction::triggered, this, [this] { showWindow(m_windows.urlList); });
    connect(ui->act_captcha_urls, &QAction::triggered, this, [this] { showWindow(m_windows.captchaList); });
    connect(ui->act_email_list, &QAction::triggered, this, [this] { showWindow(m_windows.emailList); });
    connect(ui->act_lists, &QAction::triggered, this, [this] { showWindow(m_windows.menuList); });
    connect(m_settingsPage, &SettingsPage::mailerListRequested, ui->act_mailer_urls, &QAction::trigger);
    connect(m_settingsPage, &SettingsPage::captchaListRequested, ui->act_captcha_urls, &QAction::trigger);
    connect(m_settingsPage, &SettingsPage::emailListRequested, ui->act_email_list, &QAction::trigger);
    // A style sheet chosen on the settings page is passed to the regeneration controller.
    connect(m_settingsPage, &SettingsPage::styleSheetChosen, m_regen, &RegenerationController::trustStyleSheet);
    // "Deutsch" and "English", each in its own language: one choice, always available.
    auto *languages = new QActionGroup(this);
    languages->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    languages->addAction(ui->act_german);
    languages->addAction(ui->act_english);
    connect(ui->act_german, &QAction::triggered, this, [this] { chooseLanguage(Language::German); });
    connect(ui->act_english, &QAction::triggered, this, [this] { chooseLanguage(Language::English); });

    // F5 to F9 choose the pages.
    const Qt::Key keys[] = {Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F8, Qt::Key_F9};
    // Page indices 0 to 4: F5 shows Design and F9 shows Vorschau.
    for (int page = 0; page < 5; ++page) {
        auto *a = new QAction(this);
        a->setObjectName(QStringLiteral("act_page%1").arg(page));
        a->setShortcut(QKeySequence(keys[page]));
        // Active anywhere in this window, whichever child has focus.
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, [this, page] { ui->pg_main->setCurrentIndex(page); });
        addAction(a);
    }
    // Choosing "Vorschau" is asking to see the preview.
    connect(ui->pg_main, &QTabWidget::currentChanged, this, [this](int page) {
        // Every other page only asks for an update, without showing the preview.
        m_regen->requestRegenerate(page == Preview ? PreviewRequest::Show : PreviewRequest::Update);
    });
}

void MainWindow::showFileName()
{
    const QString &path = m_document->document().currentFileName;
    m_fileLabel->setText(path.isEmpty() ? FileCommands::unnamedFile() : path);
    // "kontakt.qvt*" while changed; the desktop adds the program's name.
    const QString name = path.isEmpty() ? FileCommands::unnamedFile() : QFileInfo(path).fileName();
    // "[*]" is where Qt puts the modified mark; it shows as "kontakt.qvt*" while
    // setWindowModified(true) holds, driven by modifiedChanged.
    setWindowTitle(name + QStringLiteral("[*]"));
}

void MainWindow::showUndoTexts()
{
    const QString undo = m_history->stack()->undoText();
    const QString redo = m_history->stack()->redoText();
    // With a step name: "&Rückgängig: <step>"; with an empty stack, the plain command name.
    ui->act_undo->setText(undo.isEmpty() ? tr("&Rückgängig") : tr("&Rückgängig: %1").arg(undo));
    ui->act_redo->setText(redo.isEmpty() ? tr("&Wiederholen") : tr("&Wiederholen: %1").arg(redo));
}

void MainWindow::undoCommand()
{
    // Said where the user looks: the step may be on another page.
    const QString step = m_history->stack()->undoText();
    m_history->stack()->undo();
    if (!step.isEmpty())
        ui->statusb->showMessage(tr("Rückgängig gemacht: %1").arg(step), UndoNoteMs);
}

void MainWindow::redoCommand()
{
    // Read before redo() for the same reason as in undoCommand.
    const QString step = m_history->stack()->redoText();
    m_history->stack()->redo();
    if (!step.isEmpty())
        ui->statusb->showMessage(tr("Wiederholt: %1").arg(step), UndoNoteMs);
}

void MainWindow::exportPageCommand()
{
    m_exports->exportPage();
}

void MainWindow::exportMailerCommand()
{
    m_exports->exportMailer();
}

void MainWindow::publishCommand()
{
    // Stops at once when the confirmation is declined, before the dialog is created.
    if (!m_exports->confirmSelfHostedMailer())
        return;
    // Created on first use and reused, so the exported connection is made only once.
    if (!m_publish) {
        m_publish = new PublishDialog(m_inputs, TrustStore::defaultFile(m_folders.program), &desktopKeyring(), this);
        connect(m_publish, &PublishDialog::exported, m_exports, &ExportCommands::adoptSelfHostedSettings);
    }
    m_publish->openFor();
}

void MainWindow::testSubmissionCommand()
{
    // Created on first use and kept for later calls.
    if (!m_testSubmission)
        m_testSubmission = new TestSubmissionDialog(m_inputs, this);
    QString problem;
    if (!m_testSubmission->openFor(&problem))
        showError(this, problem);
}

void MainWindow::exportCodeCommand()
{
    if (m_windows.exportForm)
        m_windows.exportForm->openModal();
}

void MainWindow::copyCommand()
{
    ui->pg_main->setCurrentIndex(Source);
    // Regenerates now, so the clipboard gets the page of the current document and not an older
    // build.
    m_regen->regenerate();
    m_sourcePage->copyPage(m_regen->lastPage());
    showInformation(this, interfaceMessage(704));
}

void MainWindow::selectAllCommand()
{
    ui->pg_main->setCurrentIndex(Source);
    m_sourcePage->selectAllSource();
}

void MainWindow::helpCommand()
{
    m_presenter->openUrl(QUrl::fromLocalFile(m_folders.file(QStringLiteral("hilfe.html"))));
}

void MainWindow::homeCommand()
{
    // The question is asked only when the presenter reports no connection; any answer but Yes,
    // Cancel included, stops.
    if (!m_presenter->connected()
        && dialogs().message(this, QMessageBox::Critical,
                             tr("Sie sind leider nicht mit dem Internet verbunden! Wollen Sie es trotzdem probieren?"),
                             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)
            != QMessageBox::Yes)
        return;
    m_presenter->openUrl(QUrl(makerHomeUrl()));
}

void MainWindow::setPermanentPreview(bool on)
{
    // Called directly with a state the action does not have, it only sets the check; toggled then
    // calls this again with a matching state, which does the work.
    if (m_permPreviewAction->isChecked() != on) {
        m_permPreviewAction->setChecked(on); // comes back here through toggled
        return;
    }
    PermanentPreview *w = m_windows.permanentPreview;
    if (!on) {
        if (w)
            w->hide();
        return;
    }
    if (w) {
        // Placed relative to this window and its tab widget before it is shown.
        w->placeFor(this, ui->pg_main);
        w->show();
        w->raise();
    }
    // The page built now reaches the window just shown.
    m_regen->refreshPreview(PreviewRequest::Show);
}

void MainWindow::fillFontLists()
{
    const QStringList installed = fontlists::installedChoices();
    m_designPage->fillFontLists(installed);
    m_settingsPage->fillFontLists(installed);
}

void MainWindow::prepareFirstShow(const QString &projectPath)
{
    // The loading below runs with the starting-up flag set, and it is cleared before the recovery
    // offer.
    m_document->setStartingUp(true);
    ui->pg_main->setCurrentIndex(Design);
    if (m_windows.fieldEditor)
        m_windows.fieldEditor->resize(587, 413);
    // A project that cannot be read is told, and a new document starts.
    bool read = false;
    if (!projectPath.isEmpty()) {
        fillFontLists();
        // Read with an absolute path, so a relative command-line path still works after the
        // current folder changes.
        read = m_files->readProject(QFileInfo(projectPath).absoluteFilePath());
    }
    if (!read)
        m_files->newDocument();
    // The own-code panel is a choice of this installation, not a change of
    // the document.
    m_sourcePage->restoreOwnCodePanel();
    // The history is emptied after the first document and the own-code panel are in place, so none
    // of the loading can be undone.
    m_history->reset();
    m_fieldsPage->writeRowNumbers();
    m_document->setStartingUp(false);
    // Any recovered form replaces the one just loaded, and it comes after the history reset.
    m_files->offerRecovery();
    // Armed last, after offerRecovery has taken, set aside, removed or adopted any copy left
    // behind.
    m_recovery->arm();
}

void MainWindow::showDocument()
{
    // The binder loads first, so the settings page shows values that come from the new document.
    m_binder->load();
    m_settingsPage->showDocument();
    m_fieldsPage->showFieldRows();
    // An open designer shows the new document: the arrangement of the one
    // it replaced must not be stored into it.
    if (m_windows.designer && m_windows.designer->isVisible())
        m_windows.designer->rebuildControls();
}

void MainWindow::rebuildRecentMenu()
{
    m_files->rebuildRecentMenu(ui->Erneutffnen1);
}

void MainWindow::setConnectedCheck(std::function<bool()> check)
{
    m_presenter->setConnectedCheck(std::move(check));
}

void MainWindow::setUrlOpener(std::function<void(const QUrl &)> opener)
{
    m_presenter->setUrlOpener(std::move(opener));
}

bool MainWindow::permanentPreviewShown() const
{
    return m_permPreviewAction->isChecked();
}

const FormDocument &MainWindow::document() const
{
    return m_document->document();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // A cancelled question or cancelled save keeps the window open.
    if (!m_files->confirmClose()) {
        event->ignore();
        return;
    }
    if (m_windows.permanentPreview)
        m_windows.permanentPreview->hide();
    if (m_windows.designer)
        m_windows.designer->hide();
    // A normal end: no recovery copy is needed.
    m_recovery->discard();
    event->accept();
}

} // namespace quorvant
