// Every file the program writes keeps its old content on any write error
// and the error is reported; only regular files are read or replaced.
#include "smallfilesystem.h"
#include "testsupport.h"

#include "base/bounds.h"
#include "base/messages.h"
#include "checks/formchecks.h"
#include "lists/listfile.h"
#include "program/appsettings.h"
#include "program/recentfiles.h"

#include <QFileInfo>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace quorvant;
using namespace quorvant::test;

namespace {

// The five kinds of file the fault test writes. Each has its own write call in write().
enum class Kind {
    Project,
    Settings,
    List,
    ExportedPage,
    RecentList
};
// Full means a filled small file system and ReadOnly a read-only mount or a folder without write
// permission. Vanished means a folder that is created and removed before the write.
enum class Fault {
    Full,
    ReadOnly,
    Vanished
};

// What a kind of file held before, as the program would have written it.
QByteArray oldContent(Kind kind)
{
    // The project bytes come from writeToBytes, so they are in the program's own format. The other
    // kinds are short literal texts with CRLF line ends.
    switch (kind) {
    case Kind::Project: {
        FormDocument doc = newDoc();
        doc.settings.setText(Setting::ed_formname, QStringLiteral("AltesFormular"));
        return writeToBytes(doc);
    }
    case Kind::Settings:
        return "[History]\r\nLastFile=/alt\r\n";
    case Kind::List:
        return "http://alt.example.net/\r\n";
    case Kind::ExportedPage:
        return "<html>alt</html>\r\n";
    case Kind::RecentList:
        return "/alt/projekt.qvt\r\n";
    }
    return {};
}

// ok holds the write call's result, error what the call reported, and expected the message the
// call should report for that kind and path.
struct Attempt
{
    bool ok = false;
    Failure error;
    QString expected;
};

// Writes new content of the kind; `large` goes past the write buffer.
Attempt write(Kind kind, const QString &path, bool large, const QString &existingProject)
{
    Attempt a;
    switch (kind) {
    case Kind::Project:
        // Project and settings writes expect fileWriteError, while the list, the exported page and
        // the recent list expect fileCreateError.
        a.ok = writeProjectFile(path, large ? fullyChangedDocument() : newDoc(), QStringLiteral("1.0.0"), &a.error);
        a.expected = fileWriteError(path);
        break;
    case Kind::Settings:
        a.ok = AppSettings(path).writeString(QStringLiteral("History"), QStringLiteral("LastFile"),
                                             large ? QString(40000, u'x') : QStringLiteral("/neu"), &a.error);
        a.expected = fileWriteError(path);
        break;
    case Kind::List:
        a.ok = writeListFile(path,
                             large ? QStringList(4000, QStringLiteral("http://neu.example.net/"))
                                   : QStringList{QStringLiteral("http://neu.example.net/")},
                             &a.error);
        a.expected = fileCreateError(path);
        break;
    case Kind::ExportedPage:
        a.ok = exportPageFiles(newDoc(),
                               large ? QStringList(4000, QStringLiteral("<p>neu</p>")) : QStringList{"<p>neu</p>"},
                               path, &a.error);
        a.expected = fileCreateError(path);
        break;
    case Kind::RecentList:
        // The recent list is given a real project file, kept in the other temporary folder, so
        // only the fault can make the call fail.
        a.ok = RecentFiles(path).add(existingProject, &a.error);
        a.expected = fileCreateError(path);
        break;
    }
    return a;
}

QStringList entriesOf(const QString &folder)
{
    // Hidden and system entries are listed as well, so any file left behind in the folder shows up
    // in the comparison.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class FileFaultsTest : public QObject
{
    Q_OBJECT

private slots:
    // Each kind is paired with each fault, and full disk also gets a large write, giving four rows
    // per kind and 20 in all.
    void writeFaults_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<bool>("large");
        const struct
        {
            Kind kind;
            const char *name;
        } kinds[] = {{Kind::Project, "project"},
                     {Kind::Settings, "settings"},
                     {Kind::List, "list file"},
                     {Kind::ExportedPage, "exported page"},
                     {Kind::RecentList, "recent files"}};
        for (const auto &k : kinds) {
            QTest::addRow("%s, full disk", k.name) << k.kind << Fault::Full << false;
            QTest::addRow("%s, full disk, large write", k.name) << k.kind << Fault::Full << true;
            QTest::addRow("%s, read-only folder", k.name) << k.kind << Fault::ReadOnly << false;
            QTest::addRow("%s, vanished folder", k.name) << k.kind << Fault::Vanished << false;
        }
    }
    void writeFaults()
    {
        QFETCH(Kind, kind);
        QFETCH(Fault, fault);
        QFETCH(bool, large);
        // elsewhere holds the project the recent list points to. It also holds the target folder
        // for Vanished and for ReadOnly when the small file system is not mounted.
        QTemporaryDir elsewhere;
        const QString project = elsewhere.filePath("projekt.qvt");
        writeFileAsIs(project, oldContent(Kind::Project));

        SmallFileSystem fs;
        QString folder;
        // Creating and then removing the folder leaves a path whose folder does not exist.
        if (fault == Fault::Vanished) {
            folder = elsewhere.filePath("weg");
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(QDir(folder).removeRecursively());
        } else if (fault == Fault::Full || fs.isMounted()) {
            QUORVANT_REQUIRE_MOUNTED(fs);
            folder = fs.path();
        } else {
            // Without root a folder without write permission will do.
            folder = elsewhere.filePath("nurlesen");
            QVERIFY(QDir().mkpath(folder));
        }
        const QString path = folder + "/datei";
        const QByteArray old = oldContent(kind);
        // The old content is written before the fault is set up, so there is something the failed
        // write must keep.
        if (fault != Fault::Vanished)
            writeFileAsIs(path, old);
        if (fault == Fault::Full)
            fs.fill();
        if (fault == Fault::ReadOnly) {
            if (fs.isMounted())
                QVERIFY(fs.makeReadOnly());
            else
                QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        }
        // The listing is taken once the fault is in place, so it shows exactly what the failed
        // write must leave.
        const QStringList before = entriesOf(folder);

        const Attempt a = write(kind, path, large, project);
        // Every fault must make the call fail, with NotWritable and the message expected for that
        // kind.
        QVERIFY(!a.ok);
        QCOMPARE(a.error.message, a.expected);
        QCOMPARE(a.error.file, FileProblem::NotWritable);
        // For a vanished folder the write must not create the folder again. In all other cases the
        // old bytes and the folder listing stay as they were.
        if (fault == Fault::Vanished) {
            QVERIFY(!QFileInfo::exists(folder));
        } else {
            QCOMPARE(fileBytes(path), old);
            QCOMPARE(entriesOf(folder), before); // no temporary file left behind
        }
        // Gives write permission back so that QTemporaryDir can remove the folder.
        if (!fs.isMounted())
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    void specialFilesAreNeitherReadNorReplaced_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("pipe") << "pipe";
        QTest::newRow("folder") << "folder";
        QTest::newRow("link to a pipe") << "link to pipe";
        QTest::newRow("link that leads nowhere") << "link nowhere";
        QTest::newRow("device node") << "device";
        QTest::newRow("link to a device node") << "link to device";
    }
    void specialFilesAreNeitherReadNorReplaced()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString target = dir.filePath("ziel");
        // For the link cases the pipe or device node gets another name, and target becomes the
        // symbolic link to it.
        const QString node = kind.startsWith("link") ? dir.filePath("knoten") : target;
        if (kind.endsWith("pipe")) {
            QCOMPARE(mkfifo(QFile::encodeName(node).constData(), 0600), 0);
        } else if (kind == "folder") {
            QVERIFY(QDir().mkpath(node));
        } else if (kind.endsWith("device")) {
            // A node of our own for the null device: nothing of the system's
            // is touched, whatever happens.
            if (mknod(QFile::encodeName(node).constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
                QSKIP("creating a device node needs root");
        }
        if (kind.startsWith("link")) {
            // "link nowhere" points at a path that is never created.
            const QString to = kind == "link nowhere" ? dir.filePath("nichts") : node;
            QCOMPARE(symlink(QFile::encodeName(to).constData(), QFile::encodeName(target).constData()), 0);
        }
        struct stat before
        {};
        // lstat records the entry itself, not what a link leads to, so the later comparison shows
        // whether the entry was replaced.
        QCOMPARE(lstat(QFile::encodeName(target).constData(), &before), 0);

        Failure problem;
        QVERIFY(!readFileBytes(target, &problem));
        // A link that leads nowhere is reported as Missing and every other kind as NotRegular.
        // Both use the open-error message.
        QCOMPARE(problem.file, kind == "link nowhere" ? FileProblem::Missing : FileProblem::NotRegular);
        QCOMPARE(problem.message, fileOpenError(target));
        QStringList lines;
        QVERIFY(!readTextLines(target, &lines));
        FormDocument doc = fullyChangedDocument();
        Failure error;
        // For the other kinds a failed project read must leave the document unchanged.
        if (kind != "link nowhere") {
            QVERIFY(!readProjectFile(target, doc, &error));
            QCOMPARE(error.message, fileOpenError(target));
            QCOMPARE(doc, fullyChangedDocument());
        }

        // Each write call must refuse a target that is not a regular file.
        QVERIFY(!writeBytesAtomically(target, "neu"));
        QVERIFY(!writeTextLines(target, {"neu"}));
        QVERIFY(!writeProjectFile(target, newDoc(), QStringLiteral("1.0.0"), &error));
        QCOMPARE(error.message, fileWriteError(target));
        QCOMPARE(error.file, FileProblem::NotWritable);
        struct stat after
        {};
        QCOMPARE(lstat(QFile::encodeName(target).constData(), &after), 0);
        // The same mode and inode show that the entry was neither replaced nor turned into a
        // regular file.
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_ino, before.st_ino);
        // Writing through the dangling link must not create the file it points to.
        QVERIFY(!QFileInfo::exists(dir.filePath("nichts")));
    }

    // Writing through a link to a regular file changes the real file, and the link stays a link.
    void aLinkToARegularFileWritesThatFile()
    {
        QTemporaryDir dir;
        const QString real = dir.filePath("echt.dat");
        writeFileAsIs(real, "alt\r\n");
        QVERIFY(QFile::link(real, dir.filePath("verweis.dat")));
        QVERIFY(writeTextLines(dir.filePath("verweis.dat"), {"neu"}));
        QCOMPARE(fileBytes(real), QByteArray("neu\r\n"));
        QVERIFY(QFileInfo(dir.filePath("verweis.dat")).isSymLink());
    }

    // A file one byte over bounds::FileBytes is rejected as TooLarge both as raw bytes and as a
    // project. Writing a project onto it also fails and leaves its size unchanged.
    void aFileOverTheLimitIsNotRead()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("gross.qvt");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(bounds::FileBytes + 1)); // sparse: takes no space
        f.close();
        Failure problem;
        QVERIFY(!readFileBytes(path, &problem));
        QCOMPARE(problem.file, FileProblem::TooLarge);
        FormDocument doc = fullyChangedDocument();
        Failure error;
        QVERIFY(!readProjectFile(path, doc, &error));
        QCOMPARE(error.file, FileProblem::TooLarge);
        QCOMPARE(error.message, fileOpenError(path));
        QVERIFY(!writeProjectFile(path, newDoc(), QStringLiteral("1.0.0"), &error));
        QCOMPARE(QFileInfo(path).size(), bounds::FileBytes + 1);
    }
};

QTEST_GUILESS_MAIN(FileFaultsTest)
#include "tst_filefaults.moc"
