#pragma once

#include "common/dialogs.h"
#include "document/formdocument.h"
#include "filepermissions.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/startup.h"
#include "preview/browserengine.h"
#include "preview/previewbrowser.h"
#include "program/programfolders.h"
#include "project/projectfile.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QTemporaryDir>
#include <QTimer>

#include <QTabWidget>
#include <QTest>
#include <QWebEngineView>

#include <functional>
#include <memory>
#include <optional>

#include <unistd.h>

namespace quorvant::test {

// How long a test waits for a page to show: a machine busy with other tests
// (the browser tests run Chromium beside them) starts the browser engine
// slowly.
constexpr int PageLoadTimeout = 45000;

// Answers the program's dialogs from queues and records the message boxes.
class ScriptedDialogs : public DialogService
{
public:
    struct Shown
    {
        QMessageBox::Icon icon;
        QString text;
    };

    QList<std::optional<QColor>> colours;
    QList<QString> openFiles;
    QList<QString> saveFiles;
    QList<QString> folders; // answers of the folder dialog; none left: cancelled
    QList<QMessageBox::StandardButton> answers;
    QVector<QColor> colourDialogOpenedWith;
    QVector<Shown> messages;
    struct Asked
    {
        QString caption;
        QString prompt;
    };
    QList<std::optional<QString>> texts; // answers of input boxes; none left: cancelled
    QVector<Asked> inputBoxes;
    int saveDialogs = 0;
    QStringList overwriteQuestions;
    // What the save and folder dialogs were opened with, in order.
    struct Opened
    {
        QString caption;
        QString start;
    };
    QVector<Opened> saveDialogsOpened;
    QVector<Opened> folderDialogsOpened;

    std::optional<QColor> chooseColour(QWidget *, const QColor &initial) override
    {
        colourDialogOpenedWith << initial;
        return colours.isEmpty() ? std::nullopt : colours.takeFirst();
    }
    QString openFileName(QWidget *, const QString &, const QString &, const QString &) override
    {
        return openFiles.isEmpty() ? QString() : openFiles.takeFirst();
    }
    // A chosen file that exists asks, when told to, as the file dialog
    // does; "No" counts as cancelling the dialog.
    QString saveFileName(QWidget *, const QString &caption, const QString &start, const QString &, const QString &,
                         SaveOption option) override
    {
        ++saveDialogs;
        saveDialogsOpened.push_back({caption, start});
        const QString path = saveFiles.isEmpty() ? QString() : saveFiles.takeFirst();
        if (option == ConfirmOverwrite && !path.isEmpty() && QFileInfo::exists(path)) {
            overwriteQuestions << path;
            if (!answers.isEmpty() && answers.takeFirst() != QMessageBox::Yes)
                return QString();
        }
        return path;
    }
    QString existingFolder(QWidget *, const QString &caption, const QString &start) override
    {
        folderDialogsOpened.push_back({caption, start});
        return folders.isEmpty() ? QString() : folders.takeFirst();
    }
    QMessageBox::StandardButton message(QWidget *, QMessageBox::Icon icon, const QString &text,
                                        QMessageBox::StandardButtons buttons) override
    {
        messages.push_back({icon, text});
        if (!answers.isEmpty())
            return answers.takeFirst();
        return buttons.testFlag(QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::Cancel;
    }
    std::optional<QString> textInput(QWidget *, const QString &caption, const QString &prompt, const QString &) override
    {
        inputBoxes.push_back({caption, prompt});
        return texts.isEmpty() ? std::nullopt : texts.takeFirst();
    }
};

// Runs `trigger` and hands the first modal dialog of type D it opens to
// `handle`, which must close it. False when no such dialog came.
template <class D>
bool withModal(const std::function<void()> &trigger, const std::function<void(D *)> &handle)
{
    bool seen = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto *d = qobject_cast<D *>(QApplication::activeModalWidget())) {
            poll.stop();
            seen = true;
            handle(d);
        }
    });
    poll.start();
    trigger();
    poll.stop();
    return seen;
}

// Whether a file can be created in the folder now.
// A control of a window by its object name; a missing one ends the test.
template <class T>
T *child(QWidget *window, const char *name)
{
    T *found = window->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

inline bool canCreateIn(const QString &folder)
{
    QFile probe(folder + QStringLiteral("/.probe"));
    if (!probe.open(QIODevice::WriteOnly))
        return false;
    probe.remove();
    return true;
}

// A program folder of its own with the installed data files and the
// built translations (found in the program folder's "translations").
inline ProgramFolders freshProgramFolder(const QTemporaryDir &dir)
{
    seedDataFiles(QStringLiteral(QUORVANT_SOURCE_DIR "/data"), dir.path());
    QDir().mkpath(dir.filePath(QStringLiteral("translations")));
    for (const QFileInfo &qm : QDir(QStringLiteral(QUORVANT_TRANSLATIONS_DIR)).entryInfoList({QStringLiteral("*.qm")}))
        QFile::copy(qm.absoluteFilePath(), dir.filePath(QStringLiteral("translations/") + qm.fileName()));
    return resolveProgramFolders(dir.path());
}

// A started program in a program folder of its own, with its dialogs
// answered by the test.
class ProgramFixture
{
public:
    std::unique_ptr<QTemporaryDir> home;
    ProgramFolders folders;
    ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;
    QList<QUrl> opened;
    bool online = true;

    void setUp()
    {
        home = std::make_unique<QTemporaryDir>();
        folders = freshProgramFolder(*home);
        dialogs = ScriptedDialogs();
        setDialogService(&dialogs);
        opened.clear();
        online = true;
    }

    void tearDown()
    {
        if (window) {
            // Leave without the prompt.
            dialogs.answers = {QMessageBox::No};
            window->close();
            window.reset();
        }
        setDialogService(nullptr);
    }

    void start(const QString &project = QString())
    {
        window = startProgram(folders, project, false, nullptr);
        window->setUrlOpener([this](const QUrl &url) { opened << url; });
        window->setConnectedCheck([this] { return online; });
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    template <class T>
    T *control(const char *name)
    {
        T *w = window->findChild<T *>(QLatin1String(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }

    QTabWidget *pages() { return control<QTabWidget>("pg_main"); }
    // A browser view of a preview. The views are made when first needed;
    // a test that reaches for one needs it.
    QWebEngineView *previewView(const char *name, QWidget *in = nullptr)
    {
        QWidget *root = in ? in : window.get();
        auto *box = root->findChild<PreviewBrowser *>(QStringLiteral("box_") + QLatin1String(name));
        if (!box)
            qFatal("no place of the browser view %s", name);
        return box->makeView();
    }
    int generations() { return window->regeneration().generationCount(); }
    QString settingsFile() const { return folders.file(QStringLiteral("Einstellungen.ini")); }

    // A project file made from a new document and a change.
    QString writeProject(const QString &name, const std::function<void(FormDocument &)> &change)
    {
        // A new document with the plain Windows-1252 page, which the tests of
        // the windows pin; a test that wants the options sets them.
        FormDocument doc;
        doc.newDocument(NewDocumentSources{});
        doc.settings.setFlag(Setting::chk_accessible, false);
        doc.settings.setNumber(Setting::cmb_charset, 0);
        change(doc);
        const QString path = home->filePath(name);
        Failure error;
        if (!writeProjectFile(path, doc, QStringLiteral("1.0.0"), &error))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
};

} // namespace quorvant::test

// The test program: the browser engine needs its settings before the
// application object exists.
#define QUORVANT_GUI_TEST_MAIN(TestClass)                                                                              \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        quorvant::prepareBrowserEngine();                                                                              \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                                            \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                                                   \
        QApplication app(argc, argv);                                                                                  \
        TestClass test;                                                                                                \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
