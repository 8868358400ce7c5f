// How long the window is blocked on a 2 MB project with the permanent
// preview on: a heartbeat timer on the window's thread measures the longest
// time the event loop did not run, from a key press until the rebuilt page
// is loaded in the permanent preview, and from a page switch until the
// window is idle again. The time per iteration is that whole way; the
// counters ending in "longest_block_ms" are what the user feels as a
// freeze.
//
// The undo history's memory on a 2.5 MB style sheet edited 280 times is
// counted as well ("history_mb"), against its bound ("bound_mb"). Each runs
// once per call: a run takes minutes on a large page.
#include "benchprogram.h"

#include "session/documenthistory.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>
#include <QWebEngineView>

using namespace quorvant;

namespace {

// The longest time between two runs of the event loop while it lives.
class Heartbeat
{
public:
    Heartbeat()
    {
        m_timer.setInterval(2);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { m_longest = qMax(m_longest, m_since.restart()); });
        m_since.start();
        m_timer.start();
    }
    void reset()
    {
        m_longest = 0;
        m_since.restart();
    }
    qint64 longest() const { return qMax(m_longest, m_since.elapsed()); }

private:
    QTimer m_timer;
    QElapsedTimer m_since;
    qint64 m_longest = 0;
};

struct LargeProgram : bench::Program
{
    QWebEngineView *permanent = nullptr;
    int loads = 0;

    LargeProgram() : bench::Program(bench::largeDocument(2 * 1024 * 1024))
    {
        auto *pages = window->findChild<QTabWidget *>(QStringLiteral("pg_main"));
        pages->setCurrentIndex(MainWindow::Design);
        window->findChild<QToolButton *>(QStringLiteral("btn_perm_prev"))->click();
        permanent = bench::previewView(window.get(), "web_prev");
        QObject::connect(permanent, &QWebEngineView::loadFinished, permanent, [this] { ++loads; });
        if (!QTest::qWaitFor([this] { return loads > 0; }, 60000))
            qWarning("the permanent preview loaded no page");
    }

    // Waits until the permanent preview has loaded once more and the event
    // loop has nothing left to do.
    void settle(int before)
    {
        if (!QTest::qWaitFor([&] { return loads > before; }, 60000))
            qWarning("the permanent preview did not load the page again");
        QTest::qWait(50);
    }
};

// One key, then the rebuilt page until it is loaded: the longest block
// until the page is rebuilt ("key_to_rebuilt"), and while the browser
// engine loads it ("while_loading", the engine's own work on the window's
// thread).
void BM_TypingWithPermanentPreview(benchmark::State &state)
{
    LargeProgram program;
    auto *title = program.window->findChild<QLineEdit *>(QStringLiteral("ed_title"));
    title->setFocus();
    Heartbeat beat;
    qint64 toRebuilt = 0, whileLoading = 0;
    int i = 0;
    for (auto _ : state) {
        const int before = program.loads;
        const int built = program.window->regeneration().generationCount();
        beat.reset();
        QTest::keyClick(title, char('a' + (i++ % 26)));
        if (!QTest::qWaitFor([&] { return program.window->regeneration().generationCount() > built; }, 60000))
            qWarning("the page was not rebuilt");
        toRebuilt = qMax(toRebuilt, beat.longest());
        beat.reset();
        program.settle(before);
        whileLoading = qMax(whileLoading, beat.longest());
    }
    state.counters["key_to_rebuilt_longest_block_ms"] = double(toRebuilt);
    state.counters["while_loading_longest_block_ms"] = double(whileLoading);
}
BENCHMARK(BM_TypingWithPermanentPreview)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(1);

// A burst of typing as a person types (a key every 80 ms): the window
// answers every key at once; the preview follows when typing pauses.
void BM_TypingBurstWithPermanentPreview(benchmark::State &state)
{
    LargeProgram program;
    auto *title = program.window->findChild<QLineEdit *>(QStringLiteral("ed_title"));
    title->setFocus();
    Heartbeat beat;
    qint64 typing = 0, loading = 0;
    for (auto _ : state) {
        const int before = program.loads;
        beat.reset();
        for (int k = 0; k < 20; ++k) {
            QTest::keyClick(title, char('a' + k));
            QTest::qWait(80);
        }
        typing = qMax(typing, beat.longest());
        beat.reset();
        program.settle(before);
        loading = qMax(loading, beat.longest());
    }
    state.counters["while_typing_longest_block_ms"] = double(typing);
    state.counters["after_typing_longest_block_ms"] = double(loading);
}
BENCHMARK(BM_TypingBurstWithPermanentPreview)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(1);

void BM_PageSwitchWithPermanentPreview(benchmark::State &state)
{
    LargeProgram program;
    auto *pages = program.window->findChild<QTabWidget *>(QStringLiteral("pg_main"));
    Heartbeat beat;
    qint64 longest = 0;
    int i = 0;
    for (auto _ : state) {
        beat.reset();
        pages->setCurrentIndex(i++ % 2 ? MainWindow::Design : MainWindow::Settings);
        QTest::qWait(300);
        longest = qMax(longest, beat.longest());
    }
    state.counters["longest_block_ms"] = double(longest);
}
BENCHMARK(BM_PageSwitchWithPermanentPreview)->Unit(benchmark::kMillisecond)->Iterations(6)->Repetitions(1);

// 280 edits of a 2.5 MB style sheet, each handed over as new texts, as the
// style sheet editor does.
void BM_HistoryOfLargeStyleSheet(benchmark::State &state)
{
    for (auto _ : state) {
        FormDocument doc = bench::fullDocument();
        for (qsizetype size = 0, n = 0; size < 2500 * 1024; ++n) {
            doc.styleSheet << QStringLiteral("  .feld%1 { color: #336699; margin: 2px; }").arg(n);
            size += doc.styleSheet.constLast().size();
        }
        DocumentHistory history(&doc, {});
        history.reset();
        for (int step = 0; step < 280; ++step) {
            QStringList sheet;
            sheet.reserve(doc.styleSheet.size());
            for (const QString &line : std::as_const(doc.styleSheet))
                sheet << QString(line.constData(), line.size());
            sheet[sheet.size() / 2] = QStringLiteral("  .mitte { width: %1px; }").arg(step);
            doc.styleSheet = sheet;
            history.commit(QStringLiteral("CSS"));
        }
        state.counters["history_mb"] = double(history.memoryUsed()) / (1024 * 1024);
        state.counters["bound_mb"] = double(history.memoryBound()) / (1024 * 1024);
        state.counters["steps_kept"] = history.stack()->count();
    }
}
BENCHMARK(BM_HistoryOfLargeStyleSheet)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
