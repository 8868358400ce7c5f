// Reading and writing a project with all 100 fields and every cell filled.
#include "testsupport.h"

#include <benchmark/benchmark.h>

using namespace quorvant;

static void BM_WriteProject(benchmark::State &state)
{
    // The document is built once, outside the timing, so only writing it to bytes is measured.
    const FormDocument doc = test::fullyChangedDocument();
    for (auto _ : state) {
        QByteArray bytes = test::writeToBytes(doc);
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_WriteProject)->Unit(benchmark::kMicrosecond);

static void BM_ReadProject(benchmark::State &state)
{
    // The bytes are written once before the loop. The same doc is read into on every iteration, so
    // each read after the first lands on an already filled document.
    const QByteArray bytes = test::writeToBytes(test::fullyChangedDocument());
    FormDocument doc;
    for (auto _ : state) {
        readProject(IniFile::parse(bytes), doc);
        benchmark::DoNotOptimize(doc);
    }
}
BENCHMARK(BM_ReadProject)->Unit(benchmark::kMicrosecond);

static void BM_SaveProjectFile(benchmark::State &state)
{
    const FormDocument doc = test::fullyChangedDocument();
    QTemporaryDir dir;
    // Every iteration saves to this one path, so each save after the first replaces an existing
    // file; the temporary folder goes when dir does.
    const QString path = dir.filePath(QStringLiteral("bench.qvt"));
    for (auto _ : state)
        benchmark::DoNotOptimize(writeProjectFile(path, doc, QStringLiteral("1.0.0"), nullptr));
}
BENCHMARK(BM_SaveProjectFile)->Unit(benchmark::kMicrosecond);

static void BM_OpenProjectFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.qvt"));
    // The file is written once, untimed, so the loop measures only opening and reading it.
    writeProjectFile(path, test::fullyChangedDocument(), QStringLiteral("1.0.0"), nullptr);
    FormDocument doc;
    for (auto _ : state) {
        readProjectFile(path, doc);
        benchmark::DoNotOptimize(doc);
    }
}
BENCHMARK(BM_OpenProjectFile)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
