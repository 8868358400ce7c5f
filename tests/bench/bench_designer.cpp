// The positioning designer on a 100-field document: opening it from the
// tool bar until it is painted, and one step of dragging a field until the
// field area is painted again.
#include "benchprogram.h"

#include "designer/designerwindow.h"
#include "designer/designsurface.h"

#include <QElapsedTimer>
#include <QTest>
#include <QToolButton>
#include <QWindow>

using namespace quorvant;

namespace {

// Notes when the field area was painted.
class PaintWatch : public QObject
{
public:
    bool painted = false;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// Runs the event loop until the field area was painted; false when it was
// not within ten seconds.
bool waitForPaint(PaintWatch &watch)
{
    QElapsedTimer timer;
    timer.start();
    while (!watch.painted) {
        QCoreApplication::processEvents();
        if (timer.elapsed() > 10000)
            return false;
    }
    return true;
}

void BM_OpenDesigner(benchmark::State &state)
{
    bench::Program program;
    auto *designer = program.window->findChild<DesignerWindow *>(QStringLiteral("Tctrl_move"));
    auto *button = program.window->findChild<QToolButton *>(QStringLiteral("btn_tb_move"));
    PaintWatch watch;
    designer->surface()->installEventFilter(&watch);
    for (auto _ : state) {
        watch.painted = false;
        button->click();
        if (!waitForPaint(watch)) {
            state.SkipWithError("the designer was not painted");
            break;
        }
        state.PauseTiming();
        designer->hide();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["controls"] = double(designer->surface()->controls().size());
}
BENCHMARK(BM_OpenDesigner)->Unit(benchmark::kMillisecond);

void BM_DragStep(benchmark::State &state)
{
    bench::Program program;
    auto *designer = program.window->findChild<DesignerWindow *>(QStringLiteral("Tctrl_move"));
    program.window->findChild<QToolButton *>(QStringLiteral("btn_tb_move"))->click();
    if (!QTest::qWaitForWindowExposed(designer)) {
        state.SkipWithError("the designer was not shown");
        return;
    }
    DesignSurface *surface = designer->surface();
    PaintWatch watch;
    surface->installEventFilter(&watch);
    // The field of slot 0, grabbed in its middle; every step moves it one
    // grid step to the right or back.
    QWidget *field = surface->controls().at(1);
    QWindow *win = designer->windowHandle();
    const QPoint grab = surface->mapTo(designer, field->geometry().center());
    QTest::mousePress(win, Qt::LeftButton, {}, grab);
    QTest::mouseMove(win, grab + QPoint(DesignSurface::GridStep, 0));
    int i = 0;
    for (auto _ : state) {
        watch.painted = false;
        QTest::mouseMove(win, grab + QPoint(DesignSurface::GridStep * (i++ % 2 ? 1 : 2), 0));
        if (!waitForPaint(watch)) {
            state.SkipWithError("the field area was not painted");
            break;
        }
    }
    QTest::mouseRelease(win, Qt::LeftButton, {}, grab);
    state.counters["controls"] = double(surface->controls().size());
}
BENCHMARK(BM_DragStep)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
