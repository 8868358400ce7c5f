/*
 * Checks properties of the document reader, the key-value file, the comma text, the list files and
 * the page generators on arbitrary bytes, each function returning false when one fails. A single
 * Fixture, built on first use and shared by every call, provides a temporary program folder whose
 * lists folder holds two option lists, with files holding kSecret at the folder root, in the lists
 * folder's parent and in a subfolder of the lists folder. documentOf builds a document from the
 * fixture's new-document sources plus the project read from the bytes, and contextFor ties such a
 * document to the lists folder and a ProportionalMeasurer for the generators. keepsSecrets then
 * checks that no generated line contains the marker text.
 */
#include "fuzztargets.h"

#include "base/textfile.h"
#include "checks/formchecks.h"
#include "document/formdocument.h"
#include "generator/codeexport.h"
#include "generator/fieldmarkup.h"
#include "generator/pageassembly.h"
#include "positioning/positionedpage.h"
#include "project/commatext.h"
#include "project/inifile.h"
#include "project/projectfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <limits>

namespace quorvant::fuzz {

namespace {

// A text no page may ever contain: it stands in files outside the lists
// folder that an options text could try to reach.
const char *const kSecret = "QUORVANT-GEHEIM-7731";

// A program folder with two option lists, and secrets around its lists
// folder.
struct Fixture
{
    // Removed with the fixture when the program ends.
    QTemporaryDir dir;
    // Ends with a slash, so file names are appended directly.
    QString lists;
    QStringList errorTemplate;
    NewDocumentSources sources;

    Fixture()
    {
        lists = dir.filePath(QStringLiteral("templates/lists/"));
        QDir().mkpath(lists + QStringLiteral("unter"));
        // A list whose last line is empty.
        writeTextLines(lists + QStringLiteral("Farben.men"),
                       {QStringLiteral("rot"), QStringLiteral("grün"), QString()});
        writeTextLines(lists + QStringLiteral("Anrede.men"), {QStringLiteral("Herr"), QStringLiteral("Frau")});
        // A path in an options text that climbs out of the lists folder or descends into "unter"
        // would bring the marker into a page.
        for (const QString &secret :
             {dir.filePath(QStringLiteral("geheim.men")), dir.filePath(QStringLiteral("templates/geheim.men")),
              lists + QStringLiteral("unter/geheim.men")})
            writeTextLines(secret, {QString::fromLatin1(kSecret)});
        // The template is built from a path that holds no file.
        errorTemplate = errorPageTemplate(dir.filePath(QStringLiteral("keiner")));
        sources.mailerUrls = {QStringLiteral("http://mailer.example.net/m.php")};
        sources.styleSheetTemplate = {QStringLiteral("<style>"), QStringLiteral("p {}"), QStringLiteral("</style>")};
    }
};

// A function-local static, so the folder and files are made on the first call and reused by every
// later input.
const Fixture &fixture()
{
    static const Fixture f;
    return f;
}

// Ten pixels a character per ten points; large texts and sizes stay in
// range.
class ProportionalMeasurer : public TextMeasurer
{
public:
    int textWidth(const QString &, int pointSize, const QString &text) const override
    {
        // Width is characters times point size, clamped to 0..INT_MAX: 5 characters at 12 points
        // give 60, and a negative size gives 0.
        return clampToInt(qint64(text.size()) * qMax(pointSize, 0));
    }
    // Height is the point size plus 4, clamped the same way.
    int textHeight(const QString &, int pointSize) const override { return clampToInt(qint64(pointSize) + 4); }

private:
    static int clampToInt(qint64 v) { return int(std::clamp<qint64>(v, 0, std::numeric_limits<int>::max())); }
};

bool keepsSecrets(const QStringList &lines)
{
    for (const QString &l : lines)
        if (l.contains(QLatin1String(kSecret)))
            return false;
    return true;
}

// The document starts from the fixture's new-document defaults, then the project read from the
// bytes is applied on top.
FormDocument documentOf(const QByteArray &data)
{
    FormDocument doc;
    doc.newDocument(fixture().sources);
    readProject(IniFile::parse(data), doc);
    return doc;
}

// The context holds pointers to doc and measurer, so both must outlive it.
GenerationContext contextFor(FormDocument &doc, const TextMeasurer &measurer)
{
    GenerationContext ctx;
    ctx.doc = &doc;
    ctx.versionText = QStringLiteral("1.0.0");
    ctx.listsFolder = fixture().lists;
    ctx.measurer = &measurer;
    return ctx;
}

} // namespace

// The first write is the reference, not the input: reading may normalise arbitrary bytes, but a
// file the program wrote must come back byte for byte.
bool projectReader(const QByteArray &data)
{
    const FormDocument doc = documentOf(data);
    IniFile out = IniFile::parse(QByteArray());
    writeProject(out, doc, QStringLiteral("1.0.0"));
    const QByteArray once = out.toBytes();
    FormDocument again = documentOf(once);
    IniFile out2 = IniFile::parse(QByteArray());
    writeProject(out2, again, QStringLiteral("1.0.0"));
    return out2.toBytes() == once;
}

bool keyValueReader(const QByteArray &data)
{
    IniFile ini = IniFile::parse(data);
    const QByteArray once = ini.toBytes();
    // The written file must be a fixed point of parsing and writing.
    if (IniFile::parse(once).toBytes() != once)
        return false;
    // A value from the input, set into the file, is what is read back.
    const QString text = decodeWindows1252(data.left(200));
    const QString value = text.section(u'\n', 0, 0).remove(u'\r');
    ini.setValue(QStringLiteral("Fuzz"), QStringLiteral("k"), value);
    // Reading back under "fuzz" and "K" requires section and key names to match regardless of
    // case.
    if (ini.value(QStringLiteral("fuzz"), QStringLiteral("K"), QString()) != value)
        return false;
    // The value must also survive writing and parsing the whole file.
    return IniFile::parse(ini.toBytes()).value(QStringLiteral("Fuzz"), QStringLiteral("k"), QString()) == value;
}

bool commaText(const QByteArray &data)
{
    const QString text = decodeWindows1252(data);
    const QStringList parsed = fromCommaText(text);
    // Any parsed list must round-trip through toCommaText.
    if (fromCommaText(toCommaText(parsed)) != parsed)
        return false;
    // Lines of a code block, whatever they hold (a NUL ends a value, so the
    // editor's text never has one).
    QString withoutNul = text;
    withoutNul.replace(QChar(0), u' ');
    // Split on '\n' alone, so "a\r\nb" gives "a\r" and "b", and the carriage return must survive
    // the round trip as well.
    const QStringList lines = withoutNul.split(u'\n');
    return fromCommaText(toCommaText(lines)) == lines;
}

bool listFiles(const QByteArray &data)
{
    const QString text = decodeTextFile(data);
    // Only input the reader takes for text gets the round-trip checks; the options part below runs
    // on any input.
    if (looksLikeText(text)) {
        const QStringList lines = splitLines(text);
        // The first re-encoding may normalise; from then on the lines must stay the same.
        const QStringList once = splitLines(decodeTextFile(encodeLines(lines)));
        if (splitLines(decodeTextFile(encodeLines(once))) != once)
            return false;
        // Read without a byte-order mark, the lines come back as they were.
        if (!data.startsWith("\xEF\xBB\xBF") && !data.startsWith("\xFF\xFE") && !data.startsWith("\xFE\xFF")
            && once != lines)
            return false;
    }
    // The first line as a field's options text.
    FormDocument doc;
    doc.newDocument(fixture().sources);
    const ProportionalMeasurer measurer;
    GenerationContext ctx = contextFor(doc, measurer);
    // The first line without carriage returns, as in keyValueReader.
    const QString options = text.section(u'\n', 0, 0).remove(u'\r');
    // Both the option list and the radio group built from the same text must be free of the marker
    // text.
    return keepsSecrets({optionTags(ctx, options), radioGroupTags(QStringLiteral("X"), options, QString())});
}

bool generators(const QByteArray &data)
{
    const ProportionalMeasurer measurer;
    FormDocument doc = documentOf(data);
    GenerationContext ctx = contextFor(doc, measurer);
    const PageResult page = assemblePage(ctx);
    // The page must be non-empty, end with the closing html tag and hold no marker text.
    if (page.lines.isEmpty() || page.lines.last() != QLatin1String("</html>") || !keepsSecrets(page.lines))
        return false;
    encodeLines(page.lines);

    // A copy, so whatever the positioned generator does through its context's non-const pointer
    // stays away from doc, which the export and checks below use.
    FormDocument positionedDoc = doc;
    GenerationContext pctx = contextFor(positionedDoc, measurer);
    const PageResult positioned = positionedPageOfDocument(pctx);
    if (positioned.lines.isEmpty() || positioned.lines.last() != QLatin1String("</html>")
        || !keepsSecrets(positioned.lines))
        return false;

    // A new context for the export, on the document as read.
    GenerationContext ectx = contextFor(doc, measurer);
    const QStringList head = exportHeadPart(ectx);
    const QStringList body = exportBodyPart(ectx);
    if (body.isEmpty() || body.last() != QLatin1String("</form>") || !keepsSecrets(body) || !keepsSecrets(head))
        return false;

    // The status report of the checks has exactly nine lines for any document.
    if (statusLines(doc).size() != 9)
        return false;
    const std::optional<QStringList> errorPage = buildErrorPage(doc, fixture().errorTemplate);
    // Having no error page is allowed; one that exists must be longer than its template.
    return !errorPage || errorPage->size() > fixture().errorTemplate.size();
}

} // namespace quorvant::fuzz
