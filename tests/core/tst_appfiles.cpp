/*
 * Tests the program's own files outside a form: the recent-files list, the settings file, the
 * program folders, the seeding of data files, the list files, the style sheet template and the
 * translation folders. Each test works in its own QTemporaryDir, so it sees only the files it
 * writes, and each is removed at the end of the test. Files are read back line by line through
 * linesOf and compared with the lines expected. A test that takes write rights from its folder
 * gives them back before its checks, so a failed check still leaves a folder that can be removed.
 */
#include "base/textfile.h"
#include "lists/addresslist.h"
#include "lists/listfile.h"
#include "program/appsettings.h"
#include "program/programdata.h"
#include "program/programfolders.h"
#include "program/recentfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace quorvant;

namespace {

// Creates or empties the file at the path, ignoring any failure, and returns the path so a test
// can make and name a file in one expression; recent-file entries need a file that exists.
QString touch(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    return path;
}

// The list starts empty and the result of readTextLines is not checked, so a file that cannot be
// read gives whatever the call left in it.
QStringList linesOf(const QString &path)
{
    QStringList l;
    readTextLines(path, &l);
    return l;
}

} // namespace

class AppFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void recentFilesKeepTenNewestFirst()
    {
        QTemporaryDir dir;
        const RecentFiles recent(dir.filePath("mrulist.dat"));
        QStringList opened;
        // Eleven existing files are added one by one; the list holds ten, so the first, p0, falls
        // off the end.
        for (int i = 0; i < 11; ++i) {
            opened << touch(dir.filePath(QStringLiteral("p%1.qvt").arg(i)));
            QVERIFY(recent.add(opened.last()));
        }
        QStringList expected;
        // Newest first: p10 down to p1.
        for (int i = 10; i >= 1; --i)
            expected << opened[i];
        QCOMPARE(linesOf(dir.filePath("mrulist.dat")), expected);
        // The file ends in CR LF after its last entry too, not only between entries.
        QFile f(dir.filePath("mrulist.dat"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().endsWith(".qvt\r\n"));
    }

    // A path with a line break cannot be one line of the list: it is left
    // out, the list keeps its entries whole.
    void recentFilesLeaveOutPathsWithLineBreaks()
    {
        QTemporaryDir dir;
        const RecentFiles recent(dir.filePath("mrulist.dat"));
        const QString a = touch(dir.filePath("a.qvt"));
        QVERIFY(recent.add(a));
        // Both LF and CR count as line breaks. add still reports success, yet the entries stay as
        // they were.
        for (const char *name : {"zwei\nzeilen.qvt", "wagen\rrueck.qvt"}) {
            const QString odd = touch(dir.filePath(QLatin1String(name)));
            // The file exists, so a missing file cannot be why the path is left out (see the
            // missing file below).
            QVERIFY(QFileInfo::exists(odd));
            QVERIFY(recent.add(odd));
        }
        QCOMPARE(recent.entries(), QStringList({a}));
        QCOMPARE(linesOf(dir.filePath("mrulist.dat")), QStringList({a}));
    }

    void recentFilesNoDuplicatesNoMove()
    {
        QTemporaryDir dir;
        const RecentFiles recent(dir.filePath("mrulist.dat"));
        const QString a = touch(dir.filePath("a.qvt"));
        const QString b = touch(dir.filePath("b.qvt"));
        recent.add(a);
        recent.add(b);
        // a is listed already: it does not move to the top, so the order stays b, a.
        recent.add(a);
        QCOMPARE(recent.entries(), QStringList({b, a}));
        // A path whose file does not exist (a failed save) changes nothing.
        recent.add(dir.filePath("fehlt.qvt"));
        QCOMPARE(recent.entries(), QStringList({b, a}));
    }

    void listLongerByHandIsCutOnlyWhenAdding()
    {
        QTemporaryDir dir;
        const QString list = dir.filePath("mrulist.dat");
        QStringList many;
        // Twelve entries written by hand, two more than the list keeps.
        for (int i = 0; i < 12; ++i)
            many << touch(dir.filePath(QStringLiteral("m%1.qvt").arg(i)));
        writeTextLines(list, many);
        const RecentFiles recent(list);
        // Already listed: nothing is written, the cut does not reach the file.
        recent.add(many[3]);
        QCOMPARE(linesOf(list).size(), 12);
        // Past the cut an entry counts as not listed: it goes on top again.
        recent.add(many[11]);
        QCOMPARE(linesOf(list).size(), 10);
        QCOMPARE(linesOf(list).first(), many[11]);
        // The same twelve again, then a path not listed at all: it is put on top and the list is
        // cut to ten.
        writeTextLines(list, many);
        recent.add(touch(dir.filePath("neu.qvt")));
        QCOMPARE(linesOf(list).size(), 10);
        QCOMPARE(linesOf(list).first(), dir.filePath("neu.qvt"));
    }

    void rebuildPrunesAndDisables()
    {
        QTemporaryDir dir;
        const QString list = dir.filePath("mrulist.dat");
        const RecentFiles recent(list);
        // The list file does not exist yet, so rebuild gives no value at all rather than an empty
        // list.
        QVERIFY(!recent.rebuild(QString()).has_value()); // no list: the menu keeps its items

        const QString lower = touch(dir.filePath("form.qvt"));
        const QString upper = touch(dir.filePath("FORM.qvt"));
        const QString gone = touch(dir.filePath("gone.qvt"));
        const QString other = touch(dir.filePath("other.qvt"));
        writeTextLines(list, {lower, gone, upper, other});
        // The list now holds {form, gone, FORM, other}, and the file of gone no longer exists.
        QFile::remove(gone);

        // Trace: gone is dropped and the file is rewritten as {form, FORM, other}; FORM is the
        // open project and form differs from it only in case, so both are disabled, FORM keeps its
        // index 1 as tag, and other stays enabled.
        const auto items = recent.rebuild(upper);
        QVERIFY(items.has_value());
        QCOMPARE(items->size(), 3);
        QCOMPARE(items->at(0).path, lower);
        QCOMPARE(items->at(1).path, upper);
        QCOMPARE(items->at(1).tag, 1);
        QVERIFY(!items->at(0).enabled && !items->at(1).enabled);
        QVERIFY(items->at(2).enabled);
        QCOMPARE(linesOf(list), QStringList({lower, upper, other}));
    }

    void recentListWriteFailure()
    {
        QTemporaryDir dir;
        // The folder "kein" does not exist, so the list cannot be created there.
        const RecentFiles recent(dir.filePath("kein/mrulist.dat"));
        Failure error;
        QVERIFY(!recent.add(touch(dir.filePath("a.qvt")), &error));
        QCOMPARE(error.message,
                 QStringLiteral("Datei %1 kann nicht erstellt werden").arg(dir.filePath("kein/mrulist.dat")));
    }

    void appSettingsDefaultsAndValues()
    {
        QTemporaryDir dir;
        const AppSettings settings(dir.filePath("Einstellungen.ini"));
        // With no file, each read returns the default that was passed in.
        QVERIFY(settings.readBool(appkeys::OfflineMessage, appkeys::Status, true));
        QVERIFY(!settings.readBool(appkeys::View, appkeys::ShowSource, false));
        QCOMPARE(settings.lastProjectFolder(), QDir::homePath());
        QVERIFY(!QFileInfo::exists(settings.filePath())); // reading creates nothing

        QVERIFY(settings.writeBool(appkeys::Sender, appkeys::Fixed, false));
        QVERIFY(settings.writeBool(appkeys::Sender, appkeys::Dynamic, true));
        // Given a file path, the folder holding the file is stored.
        QVERIFY(settings.setLastProjectFolder(dir.filePath("sub/p.qvt")));
        QCOMPARE(settings.lastProjectFolder(), dir.filePath("sub"));
        // Sections and keys appear in the order they were first written.
        QCOMPARE(linesOf(settings.filePath()),
                 QStringList({"[Sender]", "fixiert=0", "dynamisch=1", "[History]", "LastFile=" + dir.filePath("sub")}));
    }

    // A value the file holds already is not written again: the file stays
    // as it is, even one that could not be replaced now; a new value is.
    void appSettingsKeepTheFileForAValueItHolds()
    {
        QTemporaryDir dir;
        const AppSettings settings(dir.filePath("Einstellungen.ini"));
        QVERIFY(settings.writeBool(appkeys::Preview, appkeys::StatusIntern, true));
        // A file written anew (through a save file) is a new file.
        const auto inode = [&] {
            struct stat st
            {};
            return ::stat(QFile::encodeName(settings.filePath()).constData(), &st) == 0 ? st.st_ino : ino_t(0);
        };
        const ino_t before = inode();
        // Read and search only: no file can be created in the folder, so a save file cannot
        // replace the settings there.
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        Failure error;
        // Same value as stored: nothing is written, so the call succeeds and the inode stays the
        // same.
        const bool same = settings.writeBool(appkeys::Preview, appkeys::StatusIntern, true, &error);
        const ino_t afterSame = inode();
        const bool other = settings.writeBool(appkeys::Preview, appkeys::StatusIntern, false);
        // Rights come back before any check, so a failed check still leaves a folder that can be
        // removed.
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY2(same, qPrintable(error.message));
        QCOMPARE(afterSame, before);
        // Root writes into any folder: only without root is the changed
        // value refused there.
        if (geteuid() != 0)
            QVERIFY(!other);
        QVERIFY(settings.writeBool(appkeys::Preview, appkeys::StatusIntern, false));
        QVERIFY(!settings.readBool(appkeys::Preview, appkeys::StatusIntern, true));
        // The changed value was written through a save file: a new inode.
        QVERIFY(inode() != before);
        QCOMPARE(linesOf(settings.filePath()), QStringList({"[Preview]", "Status_intern=0"}));
    }

    void appSettingsNonNumbersCountAsMissing_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("fallback");
        QTest::addColumn<bool>("read");
        // Only a number counts: 0 reads false, any other number true; a word or an empty value
        // reads as missing and gives the fallback.
        QTest::newRow("zero") << "0" << true << false;
        QTest::newRow("other number") << "7" << false << true;
        QTest::newRow("word") << "ja" << false << false;
        QTest::newRow("word, default true") << "nein" << true << true;
        QTest::newRow("empty") << "" << true << true;
    }
    void appSettingsNonNumbersCountAsMissing()
    {
        QFETCH(QString, stored);
        QFETCH(bool, fallback);
        QFETCH(bool, read);
        QTemporaryDir dir;
        const AppSettings settings(dir.filePath("Einstellungen.ini"));
        settings.writeString("FehlerMessage", "Status", stored);
        // Section and key are found whatever their case: written as FehlerMessage/Status, read as
        // fehlermessage/STATUS.
        QCOMPARE(settings.readBool("fehlermessage", "STATUS", fallback), read);
    }

    void appSettingsWriteFailure()
    {
        QTemporaryDir dir;
        // The folder "kein" does not exist, so the write fails with the path of the settings file
        // in the message.
        const AppSettings settings(dir.filePath("kein/Einstellungen.ini"));
        Failure error;
        QVERIFY(!settings.writeBool("Ansicht", "show_source", true, &error));
        QCOMPARE(error.message, QStringLiteral("In %1 kann nicht geschrieben werden").arg(settings.filePath()));
    }

    void programFolderFromHomeOption()
    {
        QTemporaryDir dir;
        const QString home = dir.filePath("home");
        const ProgramFolders f = resolveProgramFolders(home);
        // The home option becomes the program folder with a trailing slash; preview and
        // templates/lists are made inside it.
        QCOMPARE(f.program, home + "/");
        QCOMPARE(f.preview, home + "/preview/");
        QCOMPARE(f.lists, home + "/templates/lists/");
        QVERIFY(QFileInfo(f.preview).isDir());
        QVERIFY(QFileInfo(f.lists).isDir());
    }

    void programFolderFromEnvironment()
    {
        QTemporaryDir dir;
        qputenv("QUORVANT_HOME", QFile::encodeName(dir.path()));
        const ProgramFolders f = resolveProgramFolders(QString());
        // Unset at once, so the tests after this one do not see it.
        qunsetenv("QUORVANT_HOME");
        QCOMPARE(f.program, dir.path() + "/");
        // The option wins over the environment.
        QCOMPARE(resolveProgramFolders(dir.filePath("opt")).program, dir.filePath("opt") + "/");
    }

    void seedingNeverReplacesUserFiles()
    {
        QTemporaryDir src, dst;
        QDir().mkpath(src.filePath("templates/lists"));
        writeTextLines(src.filePath("css_temp.dat"), {"installed"});
        writeTextLines(src.filePath("fehler.dat"), {"installed"});
        writeTextLines(src.filePath("scripts.dat"), {"http://installed"});
        writeTextLines(src.filePath("templates/lists/Farben.men"), {"rot", "grün"});
        writeTextLines(src.filePath("mrulist.dat"), {"/not/data"});
        writeTextLines(dst.filePath("scripts.dat"), {"http://mine"});
        // src holds the data files; dst has only scripts.dat, which is not enough.
        QVERIFY(holdsDataFiles(src.path()));
        QVERIFY(!holdsDataFiles(dst.path()));

        seedDataFiles(src.path(), dst.path());
        QVERIFY(holdsDataFiles(dst.path()));
        // The user's own scripts.dat is kept, while files in subfolders are copied.
        QCOMPARE(linesOf(dst.filePath("scripts.dat")), QStringList({"http://mine"}));
        QCOMPARE(linesOf(dst.filePath("templates/lists/Farben.men")), QStringList({"rot", "grün"}));
        // The recent-files list is not a data file: it is never copied.
        QVERIFY(!QFileInfo::exists(dst.filePath("mrulist.dat")));
    }

    void listFilesTellWhatCannotBeRead_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QString>("message"); // %1 stands for the path
        QTest::addColumn<FileProblem>("problem");
        // A missing file reads as an empty list and is no failure.
        QTest::newRow("missing: an empty list") << "missing" << true << "" << FileProblem::None;
        QTest::newRow("text") << "text" << true << "" << FileProblem::None;
        QTest::newRow("binary data") << "binary" << false << "Datei %1 ist keine Textdatei und wird nicht gelesen"
                                     << FileProblem::NotText;
        QTest::newRow("a folder") << "folder" << false << "Datei %1 kann nicht geöffnet werden"
                                  << FileProblem::NotRegular;
    }
    void listFilesTellWhatCannotBeRead()
    {
        QFETCH(QString, kind);
        QFETCH(bool, read);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.filePath("scripts.dat");
        if (kind == "text") {
            QVERIFY(writeListFile(path, {"http://a.example.net/", ""}));
        } else if (kind == "binary") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Non-text bytes, NULs among them.
            f.write(QByteArray("\x7F"
                               "ELF\x02\x01\x01\0\0\0",
                               10));
        } else if (kind == "folder") {
            QVERIFY(QDir().mkpath(path));
        }
        // The entries start as {"alt"}, so the checks below show whether a failed read touched
        // them.
        QStringList entries{"alt"};
        Failure error;
        QCOMPARE(readListFile(path, &entries, &error), read);
        QCOMPARE(error.message, message.isEmpty() ? QString() : message.arg(path));
        QTEST(error.file, "problem");
        // A list that cannot be read leaves the entries as they were; as an
        // address list it is empty.
        const QStringList text{"http://a.example.net/", ""};
        // Read as text the lines come whole, the empty last line included; missing gives an empty
        // list; the binary file and the folder leave {"alt"} as it was.
        QCOMPARE(entries, kind == "text" ? text : kind == "missing" ? QStringList() : QStringList{"alt"});
        QCOMPARE(readAddressList(path), kind == "text" ? text : QStringList());
    }

    void styleSheetTemplateFallsBackToBuiltInCopy()
    {
        QTemporaryDir dir;
        const ProgramFolders f = programFoldersAt(dir.path());
        // An empty program folder has no css_temp.dat, so the built-in copy is used.
        const QStringList builtIn = styleSheetTemplate(f);
        QVERIFY(builtIn.size() > 10);
        QVERIFY(builtIn.join(u'\n').contains("farbig"));
        // A css_temp.dat of the user's own replaces the built-in copy entirely.
        writeTextLines(f.file("css_temp.dat"), {"eigene"});
        QCOMPARE(styleSheetTemplate(f), QStringList({"eigene"}));

        writeTextLines(f.file("scripts.dat"), {"http://a", "http://b"});
        const NewDocumentSources s = newDocumentSources(f);
        QCOMPARE(s.mailerUrls, QStringList({"http://a", "http://b"}));
        QVERIFY(s.captchaUrls.isEmpty()); // a missing list is an empty one
    }
    void interfaceLanguageInTheSettingsFile_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<int>("language");
        // A missing file, a missing key, an unknown value and a value that is no number all give
        // German; 1 is German and 2 is English.
        QTest::newRow("no file") << QString() << int(Language::German);
        QTest::newRow("older file without the key") << "[Ansicht]\r\nshow_source=1\r\n" << int(Language::German);
        QTest::newRow("English") << "[Ansicht]\r\nSprache=2\r\n" << int(Language::English);
        QTest::newRow("German") << "[Ansicht]\r\nSprache=1\r\n" << int(Language::German);
        QTest::newRow("unknown value") << "[Ansicht]\r\nSprache=7\r\n" << int(Language::German);
        QTest::newRow("no number") << "[Ansicht]\r\nSprache=en\r\n" << int(Language::German);
    }

    void interfaceLanguageInTheSettingsFile()
    {
        QFETCH(QString, content);
        QFETCH(int, language);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Einstellungen.ini"));
        if (!content.isNull()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content.toLatin1());
        }
        const AppSettings settings(path);
        QCOMPARE(int(settings.languageChoice()), language);
        // Choosing a language keeps what the file held.
        const Language other = Language(language) == Language::English ? Language::German : Language::English;
        QVERIFY(settings.setLanguageChoice(other));
        QCOMPARE(settings.languageChoice(), other);
        // The older key is still in the file after the language is written.
        if (content.contains(QLatin1String("show_source")))
            QVERIFY(settings.readBool(appkeys::View, appkeys::ShowSource, false));
    }

    // The translations are found beside the program, in the installed data
    // folder and in the program folder, in this order.
    void translationFolders()
    {
        // The program lies in /opt/q/bin: its own translations come first, then share/quorvant
        // beside its parent folder, then the user's program folder.
        const QStringList folders = quorvant::translationFolders(QStringLiteral("/home/u/.local/share/quorvant/"),
                                                                 QStringLiteral("/opt/q/bin"));
        QCOMPARE(folders,
                 QStringList({QStringLiteral("/opt/q/bin/translations"),
                              QStringLiteral("/opt/q/share/quorvant/translations"),
                              QStringLiteral("/home/u/.local/share/quorvant/translations")}));
        // A program folder beside the program is searched once.
        QCOMPARE(quorvant::translationFolders(QStringLiteral("/opt/q/bin/"), QStringLiteral("/opt/q/bin")).size(), 2);
    }
};

// Runs the tests with a QCoreApplication, so no windows or display are needed.
QTEST_GUILESS_MAIN(AppFilesTest)
#include "tst_appfiles.moc"
