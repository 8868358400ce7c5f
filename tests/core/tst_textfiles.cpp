#include "base/bounds.h"
#include "base/textfile.h"
#include "project/inifile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

using namespace quorvant;

class TextFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void windows1252_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ascii") << "abc" << QByteArray("abc");
        QTest::newRow("umlauts") << "äöüß" << QByteArray("\xE4\xF6\xFC\xDF");
        QTest::newRow("euro and dash") << "€–„" << QByteArray("\x80\x96\x84");
        QTest::newRow("outside the code page") << "a中b" << QByteArray("a&#20013;b");
        QTest::newRow("outside the basic plane") << "😀" << QByteArray("&#128512;");
    }
    void windows1252()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(encodeWindows1252(text), bytes);
        if (!bytes.contains("&#"))
            QCOMPARE(decodeWindows1252(bytes), text);
    }

    void allBytesSurviveDecodeAndEncode()
    {
        QByteArray all;
        for (int b = 1; b < 256; ++b)
            all += char(b);
        QCOMPARE(encodeWindows1252(decodeWindows1252(all)), all);
    }

    void splitting_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("editorLines");
        QTest::newRow("empty") << "" << QStringList() << QStringList();
        QTest::newRow("one line") << "a" << QStringList{"a"} << QStringList{"a"};
        QTest::newRow("CR LF") << "a\r\nb\r\n" << QStringList{"a", "b"} << QStringList{"a", "b", ""};
        QTest::newRow("LF") << "a\nb" << QStringList{"a", "b"} << QStringList{"a", "b"};
        QTest::newRow("CR") << "a\rb\r" << QStringList{"a", "b"} << QStringList{"a", "b", ""};
        QTest::newRow("blank lines") << "\r\n\r\nx" << QStringList{"", "", "x"} << QStringList{"", "", "x"};
        QTest::newRow("one break") << "\n" << QStringList{""} << QStringList{"", ""};
    }
    void splitting()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, editorLines);
        QCOMPARE(splitLines(text), lines);
        QCOMPARE(splitText(text), editorLines);
    }

    void linesGetCrLfInside()
    {
        QCOMPARE(encodeLines({"a", "b\nc", "d\r\ne", ""}), QByteArray("a\r\nb\r\nc\r\nd\r\ne\r\n\r\n"));
        QCOMPARE(encodeLines({}), QByteArray());
    }

    void iniLookupAndKeep()
    {
        IniFile ini = IniFile::parse("top=1\r\n[Design]\r\nKey=Wert mit = Zeichen  \r\n;comment\r\n"
                                     "orphan line\r\n\r\n[Other]\r\nx=1\r\n");
        QCOMPARE(ini.value("design", "KEY", {}), QStringLiteral("Wert mit = Zeichen  "));
        QVERIFY(ini.hasSection("OTHER"));
        QVERIFY(!ini.value("Design", "orphan line"));
        ini.setValue("Design", "key", "neu");
        ini.setValue("Design", "added", "a");
        ini.setValue("Neu", "n", "1");
        QCOMPARE(ini.toBytes(),
                 QByteArray("top=1\r\n[Design]\r\nKey=neu\r\n;comment\r\norphan line\r\nadded=a\r\n\r\n"
                            "[Other]\r\nx=1\r\n[Neu]\r\nn=1\r\n"));
    }

    void iniLongValuesAreReadWhole()
    {
        const QString longValue(5000, u'x');
        IniFile ini = IniFile::parse(QByteArray());
        ini.setValue("S", "k", longValue);
        QCOMPARE(IniFile::parse(ini.toBytes()).value("S", "k", {}), longValue);
    }

    void iniLineBreaksInValues()
    {
        IniFile ini = IniFile::parse(QByteArray());
        ini.setValue("S", "k", "a\r\nb");
        QCOMPARE(ini.toBytes(), QByteArray("[S]\r\nk=a&#13;&#10;b\r\n"));
    }

    void iniAnyLineEnd()
    {
        const IniFile ini = IniFile::parse("[S]\nA=1\rB=2\r\nC=3");
        QCOMPARE(ini.value("S", "A", {}), QStringLiteral("1"));
        QCOMPARE(ini.value("S", "B", {}), QStringLiteral("2"));
        QCOMPARE(ini.value("S", "C", {}), QStringLiteral("3"));
    }

    void integers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("value");
        QTest::newRow("decimal") << "42" << true << 42;
        QTest::newRow("negative") << "-1" << true << -1;
        QTest::newRow("hex") << "0x1F" << true << 31;
        QTest::newRow("hex upper X") << "0XfF" << true << 255;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("word") << "abc" << false << 0;
        QTest::newRow("trailing text") << "12a" << false << 0;
        QTest::newRow("double sign") << "--1" << false << 0;
        QTest::newRow("too large") << "99999999999" << false << 0;
        QTest::newRow("bare 0x") << "0x" << false << 0;
        QTest::newRow("lowest int in hex") << "-0x80000000" << true << std::numeric_limits<int>::min();
        QTest::newRow("hex wraps") << "0xFFFFFFFF" << true << -1;
        QTest::newRow("negative hex wraps") << "-0xFFFFFFFF" << true << 1;
        QTest::newRow("largest int") << "2147483647" << true << std::numeric_limits<int>::max();
        QTest::newRow("hex too large") << "0x100000000" << false << 0;
    }
    void integers()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, value);
        const std::optional<int> n = parseInteger(text);
        QCOMPARE(n.has_value(), valid);
        if (valid)
            QCOMPARE(*n, value);
    }

    void textFileDecoding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("Windows-1252") << QByteArray("gr\xFC\xDF \x80") << "grüß €";
        QTest::newRow("UTF-8 mark") << QByteArray("\xEF\xBB\xBFgr\xC3\xBC\xC3\x9F") << "grüß";
        QTest::newRow("UTF-8 mark before Windows-1252") << QByteArray("\xEF\xBB\xBFgr\xFC\xDF") << "grüß";
        QTest::newRow("UTF-16LE mark") << QByteArray("\xFF\xFEg\0\xFC\0", 6) << "gü";
        QTest::newRow("UTF-16BE mark") << QByteArray("\xFE\xFF\0g\0\xFC", 6) << "gü";
        QTest::newRow("mark alone") << QByteArray("\xEF\xBB\xBF") << "";
        QTest::newRow("Windows-1252 starting like a UTF-16 mark") << QByteArray("\xFF\xFEtext") << "ÿþtext";
    }
    void textFileDecoding()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(decodeTextFile(bytes), text);
    }

    void writtenTextNeverStartsWithAByteOrderMark_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("UTF-8 mark") << "ï»¿x" << QByteArray("&#239;\xBB\xBFx\r\n");
        QTest::newRow("UTF-16LE mark") << "ÿþx" << QByteArray("&#255;\xFEx\r\n");
        QTest::newRow("UTF-16BE mark") << "þÿx" << QByteArray("&#254;\xFFx\r\n");
        QTest::newRow("no mark") << "ÿx" << QByteArray("\xFFx\r\n");
    }
    void writtenTextNeverStartsWithAByteOrderMark()
    {
        // What the program writes, it reads back as it wrote it.
        QFETCH(QString, first);
        QFETCH(QByteArray, bytes);
        QCOMPARE(encodeLines({first}), bytes);
        QCOMPARE(splitLines(decodeTextFile(bytes)), QStringList{decodeWindows1252(bytes).trimmed()});
        IniFile ini = IniFile::parse(QByteArray());
        ini.setValue("S", "k", "v");
        QByteArray withFirstLine = encodeLines({first}) + ini.toBytes();
        QCOMPARE(IniFile::parse(withFirstLine).toBytes(), withFirstLine);
    }

    void plainText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("text");
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("lines with tabs") << QByteArray("a\tb\r\nc\fd\n") << true;
        QTest::newRow("a NUL byte") << QByteArray("abc\0def", 7) << false;
        QTest::newRow("one stray control in forty")
            << QByteArray("abcdefghij\x0Bklmnopqrstuvwxyz0123456789ABC") << true;
        QTest::newRow("controls all over") << QByteArray("\x01\x02"
                                                         "ab\x03\x04"
                                                         "cd\x1B\x1E"
                                                         "ef")
                                           << false;
    }
    void plainText()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, text);
        QCOMPARE(looksLikeText(decodeWindows1252(bytes)), text);
        QTemporaryDir dir;
        QFile f(dir.filePath("l.dat"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        QStringList lines;
        Failure failure;
        QCOMPARE(readTextLines(dir.filePath("l.dat"), &lines, &failure), text);
        QCOMPARE(failure.file, text ? FileProblem::None : FileProblem::NotText);
        QCOMPARE(
            failure.message,
            text ? QString()
                 : QStringLiteral("Datei %1 ist keine Textdatei und wird nicht gelesen").arg(dir.filePath("l.dat")));
    }

    void newKeysGoBeforeTheBlankLinesOfTheirSection()
    {
        IniFile ini = IniFile::parse("[A]\r\nx=1\r\n\r\n  \r\n[B]\r\ny=2\r\n");
        for (int i = 0; i < 3; ++i)
            ini.setValue("A", QStringLiteral("k%1").arg(i), QString::number(i));
        ini.setValue("A", "x", "neu");
        ini.setValue("A", "k1", "eins");
        QCOMPARE(ini.toBytes(), QByteArray("[A]\r\nx=neu\r\nk0=0\r\nk1=eins\r\nk2=2\r\n\r\n  \r\n[B]\r\ny=2\r\n"));
        QCOMPARE(ini.value("a", "K2", {}), QStringLiteral("2"));
    }

    void writeAndReadLines()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("l.dat");
        QVERIFY(writeTextLines(path, {"eins", "zwei ä"}));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("eins\r\nzwei \xE4\r\n"));
        QStringList lines;
        QVERIFY(readTextLines(path, &lines));
        QCOMPARE(lines, QStringList({"eins", "zwei ä"}));
        QVERIFY(!readTextLines(dir.filePath("fehlt.dat"), &lines));
        QVERIFY(!writeTextLines(dir.filePath("kein/ordner.dat"), lines));
    }
};

QTEST_GUILESS_MAIN(TextFilesTest)
#include "project/inifile.h"
#include "tst_textfiles.moc"
