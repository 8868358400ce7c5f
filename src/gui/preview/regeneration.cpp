#include "regeneration.h"

#include "editing/settingcontrols.h"

#include "generator/pagefile.h"
#include "preview/previewsandbox.h"

#include "base/messages.h"
#include "base/textfile.h"
#include "document/fieldqueries.h"
#include "document/formdocument.h"
#include "generator/pageassembly.h"
#include "generator/stylesheet.h"
#include "positioning/positionedpage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

namespace quorvant {

namespace {

constexpr int SourcePage = 3;
constexpr int PreviewPage = 4;

// Sets a flag for the time of a generation and clears it on every way out.
class InProgress
{
public:
    explicit InProgress(bool &flag) : m_flag(flag) { m_flag = true; }
    ~InProgress() { m_flag = false; }
    InProgress(const InProgress &) = delete;
    InProgress &operator=(const InProgress &) = delete;

private:
    bool &m_flag;
};

} // namespace

RegenerationController::RegenerationController(PreviewView *view, const GenerationInputs &inputs,
                                               const ProgramFolders &folders, QObject *parent)
    : QObject(parent), m_view(view), m_inputs(inputs), m_folders(folders)
{
    // What each change of the document does to the page.
    DocumentController *document = m_inputs.document;
    connect(document, &DocumentController::settingChanged, this, [this](Setting s) {
        const FormSettings &settings = m_inputs.document->settings();
        switch (settingControl(s).onChange) {
        case OnChange::Nothing:
            break;
        case OnChange::Rebuild:
            requestRegenerate();
            break;
        case OnChange::RefreshNow:
            refreshPreview();
            break;
        case OnChange::RefreshWhenUpdateBefore:
            if (settings.flag(Setting::chk_update_bef))
                refreshPreview();
            break;
        case OnChange::RefreshWhenUpdateAfter:
            if (settings.flag(Setting::chk_update_aft))
                refreshPreview();
            break;
        }
    });
    connect(document, &DocumentController::settingsChanged, this, [this] { requestRegenerate(); });
    // A whole new document (opened, new, restored, undo, redo) is rebuilt
    // at once, after the pages have shown it.
    connect(document, &DocumentController::documentReset, this, [this] {
        forgetStyleSheets();
        regenerate();
    });
    connect(document, &DocumentController::fieldsChanged, this, [this](bool showNow) {
        if (showNow)
            regenerate();
        else
            requestRegenerate();
    });
    m_debounce.setSingleShot(true);
    connect(&m_debounce, &QTimer::timeout, this, [this] {
        if (m_requested)
            regenerate();
    });
}

GenerationContext RegenerationController::context() const
{
    return m_inputs.context();
}

bool RegenerationController::isPreviewPageActive() const
{
    return m_view->activePage() == PreviewPage;
}

void RegenerationController::regenerate(PreviewRequest request)
{
    // A run now answers the requests waiting for the event loop.
    if (m_requested && m_pendingRequest == PreviewRequest::Show)
        request = PreviewRequest::Show;
    m_requested = false;
    m_pendingRequest = PreviewRequest::Update;
    m_debounce.stop();
    const int page = m_view->activePage();
    QElapsedTimer run;
    run.start();
    if (page != SourcePage && page != PreviewPage && !m_view->permanentPreviewShown())
        return;
    refreshPreview(request);
    m_lastRunMs = run.elapsed();
}

void RegenerationController::requestRegenerate(PreviewRequest request)
{
    if (request == PreviewRequest::Show)
        m_pendingRequest = PreviewRequest::Show;
    // A page that takes long to build and load waits for a pause in
    // typing, so that every key is answered at once; a quick page follows
    // every key.
    if (m_lastPageSize > LargePage) {
        m_requested = true;
        m_debounce.start(int(qMax<qint64>(300, 3 * m_lastRunMs)));
        return;
    }
    if (m_requested)
        return;
    m_requested = true;
    QTimer::singleShot(0, this, [this] {
        if (m_requested)
            regenerate();
    });
}

void RegenerationController::refreshPreview(PreviewRequest request)
{
    // Controls changed while a page is built ask again; those requests are
    // dropped, not queued.
    if (m_inProgress)
        return;
    m_runRequest = request;
    if (previewLayout() == PreviewLayout::Standard) {
        CheckOutcome checks;
        {
            InProgress guard(m_inProgress);
            GenerationContext ctx = context();
            const PageResult result = assemblePage(ctx);
            ++m_count;
            rememberPage(result.lines);
            m_view->showSource(result.lines);
            copyStyleSheet();
            // The checks come first: while the error page is to take the
            // browser, the form is not loaded into it only to be replaced.
            checks = checkDocument();
            writePreview(result.lines, checks.errorPage.isEmpty());
            m_view->tableLayoutBuilt(result);
        }
        m_runRequest = PreviewRequest::Update;
        if (!checks.errorPage.isEmpty())
            m_view->navigateBrowser(checks.errorPage);
        return;
    }
    // The Special layout builds its page through the designer window: the
    // arrangement on screen when it is open, the stored one otherwise. The
    // window is not put on the screen for that: its controls are rebuilt
    // as showing it would, and it stays hidden.
    InProgress guard(m_inProgress);
    if (m_designer) {
        if (!m_designer->isShowing())
            m_designer->rebuildControls();
        runDesignerPreview();
    } else {
        GenerationContext ctx = context();
        showPositionedPage(positionedPageOfDocument(ctx));
    }
    m_runRequest = PreviewRequest::Update;
}

PreviewLayout RegenerationController::previewLayout() const
{
    return isPositionedLayout(document().settings) ? PreviewLayout::Special : PreviewLayout::Standard;
}

void RegenerationController::designerPreview(PreviewRequest request)
{
    if (m_inProgress || !m_designer)
        return;
    // The page the designer shows is the positioned one: the layout of the
    // form, as the preview page shows and every export writes it.
    if (previewLayout() != PreviewLayout::Special)
        m_inputs.document->changeSetting(Setting::cmb_layout,
                                         [](FormSettings &s) { s.setNumber(Setting::cmb_layout, 1); });
    InProgress guard(m_inProgress);
    m_runRequest = request;
    runDesignerPreview();
    m_runRequest = PreviewRequest::Update;
    // The page just built is of the whole document, the layout switched
    // above included: a rebuild it asked for is done.
    m_requested = false;
    m_pendingRequest = PreviewRequest::Update;
    m_debounce.stop();
}

void RegenerationController::runDesignerPreview()
{
    const QVector<DesignerItem> items = m_designer->storeArrangement();
    GenerationContext ctx = context();
    showPositionedPage(buildPositionedPage(ctx, items));
    m_designer->closeDesigner();
}

void RegenerationController::showPositionedPage(const PageResult &result)
{
    ++m_count;
    rememberPage(result.lines);
    for (const QString &w : result.warnings)
        m_view->reportError(w);
    copyStyleSheet();
    writePreview(result.lines);
    m_view->showSource(result.lines);
}

void RegenerationController::rememberPage(const QStringList &lines)
{
    m_lastPage = lines;
    m_lastPageSize = 0;
    for (const QString &line : lines)
        m_lastPageSize += line.size();
}

void RegenerationController::trustStyleSheet(const QString &path)
{
    const QString key = QFileInfo(path).canonicalFilePath();
    if (!key.isEmpty()) {
        m_trustedStyleSheets.insert(key);
        m_declinedStyleSheets.remove(key);
    }
}

bool RegenerationController::styleSheetTrusted(const QString &path)
{
    const QString key = QFileInfo(path).canonicalFilePath();
    // What the copy refuses anyway (no file, no ".css") is not asked for.
    if (key.isEmpty() || !path.endsWith(QLatin1String(".css"), Qt::CaseInsensitive)
        || m_trustedStyleSheets.contains(key))
        return true;
    if (m_declinedStyleSheets.contains(key) || m_askingStyleSheet)
        return false;
    const QString project = document().currentFileName;
    if (!project.isEmpty()) {
        const QString folder = QFileInfo(project).canonicalPath();
        // The folder itself, not the folders below it: a project kept in the
        // home folder does not vouch for every style sheet under it.
        if (!folder.isEmpty() && QFileInfo(key).path() == folder)
            return true;
    }
    // Asked once; changes meanwhile do not ask again.
    bool yes = false;
    {
        InProgress asking(m_askingStyleSheet);
        yes = m_view->confirmStyleSheet(path);
    }
    (yes ? m_trustedStyleSheets : m_declinedStyleSheets).insert(key);
    return yes;
}

void RegenerationController::forgetStyleSheets()
{
    const QDir preview(m_folders.preview);
    for (const QString &name : preview.entryList({QStringLiteral("*.css")}, QDir::Files | QDir::Hidden))
        QFile::remove(preview.filePath(name));
    if (document().currentFileName != m_documentFile)
        m_declinedStyleSheets.clear();
    m_documentFile = document().currentFileName;
}

void RegenerationController::copyStyleSheet()
{
    // A linked style sheet file shows in the preview beside the page. A
    // refused or failed copy is told once, not at every change.
    const FormSettings &settings = document().settings;
    if (settings.number(Setting::rad_use_css_type) == 2 && !styleSheetTrusted(settings.text(Setting::ed_ext_css_path)))
        return;
    Failure failure;
    copyExternalStyleSheet(document(), m_folders.preview, &failure);
    const QString problem = failure.message;
    if (!problem.isEmpty() && problem != m_styleSheetProblem)
        m_view->reportError(problem);
    m_styleSheetProblem = problem;
}

bool RegenerationController::runChecks()
{
    const CheckOutcome checks = checkDocument();
    if (!checks.errorPage.isEmpty())
        m_view->navigateBrowser(checks.errorPage);
    return checks.complete;
}

RegenerationController::CheckOutcome RegenerationController::checkDocument()
{
    m_view->showStatusLines(statusLines(document()));
    const std::optional<QStringList> page = buildErrorPage(document(), errorPageTemplate(m_folders.program));
    if (!page)
        return {};
    const QString file = errorPageFile();
    if (!writeTextLines(file, *page)) {
        // Told once until a write succeeds again; an older error page is
        // not shown in its place.
        if (!m_errorPageWriteFailed)
            m_view->reportError(fileCreateError(file));
        m_errorPageWriteFailed = true;
        return {false, QUrl()};
    }
    m_errorPageWriteFailed = false;
    return {false, m_view->errorPageWanted() ? PreviewSandbox::programPageUrl(QStringLiteral("fehler.html")) : QUrl()};
}

void RegenerationController::writePreview(const QStringList &lines, bool showInBrowser)
{
    const QString file = previewFile();
    const QByteArray page = encodePage(lines, document().settings);
    // The previews show the page from the sandbox, which has it whether or
    // not the file could be written.
    PreviewSandbox::instance().setPreviewFile(QStringLiteral("preview.html"), page);
    // The file is what the user's browser opens: it carries the policy the
    // sandbox gives every page it serves.
    if (writeBytesAtomically(file, PreviewSandbox::withPolicy(page))) {
        m_writeFailed = false;
    } else if (!m_writeFailed) {
        // Told once; the preview is shown all the same where it can be.
        m_writeFailed = true;
        m_view->reportError(fileCreateError(file));
    }
    // Every page built reaches the permanent preview too: it shows the
    // form, also while the error page takes the place of the preview.
    if (m_view->permanentPreviewShown())
        m_view->reloadPermanentPreview(PreviewSandbox::previewUrl(QStringLiteral("preview.html"), ++m_pageVersion));
    switch (m_mode) {
    case PreviewMode::Internal: {
        if (showInBrowser)
            m_view->showInBrowser();
        break;
    }
    case PreviewMode::External:
        if (showInBrowser)
            m_view->navigateBrowser(PreviewSandbox::previewUrl(QStringLiteral("preview.html"), ++m_pageVersion));
        break;
    case PreviewMode::Browser:
        if (showInBrowser)
            m_view->navigateBrowser(PreviewSandbox::programPageUrl(QStringLiteral("preview_browser.html")));
        // A new browser window at every key typed would bury the program:
        // the user's browser opens when the user asks for the preview, and
        // a reload there shows later changes.
        if (m_runRequest == PreviewRequest::Show) {
            ++m_userBrowserOpenings;
            m_view->openInUserBrowser(QUrl::fromLocalFile(file));
        }
        break;
    }
}

} // namespace quorvant
