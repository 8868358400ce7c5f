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

// A 100-field document whose project file has about `bytes` bytes: a
// quarter in the style sheet text, half in the options of its list, drop-down
// and radio fields, the rest in labels and values.
FormDocument largeDocument(qsizetype bytes)
{
    FormDocument doc = bench::fullDocument();
    doc.settings.setNumber(Setting::rad_use_css_type, 1);
    doc.styleSheet.clear();
    for (qsizetype n = 0, size = 0; size < bytes / 4; ++n) {
        doc.styleSheet.append(QStringLiteral("  .feld%1 { color: #336699; margin: 2px; }").arg(n));
        size += doc.styleSheet.constLast().size() + 12;
    }
    QList<int> optionSlots;
    for (int slot = 0; slot < SlotCount; ++slot) {
        const QString &type = doc.fields[slot][TypeName];
        if (type == QLatin1String("Liste") || type == QLatin1String("DropdownMenue") || type == QLatin1String("Radiobutton"))
            optionSlots << slot;
    }
    const qsizetype perField = bytes / 2 / optionSlots.size();
    for (int slot : optionSlots) {
        QString options;
        for (int n = 0; options.size() < perField; ++n)
            options += QStringLiteral("Wahl %1#").arg(n);
        doc.fields[slot][Options] = options;
    }
    for (int slot = 0; slot < SlotCount; ++slot)
        doc.fields[slot][DefaultValue] = QString(int(bytes / 4 / SlotCount), u'v');
    return doc;
}

QByteArray projectBytes(const FormDocument &doc)
{
    return test::writeToBytes(doc);
}

// Reads the project from its bytes and builds one page of it with `build`.
template<typename Build>
void pageFromBytes(benchmark::State &state, Build build)
{
    const QByteArray bytes = projectBytes(largeDocument(state.range(0)));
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
BENCHMARK(BM_LargeProjectPage)->Arg(512 * 1024)->Arg(1024 * 1024)->Arg(2048 * 1024)->Arg(4096 * 1024)->Arg(8192 * 1024)->Unit(benchmark::kMillisecond);

void BM_LargeProjectPositionedPage(benchmark::State &state)
{
    pageFromBytes(state, [](GenerationContext &ctx) { return positionedPageOfDocument(ctx); });
}
BENCHMARK(BM_LargeProjectPositionedPage)->Arg(512 * 1024)->Arg(1024 * 1024)->Arg(2048 * 1024)->Arg(4096 * 1024)->Arg(8192 * 1024)->Unit(benchmark::kMillisecond);

// Saving onto an existing project whose style sheet section ends in a
// blank line: every new key goes before it.
void BM_LargeProjectSaveOntoExisting(benchmark::State &state)
{
    const FormDocument doc = largeDocument(state.range(0));
    const QByteArray existing = "[Version]\r\nAppVersionInfo=1.0.0\r\n\r\n[CSS-Code]\r\nrow_count=0\r\nrow0=p {}\r\n\r\n";
    for (auto _ : state) {
        IniFile ini = IniFile::parse(existing);
        writeProject(ini, doc, QStringLiteral("1.0.0"));
        QByteArray out = ini.toBytes();
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_LargeProjectSaveOntoExisting)->Arg(512 * 1024)->Arg(1024 * 1024)->Arg(2048 * 1024)->Arg(4096 * 1024)->Arg(8192 * 1024)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
