/*
 * Rebuilds the generated page and hands it to the main window through PreviewView.
 * requestRegenerate folds requests into one zero-delay timer run. regenerate decides from the
 * active page and the permanent preview whether to build. refreshPreview builds in the current
 * layout, counts the page, keeps its lines and copies the style sheet. writePreview writes the
 * preview file and shows it as the mode says. m_inProgress, held by the InProgress guard, makes a
 * call during a build return at once.
 */
#include "regeneration.h"

#include "app/stringtable.h"
#include "app/textfile.h"
#include "document/formdocument.h"
#include "generator/pageassembly.h"
#include "generator/stylesheet.h"
#include "positioning/positionedpage.h"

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

RegenerationController::RegenerationController(PreviewView *view, FormDocument *doc, const ProgramFolders &folders,
                                               QString versionText, const TextMeasurer *measurer, QObject *parent)
    : QObject(parent), m_view(view), m_doc(doc), m_folders(folders), m_versionText(std::move(versionText)),
      m_measurer(measurer)
{
}

GenerationContext RegenerationController::context() const
{
    GenerationContext ctx;
    ctx.doc = m_doc;
    ctx.versionText = m_versionText;
    ctx.listsFolder = m_folders.lists;
    ctx.measurer = m_measurer;
    return ctx;
}

void RegenerationController::regenerate()
{
    // A run now answers the requests waiting for the event loop.
    m_requested = false;
    const int page = m_view->activePage();
    // Off those two pages and without the permanent preview nothing is built and the count stays
    // as it is.
    if (page == SourcePage || page == PreviewPage) {
        refreshPreview();
    } else if (m_view->permanentPreviewShown()) {
        refreshPreview();
        m_view->reloadPermanentPreview(QUrl::fromLocalFile(previewFile()));
    }
}

void RegenerationController::requestRegenerate()
{
    if (m_requested)
        return;
    m_requested = true;
    // With this as the context object, the call is dropped if the controller is destroyed before
    // the event loop runs it.
    QTimer::singleShot(0, this, [this] {
        if (m_requested)
            regenerate();
    });
}

void RegenerationController::refreshPreview()
{
    // Controls changed while a page is built ask again; those requests are
    // dropped, not queued.
    if (m_inProgress)
        return;
    if (m_layout == PreviewLayout::Standard) {
        PageResult result;
        {
            InProgress guard(m_inProgress);
            GenerationContext ctx = context();
            result = assemblePage(ctx);
            // The count and the last page change even when the file write below fails.
            ++m_count;
            m_lastPage = result.lines;
            m_view->showSource(result.lines);
            // A linked style sheet file shows in the preview beside the page.
            copyExternalStyleSheet(*m_doc, m_folders.preview);
            writePreview(result.lines);
            m_view->tableLayoutBuilt(result);
        }
        return;
    }
    InProgress guard(m_inProgress);
    GenerationContext ctx = context();
    const PageResult result = positionedPageOfDocument(ctx);
    ++m_count;
    m_lastPage = result.lines;
    // The positioned layout reports each warning through reportError and never calls
    // tableLayoutBuilt.
    for (const QString &w : result.warnings)
        m_view->reportError(w);
    copyExternalStyleSheet(*m_doc, m_folders.preview);
    writePreview(result.lines);
    m_view->showSource(result.lines);
}

void RegenerationController::writePreview(const QStringList &lines)
{
    const QString file = previewFile();
    // A failure is reported once, until a success clears the flag: fail, fail, succeed, fail gives
    // two reports.
    if (writePageFile(file, lines, m_doc->settings)) {
        m_writeFailed = false;
    } else if (!m_writeFailed) {
        // Told once; the preview is shown all the same where it can be.
        m_writeFailed = true;
        m_view->reportError(fileCreateError(file));
    }
    switch (m_mode) {
    case PreviewMode::Internal: {
        // Each line ends in CR LF, so lines a and b give a\r\nb\r\n. The preview folder as base
        // lets relative links reach the style sheet copied there.
        QString text;
        for (const QString &line : lines)
            text += line + QStringLiteral("\r\n");
        m_view->showInBrowser(text, QUrl::fromLocalFile(m_folders.preview));
        break;
    }
    case PreviewMode::External:
        m_view->navigateBrowser(QUrl::fromLocalFile(file));
        break;
    case PreviewMode::Browser:
        // The internal browser goes to preview_browser.html in the program folders, and the user's
        // browser opens the file just written.
        m_view->navigateBrowser(QUrl::fromLocalFile(m_folders.file(QStringLiteral("preview_browser.html"))));
        m_view->openInUserBrowser(QUrl::fromLocalFile(file));
        break;
    }
}

} // namespace quorvant
