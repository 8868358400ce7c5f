#pragma once

#include "preview/previewwindows.h"
#include "preview/regeneration.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QAction;
class QTabWidget;
class QWidget;

namespace quorvant {

class PreviewPage;
class SettingsBinder;
class SourcePage;

// Where the rebuilt page is shown: the source view, the embedded browser
// of "Vorschau", the permanent preview window and the user's browser; the
// status lines of the checks; and the messages a rebuild raises. The
// regeneration talks to the windows through this presenter only.
class PreviewPresenter : public QObject, public PreviewView
{
    Q_OBJECT
public:
    // The main window's pages (their tab widget), the action of the
    // permanent preview, the two pages that show the page, and the binder
    // whose dependent states follow every rebuild.
    PreviewPresenter(QWidget *owner, QTabWidget *pages, QAction *permanentPreviewAction, SourcePage *source,
                     PreviewPage *preview, SettingsBinder *binder, QObject *parent = nullptr);

    void setPermanentPreviewWindow(PermanentPreview *window) { m_permanent = window; }

    // The connection query and the opening of addresses in the user's
    // programs; tests replace them.
    void setConnectedCheck(std::function<bool()> check) { m_connected = std::move(check); }
    void setUrlOpener(std::function<void(const QUrl &)> opener) { m_openUrl = std::move(opener); }
    bool connected() const { return m_connected(); }
    void openUrl(const QUrl &url) const { m_openUrl(url); }

    // PreviewView
    int activePage() const override;
    bool permanentPreviewShown() const override;
    void showSource(const QStringList &lines) override;
    void showInBrowser() override;
    void navigateBrowser(const QUrl &url) override;
    void reloadPermanentPreview(const QUrl &url) override;
    void openInUserBrowser(const QUrl &url) override;
    void tableLayoutBuilt(const PageResult &result) override;
    void reportError(const QString &text) override;
    void showStatusLines(const QVector<StatusLine> &lines) override;
    bool errorPageWanted() const override;
    bool confirmStyleSheet(const QString &path) override;

private:
    QWidget *m_owner;
    QTabWidget *m_pages;
    QAction *m_permanentAction;
    SourcePage *m_source;
    PreviewPage *m_preview;
    SettingsBinder *m_binder;
    QPointer<PermanentPreview> m_permanent;
    std::function<bool()> m_connected;
    std::function<void(const QUrl &)> m_openUrl;
};

} // namespace quorvant
