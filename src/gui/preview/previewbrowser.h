#pragma once

#include <QUrl>
#include <QWidget>

class QWebEngineView;

namespace quorvant {

class NewestPageLoader;

// The place of a preview browser in a window. The browser engine starts
// with the first view and takes long to, so the windows are there before
// it: the view is made when it is first needed (its place is shown, or a
// page is asked of it), when a dialog or preview window holding it is
// first shown (see makeViewsBeforeFirstShow), or for the main window
// behind the start-up window. Until then the place shows a plain
// background, and the newest page asked for waits and is shown once the
// view is there. Every view is a page of the preview sandbox, set up there
// before it loads anything.
class PreviewBrowser : public QWidget
{
    Q_OBJECT
public:
    explicit PreviewBrowser(QWidget *parent = nullptr);
    ~PreviewBrowser() override;

    // The object name of the view once it is made.
    void setViewName(const QString &name) { m_viewName = name; }
    // How long a loading page holds back the next one (NewestPageLoader).
    void setPatience(int ms) { m_patience = ms; }

    // The view; none before it is made.
    QWebEngineView *view() const { return m_view; }
    // Makes the view now if it is not there yet.
    QWebEngineView *makeView();
    // Makes the view once the events waiting now are handled.
    void makeViewSoon();
    // Makes the views of the places in `window` that have none yet, if the
    // window is not yet created: a window is made anew, and jumps or
    // flashes on the screen, when it gets its first view once it is there,
    // as it then draws through the view's texture. A window with a preview
    // place calls this when it is about to be shown.
    static void makeViewsBeforeFirstShow(QWidget *window);

    // Loads a page when the one loading now is done, the newest of those
    // asked for meanwhile; before the view is there, the newest waits for
    // it, and the view is made.
    void load(const QUrl &url);
    // Goes to an address at once; the page waiting is dropped. "about:blank"
    // before the view is there only drops the page waiting.
    void navigate(const QUrl &url);
    // The page that waits for the view; empty when none does.
    QUrl waitingUrl() const { return m_waiting; }

signals:
    void viewMade(QWebEngineView *view);
    // A load ended and no newer page waits.
    void settled();

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QString m_viewName;
    int m_patience = 2000;
    QWebEngineView *m_view = nullptr;
    NewestPageLoader *m_loader = nullptr;
    QUrl m_waiting;
    bool m_waitingIsLoad = false;
    bool m_makeQueued = false;
};

} // namespace quorvant
