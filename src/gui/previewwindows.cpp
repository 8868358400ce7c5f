/*
 * Builds the two windows that show the generated page outside the main window. PermanentPreview is
 * a frameless tool window: a highlighted caption label, a web view handed to PreviewSandbox and
 * fed by showLatest through a NewestPageLoader, and a close button over the caption that hides the
 * window and emits closedByUser. placeBeside works out its position, and a left press the window
 * receives hands the move to the window system. BrowserPreview is a top-level window whose toolbar
 * action hides it. Both set their texts in retranslate, at construction and on each language
 * change.
 */
#include "previewwindows.h"

#include "document/addresses.h"
#include "previewsandbox.h"
#include "startupsplash.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWebEngineView>
#include <QWindow>

namespace quorvant {

PermanentPreview::PermanentPreview(QWidget *parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Tperm_preview"));
    resize(473, 457);
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("pan_prev"));
    panel->setFrameShape(QFrame::Box);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(panel);

    auto *lay = new QVBoxLayout(panel);
    lay->setContentsMargins(1, 1, 1, 1);
    lay->setSpacing(0);
    m_captionBar = new QLabel(panel);
    m_captionBar->setObjectName(QStringLiteral("lbl_prev_caption"));
    m_captionBar->setStyleSheet(QStringLiteral("font-weight: bold; padding: 3px 6px; background: palette(highlight); "
                                               "color: palette(highlighted-text);"));
    m_captionBar->setFixedHeight(23);
    lay->addWidget(m_captionBar);
    m_browser = new QWebEngineView(panel);
    m_browser->setObjectName(QStringLiteral("web_prev"));
    lay->addWidget(m_browser);
    PreviewSandbox::instance().adopt(m_browser);
    // The view shows an empty page until the first showLatest.
    m_browser->setUrl(QUrl(QStringLiteral("about:blank")));
    // A large page takes the engine seconds: the preview follows with the
    // newest page when one is done.
    m_loader = new NewestPageLoader(m_browser, 15000, this);

    // The button is a direct child of the window, outside the layouts, so it can sit over the
    // caption bar.
    m_close = new QToolButton(this);
    m_close->setObjectName(QStringLiteral("btn_close"));
    m_close->setText(QStringLiteral("×"));
    m_close->setFixedSize(17, 17);
    m_close->setAutoRaise(true);
    // The window is already hidden when closedByUser goes out.
    connect(m_close, &QToolButton::clicked, this, [this] {
        hide();
        emit closedByUser();
    });
    retranslate();
}

void PermanentPreview::showLatest(const QUrl &url)
{
    m_loader->load(url);
}

void PermanentPreview::retranslate()
{
    m_captionBar->setText(tr("Permanent-Vorschau"));
    m_browser->setAccessibleName(m_captionBar->text());
    m_close->setToolTip(tr("Schließt diesen Dialog"));
    m_close->setAccessibleName(m_close->toolTip());
}

void PermanentPreview::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// Worked through: main frame right edge 1799, screen 0..1919, size 473x457. Right of it, x would
// be 1804 and the far edge 2276, past the screen, so x = 1799 - 473 - 16 = 1310. With pagesTop 700
// and screen bottom 1079, fitting gives y 623, but the final qMax keeps 700, even though the
// bottom then runs off the screen.
QPoint PermanentPreview::placeBeside(const QRect &mainFrame, int pagesTop, const QRect &screen, const QSize &size)
{
    const int gap = 4;
    int x = mainFrame.right() + 1 + gap;
    if (x + size.width() - 1 > screen.right())
        x = mainFrame.right() - size.width() - 16;
    // The inner qMax keeps the upper bound from falling below the lower one, so a window wider
    // than the screen lands at its left edge.
    x = qBound(screen.left(), x, qMax(screen.left(), screen.right() - size.width() + 1));
    int y = qMax(pagesTop, screen.top());
    y = qMin(y, qMax(screen.top(), screen.bottom() - size.height() + 1));
    return QPoint(x, qMax(y, pagesTop));
}

void PermanentPreview::moveBeside(QWidget *main, QWidget *pagesArea)
{
    // Without the main window's screen the primary one is used; with no screen at all the window
    // stays where it is.
    QScreen *screen = main->screen() ? main->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const int pagesTop = pagesArea->mapToGlobal(QPoint(0, 0)).y();
    move(placeBeside(main->frameGeometry(), pagesTop, screen->availableGeometry(), frameGeometry().size()));
}

void PermanentPreview::placeCloseButton()
{
    // -15 + 12 nets to 3 px from the right edge: with width 473 and the 17 px button, x is 453 and
    // y 3 is inside the 23 px caption. raise keeps the button above the panel.
    m_close->move(width() - m_close->width() - 15 + 12, 3);
    m_close->raise();
}

void PermanentPreview::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeCloseButton();
}

void PermanentPreview::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    placeCloseButton();
}

void PermanentPreview::mousePressEvent(QMouseEvent *event)
{
    // The panel serves as the caption: dragging it moves the window.
    if (event->button() == Qt::LeftButton && windowHandle())
        windowHandle()->startSystemMove();
    QWidget::mousePressEvent(event);
}

BrowserPreview::BrowserPreview(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Tpreview"));
    resize(700, 500);
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    auto *bar = new QToolBar(this);
    // The action only hides the window, so the window and its browser remain for the next use.
    m_close = bar->addAction(QString(), this, &QWidget::hide);
    lay->addWidget(bar);
    m_browser = new QWebEngineView(this);
    m_browser->setObjectName(QStringLiteral("web_preview"));
    PreviewSandbox::instance().adopt(m_browser);
    lay->addWidget(m_browser);
    // Centred once on the primary screen's full geometry: a 1920x1080 screen at 0,0 puts the
    // 700x500 window at 610,290.
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    retranslate();
}

void BrowserPreview::retranslate()
{
    setWindowTitle(tr("Browservorschau"));
    m_browser->setAccessibleName(windowTitle());
    m_close->setText(tr("Schließen"));
}

void BrowserPreview::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

} // namespace quorvant
