/*
 * Implements the PreviewView calls of the regeneration by passing each one on to the page tabs,
 * the source page, the preview page, the settings binder, the permanent preview window or a
 * message box. The constructor sets default connection-check and address-opener functions, which
 * the setters can replace later.
 */
#include "previewpresenter.h"

#include "base/messages.h"
#include "common/dialogs.h"
#include "pages/previewpage.h"
#include "pages/settingsbinder.h"
#include "pages/sourcepage.h"
#include "preview/previewwindows.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QNetworkInformation>
#include <QTabWidget>

namespace quorvant {

namespace {

// The index of "Vorschau" among the main window's pages.
constexpr int PreviewPageIndex = 4;

} // namespace

PreviewPresenter::PreviewPresenter(QWidget *owner, QTabWidget *pages, QAction *permanentPreviewAction,
                                   SourcePage *source, PreviewPage *preview, SettingsBinder *binder, QObject *parent)
    : QObject(parent), m_owner(owner), m_pages(pages), m_permanentAction(permanentPreviewAction), m_source(source),
      m_preview(preview), m_binder(binder)
{
    // The default check loads a backend with the reachability feature only while no instance
    // exists, and reuses it after that; if loading fails, the computer counts as connected, so no
    // offline notice appears where the state cannot be asked.
    m_connected = [] {
        // Without a way to ask, the computer counts as connected.
        if (!QNetworkInformation::instance()
            && !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
            return true;
        const auto r = QNetworkInformation::instance()->reachability();
        // Unknown counts like Online, so only a definite Disconnected, Local or Site state means
        // offline.
        return r == QNetworkInformation::Reachability::Online || r == QNetworkInformation::Reachability::Unknown;
    };
    m_openUrl = [](const QUrl &url) { QDesktopServices::openUrl(url); };
}

int PreviewPresenter::activePage() const
{
    return m_pages->currentIndex();
}

bool PreviewPresenter::permanentPreviewShown() const
{
    return m_permanentAction->isChecked();
}

void PreviewPresenter::showSource(const QStringList &lines)
{
    m_source->showSource(lines);
}

void PreviewPresenter::showInBrowser()
{
    m_preview->showPreviewPage();
}

void PreviewPresenter::navigateBrowser(const QUrl &url)
{
    m_preview->navigate(url);
}

void PreviewPresenter::reloadPermanentPreview(const QUrl &url)
{
    // Because m_permanent is a QPointer, this does nothing before setPermanentPreviewWindow is
    // called or after that window is destroyed.
    if (m_permanent)
        m_permanent->showLatest(url);
}

void PreviewPresenter::openInUserBrowser(const QUrl &url)
{
    m_openUrl(url);
}

void PreviewPresenter::tableLayoutBuilt(const PageResult &result)
{
    // Each warning gets its own modal message, one after another, before the dependent states are
    // applied.
    for (const QString &w : result.warnings)
        dialogs().message(m_owner, QMessageBox::Warning, w, QMessageBox::Ok);
    m_binder->applyDependentStates();
    // The notice needs all three conditions, with "Vorschau" matching MainWindow::Preview; the
    // connection is queried last, so only when the other two already hold.
    if (m_preview->offlineMessageWanted() && activePage() == PreviewPageIndex && !connected())
        showError(m_owner, interfaceMessage(400) + u'\n' + interfaceMessage(401));
}

void PreviewPresenter::reportError(const QString &text)
{
    showError(m_owner, text);
}

void PreviewPresenter::showStatusLines(const QVector<StatusLine> &lines)
{
    m_preview->showStatusLines(lines);
}

bool PreviewPresenter::errorPageWanted() const
{
    return m_preview->errorPageWanted();
}

bool PreviewPresenter::confirmStyleSheet(const QString &path)
{
    // Only an explicit Yes lets the preview use the style sheet; any other answer returns false.
    return dialogs().message(m_owner, QMessageBox::Question,
                             tr("Das Projekt verknüpft das Stylesheet \"%1\", das außerhalb seines Ordners liegt. "
                                "Die Vorschau kann es verwenden; die Seite kann dann lesen, was darin steht. "
                                "Soll die Vorschau es verwenden?")
                                 .arg(QDir::toNativeSeparators(path)),
                             QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}

} // namespace quorvant
