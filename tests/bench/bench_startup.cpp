// The start of the desktop program, as a user waits for it: the real
// program is started as a child process (offscreen, without the pauses of
// the start-up window, QUORVANT_STARTUP_TRACE set), which writes the time
// of each milestone and quits. Each counter ending in "_ms" is the time
// from the process start to that milestone, in milliseconds:
//   main_ms            main() runs (loading the program and its libraries)
//   qapplication_ms    the application object exists
//   window_built_ms    the main window and the other windows are made
//   window_painted_ms  the main window is painted for the first time
//   engine_ready_ms    the browser engine has its first preview view
//   preview_loaded_ms  the first preview page is loaded
//   preview_painted_ms the first preview page is painted
// BM_ProgramStart: the program asks for the page "Vorschau" right after
// its first paint, as a user pressing F9 at once would, and quits once
// that preview is painted; the time per iteration is that to the painted
// preview. BM_ProgramStartWithoutPreview: a start where no preview is
// looked at; the program quits a second after its first paint, and the
// time per iteration is that to the first paint. peak_mib is the largest
// resident size of the program's own process (the engine's renderer runs
// in a process of its own).
//
// BM_CommandLineStart is the same for `quorvant-cli --version`: what
// starting a Qt program at all costs on this machine.
//
// QUORVANT_BENCH_PROGRAMS=DIR starts the programs of another folder.
// Run it with repetitions (scripts/bench.sh gives 9): each repetition is
// one start, and the medians are the figures.
#include "benchdocument.h"

#include "program/programfolders.h"
#include "project/projectfile.h"

#include <QDir>
#include <QHash>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

using namespace quorvant;

namespace {

qint64 monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

struct ChildRun
{
    bool ok = false;
    QString error;
    qint64 startNs = 0;
    qint64 endNs = 0;
    QHash<QByteArray, qint64> marks; // milestone -> monotonic ns
    double peakMib = 0;              // MiB
};

// Starts `args` with the extra environment `env`, reads its standard error
// until it ends (at most `timeoutMs`) and waits for it.
ChildRun runChild(const std::vector<std::string> &args, const std::vector<std::string> &env, int timeoutMs)
{
    ChildRun run;
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        run.error = QStringLiteral("pipe failed");
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> environment = env;
    for (char **e = environ; *e; ++e) {
        const std::string entry(*e);
        const std::string name = entry.substr(0, entry.find('=') + 1);
        bool replaced = false;
        for (const std::string &own : env)
            replaced = replaced || own.compare(0, name.size(), name) == 0;
        if (!replaced)
            environment.push_back(entry);
    }
    std::vector<char *> argv, envp;
    for (const std::string &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    for (const std::string &e : environment)
        envp.push_back(const_cast<char *>(e.c_str()));
    envp.push_back(nullptr);

    pid_t pid = 0;
    run.startNs = monotonicNs();
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        run.error = QStringLiteral("cannot start %1: %2").arg(QString::fromStdString(args[0]), strerror(spawned));
        return run;
    }
    QByteArray output;
    const qint64 deadline = run.startNs + qint64(timeoutMs) * 1000000;
    for (;;) {
        const qint64 left = (deadline - monotonicNs()) / 1000000;
        if (left <= 0) {
            kill(pid, SIGKILL);
            run.error = QStringLiteral("the program did not end in time");
            break;
        }
        pollfd p{fds[0], POLLIN, 0};
        if (poll(&p, 1, int(left)) <= 0)
            continue;
        char buffer[4096];
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        output.append(buffer, n);
        // The program is done once it marked the last milestone; the end of
        // the engine's processes is not part of the start.
        if (output.contains("quorvant-startup: peak_kib ") && run.endNs == 0)
            run.endNs = monotonicNs();
    }
    close(fds[0]);
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    if (run.endNs == 0)
        run.endNs = monotonicNs();
    run.peakMib = double(usage.ru_maxrss) / 1024.0;
    for (const QByteArray &line : output.split('\n')) {
        const QList<QByteArray> parts = line.trimmed().split(' ');
        if (parts.size() == 3 && parts[0] == "quorvant-startup:")
            run.marks.insert(parts[1], parts[2].toLongLong());
    }
    // The program's own peak where it tells it.
    if (run.marks.contains("peak_kib"))
        run.peakMib = double(run.marks.take("peak_kib")) / 1024.0;
    if (run.error.isEmpty() && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
        run.error = QStringLiteral("the program failed: %1").arg(QString::fromLocal8Bit(output.right(2000)));
    run.ok = run.error.isEmpty();
    return run;
}

// The folder of the programs: the build's, or QUORVANT_BENCH_PROGRAMS
// (to compare with another build).
std::string programPath(const char *name)
{
    const QByteArray dir = qgetenv("QUORVANT_BENCH_PROGRAMS");
    return (dir.isEmpty() ? std::string(QUORVANT_BINARY_DIR) : dir.toStdString()) + "/" + name;
}

std::vector<std::string> childEnvironment(const char *trace)
{
    return {"QT_QPA_PLATFORM=offscreen", "QUORVANT_NO_SPLASH_PAUSES=1", std::string("QUORVANT_STARTUP_TRACE=") + trace,
            "QTWEBENGINE_DISABLE_SANDBOX=1"};
}

const char *const kMilestones[][2] = {
    {"main", "main_ms"},
    {"app", "qapplication_ms"},
    {"window", "window_built_ms"},
    {"painted", "window_painted_ms"},
    {"engine", "engine_ready_ms"},
    {"loaded", "preview_loaded_ms"},
    {"preview", "preview_painted_ms"},
};

// One start per iteration, in the trace mode `trace`, timed to the
// milestone `last`; argument 0: a new form, 1: the 100-field project.
void startProgram(benchmark::State &state, const char *trace, const char *last)
{
    for (auto _ : state) {
        state.PauseTiming();
        // A program folder of its own each time: a first start of the day
        // finds the same files.
        QTemporaryDir home;
        seedDataFiles(QStringLiteral(QUORVANT_SOURCE_DIR "/data"), home.path());
        std::vector<std::string> args{programPath("quorvant"), "--home", home.path().toStdString()};
        if (state.range(0) == 1) {
            const QString project = home.filePath(QStringLiteral("gross.qvt"));
            Failure error;
            writeProjectFile(project, bench::fullDocument(), QStringLiteral("1.0.0"), &error);
            args.push_back(project.toStdString());
        }
        state.ResumeTiming();
        const ChildRun run = runChild(args, childEnvironment(trace), 60000);
        if (!run.ok) {
            state.SkipWithError(qPrintable(run.error));
            return;
        }
        if (!run.marks.contains(last)) {
            state.SkipWithError((std::string("no milestone ") + last).c_str());
            return;
        }
        for (const auto &m : kMilestones)
            if (run.marks.contains(m[0]))
                state.counters[m[1]] = double(run.marks.value(m[0]) - run.startNs) / 1e6;
        state.counters["peak_mib"] = run.peakMib;
        state.SetIterationTime(double(run.marks.value(last) - run.startNs) / 1e9);
    }
}

void BM_ProgramStart(benchmark::State &state)
{
    startProgram(state, "1", "preview");
}
BENCHMARK(BM_ProgramStart)
    ->ArgName("project")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_ProgramStartWithoutPreview(benchmark::State &state)
{
    startProgram(state, "window", "painted");
}
BENCHMARK(BM_ProgramStartWithoutPreview)
    ->ArgName("project")
    ->Arg(0)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_CommandLineStart(benchmark::State &state)
{
    for (auto _ : state) {
        const ChildRun run = runChild({programPath("quorvant-cli"), "--version"}, {}, 20000);
        if (!run.ok) {
            state.SkipWithError(qPrintable(run.error));
            return;
        }
        state.SetIterationTime(double(run.endNs - run.startNs) / 1e9);
        state.counters["peak_mib"] = run.peakMib;
    }
}
BENCHMARK(BM_CommandLineStart)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
