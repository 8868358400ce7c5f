// The windows with a preview on a real X display: a window that gets its
// first browser view once it is on the screen is made anew there (it then
// draws through the view's texture) and jumps or flashes. Each window with
// a preview place keeps the native window it was first shown with.
#include "guitestsupport.h"

#include "dialogs/fieldeditordialog.h"
#include "mainwindow/startupsplash.h"
#include "preview/previewbrowser.h"
#include "preview/previewsandbox.h"
#include "preview/previewwindows.h"

#include <QGuiApplication>
#include <QTabWidget>
#include <QToolButton>

using namespace quorvant;

namespace {

// Counts the native windows a widget is given: one per creation.
class NativeWindowCounter : public QObject
{
public:
    explicit NativeWindowCounter(QWidget *watched) : QObject(watched) { watched->installEventFilter(this); }
    int created = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::WinIdChange)
            ++created;
        return false;
    }
};

} // namespace

class TestWindowSurfaces : public QObject, public test::ProgramFixture
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The offscreen platform never makes a window anew.
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "runs on an X display (xvfb-run)");
    }
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // The dialogs and preview windows, opened once the main window is
    // there, and their preview asked for as the user does.
    void previewWindowsKeepTheirNativeWindow_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("field editor, tab \"Farbeffekte\"") << QStringLiteral("Tnew_field");
        QTest::newRow("permanent preview") << QStringLiteral("Tperm_preview");
        QTest::newRow("browser preview window") << QStringLiteral("Tpreview");
    }
    void previewWindowsKeepTheirNativeWindow()
    {
        QFETCH(QString, name);
        start();
        auto *top = window->findChild<QWidget *>(name);
        QVERIFY(top && top->isWindow());
        QVERIFY(!top->testAttribute(Qt::WA_WState_Created));
        auto *counter = new NativeWindowCounter(top);
        auto *box = top->findChild<PreviewBrowser *>();
        QVERIFY(box);

        if (name == QLatin1String("Tnew_field")) {
            auto *editor = qobject_cast<FieldEditorDialog *>(top);
            editor->startNew();
            editor->show();
            QVERIFY(QTest::qWaitForWindowExposed(editor));
            auto *tabs = editor->findChild<QTabWidget *>(QStringLiteral("pag_field"));
            tabs->setCurrentWidget(editor->findChild<QWidget *>(QStringLiteral("tab_effects")));
            editor->findChild<QAbstractButton *>(QStringLiteral("rad_use_effect_1"))->click();
        } else if (name == QLatin1String("Tperm_preview")) {
            control<QToolButton>("btn_perm_prev")->click();
            QVERIFY(QTest::qWaitForWindowExposed(top));
        } else {
            top->show();
            QVERIFY(QTest::qWaitForWindowExposed(top));
            PreviewSandbox::instance().setPreviewFile(QStringLiteral("probe.html"), "<title>probe</title><p>probe");
            box->load(PreviewSandbox::previewUrl(QStringLiteral("probe.html")));
        }
        QTRY_VERIFY_WITH_TIMEOUT(box->view() && box->view()->isVisible(), test::PageLoadTimeout);
        QTRY_VERIFY_WITH_TIMEOUT(box->view()->url().scheme().startsWith(QLatin1String("quorvant-")),
                                 test::PageLoadTimeout);
        // The view draws its first frames.
        QTest::qWait(300);
        QCOMPARE(counter->created, 1);
        QVERIFY(top->isVisible());
    }

    // Started as the user starts it, with the start-up window and its
    // pauses: the first "Vorschau" shows the page in the window as it is.
    void mainWindowKeepsItsNativeWindow()
    {
        {
            StartupSplash splash(QStringLiteral("1.2.3"));
            window = startProgram(folders, QString(), true, &splash);
        }
        window->setConnectedCheck([] { return true; });
        auto *counter = new NativeWindowCounter(window.get());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        pages()->setCurrentIndex(MainWindow::Preview);
        QWebEngineView *view = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((view = window->findChild<QWebEngineView *>(QStringLiteral("WebBrowser1")))
                                     && view->isVisible(),
                                 test::PageLoadTimeout);
        QTRY_VERIFY_WITH_TIMEOUT(view->url().scheme() == QLatin1String("quorvant-preview"), test::PageLoadTimeout);
        QTest::qWait(300);
        QCOMPARE(counter->created, 1);
    }
};

QUORVANT_GUI_TEST_MAIN(TestWindowSurfaces)
#include "tst_windowsurfaces.moc"
