#pragma once

#include "app/programfolders.h"
#include "generator/generationcontext.h"
#include "generator/pageassembly.h"

#include <QObject>
#include <QStringList>
#include <QUrl>

namespace quorvant {

class FormDocument;

// What the regeneration needs of the main window.
class PreviewView
{
public:
    virtual ~PreviewView() = default;
    virtual int activePage() const = 0;               // the page of pg_main
    virtual bool permanentPreviewShown() const = 0;   // btn_perm_prev is down
    virtual void showSource(const QStringList &lines) = 0;                  // Memo1
    virtual void showInBrowser(const QString &html, const QUrl &base) = 0;  // WebBrowser1, no navigation
    virtual void navigateBrowser(const QUrl &url) = 0;                      // WebBrowser1
    virtual void reloadPermanentPreview(const QUrl &url) = 0;               // web_prev
    virtual void openInUserBrowser(const QUrl &url) = 0;
    // After the table layout was built and shown: its warnings, the
    // settings the processing method shows, the offline warning.
    virtual void tableLayoutBuilt(const PageResult &result) = 0;
    virtual void reportError(const QString &text) = 0;
};

enum class PreviewMode { Internal, External, Browser };
enum class PreviewLayout { Standard, Special };

// Owns the rebuilding of the page: Regenerate decides from the active page
// whether the page is rebuilt, RefreshPreview builds it in the chosen
// layout, WritePreview writes it to the preview file and shows it.
class RegenerationController : public QObject
{
    Q_OBJECT
public:
    RegenerationController(PreviewView *view, FormDocument *doc, const ProgramFolders &folders,
                           QString versionText, const TextMeasurer *measurer, QObject *parent = nullptr);

    // Rebuilds when "Quelltext" or "Vorschau" is active, or the permanent
    // preview is shown (which is then reloaded).
    void regenerate();
    // Asks for a regenerate once control is back in the event loop; several
    // requests meanwhile give one run, and a regenerate run before then
    // answers them.
    void requestRegenerate();
    void refreshPreview();
    void writePreview(const QStringList &lines);

    void setPreviewMode(PreviewMode mode) { m_mode = mode; }
    PreviewMode previewMode() const { return m_mode; }
    void setPreviewLayout(PreviewLayout layout) { m_layout = layout; }
    PreviewLayout previewLayout() const { return m_layout; }

    bool generationInProgress() const { return m_inProgress; }
    // How many pages were built since start: lets tests and benchmarks see
    // whether a change rebuilt the page.
    int generationCount() const { return m_count; }
    QString previewFile() const { return m_folders.preview + QStringLiteral("preview.html"); }
    QStringList lastPage() const { return m_lastPage; }

    GenerationContext context() const;

private:
    // Copies a linked style sheet beside the preview; tells a problem once.
    void copyStyleSheet();

    PreviewView *m_view;
    FormDocument *m_doc;
    ProgramFolders m_folders;
    QString m_versionText;
    const TextMeasurer *m_measurer;
    PreviewMode m_mode = PreviewMode::Internal;
    PreviewLayout m_layout = PreviewLayout::Standard;
    bool m_inProgress = false;
    bool m_requested = false;
    bool m_writeFailed = false;
    QString m_styleSheetProblem; // the last one told, so that it is told once
    int m_count = 0;
    QStringList m_lastPage;
};

} // namespace quorvant
