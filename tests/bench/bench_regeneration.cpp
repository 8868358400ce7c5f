// The regeneration path of the running program: a settings change typed
// into the main window, on a 100-field document with the page "Vorschau"
// showing, until the new page text is in the source view and the page was
// handed to the embedded browser.
#include "benchprogram.h"

#include <Qsci/qsciscintilla.h>

#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

using namespace quorvant;

namespace {

void BM_RegenerateAfterTyping(benchmark::State &state)
{
    bench::Program program;
    MainWindow &w = *program.window;
    w.findChild<QTabWidget *>(QStringLiteral("pg_main"))->setCurrentIndex(MainWindow::Preview);
    QCoreApplication::processEvents();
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
BENCHMARK(BM_RegenerateAfterTyping)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
