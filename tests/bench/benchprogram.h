#pragma once

// The running program on a 100-field document, for the benchmarks of the
// windows.
#include "benchdocument.h"

#include "mainwindow/mainwindow.h"
#include "mainwindow/startup.h"
#include "preview/browserengine.h"
#include "preview/previewbrowser.h"
#include "program/programfolders.h"
#include "project/projectfile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QWebEngineView>

#include <benchmark/benchmark.h>

#include <memory>

namespace quorvant::bench {

struct Program
{
    QTemporaryDir home;
    std::unique_ptr<MainWindow> window;

    explicit Program(const FormDocument &doc = fullDocument())
    {
        seedDataFiles(QStringLiteral(QUORVANT_SOURCE_DIR "/data"), home.path());
        const ProgramFolders folders = resolveProgramFolders(home.path());
        const QString project = home.filePath(QStringLiteral("gross.qvt"));
        Failure error;
        writeProjectFile(project, doc, QStringLiteral("1.0.0"), &error);
        window = startProgram(folders, project, false, nullptr);
        window->show();
        QCoreApplication::processEvents();
    }
};

// A browser view of a preview (the views are made when first needed).
inline QWebEngineView *previewView(QWidget *root, const char *name)
{
    auto *box = root->findChild<PreviewBrowser *>(QStringLiteral("box_") + QLatin1String(name));
    if (!box)
        qFatal("no place of the browser view %s", name);
    return box->makeView();
}

// Records when the widgets a browser view draws its page into are painted,
// on a clock started with the counter.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWebEngineView *view) : QObject(view), m_view(view)
    {
        m_clock.start();
        watch();
    }
    qint64 nowNs() const { return m_clock.nsecsElapsed(); }
    int paints() const { return int(m_times.size()); }
    // The time of the first paint at or after `ns`; -1 while there is none.
    qint64 firstPaintSince(qint64 ns) const
    {
        for (qint64 t : m_times)
            if (t >= ns)
                return t;
        return -1;
    }
    // The engine may replace the widget it draws into.
    void watch()
    {
        for (QWidget *w : m_view->findChildren<QWidget *>())
            w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            m_times.append(m_clock.nsecsElapsed());
        return false;
    }

private:
    QWebEngineView *m_view;
    QElapsedTimer m_clock;
    QList<qint64> m_times;
};

// The benchmark program: the browser engine is prepared before the
// application object exists; the windows run on the offscreen platform
// unless QT_QPA_PLATFORM names another (xcb under Xvfb draws as a desktop
// does).
inline int runBenchmarks(int argc, char **argv)
{
    prepareBrowserEngine();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::_Exit(0);
}

} // namespace quorvant::bench
