// A large project from its bytes to the page: reading the project file,
// building the page and encoding it, as `quorvant-cli page` does; the same
// for the positioned page, and saving the project onto an existing file.
// Project sizes of 0.5 to 8 MB: the time grows with the size, not with
// its square.
#include "benchdocument.h"

#include "generator/pageassembly.h"
#include "positioning/positionedpage.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

using namespace quorvant;

namespace {

QByteArray projectBytes(const FormDocument &doc)
{
    return test::writeToBytes(doc);
}

// Reads the project from its bytes and builds one page of it with `build`.
template <typename Build>
void pageFromBytes(benchmark::State &state, Build build)
{
    const QByteArray bytes = projectBytes(bench::largeDocument(state.range(0)));
    for (auto _ : state) {
        FormDocument doc;
        doc.newDocument(test::plainSources());
        readProject(IniFile::parse(bytes), doc);
        GenerationContext ctx;
        ctx.doc = &doc;
        ctx.versionText = QStringLiteral("1.0.0");
        QByteArray page = encodeLines(build(ctx).lines);
        benchmark::DoNotOptimize(page);
    }
    state.counters["project_bytes"] = double(bytes.size());
}

void BM_LargeProjectPage(benchmark::State &state)
{
    pageFromBytes(state, [](GenerationContext &ctx) { return assemblePage(ctx); });
}
BENCHMARK(BM_LargeProjectPage)
    ->Arg(512 * 1024)
    ->Arg(1024 * 1024)
    ->Arg(2048 * 1024)
    ->Arg(4096 * 1024)
    ->Arg(8192 * 1024)
    ->Unit(benchmark::kMillisecond);

void BM_LargeProjectPositionedPage(benchmark::State &state)
{
    pageFromBytes(state, [](GenerationContext &ctx) { return positionedPageOfDocument(ctx); });
}
BENCHMARK(BM_LargeProjectPositionedPage)
    ->Arg(512 * 1024)
    ->Arg(1024 * 1024)
    ->Arg(2048 * 1024)
    ->Arg(4096 * 1024)
    ->Arg(8192 * 1024)
    ->Unit(benchmark::kMillisecond);

// Saving onto an existing project whose style sheet section ends in a
// blank line: every new key goes before it.
void BM_LargeProjectSaveOntoExisting(benchmark::State &state)
{
    const FormDocument doc = bench::largeDocument(state.range(0));
    const QByteArray existing
        = "[Version]\r\nAppVersionInfo=1.0.0\r\n\r\n[CSS-Code]\r\nrow_count=0\r\nrow0=p {}\r\n\r\n";
    for (auto _ : state) {
        IniFile ini = IniFile::parse(existing);
        writeProject(ini, doc, QStringLiteral("1.0.0"));
        QByteArray out = ini.toBytes();
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_LargeProjectSaveOntoExisting)
    ->Arg(512 * 1024)
    ->Arg(1024 * 1024)
    ->Arg(2048 * 1024)
    ->Arg(4096 * 1024)
    ->Arg(8192 * 1024)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
