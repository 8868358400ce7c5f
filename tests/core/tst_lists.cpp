/*
 * Tests the list-file helpers: writing a string list with CR LF after each entry, reading it back
 * with any line break, refusing folders in a file's place, deleting, moving entries, checking
 * recipient addresses, listing a folder's list files and turning typed text into a new list file
 * name. Each test works in its own QTemporaryDir, so files never carry over between rows. Reading
 * and writing report problems through a Failure whose file kind and message are compared exactly.
 * Methods with a _data twin run once per row of that table.
 */
#include "testsupport.h"

#include "base/textfile.h"
#include "lists/addresslist.h"
#include "lists/listfile.h"
#include "lists/optionlist.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace quorvant;

namespace {

// Returns the file's raw bytes, or a marker that no expected row uses, so a missing file fails the
// comparison instead of matching an empty expectation.
QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

class ListsTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the entries and the exact bytes expected on disk: every entry, empty ones
    // too, ends in CR LF, so {"", "a", ""} gives three line ends and an empty list gives zero
    // bytes.
    void writtenBytesAndReadBack_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("entries") << QStringList{"rot", "grün", "blau"} << QByteArray("rot\r\ngr\xFCn\r\nblau\r\n");
        QTest::newRow("empty entries stay") << QStringList{"", "a", ""} << QByteArray("\r\na\r\n\r\n");
        QTest::newRow("no entries") << QStringList() << QByteArray();
        QTest::newRow("outside the code page") << QStringList{"中"} << QByteArray("&#20013;\r\n");
    }
    void writtenBytesAndReadBack()
    {
        QFETCH(QStringList, entries);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath("liste.men");
        Failure error;
        QVERIFY(writeListFile(path, entries, &error));
        QCOMPARE(error.message, QString());
        QCOMPARE(bytesOf(path), bytes);
        // The list starts with a stale entry, so a passing comparison shows that reading replaces
        // the list rather than appending to it.
        QStringList read{"alt"};
        QVERIFY(readListFile(path, &read));
        // A character outside the code page is written as a numeric reference and does not come
        // back as the same text, so those rows only check that reading succeeds.
        if (!bytes.contains("&#"))
            QCOMPARE(read, entries);
    }

    // The bytes are written unconverted; CR LF, LF and a lone CR each end a line, and a last line
    // without a break still counts. In the CR row the two CRs in a row give an empty entry between
    // a and b.
    void readingAcceptsEveryLineBreak_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("LF without last") << QByteArray("a\nb") << QStringList{"a", "b"};
        QTest::newRow("CR") << QByteArray("a\r\rb\r") << QStringList{"a", "", "b"};
        QTest::newRow("Latin-1") << QByteArray("M\xFCnchen\r\n") << QStringList{"München"};
    }
    void readingAcceptsEveryLineBreak()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, entries);
        QTemporaryDir dir;
        test::writeFileAsIs(dir.filePath("x.dat"), bytes);
        QStringList read;
        QVERIFY(readListFile(dir.filePath("x.dat"), &read));
        QCOMPARE(read, entries);
        // readAddressList must split the same bytes the same way, but it returns the list instead
        // of a success flag.
        QCOMPARE(readAddressList(dir.filePath("x.dat")), entries);
    }

    void missingFileIsEmptyUnreadableIsAFailure()
    {
        QTemporaryDir dir;
        QStringList read{"bleibt"};
        // A missing file counts as success with an empty list, and the stale entry is cleared.
        QVERIFY(readListFile(dir.filePath("fehlt.dat"), &read));
        QCOMPARE(read, QStringList());
        // A folder where the file should be cannot be read: the entries stay.
        QVERIFY(QDir(dir.path()).mkdir("ordner.men"));
        read = QStringList{"bleibt"};
        Failure failure;
        QVERIFY(!readListFile(dir.filePath("ordner.men"), &read, &failure));
        QCOMPARE(read, QStringList{"bleibt"});
        QCOMPARE(failure.file, FileProblem::NotRegular);
        QCOMPARE(failure.message,
                 QStringLiteral("Datei %1 kann nicht geöffnet werden").arg(dir.filePath("ordner.men")));
        // readAddressList has no failure channel, so an unreadable path yields an empty list.
        QCOMPARE(readAddressList(dir.filePath("ordner.men")), QStringList());
    }

    void failedWriteReportsAndKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString missing = dir.filePath("fehlt/scripts.dat");
        Failure error;
        // The parent folder does not exist, so creation fails with NotWritable and no file appears
        // at the path.
        QVERIFY(!writeListFile(missing, {"a"}, &error));
        QCOMPARE(error.file, FileProblem::NotWritable);
        QCOMPARE(error.message, QStringLiteral("Datei %1 kann nicht erstellt werden").arg(missing));
        QVERIFY(!QFile::exists(missing));
        // A folder in the file's place is not replaced.
        QVERIFY(QDir(dir.path()).mkpath("belegt.men/inhalt"));
        QVERIFY(!writeListFile(dir.filePath("belegt.men"), {"a"}, &error));
        // Checking the inner folder shows that the whole tree is still in place after the refused
        // write.
        QVERIFY(QFileInfo(dir.filePath("belegt.men/inhalt")).isDir());
    }

    void removing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Farben.men");
        test::writeFileAsIs(path, "rot\r\n");
        Failure error;
        QVERIFY(removeListFile(path, &error));
        QVERIFY(!QFile::exists(path));
        QVERIFY(removeListFile(path, &error)); // already gone
        QVERIFY(QDir(dir.path()).mkpath("Ordner.men/inhalt"));
        // A folder with contents cannot be removed as a list file, and the message names the full
        // path.
        QVERIFY(!removeListFile(dir.filePath("Ordner.men"), &error));
        QCOMPARE(error.message, QStringLiteral("Datei %1 kann nicht gelöscht werden").arg(dir.filePath("Ordner.men")));
    }

    // step is -1 for up and +1 for down; a move happens only when both index and index+step lie in
    // 0..2. For example, index 0 with step -1 would reach -1, so nothing changes and false is
    // returned.
    void exchangingEntries_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("step");
        QTest::addColumn<QStringList>("after"); // empty: nothing changes
        QTest::newRow("first up") << 0 << -1 << QStringList();
        QTest::newRow("last down") << 2 << 1 << QStringList();
        QTest::newRow("middle up") << 1 << -1 << QStringList{"b", "a", "c"};
        QTest::newRow("middle down") << 1 << 1 << QStringList{"a", "c", "b"};
        QTest::newRow("first down") << 0 << 1 << QStringList{"b", "a", "c"};
        QTest::newRow("last up") << 2 << -1 << QStringList{"a", "c", "b"};
        QTest::newRow("none selected") << -1 << 1 << QStringList();
        QTest::newRow("past the end") << 3 << -1 << QStringList();
    }
    void exchangingEntries()
    {
        QFETCH(int, index);
        QFETCH(int, step);
        QFETCH(QStringList, after);
        QStringList entries{"a", "b", "c"};
        // The return value tells whether the list changed; rows that expect no change must leave
        // a, b, c in their original order.
        QCOMPARE(exchangeEntries(entries, index, step), !after.isEmpty());
        QCOMPARE(entries, after.isEmpty() ? QStringList({"a", "b", "c"}) : after);
    }

    // The rows show that an at sign and a dot are enough: "@." alone is accepted, while either one
    // missing, or empty text, is refused.
    void recipientRule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("address") << "info@example.com" << true;
        QTest::newRow("the two characters alone") << "@." << true;
        QTest::newRow("no at") << "example.com" << false;
        QTest::newRow("no dot") << "info@example" << false;
        QTest::newRow("empty") << "" << false;
    }
    void recipientRule()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QCOMPARE(isRecipientAddress(text), accepted);
    }

    // Backspace is accepted together with ASCII letters, digits, @, _, - and the dot. Blanks,
    // other punctuation, slashes, quotes and non-ASCII letters such as ä are refused.
    void recipientTyping()
    {
        for (const QChar c : QStringLiteral("azAZ09@_-.\b"))
            QVERIFY2(acceptsRecipientCharacter(c), qPrintable(QString(c)));
        for (const QChar c : QStringLiteral(" +,;:ä/\\<>\"'!#"))
            QVERIFY2(!acceptsRecipientCharacter(c), qPrintable(QString(c)));
    }

    void listNamesAreTheListFilesOfTheFolder()
    {
        QTemporaryDir dir;
        for (const char *name : {"b.men", "A.men", "c.MEN", "x.txt", "men", ".versteckt.men"})
            test::writeFileAsIs(dir.filePath(QLatin1String(name)), "x\r\n");
        QVERIFY(QDir(dir.path()).mkpath("ordner.men"));
        QVERIFY(QDir(dir.path()).mkpath("unter"));
        test::writeFileAsIs(dir.filePath("unter/d.men"), "x\r\n");
        // Only the files directly in the folder whose extension is men, in any case, are listed,
        // sorted without regard to case (A before b). The folder named ordner.men, the hidden
        // file, x.txt, the file named just men and the sub-folder's file are left out. The folder
        // is passed with a trailing slash.
        QCOMPARE(listNames(dir.path() + u'/'), (QStringList{"A.men", "b.men", "c.MEN"}));
        // A missing folder or an empty path gives an empty list rather than a failure.
        QCOMPARE(listNames(dir.filePath("fehlt/")), QStringList());
        QCOMPARE(listNames(QString()), QStringList());
    }

    // An empty file column means no name is returned, and refused means a message is set. Blank or
    // empty input returns no name and no message. Slashes, backslashes, double dots, a leading dot
    // and a name that is only the extension are refused. Text is trimmed, a men extension in any
    // case is kept, and any other extension gets .men appended.
    void newListNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("file"); // empty: none
        QTest::addColumn<bool>("refused"); // with a message
        QTest::newRow("plain") << "Farben"
                               << "Farben.men" << false;
        QTest::newRow("with extension") << "Farben.men"
                                        << "Farben.men" << false;
        QTest::newRow("extension in capitals") << "Farben.MEN"
                                               << "Farben.MEN" << false;
        QTest::newRow("other extension") << "Farben.txt"
                                         << "Farben.txt.men" << false;
        QTest::newRow("blanks around") << "  Länder 2  "
                                       << "Länder 2.men" << false;
        QTest::newRow("empty") << ""
                               << "" << false;
        QTest::newRow("blanks only") << "   "
                                     << "" << false;
        QTest::newRow("slash") << "../Farben"
                               << "" << true;
        QTest::newRow("sub-folder") << "a/b"
                                    << "" << true;
        QTest::newRow("backslash") << "a\\b"
                                   << "" << true;
        QTest::newRow("dots") << ".."
                              << "" << true;
        QTest::newRow("dots inside") << "a..men"
                                     << "" << true;
        QTest::newRow("extension only") << ".men"
                                        << "" << true;
        QTest::newRow("hidden") << ".Farben"
                                << "" << true;
    }
    void newListNames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, file);
        QFETCH(bool, refused);
        // The refusal starts with a message, so the test shows that accepted and empty input clear
        // it.
        Failure refusal{FileProblem::None, QStringLiteral("alt")};
        const std::optional<QString> name = newListFileName(typed, &refusal);
        QCOMPARE(name.value_or(QString()), file);
        QCOMPARE(name.has_value(), !file.isEmpty());
        QCOMPARE(!refusal.message.isEmpty(), refused);
        if (refused)
            QVERIFY(refusal.message.contains(typed.trimmed()));
    }
};

QTEST_GUILESS_MAIN(ListsTest)
#include "tst_lists.moc"
