// Every input that once made a fuzz target fail, and the seed corpus, run
// through the fuzz targets' properties in every test run (and under the
// sanitizers in the sanitizer run).
#include "fuzztargets.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTest>

namespace {

struct Target
{
    const char *name;
    bool (*check)(const QByteArray &);
};

const Target kTargets[] = {
    {"project_reader", quorvant::fuzz::projectReader}, {"key_value", quorvant::fuzz::keyValueReader},
    {"comma_text", quorvant::fuzz::commaText},         {"list_files", quorvant::fuzz::listFiles},
    {"generators", quorvant::fuzz::generators},
};

} // namespace

class FuzzRegressionsTest : public QObject
{
    Q_OBJECT

private slots:
    void inputs_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("path");
        const QDir fuzz(QStringLiteral(QUORVANT_SOURCE_DIR "/tests/fuzz"));
        int regressions = 0;
        for (int t = 0; t < int(std::size(kTargets)); ++t) {
            for (const char *kind : {"regressions", "corpus"}) {
                QDirIterator it(fuzz.filePath(QLatin1String(kind) + u'/' + QLatin1String(kTargets[t].name)),
                                QDir::Files);
                while (it.hasNext()) {
                    const QString path = it.next();
                    QTest::newRow(qPrintable(fuzz.relativeFilePath(path))) << t << path;
                    if (QLatin1String(kind) == QLatin1String("regressions"))
                        ++regressions;
                }
            }
        }
        if (regressions == 0)
            qWarning("no regression inputs found under %s", qPrintable(fuzz.path()));
    }
    void inputs()
    {
        QFETCH(int, target);
        QFETCH(QString, path);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(kTargets[target].check(f.readAll()));
    }
};

QTEST_GUILESS_MAIN(FuzzRegressionsTest)
#include "tst_fuzzregressions.moc"
