#include "startuptrace.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QPointer>
#include <QSet>
#include <QTabWidget>
#include <QTimer>
#include <QWebEngineView>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace quorvant::startuptrace {

namespace {

qint64 monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// Watches the main window until its first paint, asks for "Vorschau" then,
// and watches the embedded browser until it paints the first page of the
// preview.
bool previewWanted()
{
    return qEnvironmentVariable("QUORVANT_STARTUP_TRACE") == QLatin1String("1");
}

// Writes the peak resident size of the process and quits.
void finish()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                std::fprintf(stderr, "quorvant-startup: peak_kib %lld\n",
                             line.mid(6).trimmed().split(' ').value(0).toLongLong());
    }
    std::fflush(stderr);
    QCoreApplication::exit(0);
}

class PreviewFollower : public QObject
{
public:
    explicit PreviewFollower(QWidget *main) : QObject(main), m_main(main)
    {
        m_main->installEventFilter(this);
        m_poll.setInterval(2);
        connect(&m_poll, &QTimer::timeout, this, &PreviewFollower::findView);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        if (watched == m_main && !m_windowPainted) {
            m_windowPainted = true;
            // The paint events of the children and the flush to the screen
            // follow within this same update.
            QTimer::singleShot(0, this, [this] {
                mark("painted");
                if (previewWanted())
                    askForPreview();
                else
                    QTimer::singleShot(1000, this, &finish);
            });
        } else if (watched != m_main && m_pageLoaded && !m_done) {
            m_done = true;
            QTimer::singleShot(0, this, [] {
                mark("preview");
                finish();
            });
        }
        return false;
    }

private:
    void askForPreview()
    {
        if (auto *pages = m_main->findChild<QTabWidget *>(QStringLiteral("pg_main")))
            pages->setCurrentIndex(pages->count() - 1);
        findView();
        if (!m_view)
            m_poll.start();
    }

    void findView()
    {
        m_view = m_main->findChild<QWebEngineView *>(QStringLiteral("WebBrowser1"));
        if (!m_view)
            return;
        m_poll.stop();
        connect(m_view, &QWebEngineView::loadFinished, this, [this](bool ok) {
            if (!ok || m_view->url().scheme() != QLatin1String("quorvant-preview") || m_pageLoaded)
                return;
            mark("loaded");
            m_pageLoaded = true;
            // The widgets the engine draws the page into: the first paint
            // of any of them from now on shows the page.
            for (QWidget *w : m_view->findChildren<QWidget *>())
                w->installEventFilter(this);
            m_view->installEventFilter(this);
        });
    }

    QWidget *m_main;
    QPointer<QWebEngineView> m_view;
    QTimer m_poll;
    bool m_windowPainted = false;
    bool m_pageLoaded = false;
    bool m_done = false;
};

} // namespace

bool enabled()
{
    static const bool on = previewWanted() || qEnvironmentVariable("QUORVANT_STARTUP_TRACE") == QLatin1String("window");
    return on;
}

void mark(const char *name)
{
    if (!enabled())
        return;
    static QSet<QByteArray> marked;
    if (marked.contains(name))
        return;
    marked.insert(name);
    std::fprintf(stderr, "quorvant-startup: %s %lld\n", name, static_cast<long long>(monotonicNs()));
}

void followFirstPreview(QWidget *mainWindow)
{
    if (enabled())
        new PreviewFollower(mainWindow);
}

} // namespace quorvant::startuptrace
