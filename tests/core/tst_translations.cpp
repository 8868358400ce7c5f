// The English translation is complete: lupdate, run over the sources as
// the update target runs it, finds every text marked for translation in
// translations/quorvant_en.ts with a finished English text, and the file
// holds nothing the sources no longer have.

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// One entry of the translation file, recorded when its translation element is read; context is the
// name of the enclosing context element.
struct Message
{
    QString context;
    QString source;
    QString translation;
    QString type; // "", "unfinished", "vanished", "obsolete"
};

// Walks the XML start elements in document order, carrying the last context name into each message
// that follows; a message with no translation element is never recorded. On an unreadable file or
// an XML error it fills *error and returns what was read so far, so callers must check the error
// before trusting the list.
QVector<Message> readTs(const QString &path, QString *error)
{
    QVector<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read ") + path;
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // A new message keeps only the context, so a source or type from the previous message
            // cannot carry over.
            current = Message{context, {}, {}, {}};
        } else if (name == QLatin1String("source")) {
            current.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            // The type attribute is empty for a finished translation.
            current.type = xml.attributes().value(QLatin1String("type")).toString();
            // Reading with child elements joins the text of nested forms, so a plural translation
            // counts as one text.
            current.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            messages << current;
        }
    }
    if (xml.hasError())
        *error = path + QStringLiteral(": ") + xml.errorString();
    return messages;
}

QString describe(const Message &m)
{
    return QStringLiteral("[%1] \"%2\"").arg(m.context, m.source);
}

// The placeholders a text fills in: %1 ... %99 and %s.
QSet<QString> placeholders(const QString &text)
{
    // Two digits at most, so "%100" yields "%10". The sets ignore order and repetition: "%1 %1"
    // and "%1" compare equal.
    static const QRegularExpression re(QStringLiteral("%(\\d{1,2}|s)"));
    QSet<QString> found;
    for (auto it = re.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured());
    return found;
}

} // namespace

// Runs lupdate once on a copy of the checked-in file in initTestCase, then each test slot inspects
// the messages read from that copy.
class TranslationsTest : public QObject
{
    Q_OBJECT

    QVector<Message> m_messages;
    // Empty unless reading the updated copy failed; fileIsRead reports it.
    QString m_error;

private slots:
    // If any QVERIFY here fails, Qt Test skips every other slot.
    void initTestCase()
    {
        // The checked-in file brought up to date with the sources in a copy,
        // with the options of the update target.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString copy = dir.filePath(QStringLiteral("quorvant_en.ts"));
        QVERIFY(QFile::copy(QStringLiteral(QUORVANT_TS_FILE), copy));
        // The build passes the option and source lists joined by '|'; SkipEmptyParts turns an
        // empty list into no arguments.
        QStringList args = QStringLiteral(QUORVANT_LUPDATE_OPTIONS).split(u'|', Qt::SkipEmptyParts);
        args += QStringLiteral(QUORVANT_TRANSLATED_SOURCES).split(u'|', Qt::SkipEmptyParts);
        // Only the copy is updated; the checked-in file stays as it is.
        args << QStringLiteral("-ts") << copy;
        QProcess lupdate;
        lupdate.start(QStringLiteral(QUORVANT_LUPDATE), args);
        // Two minutes; also false when lupdate could not be started.
        QVERIFY2(lupdate.waitForFinished(120000), "lupdate did not finish");
        QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
                 qPrintable(QString::fromLocal8Bit(lupdate.readAllStandardError())));
        // The temporary folder is removed when this function returns, so the file is read before
        // that.
        m_messages = readTs(copy, &m_error);
    }

    void fileIsRead()
    {
        QVERIFY2(m_error.isEmpty(), qPrintable(m_error));
        // The program's own texts are there: the menu, the message boxes,
        // the field types.
        const auto has = [this](const char *context, const char *source) {
            for (const Message &m : std::as_const(m_messages))
                if (m.context == QLatin1String(context) && m.source == QString::fromUtf8(source))
                    return true;
            return false;
        };
        // Texts from three different contexts show that the sources were really scanned and the
        // result is not empty.
        QVERIFY(has("MainWindow", "&Sprache"));
        QVERIFY(has("MessageBox", "&Ja"));
        QVERIFY(has("FieldType", "Eingabefeld (einzeilig)"));
    }

    void everyTextHasAFinishedTranslation()
    {
        QStringList missing;
        for (const Message &m : std::as_const(m_messages)) {
            // A whitespace-only translation counts as missing even when it is not marked
            // unfinished.
            if (m.type == QLatin1String("unfinished") || m.translation.trimmed().isEmpty())
                missing << describe(m);
        }
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("texts without an English translation (build the target "
                                           "quorvant_lupdate and translate them in translations/quorvant_en.ts):\n")
                            + missing.join(u'\n')));
    }

    void noTextOutlivesTheSources()
    {
        QStringList stale;
        for (const Message &m : std::as_const(m_messages)) {
            // The two types lupdate gives texts that are gone from the sources.
            if (m.type == QLatin1String("vanished") || m.type == QLatin1String("obsolete"))
                stale << describe(m);
        }
        QVERIFY2(stale.isEmpty(),
                 qPrintable(QStringLiteral("texts the sources no longer have (build the target "
                                           "quorvant_lupdate):\n")
                            + stale.join(u'\n')));
    }

    void translationsFillTheSamePlaceholders()
    {
        QStringList wrong;
        for (const Message &m : std::as_const(m_messages)) {
            // Empty translations are skipped here; everyTextHasAFinishedTranslation reports them.
            if (!m.translation.isEmpty() && placeholders(m.source) != placeholders(m.translation))
                wrong << describe(m) + QStringLiteral(" -> \"") + m.translation + u'"';
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    }
};

// No GUI is needed: the test only runs a process and reads XML.
QTEST_GUILESS_MAIN(TranslationsTest)
#include "tst_translations.moc"
