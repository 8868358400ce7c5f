#pragma once

#include <QUrl>
#include <QWidget>

class QWebEngineView;
class QAction;
class QLabel;
class QSizeGrip;
class QToolButton;

namespace quorvant {

class AppSettings;
class PreviewBrowser;

// The small window that reloads the preview file after every change while
// the permanent preview is on. It stays on top of the main window (not of
// the dialogs the main window opens, nor of other programs). Its whole
// panel drags it, the grip in its lower right corner sizes it. The place
// and size it has when it is hidden are kept in the settings file and are
// where it shows again, in this run and the next.
class PermanentPreview : public QWidget
{
    Q_OBJECT
public:
    explicit PermanentPreview(const AppSettings *appSettings = nullptr, QWidget *parent = nullptr);
    // The browser; none before a page is asked of it or the window is
    // first shown.
    QWebEngineView *browser() const;
    void setVisible(bool visible) override;
    // Loads the newest page; while one still loads, the newest of those
    // asked for meanwhile follows when it is done.
    void showLatest(const QUrl &url);

    // The size the window opens with where there is room for it.
    static constexpr QSize PreferredSize{473, 457};
    // The size it takes where the screen has no room beside the main window.
    static constexpr QSize SmallSize{300, 220};
    // The narrowest room beside the main window the window goes into.
    static constexpr int LeastWidth = 300;

    // Where the window goes when no place is kept: right of the main
    // window where the screen has room, else left of it, its top at the
    // top of the main window's pages and never above the screen; where
    // neither side has room, small in the lower right corner of the
    // screen, over as little of the main window's pages as can be.
    static QRect firstPlace(const QRect &mainFrame, int pagesTop, const QRect &screen);
    // A kept place put onto the screen: no larger than the screen, wholly
    // on it.
    static QRect onScreen(const QRect &kept, const QRect &screen);
    // Puts the window where it was kept, else at its first place beside
    // the main window `main`.
    void placeFor(QWidget *main, QWidget *pagesArea);
    // The place and size kept from the last time the window was hidden;
    // none before.
    QRect keptGeometry() const;

signals:
    void closedByUser(); // btn_close

protected:
    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void retranslate();
    void placeCloseButton();
    const AppSettings *m_appSettings;
    QRect m_kept; // without a settings file
    PreviewBrowser *m_box;
    QToolButton *m_close;
    QSizeGrip *m_grip;
    QLabel *m_captionBar;
};

// The separate browser window "Browservorschau".
class BrowserPreview : public QWidget
{
    Q_OBJECT
public:
    explicit BrowserPreview(QWidget *parent = nullptr);
    // The browser; none before a page is asked of it or the window is
    // first shown.
    QWebEngineView *browser() const;
    void setVisible(bool visible) override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    PreviewBrowser *m_box;
    QAction *m_close;
};

} // namespace quorvant
