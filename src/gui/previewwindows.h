#pragma once

#include <QUrl>
#include <QWidget>

class QWebEngineView;
class QAction;
class QLabel;
class QToolButton;

namespace quorvant {

class NewestPageLoader;

// The small window that reloads the preview file after every change while
// the permanent preview is on. It stays on top of the main window (not of
// the dialogs the main window opens, nor of other programs). Its whole
// panel drags it.
class PermanentPreview : public QWidget
{
    Q_OBJECT
public:
    explicit PermanentPreview(QWidget *parent = nullptr);
    QWebEngineView *browser() const { return m_browser; }
    // Loads the newest page; while one still loads, the newest of those
    // asked for meanwhile follows when it is done.
    void showLatest(const QUrl &url);

    // Where the window goes beside the main window: right of it where the
    // screen has room, else over its right part; its top at the top of the
    // main window's pages, never over the menu or tool bar.
    static QPoint placeBeside(const QRect &mainFrame, int pagesTop, const QRect &screen, const QSize &size);
    // Moves the window there for the main window `main`.
    void moveBeside(QWidget *main, QWidget *pagesArea);

signals:
    void closedByUser(); // btn_close

protected:
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void retranslate();
    void placeCloseButton();
    QWebEngineView *m_browser;
    QToolButton *m_close;
    QLabel *m_captionBar;
    NewestPageLoader *m_loader;
};

// The separate browser window "Browservorschau".
class BrowserPreview : public QWidget
{
    Q_OBJECT
public:
    explicit BrowserPreview(QWidget *parent = nullptr);
    QWebEngineView *browser() const { return m_browser; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    QWebEngineView *m_browser;
    QAction *m_close;
};

} // namespace quorvant
