/*
 * Builds the two preview windows around a PreviewBrowser: PermanentPreview, a frameless tool
 * window that shows each newly built page, and BrowserPreview, a separate window with a close
 * action. Both make their browser views in setVisible before the window first shows, which is why
 * browser() can be empty until then. PermanentPreview takes its place from keptGeometry (the
 * settings file, or m_kept without one), moved wholly onto the screen by onScreen. Where no place
 * is kept, firstPlace puts it beside the main window. hideEvent stores the place and size for the
 * next placeFor. Its close button and size grip sit outside any layout, so placeCloseButton
 * positions them after every resize and show.
 */
#include "previewwindows.h"

#include "document/addresses.h"
#include "preview/previewbrowser.h"
#include "preview/previewsandbox.h"
#include "program/appsettings.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QSizeGrip>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWebEngineView>
#include <QWindow>

namespace quorvant {

PermanentPreview::PermanentPreview(const AppSettings *appSettings, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), m_appSettings(appSettings)
{
    setObjectName(QStringLiteral("Tperm_preview"));
    resize(PreferredSize);
    setMinimumSize(160, 120);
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
    m_box = new PreviewBrowser(panel);
    m_box->setObjectName(QStringLiteral("box_web_prev"));
    m_box->setViewName(QStringLiteral("web_prev"));
    // A large page takes the engine seconds: the preview follows with the
    // newest page when one is done.
    m_box->setPatience(15000);
    lay->addWidget(m_box);

    // The button and the grip are children of the window itself, not of the panel's layout, so
    // they float over the caption and the browser.
    m_close = new QToolButton(this);
    m_close->setObjectName(QStringLiteral("btn_close"));
    m_close->setText(QStringLiteral("×"));
    m_close->setFixedSize(17, 17);
    m_close->setAutoRaise(true);
    m_grip = new QSizeGrip(this);
    m_grip->setObjectName(QStringLiteral("grip_prev"));
    // hide() is not spontaneous, so hideEvent stores the geometry before closedByUser is emitted.
    connect(m_close, &QToolButton::clicked, this, [this] {
        hide();
        emit closedByUser();
    });
    // Sets the texts once; changeEvent sets them again on each language switch.
    retranslate();
}

QWebEngineView *PermanentPreview::browser() const
{
    return m_box->view();
}

void PermanentPreview::showLatest(const QUrl &url)
{
    m_box->load(url);
}

void PermanentPreview::retranslate()
{
    m_captionBar->setText(tr("Permanente Vorschau"));
    m_box->setAccessibleName(m_captionBar->text());
    m_close->setToolTip(tr("Schließt diesen Dialog"));
    m_close->setAccessibleName(m_close->toolTip());
}

void PermanentPreview::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

QRect PermanentPreview::firstPlace(const QRect &mainFrame, int pagesTop, const QRect &screen)
{
    const int gap = 4;
    // The top follows the pages' top, but leaves room for SmallSize's height above the screen
    // bottom. The qMax keeps the upper bound of qBound from falling below the lower one on a
    // screen shorter than SmallSize.
    const int top = qBound(screen.top(), pagesTop, qMax(screen.top(), screen.bottom() - SmallSize.height() + 1));
    const int height = qMin(PreferredSize.height(), screen.bottom() - top + 1);
    // The free widths right and left of the main frame, each less the gap. Example: a screen of
    // 1920×1080 at 0,0 and a main frame of 0,0 to 1199,1079 with pagesTop 100 give right = 1919 −
    // 1203 = 716. That is at least 300, so the result is x 1204, y 100, 473×457.
    const int right = screen.right() - (mainFrame.right() + gap);
    const int left = mainFrame.left() - gap - screen.left();
    if (right >= LeastWidth) {
        const int width = qMin(PreferredSize.width(), right);
        return QRect(mainFrame.right() + 1 + gap, top, width, height);
    }
    if (left >= LeastWidth) {
        const int width = qMin(PreferredSize.width(), left);
        return QRect(mainFrame.left() - gap - width, top, width, height);
    }
    // There is no room on either side, so SmallSize, cut to the screen, sits flush in the lower
    // right corner.
    const QSize size = SmallSize.boundedTo(screen.size());
    return QRect(QPoint(screen.right() + 1 - size.width(), screen.bottom() + 1 - size.height()), size);
}

QRect PermanentPreview::onScreen(const QRect &kept, const QRect &screen)
{
    // The size is cut first, so each qBound upper bound is at least the screen's left or top.
    // Example: kept x 1800 and width 473 on a 1920-wide screen give x = 1447.
    const QSize size = kept.size().boundedTo(screen.size());
    const int x = qBound(screen.left(), kept.x(), screen.right() + 1 - size.width());
    const int y = qBound(screen.top(), kept.y(), screen.bottom() + 1 - size.height());
    return QRect(QPoint(x, y), size);
}

QRect PermanentPreview::keptGeometry() const
{
    // With no settings, the window keeps its place only for this run: an empty rect until the
    // first hide.
    if (!m_appSettings)
        return m_kept;
    const QRect r = m_appSettings->readRect(appkeys::PermanentPreview, appkeys::Geometry);
    // A size no screen has is no size the user gave.
    const int far = 100000;
    // An empty rect is returned here, so placeFor falls back to firstPlace.
    if (r.width() < minimumWidth() || r.height() < minimumHeight() || r.width() > far || r.height() > far
        || qAbs(r.x()) > far || qAbs(r.y()) > far)
        return {};
    return r;
}

void PermanentPreview::placeFor(QWidget *main, QWidget *pagesArea)
{
    const QRect kept = keptGeometry();
    // When the kept centre is on no screen now, the main window's screen is used, then the primary
    // one. Without any screen, nothing is placed.
    QScreen *screen = kept.isValid() ? QGuiApplication::screenAt(kept.center()) : nullptr;
    if (!screen)
        screen = main->screen() ? main->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    if (kept.isValid()) {
        setGeometry(onScreen(kept, area));
        return;
    }
    const int pagesTop = pagesArea->mapToGlobal(QPoint(0, 0)).y();
    setGeometry(firstPlace(main->frameGeometry(), pagesTop, area));
}

void PermanentPreview::hideEvent(QHideEvent *event)
{
    // The place and size the window has now hold for its next showing.
    if (!event->spontaneous()) {
        const QRect g = geometry();
        m_kept = g;
        if (m_appSettings)
            m_appSettings->writeRect(appkeys::PermanentPreview, appkeys::Geometry, g);
    }
    QWidget::hideEvent(event);
}

void PermanentPreview::placeCloseButton()
{
    // Close button at the upper right and grip at the lower right; raise keeps both above the
    // panel, which was added later in stacking.
    m_close->move(width() - m_close->width() - 15 + 12, 3);
    m_close->raise();
    m_grip->move(width() - m_grip->width() - 1, height() - m_grip->height() - 1);
    m_grip->raise();
}

void PermanentPreview::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeCloseButton();
}

void PermanentPreview::setVisible(bool visible)
{
    if (visible)
        PreviewBrowser::makeViewsBeforeFirstShow(this);
    QWidget::setVisible(visible);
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
    m_close = bar->addAction(QString(), this, &QWidget::hide);
    lay->addWidget(bar);
    m_box = new PreviewBrowser(this);
    m_box->setObjectName(QStringLiteral("box_web_preview"));
    m_box->setViewName(QStringLiteral("web_preview"));
    lay->addWidget(m_box);
    // The window is centred on the primary screen's full geometry, taskbars included.
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    retranslate();
}

QWebEngineView *BrowserPreview::browser() const
{
    return m_box->view();
}

void BrowserPreview::setVisible(bool visible)
{
    if (visible)
        PreviewBrowser::makeViewsBeforeFirstShow(this);
    QWidget::setVisible(visible);
}

void BrowserPreview::retranslate()
{
    setWindowTitle(tr("Browservorschau"));
    m_box->setAccessibleName(windowTitle());
    m_close->setText(tr("Schließen"));
}

void BrowserPreview::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

} // namespace quorvant
