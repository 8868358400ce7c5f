/*
 * Holds the place of one preview view and makes the view only when it is needed. Until then, load
 * and navigate only keep the newest URL in m_waiting, and m_waitingIsLoad records which of the two
 * asked for it. makeView takes a view from PreviewSandbox, wraps it in a NewestPageLoader, and
 * replays the waiting URL through the loader or straight on the view. makeViewSoon queues this
 * once through a zero-delay timer, guarded by m_makeQueued.
 */
#include "previewbrowser.h"

#include "preview/previewsandbox.h"

#include <QEvent>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineView>

namespace quorvant {

namespace {

bool isBlank(const QUrl &url)
{
    // Empty and about:blank count alike, both here and in navigate.
    return url.isEmpty() || url == QUrl(QStringLiteral("about:blank"));
}

} // namespace

PreviewBrowser::PreviewBrowser(QWidget *parent) : QWidget(parent)
{
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

PreviewBrowser::~PreviewBrowser() = default;

QWebEngineView *PreviewBrowser::makeView()
{
    if (m_view)
        return m_view;
    QWebEngineView *view = PreviewSandbox::instance().newView();
    view->setObjectName(m_viewName);
    view->setAccessibleName(accessibleName());
    // The loader takes m_patience as it is now; a later setPatience does not reach it.
    m_loader = new NewestPageLoader(view, m_patience, this);
    connect(m_loader, &NewestPageLoader::settled, this, &PreviewBrowser::settled);
    m_view = view;
    layout()->addWidget(view);
    setFocusProxy(view);
    const QUrl waiting = m_waiting;
    const bool asLoad = m_waitingIsLoad;
    // Cleared before viewMade is emitted, so a slot finds waitingUrl empty, and a load or navigate
    // from it goes straight to the new view.
    m_waiting.clear();
    emit viewMade(view);
    if (isBlank(waiting))
        view->setUrl(QUrl(QStringLiteral("about:blank")));
    else if (asLoad)
        m_loader->load(waiting);
    else
        view->setUrl(waiting);
    return view;
}

void PreviewBrowser::makeViewSoon()
{
    if (m_view || m_makeQueued)
        return;
    m_makeQueued = true;
    // With this as context, the call is dropped if the browser is deleted first.
    QTimer::singleShot(0, this, [this] {
        m_makeQueued = false;
        makeView();
    });
}

void PreviewBrowser::makeViewsBeforeFirstShow(QWidget *window)
{
    // Once the native window exists, nothing is made here.
    if (window->testAttribute(Qt::WA_WState_Created))
        return;
    const auto boxes = window->findChildren<PreviewBrowser *>();
    for (PreviewBrowser *box : boxes) {
        // Skips places whose top-level window is another one, such as a child dialog.
        if (box->window() == window)
            box->makeView();
    }
}

void PreviewBrowser::load(const QUrl &url)
{
    if (m_view) {
        m_loader->load(url);
        return;
    }
    // A newer load before the view exists replaces the older one.
    m_waiting = url;
    m_waitingIsLoad = true;
    makeViewSoon();
}

void PreviewBrowser::navigate(const QUrl &url)
{
    if (m_view) {
        // Drops the loader's pending page, so it cannot replace this address later.
        m_loader->forget();
        m_view->setUrl(url);
        return;
    }
    // A blank address only clears the waiting page and queues no view.
    m_waiting = isBlank(url) ? QUrl() : url;
    m_waitingIsLoad = false;
    if (!m_waiting.isEmpty())
        makeViewSoon();
}

void PreviewBrowser::changeEvent(QEvent *event)
{
    // The window gives the place its name in the new language in the same
    // round of events; the view follows it.
    if (event->type() == QEvent::LanguageChange && m_view)
        QTimer::singleShot(0, this, [this] { m_view->setAccessibleName(accessibleName()); });
    QWidget::changeEvent(event);
}

void PreviewBrowser::paintEvent(QPaintEvent *event)
{
    // Where the page will be: the empty background of a page.
    if (!m_view) {
        // Fills the place with the palette's base colour until a view covers it.
        QPainter p(this);
        p.fillRect(rect(), palette().base());
    }
    QWidget::paintEvent(event);
}

void PreviewBrowser::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Each show queues making the view; makeViewSoon does nothing once there is a view or one is
    // queued.
    makeViewSoon();
}

} // namespace quorvant
