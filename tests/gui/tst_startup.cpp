// The start of the program: the main window is there before the browser
// engine, and what the user asks of a preview meanwhile is not lost.
#include "guitestsupport.h"

#include "dialogs/fieldeditordialog.h"
#include "mainwindow/startupsplash.h"
#include "preview/previewbrowser.h"
#include "preview/previewsandbox.h"
#include "preview/previewwindows.h"

#include <QCheckBox>
#include <QToolButton>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>

using namespace quorvant;

namespace {

// What a script finds in the page shown.
QString pageText(QWebEngineView *view, const QString &script)
{
    QString result = QStringLiteral("(none)");
    bool answered = false;
    view->page()->runJavaScript(script, [&](const QVariant &v) {
        result = v.toString();
        answered = true;
    });
    if (!QTest::qWaitFor([&] { return answered; }, 5000))
        return QStringLiteral("(no answer)");
    return result;
}

} // namespace

class TestStartup : public QObject, public test::ProgramFixture
{
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // Made and not yet shown, the windows hold no browser view: the engine
    // starts after the main window is painted.
    void windowsAreMadeWithoutTheBrowser()
    {
        window = startProgram(folders, QString(), false, nullptr);
        QVERIFY(window->findChildren<QWebEngineView *>().isEmpty());
        for (QWidget *top : QApplication::topLevelWidgets())
            QVERIFY2(top->findChildren<QWebEngineView *>().isEmpty(), qPrintable(top->objectName()));
        QVERIFY(window->findChild<PreviewBrowser *>(QStringLiteral("box_WebBrowser1")));
    }

    // Where the start-up window with its pauses makes the user wait anyway,
    // the browser engine starts behind it: the pauses handle the events
    // waiting meanwhile.
    void theEngineStartsBehindTheStartupWindow()
    {
        StartupSplash splash(QStringLiteral("1.2.3"));
        window = startProgram(folders, QString(), true, &splash);
        QVERIFY(!splash.isVisible());
        QCOMPARE(splash.position(), 100);
        QWebEngineView *view = window->findChild<QWebEngineView *>(QStringLiteral("WebBrowser1"));
        QVERIFY(view);
        QCOMPARE(view->page()->profile(), PreviewSandbox::instance().profile());
    }

    // Shown and painted, the window still has no browser; choosing
    // "Vorschau" makes its view, a view of the sandbox, named for the
    // screen reader, and shows the page there.
    void theBrowserIsMadeWhenAPreviewIsShown()
    {
        start();
        QTest::qWait(200);
        QVERIFY(window->findChildren<QWebEngineView *>().isEmpty());
        pages()->setCurrentIndex(MainWindow::Preview);
        QWebEngineView *view = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(view = window->findChild<QWebEngineView *>(QStringLiteral("WebBrowser1")),
                                 test::PageLoadTimeout);
        QCOMPARE(view->page()->profile(), PreviewSandbox::instance().profile());
        QCOMPARE(view->accessibleName(), QStringLiteral("Vorschau"));
        QTRY_COMPARE_WITH_TIMEOUT(view->url().scheme(), QStringLiteral("quorvant-preview"), test::PageLoadTimeout);
        QCOMPARE(window->findChildren<QWebEngineView *>().size(), 1);
    }

    // "Vorschau" chosen before the window shows, as a key pressed at once
    // would: the page waits for the browser and is shown when it is there.
    void previewAskedDuringStartIsShown_data()
    {
        QTest::addColumn<bool>("errorPage");
        QTest::newRow("the form") << false;
        QTest::newRow("the page of missing data") << true;
    }
    void previewAskedDuringStartIsShown()
    {
        QFETCH(bool, errorPage);
        const QString project = writeProject(QStringLiteral("start.qvt"), [](FormDocument &doc) {
            doc.settings.setText(Setting::ed_title, QStringLiteral("Gleich zu sehen"));
        });
        window = startProgram(folders, project, false, nullptr);
        window->setConnectedCheck([] { return true; });
        if (control<QCheckBox>("chk_error_page")->isChecked() != errorPage)
            control<QCheckBox>("chk_error_page")->click();
        pages()->setCurrentIndex(MainWindow::Preview);
        // The rebuild the page change asked for, before the event loop turns.
        window->regeneration().regenerate();
        // Asked, and no view to show it in yet.
        QVERIFY(!window->findChild<QWebEngineView *>(QStringLiteral("WebBrowser1")));
        auto *box = control<PreviewBrowser>("box_WebBrowser1");
        QVERIFY(!box->waitingUrl().isEmpty());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QWebEngineView *view = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(view = window->findChild<QWebEngineView *>(QStringLiteral("WebBrowser1")),
                                 test::PageLoadTimeout);
        const QString file = errorPage ? QStringLiteral("/fehler.html") : QStringLiteral("/preview.html");
        QTRY_COMPARE_WITH_TIMEOUT(view->url().path(), file, test::PageLoadTimeout);
        if (errorPage) {
            QTRY_VERIFY_WITH_TIMEOUT(pageText(view, QStringLiteral("document.body ? document.body.innerText : ''"))
                                         .contains(QStringLiteral("fehlen")),
                                     test::PageLoadTimeout);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(pageText(view, QStringLiteral("document.body ? document.body.innerText : ''"))
                                         .contains(QStringLiteral("Gleich zu sehen")),
                                     test::PageLoadTimeout);
        }
        QVERIFY(box->waitingUrl().isEmpty());
    }

    // Pages asked of a place before its view is there: only the newest is
    // shown; going to the empty page makes no view.
    void newestPageWaitsForTheView()
    {
        start();
        PreviewSandbox::instance().setPreviewFile(QStringLiteral("eins.html"), "<title>eins</title>");
        PreviewSandbox::instance().setPreviewFile(QStringLiteral("zwei.html"), "<title>zwei</title>");
        PreviewBrowser box;
        box.setViewName(QStringLiteral("probe"));
        box.navigate(QUrl(QStringLiteral("about:blank")));
        QTest::qWait(50);
        QVERIFY(!box.view());
        box.load(PreviewSandbox::previewUrl(QStringLiteral("eins.html")));
        box.load(PreviewSandbox::previewUrl(QStringLiteral("zwei.html")));
        QTRY_VERIFY_WITH_TIMEOUT(box.view(), test::PageLoadTimeout);
        QCOMPARE(box.view()->objectName(), QStringLiteral("probe"));
        QCOMPARE(box.view()->page()->profile(), PreviewSandbox::instance().profile());
        QTRY_COMPARE_WITH_TIMEOUT(box.view()->title(), QStringLiteral("zwei"), test::PageLoadTimeout);
        QCOMPARE(box.view()->history()->count(), 1);
    }

    // The permanent preview switched on at once shows the page.
    void permanentPreviewSwitchedOnAtOnceShowsThePage()
    {
        window = startProgram(folders, QString(), false, nullptr);
        window->setConnectedCheck([] { return true; });
        window->show();
        control<QToolButton>("btn_perm_prev")->click();
        QWebEngineView *view = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            view = window->windows().permanentPreview->findChild<QWebEngineView *>(QStringLiteral("web_prev")),
            test::PageLoadTimeout);
        QTRY_VERIFY_WITH_TIMEOUT(view->url().scheme() == QLatin1String("quorvant-preview"), test::PageLoadTimeout);
        QCOMPARE(view->page()->profile(), PreviewSandbox::instance().profile());
    }
};

QUORVANT_GUI_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
