#include "testsupport.h"

#include "app/version.h"

#include <QFile>
#include <QProcess>
#include <QTest>

using namespace quorvant;
using namespace quorvant::test;

namespace {

struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Run cli(const QStringList &args, const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(QUORVANT_CLI), args);
    p.waitForFinished(60000);
    return Run{p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

class CliTest : public QObject
{
    Q_OBJECT

private slots:
    void newUsesTheHomeFolderLists()
    {
        QTemporaryDir dir;
        const QString home = dir.filePath("home");
        QDir().mkpath(home);
        writeTextLines(home + "/scripts.dat", {"http://mailer.example.net/m.php"});
        writeTextLines(home + "/email_adresses.dat", {"team@example.net"});
        writeTextLines(home + "/css_temp.dat", {"<style>", "p { }", "</style>"});

        const QString out = dir.filePath("a.qvt");
        const Run r = cli({"--home", home, "new", out});
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.err.isEmpty(), r.err.constData());
        const IniFile ini = IniFile::parse(readAll(out));
        QCOMPARE(ini.value("Design", "ed_action", {}), QStringLiteral("http://mailer.example.net/m.php"));
        QCOMPARE(ini.value("Design", "ed_empfaenger", {}), QStringLiteral("team@example.net"));
        QCOMPARE(ini.value("CSS-Code", "row1", {}), QStringLiteral("p { }"));
        // The installed data files the home folder lacked were copied in.
        QVERIFY(QFileInfo::exists(home + "/fehler.dat"));
        QVERIFY(QFileInfo(home + "/preview").isDir());
        QCOMPARE(readFromBytes(readAll(out)).settings.text(Setting::ed_formname), QStringLiteral("Kontakt"));
    }

    void environmentChoosesTheHomeFolder()
    {
        QTemporaryDir dir;
        writeTextLines(dir.filePath("captchas.dat"), {"http://captcha.example.net/c.php"});
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QUORVANT_HOME", dir.path());
        const Run r = cli({"new", dir.filePath("b.qvt")}, env);
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(IniFile::parse(readAll(dir.filePath("b.qvt"))).value("Design", "cmb_url_captcha", {}),
                 QStringLiteral("http://captcha.example.net/c.php"));
    }

    void resaveGivesTheSameFile()
    {
        QTemporaryDir dir;
        const QString a = dir.filePath("a.qvt");
        QCOMPARE(cli({"--home", dir.path(), "new", a}).exitCode, 0);
        const QString b = dir.filePath("b.qvt");
        QCOMPARE(cli({"--home", dir.path(), "resave", a, b}).exitCode, 0);
        // Only the menu-colour swatches are derived anew from their texts.
        QCOMPARE(readAll(b), readAll(a).replace("=clMenu", "=$00CCCCCC"));

        const QString full = dir.filePath("full.qvt");
        QVERIFY(writeProjectFile(full, fullyChangedDocument(), versionText(), nullptr));
        const QString again = dir.filePath("again.qvt");
        QCOMPARE(cli({"--home", dir.path(), "resave", full, again}).exitCode, 0);
        QCOMPARE(readAll(again), readAll(full));
    }

    void errors_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("no command") << QStringList() << "no command";
        QTest::newRow("unknown command") << QStringList{"frobnicate"} << "unknown command";
        QTest::newRow("new without file") << QStringList{"new"} << "new takes one file name";
        QTest::newRow("home without folder") << QStringList{"--home"} << "--home needs a folder";
        QTest::newRow("missing input") << QStringList{"resave", "/nonexistent/in.qvt", "/tmp/out.qvt"}
                                       << "Datei /nonexistent/in.qvt kann nicht geöffnet werden";
        QTest::newRow("unwritable output") << QStringList{"new", "/nonexistent/dir/out.qvt"}
                                           << "In /nonexistent/dir/out.qvt kann nicht geschrieben werden";
    }
    void errors()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        QTemporaryDir home;
        const Run r = cli(QStringList{"--home", home.path()} + args);
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(QString::fromUtf8(r.err).contains(message), r.err.constData());
        QCOMPARE(r.err.count('\n'), 1);
        QVERIFY(r.out.isEmpty());
    }

    void versionAndHelp()
    {
        const Run v = cli({"--version"});
        QCOMPARE(v.exitCode, 0);
        QCOMPARE(v.out, QByteArray("quorvant-cli " + versionText().toLatin1() + "\n"));
        const Run h = cli({"--help"});
        QCOMPARE(h.exitCode, 0);
        QVERIFY(h.out.contains("resave IN.qvt OUT.qvt"));
    }
};

QTEST_GUILESS_MAIN(CliTest)
#include "tst_cli.moc"
