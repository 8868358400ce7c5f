#pragma once

#include "checks/formchecks.h"
#include "preview/regeneration.h"
#include "program/appsettings.h"

#include <QPointF>
#include <QUrl>
#include <QWidget>

#include <memory>
#include <optional>

class QPrinter;
class QWebEngineView;

namespace Ui {
class PreviewPage;
}

namespace quorvant {

class PreviewBrowser;

// The page "Vorschau": the embedded browser with its address line and
// tools, the status lines of the checks, and the preview choices.
// "WebBrowser1" is the embedded browser.
class PreviewPage : public QWidget
{
    Q_OBJECT
public:
    explicit PreviewPage(QWidget *parent = nullptr);
    ~PreviewPage() override;

    void attach(RegenerationController *regeneration, const AppSettings *appSettings);
    // The preview mode, the offline message and the error page options as
    // the settings file keeps them.
    void restorePreviewOptions();

    // The embedded browser; none before it is made (see PreviewBrowser).
    QWebEngineView *browser() const;
    PreviewBrowser *browserBox() const;
    // Shows the page just built (preview.html of the preview sandbox).
    void showPreviewPage();
    void navigate(const QUrl &url);

    bool offlineMessageWanted() const;
    bool errorPageWanted() const;
    void showStatusLines(const QVector<StatusLine> &lines);

    // The mark of a status line as tests and the screen read it back:
    // "ok", "error" or "none".
    static QString markName(StatusLine::Mark mark);

signals:
    // "Formularfelder verschieben"
    void designerRequested();

protected:
    void changeEvent(QEvent *event) override;

private:
    void writePreviewKeys();
    void writeErrorPageKeys();
    void applyStatusOption();
    int statusPanelWidth() const;

    std::unique_ptr<Ui::PreviewPage> ui;
    RegenerationController *m_regen = nullptr;
    const AppSettings *m_appSettings = nullptr;
    std::unique_ptr<QPrinter> m_printer;
    std::optional<QPointF> m_restoreScroll;
    bool m_showingWritten = false;
    int m_pageVersion = 0;
    QVector<StatusLine> m_statusLines;
};

} // namespace quorvant
