// The regeneration path of the running program: a settings change typed
// into the main window, on a 100-field document with the page "Vorschau"
// showing, until the new page text is in the source view and the page was
// handed to the embedded browser, and until the browser has painted the new
// page (the time per iteration of BM_KeyToLoadedPreview; "loaded_ms" is the
// time until its load ended, pictures and scripts included).
#include "benchprogram.h"

#include <Qsci/qsciscintilla.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QWebEngineView>

using namespace quorvant;

namespace {

// The program with the page "Vorschau" showing.
struct Program : bench::Program
{
    Program()
    {
        window->findChild<QTabWidget *>(QStringLiteral("pg_main"))->setCurrentIndex(MainWindow::Preview);
        QCoreApplication::processEvents();
    }
};

void BM_RegenerateAfterTyping(benchmark::State &state)
{
    Program program;
    MainWindow &w = *program.window;
    auto *title = w.findChild<QLineEdit *>(QStringLiteral("ed_title"));
    auto *source = w.findChild<QsciScintilla *>(QStringLiteral("Memo1"));
    int i = 0;
    for (auto _ : state) {
        const int before = w.regeneration().generationCount();
        QTest::keyClick(title, char('a' + (i++ % 26)));
        while (w.regeneration().generationCount() == before)
            QCoreApplication::processEvents();
        benchmark::DoNotOptimize(source->length());
    }
    state.counters["page_lines"] = double(w.regeneration().lastPage().size());
}
// A fixed count of keys: repetitions of the same benchmark must run as
// many iterations each to be summed up (scripts/bench.sh runs 9).
BENCHMARK(BM_RegenerateAfterTyping)->Unit(benchmark::kMillisecond)->Iterations(100);

void BM_KeyToLoadedPreview(benchmark::State &state)
{
    Program program;
    MainWindow &w = *program.window;
    // The form itself in the browser, not the page of missing data.
    auto *errorPage = w.findChild<QCheckBox *>(QStringLiteral("chk_error_page"));
    if (errorPage->isChecked())
        errorPage->click();
    // 0: the page written into the browser (internal), 1: loaded from the
    // preview file (external).
    if (state.range(0) == 1)
        w.findChild<QAbstractButton *>(QStringLiteral("rad_preview_ext"))->click();
    auto *title = w.findChild<QLineEdit *>(QStringLiteral("ed_title"));
    QWebEngineView *browser = bench::previewView(&w, "WebBrowser1");
    int loads = 0;
    QObject::connect(browser, &QWebEngineView::loadFinished, browser, [&loads] { ++loads; });
    bench::PaintCounter painted(browser);
    // The first page load starts the browser's renderer; a key pressed
    // while the browser was still being made may find no page to follow,
    // so keys are pressed until a page has loaded.
    bool loaded = false;
    for (int attempt = 0; attempt < 10 && !loaded; ++attempt) {
        QTest::keyClick(title, 'x');
        loaded = QTest::qWaitFor([&] { return loads > 0; }, 2000);
    }
    // Without a first page every key below waits its bound and is counted
    // in "lost_loads": the repetition still runs its iterations, so that
    // the repetitions can be summed up.
    painted.watch();
    QTest::qWait(200);
    // The time to the first paint of the new page, and the time until its
    // load ended. Once the browser has taken the new page it tells a title
    // (the page's address until the page's own is read): a paint after
    // that is one of the new page. The old page stays on screen, unchanged
    // and unpainted, until the new one is drawn.
    qint64 titled = -1;
    QObject::connect(browser, &QWebEngineView::titleChanged, browser, [&] {
        if (titled < 0)
            titled = painted.nowNs();
    });
    double loadedMs = 0;
    int lost = loaded ? 0 : 1;
    int i = 0;
    for (auto _ : state) {
        const int before = loads;
        const qint64 pressed = painted.nowNs();
        titled = -1;
        QTest::keyClick(title, char('a' + (i++ % 26)));
        qint64 loadEnd = -1;
        auto newPagePainted = [&] { return titled < 0 ? -1 : painted.firstPaintSince(titled); };
        while ((loadEnd < 0 || newPagePainted() < 0) && painted.nowNs() - pressed < 5'000'000'000) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 1);
            if (loadEnd < 0 && loads != before)
                loadEnd = painted.nowNs();
        }
        const qint64 paint = newPagePainted();
        if (loadEnd < 0 || paint < 0)
            ++lost;
        loadedMs += double((loadEnd < 0 ? painted.nowNs() : loadEnd) - pressed) / 1e6;
        state.SetIterationTime(double((paint < 0 ? painted.nowNs() : paint) - pressed) / 1e9);
        // The page settles (a second frame) before the next key.
        QTest::qWait(100);
    }
    state.counters["loaded_ms"] = benchmark::Counter(loadedMs, benchmark::Counter::kAvgIterations);
    // Keys whose page the browser did not load and paint within five
    // seconds (and a first page that never came): the engine itself lost
    // them.
    state.counters["lost_loads"] = lost;
}
BENCHMARK(BM_KeyToLoadedPreview)
    ->ArgName("from_file")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->UseManualTime();

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
