// The program keeps files whole and says what went wrong: saving on a full
// disk, opening a file that is no project, a preview folder that vanished,
// a linked style sheet that is not published.
#include "guitestsupport.h"

#include "session/documentcontroller.h"
#include "smallfilesystem.h"

#include "base/messages.h"
#include "base/textfile.h"
#include "editing/settingrules.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using namespace quorvant;

class TestFileSafety : public QObject, public test::ProgramFixture
{
    Q_OBJECT

    QByteArray readAll(const QString &path)
    {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // The save dialog reads a name in double quotes as a list of names: such
    // a name is refused with a message and the dialog shows again; nothing
    // is saved elsewhere.
    void quotedFileNameIsRefused()
    {
        start();
        setDialogService(nullptr); // the program's own dialogs
        const QString folder = home->filePath(QStringLiteral("projekte"));
        QVERIFY(QDir().mkpath(folder));
        QStringList told;
        int dialogsSeen = 0;
        bool done = false;
        std::function<void()> drive = [&] {
            if (done)
                return;
            QWidget *w = QApplication::activeModalWidget();
            if (auto *fd = qobject_cast<QFileDialog *>(w)) {
                if (dialogsSeen++ == 0) {
                    fd->setDirectory(folder);
                    fd->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))
                        ->setText(QStringLiteral("angebot \"neu\".qvt"));
                    QMetaObject::invokeMethod(fd, "accept", Qt::QueuedConnection);
                } else {
                    done = true;
                    fd->reject();
                    return;
                }
            } else if (auto *box = qobject_cast<QMessageBox *>(w)) {
                told << box->text();
                box->accept();
            }
            QTimer::singleShot(100, drive);
        };
        QTimer::singleShot(100, drive);
        QVERIFY(!window->saveAsCommand());
        setDialogService(&dialogs);
        QCOMPARE(dialogsSeen, 2);
        QCOMPARE(told, QStringList{fileNameWithQuoteMessage()});
        QVERIFY(QDir(folder).entryList(QDir::Files).isEmpty());
    }

    void savingOnAFullDiskKeepsTheProjectAndSaysSo()
    {
        test::SmallFileSystem fs;
        QUORVANT_REQUIRE_MOUNTED(fs);
        const QString path = fs.filePath(QStringLiteral("kunde.qvt"));
        QVERIFY(QFile::copy(writeProject(QStringLiteral("kunde.qvt"),
                                         [](FormDocument &doc) {
                                             doc.settings.setText(Setting::ed_title, QStringLiteral("Gespeichert"));
                                         }),
                            path));
        const QByteArray old = readAll(path);
        start(path);
        auto *title = control<QLineEdit>("ed_title");
        QCOMPARE(title->text(), QStringLiteral("Gespeichert"));
        title->selectAll();
        QTest::keyClicks(title, "Geaendert");
        fs.fill();
        dialogs.messages.clear();
        QVERIFY(!window->saveCommand());
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].icon, QMessageBox::Critical);
        QCOMPARE(dialogs.messages[0].text, fileWriteError(path));
        QCOMPARE(readAll(path), old);
        QCOMPARE(title->text(), QStringLiteral("Geaendert"));
        // The work is still unsaved: quitting asks.
        QVERIFY(window->documentController().isModified());
        QVERIFY(window->windowTitle().contains(u'*'));
    }

    void openingAFileThatIsNoProjectKeepsTheDocument()
    {
        const QString junk = home->filePath(QStringLiteral("bild.qvt"));
        QFile f(junk);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16));
        f.close();
        start();
        auto *title = control<QLineEdit>("ed_title");
        title->selectAll();
        QTest::keyClicks(title, "Ungespeichert");
        dialogs.openFiles = {junk};
        dialogs.answers = {QMessageBox::No}; // do not save the changes first
        window->openCommand();
        QCOMPARE(dialogs.messages.constLast().text, notAProjectError(junk));
        QCOMPARE(title->text(), QStringLiteral("Ungespeichert"));
        QCOMPARE(control<QLabel>("statusb_file")->text(), QStringLiteral("unbenannt.qvt"));
    }

    void vanishedPreviewFolderIsToldOnce()
    {
        start();
        QVERIFY(QDir(folders.preview).removeRecursively());
        dialogs.messages.clear();
        pages()->setCurrentIndex(MainWindow::Preview);
        window->regeneration().refreshPreview();
        window->regeneration().refreshPreview();
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].text, fileCreateError(folders.preview + QStringLiteral("preview.html")));
    }

    void refusedStyleSheetIsToldOnceAndNotCopied()
    {
        const QString key = home->filePath(QStringLiteral("id_rsa"));
        QVERIFY(writeTextLines(key, {QStringLiteral("-----BEGIN PRIVATE KEY-----")}));
        const QString path = writeProject(QStringLiteral("fremd.qvt"), [&](FormDocument &doc) {
            doc.settings.setNumber(Setting::rad_use_css_type, 2);
            doc.settings.setText(Setting::ed_ext_css_path, key);
        });
        start(path);
        dialogs.messages.clear();
        pages()->setCurrentIndex(MainWindow::Preview);
        window->regeneration().refreshPreview();
        window->regeneration().refreshPreview();
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].text, styleSheetRefusedError(key));
        QVERIFY(!QFileInfo::exists(folders.preview + QStringLiteral("id_rsa")));
    }
};

QUORVANT_GUI_TEST_MAIN(TestFileSafety)
#include "tst_filesafety.moc"
