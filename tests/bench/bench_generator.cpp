// Building the page of a document with all 100 fields, every field type,
// hover effects and the style groups.
#include "benchdocument.h"
#include "generator/codeexport.h"
#include "generator/pageassembly.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

using namespace quorvant;

namespace {

using bench::fullDocument;

// Shared body of the two page benchmarks: both set three columns, so they differ only in the
// chk_td_classic flag that `classic` carries.
void run(benchmark::State &state, bool classic)
{
    FormDocument doc = fullDocument();
    doc.settings.setFlag(Setting::chk_td_classic, classic);
    doc.settings.setNumber(Setting::spn_col_count, 3);
    GenerationContext ctx;
    ctx.doc = &doc;
    ctx.versionText = QStringLiteral("1.0.0");
    for (auto _ : state) {
        // Each iteration builds from its own copy of ctx, so every call to assemblePage starts
        // from the same context.
        GenerationContext c = ctx;
        PageResult r = assemblePage(c);
        // DoNotOptimize keeps the result in use, so the compiler cannot drop the build as dead
        // code.
        benchmark::DoNotOptimize(r);
    }
}

} // namespace

static void BM_AssemblePageClassic(benchmark::State &state)
{
    run(state, true);
}
BENCHMARK(BM_AssemblePageClassic)->Unit(benchmark::kMicrosecond);

static void BM_AssemblePageMultiColumn(benchmark::State &state)
{
    run(state, false);
}
BENCHMARK(BM_AssemblePageMultiColumn)->Unit(benchmark::kMicrosecond);

static void BM_AssembleAndEncodePage(benchmark::State &state)
{
    // Neither the classic flag, the column count nor the version text is set here: the document's
    // own settings are used, and encodeLines is timed along with the build.
    FormDocument doc = fullDocument();
    GenerationContext ctx;
    ctx.doc = &doc;
    for (auto _ : state) {
        GenerationContext c = ctx;
        QByteArray bytes = encodeLines(assemblePage(c).lines);
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_AssembleAndEncodePage)->Unit(benchmark::kMicrosecond);

static void BM_CodeExport(benchmark::State &state)
{
    FormDocument doc = fullDocument();
    GenerationContext ctx;
    ctx.doc = &doc;
    for (auto _ : state) {
        // Each part gets a fresh copy of nothing: both exports share one copy per iteration, so
        // the head and the body are timed together as one export.
        GenerationContext c = ctx;
        QStringList head = exportHeadPart(c);
        QStringList body = exportBodyPart(c);
        benchmark::DoNotOptimize(head);
        benchmark::DoNotOptimize(body);
    }
}
BENCHMARK(BM_CodeExport)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    // The offscreen platform lets QGuiApplication start without a display; it must be set before
    // the application object is made.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
