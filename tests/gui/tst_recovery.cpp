// The recovery copy never costs work: one copy per running window, a copy
// that is no project is set aside and never restored, a pause in typing
// writes it; and the undo history keeps within its memory bound.
#include "guitestsupport.h"
#include "testsupport.h"

#include "project/inifile.h"
#include "session/documenthistory.h"
#include "session/recoverykeeper.h"

#include <QLineEdit>
#include <QUndoStack>

#include <sys/stat.h>

using namespace quorvant;

class TestRecovery : public QObject, public test::ProgramFixture
{
    Q_OBJECT

    void typeInto(MainWindow *w, const char *name, const QString &text)
    {
        auto *edit = w->findChild<QLineEdit *>(QLatin1String(name));
        edit->setFocus();
        edit->end(false);
        QTest::keyClicks(edit, text);
    }

    QString titleIn(const QString &copy)
    {
        FormDocument read;
        readProjectFile(copy, read);
        return read.settings.text(Setting::ed_title);
    }

    // Ends a window as a crash would: no prompt, no clean-up of the copy.
    static void crash(std::unique_ptr<MainWindow> &w) { w.reset(); }

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // A second window neither overwrites nor removes the first one's copy,
    // and a start offers only the copies of windows that ended.
    void twoInstancesKeepTheirOwnCopies()
    {
        start();
        window->recovery().setInterval(0); // every change written at once
        typeInto(window.get(), "ed_title", QStringLiteral(" A"));
        const QString copyA = window->recovery().recoveryFile();
        QCOMPARE(titleIn(copyA), QStringLiteral("Kontaktformular A"));

        std::unique_ptr<MainWindow> second = startProgram(folders, QString(), false, nullptr);
        second->show();
        QVERIFY(dialogs.messages.isEmpty()); // the running window's copy is not offered
        second->recovery().setInterval(0);
        typeInto(second.get(), "ed_title", QStringLiteral(" B"));
        const QString copyB = second->recovery().recoveryFile();
        QVERIFY(copyB != copyA);
        QCOMPARE(titleIn(copyB), QStringLiteral("Kontaktformular B"));
        QCOMPARE(titleIn(copyA), QStringLiteral("Kontaktformular A"));

        crash(second);
        // A third window is offered the ended window's copy, not the
        // running one's; "Nein" removes only that.
        dialogs.answers = {QMessageBox::No};
        std::unique_ptr<MainWindow> third = startProgram(folders, QString(), false, nullptr);
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(!QFileInfo::exists(copyB));
        QCOMPARE(titleIn(copyA), QStringLiteral("Kontaktformular A"));
        dialogs.answers = {QMessageBox::No};
        third->close();
        third.reset();
        QCOMPARE(titleIn(copyA), QStringLiteral("Kontaktformular A"));

        // Restored, the copy becomes the new window's own.
        crash(window);
        dialogs.answers = {QMessageBox::Yes};
        start();
        QCOMPARE(window->document().settings.text(Setting::ed_title), QStringLiteral("Kontaktformular A"));
        QVERIFY(window->isWindowModified());
        QVERIFY(window->recovery().hasRecovery());
    }

    void copiesThatAreNoProjectAreSetAside_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("cut short") << "truncated";
        QTest::newRow("random bytes") << "random";
        QTest::newRow("without its closing mark") << "unmarked";
        QTest::newRow("a pipe") << "fifo";
        QTest::newRow("over the size limit") << "huge";
    }
    void copiesThatAreNoProjectAreSetAside()
    {
        QFETCH(QString, kind);
        const QString project = writeProject(QStringLiteral("kunde.qvt"), [](FormDocument &doc) {
            doc.settings.setText(Setting::ed_title, QStringLiteral("Echte Arbeit"));
        });
        start(project);
        typeInto(window.get(), "ed_title", QStringLiteral(" ungespeichert"));
        const QString copy = window->recovery().recoveryFile();
        QVERIFY(QFileInfo::exists(copy));
        crash(window);

        QFile f(copy);
        if (kind == QLatin1String("truncated")) {
            const QByteArray bytes = test::fileBytes(copy);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes.left(bytes.size() / 2));
        } else if (kind == QLatin1String("random")) {
            QVERIFY(f.open(QIODevice::WriteOnly));
            for (int i = 0; i < 4096; ++i)
                f.putChar(char(QRandomGenerator::global()->bounded(256)));
        } else if (kind == QLatin1String("unmarked")) {
            IniFile ini = IniFile::parse(test::fileBytes(copy));
            ini.setValue(QStringLiteral("Recovery"), QStringLiteral("Complete"), QString());
            QVERIFY(ini.save(copy));
        } else if (kind == QLatin1String("fifo")) {
            QFile::remove(copy);
            QCOMPARE(mkfifo(QFile::encodeName(copy).constData(), 0600), 0);
        } else {
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.resize(65 * 1024 * 1024));
        }
        f.close();

        start(project);
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].icon, QMessageBox::Warning);
        // The project is as its file has it, unchanged; the copy is kept aside.
        QCOMPARE(window->document().settings.text(Setting::ed_title), QStringLiteral("Echte Arbeit"));
        QVERIFY(!window->isWindowModified());
        const QStringList aside
            = QDir(folders.program).entryList({QStringLiteral("recovery-unlesbar-*")}, QDir::AllEntries | QDir::System);
        QCOMPARE(aside.size(), 1);
        QVERIFY(dialogs.messages[0].text.contains(aside[0]));
        QVERIFY(!QFileInfo::exists(copy) || QFileInfo(copy).isFile());
        // It is not offered again.
        window.reset();
        dialogs.messages.clear();
        start(project);
        QVERIFY(dialogs.messages.isEmpty());
    }

    // A crash a few seconds after typing loses nothing: the copy follows a
    // pause in typing, long before the interval.
    void pauseInTypingWritesTheCopy()
    {
        start();
        window->recovery().setIdleDelay(200);
        typeInto(window.get(), "ed_title", QStringLiteral("1"));
        const QString copy = window->recovery().recoveryFile();
        QCOMPARE(titleIn(copy), QStringLiteral("Kontaktformular1"));
        typeInto(window.get(), "ed_title", QStringLiteral("2"));
        QCOMPARE(titleIn(copy), QStringLiteral("Kontaktformular1")); // the interval holds while typing goes on
        QTRY_COMPARE_WITH_TIMEOUT(titleIn(copy), QStringLiteral("Kontaktformular12"), 5000);
    }

    // A program folder that takes no files is told once; work goes on.
    void folderWithoutCopiesIsToldOnce()
    {
        test::FilePermissionsHold hold;
        QVERIFY(QFile::setPermissions(folders.program, QFile::ReadOwner | QFile::ExeOwner));
        if (test::canCreateIn(folders.program)) {
            QFile::setPermissions(folders.program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("folder permissions do not hold here");
        }
        start();
        typeInto(window.get(), "ed_title", QStringLiteral("1"));
        window->recovery().writeNow();
        typeInto(window.get(), "ed_title", QStringLiteral("2"));
        window->recovery().writeNow();
        int told = 0;
        for (const auto &m : dialogs.messages)
            told += m.text.contains(QStringLiteral("Sicherungskopie")) ? 1 : 0;
        QCOMPARE(told, 1);
        QCOMPARE(window->document().settings.text(Setting::ed_title), QStringLiteral("Kontaktformular12"));
        QFile::setPermissions(folders.program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Steps of a large style sheet keep only what changed, and the oldest
    // go when the bound is reached; undo still leads back step by step.
    void historyKeepsWithinItsBound()
    {
        FormDocument doc = test::newDoc();
        for (int i = 0; i < 60000; ++i)
            doc.styleSheet << QStringLiteral("  .regel%1 { color: #123456; margin: 0 0 8px 0; }").arg(i);
        DocumentHistory history(&doc, {});
        history.reset();
        const qint64 bound = 16 * 1024 * 1024;
        history.setMemoryBound(bound);
        for (int step = 0; step < 200; ++step) {
            QStringList sheet = doc.styleSheet;
            // The editor hands over a new list of new texts at every change.
            for (QString &line : sheet)
                line = QString(line.constData(), line.size());
            sheet[30000] = QStringLiteral("  .mitte { width: %1px; }").arg(step);
            doc.styleSheet = sheet;
            history.commit(QStringLiteral("CSS"));
            QVERIFY2(history.memoryUsed() <= bound, qPrintable(QString::number(history.memoryUsed())));
        }
        const int kept = history.stack()->count();
        QVERIFY2(kept > 3 && kept < 200, qPrintable(QString::number(kept)));
        QVERIFY(history.isModified());
        for (int i = 0; i < kept; ++i)
            history.stack()->undo();
        QCOMPARE(doc.styleSheet[30000], QStringLiteral("  .mitte { width: %1px; }").arg(199 - kept));
        // The state of the last save was dropped with the oldest steps: the
        // document stays changed.
        QVERIFY(history.isModified());
        history.stack()->redo();
        QCOMPARE(doc.styleSheet[30000], QStringLiteral("  .mitte { width: %1px; }").arg(200 - kept));
    }

    void savedStateSurvivesTheBound()
    {
        FormDocument doc = test::newDoc();
        DocumentHistory history(&doc, {});
        history.reset();
        for (int step = 0; step < 40; ++step) {
            doc.settings.setText(Setting::ed_title, QString(20000, QChar(u'a' + step % 26)));
            history.commit(QStringLiteral("Titel"));
            if (step == 35)
                history.markSaved();
        }
        history.setMemoryBound(history.memoryUsed() / 4);
        doc.settings.setText(Setting::ed_title, QStringLiteral("neu"));
        history.commit(QStringLiteral("Titel"));
        QVERIFY(history.stack()->count() < 41);
        QVERIFY(history.isModified());
        for (int i = 0; i < 5; ++i)
            history.stack()->undo();
        QVERIFY(!history.isModified()); // back at the saved state
    }
};

QUORVANT_GUI_TEST_MAIN(TestRecovery)
#include "tst_recovery.moc"
