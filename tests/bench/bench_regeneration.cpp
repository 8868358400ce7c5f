// The regeneration path of the running program: a settings change typed
// into the main window, on a 100-field document with the page "Vorschau"
// showing, until the new page text is in the source view and the page was
// handed to the embedded browser.
#include "benchdocument.h"

#include "app/programfolders.h"
#include "controlhelpers.h"
#include "mainwindow.h"
#include "project/projectfile.h"
#include "startup.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

using namespace quorvant;

namespace {

struct Program
{
    QTemporaryDir home;
    std::unique_ptr<MainWindow> window;

    Program()
    {
        seedDataFiles(QStringLiteral(QUORVANT_SOURCE_DIR "/data"), home.path());
        const ProgramFolders folders = resolveProgramFolders(home.path());
        const QString project = home.filePath(QStringLiteral("gross.qvt"));
        QString error;
        writeProjectFile(project, bench::fullDocument(), QStringLiteral("1.0.0"), &error);
        window = startProgram(folders, project, false, nullptr);
        window->show();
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
BENCHMARK(BM_RegenerateAfterTyping)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    prepareBrowserEngine();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::_Exit(0);
}
