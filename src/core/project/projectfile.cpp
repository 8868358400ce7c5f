#include "projectfile.h"

#include "base/bounds.h"
#include "base/messages.h"
#include "base/textfile.h"
#include "project/commatext.h"

#include <QFileInfo>
#include <QStringDecoder>

namespace quorvant {

namespace {

QString toBase64(const QString &text)
{
    return QString::fromLatin1(encodeWindows1252(text).toBase64());
}

// The bytes of a Base64 value; none for anything that is not strictly
// Base64.
std::optional<QByteArray> strictBase64(const QString &value)
{
    for (const QChar c : value)
        if (c.unicode() > 127)
            return std::nullopt;
    if (value.size() % 4 != 0)
        return std::nullopt;
    const auto decoded = QByteArray::fromBase64Encoding(value.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return *decoded;
}

std::optional<QString> fromBase64(const QString &value)
{
    const std::optional<QByteArray> decoded = strictBase64(value);
    if (!decoded)
        return std::nullopt;
    return decodeWindows1252(*decoded);
}

// Lines with a line break after each, so that empty lines at the end and a
// single empty line come back as they were.
QString terminatedText(const QStringList &lines)
{
    QString out;
    for (const QString &l : lines)
        out += l + QLatin1String("\r\n");
    return out;
}

// Exact texts. A value is written as it always is: Windows-1252, with the
// characters the code page lacks and line breaks as character references.
// Read back alone, such a value gives its references above Latin-1 as the
// characters. Where that would not give the text back exactly (a character
// the code page lacks, a line break, text that reads as such a reference,
// a cell that would split its row), the key KEY_utf8 beside it holds the
// text as Base64 of its UTF-8 bytes, which holds no "#", "$", "&" or line
// break. The reader takes it only when it agrees with KEY, so that an
// edit of KEY in another editor is not overruled by a stale copy.

QString exactKey(const QString &key)
{
    return key + QLatin1String("_utf8");
}

QString exactForm(const QString &text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

std::optional<QString> fromExactForm(const QString &value)
{
    const std::optional<QByteArray> decoded = strictBase64(value);
    if (!decoded)
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8(*decoded);
    if (utf8.hasError())
        return std::nullopt;
    return text;
}

void setExactKey(IniFile &ini, const QString &section, const QString &key, bool needed, const QString &text)
{
    if (needed)
        ini.setValue(section, exactKey(key), exactForm(text));
    else
        ini.removeValue(section, exactKey(key));
}

// The exact text of KEY when KEY_utf8 holds one that agrees with what KEY
// holds (`agrees` tells, given the text).
template <typename Agrees>
std::optional<QString> exactText(const IniFile &ini, const QString &section, const QString &key, Agrees agrees)
{
    const std::optional<QString> stored = ini.value(section, exactKey(key));
    if (!stored)
        return std::nullopt;
    const std::optional<QString> text = fromExactForm(*stored);
    if (!text || !agrees(*text))
        return std::nullopt;
    return text;
}

// A text value.
void writeText(IniFile &ini, const QString &section, const QString &key, const QString &text)
{
    ini.setValue(section, key, text);
    setExactKey(ini, section, key, resolveCharacterReferences(IniFile::storedValue(text)) != text, text);
}

std::optional<QString> readText(const IniFile &ini, const QString &section, const QString &key)
{
    const std::optional<QString> stored = ini.value(section, key);
    if (!stored)
        return std::nullopt;
    if (const auto exact
        = exactText(ini, section, key, [&](const QString &t) { return IniFile::storedValue(t) == *stored; }))
        return exact;
    return resolveCharacterReferences(*stored);
}

// A text kept as Base64 of its Windows-1252 bytes.
void writeBase64Text(IniFile &ini, const QString &section, const QString &key, const QString &text)
{
    ini.setValue(section, key, toBase64(text));
    setExactKey(ini, section, key, resolveCharacterReferences(decodeWindows1252(encodeWindows1252(text))) != text,
                text);
}

std::optional<QString> readBase64Text(const IniFile &ini, const QString &section, const QString &key)
{
    const std::optional<QString> stored = ini.value(section, key);
    if (!stored)
        return std::nullopt;
    if (const auto exact = exactText(ini, section, key, [&](const QString &t) { return toBase64(t) == *stored; }))
        return exact;
    const std::optional<QString> decoded = fromBase64(*stored);
    return decoded ? std::optional<QString>(resolveCharacterReferences(*decoded)) : std::nullopt;
}

// The cells of a row as reading its value alone gives them.
QStringList cellsOfRowValue(const QString &value)
{
    QStringList cells = splitFieldRow(value);
    for (QString &c : cells)
        c = resolveCharacterReferences(c);
    return cells;
}

// A row of "MyGrid": KEY_utf8 holds every cell as Base64 of its UTF-8
// bytes, followed by "$$".
void writeFieldRow(IniFile &ini, const QString &key, const FieldRow &row)
{
    using namespace projectkeys;
    const QString value = encodeFieldRow(row);
    ini.setValue(Grid, key, value);
    const QStringList readBack = cellsOfRowValue(IniFile::storedValue(value));
    bool exact = readBack.size() >= CellCount;
    for (int c = 0; exact && c < CellCount; ++c)
        exact = readBack[c] == row[c];
    if (exact) {
        ini.removeValue(Grid, exactKey(key));
        return;
    }
    QString cells;
    for (int c = 0; c < CellCount; ++c)
        cells += exactForm(row[c]) + QLatin1String("$$");
    ini.setValue(Grid, exactKey(key), cells);
}

QStringList readFieldRow(const IniFile &ini, const QString &key)
{
    using namespace projectkeys;
    const QString stored = ini.value(Grid, key, QString());
    const std::optional<QString> exact = ini.value(Grid, exactKey(key));
    if (exact) {
        const QStringList pieces = splitFieldRow(*exact);
        FieldRow row;
        bool ok = pieces.size() == CellCount;
        for (int c = 0; ok && c < CellCount; ++c) {
            const std::optional<QString> cell = fromExactForm(pieces[c]);
            ok = cell.has_value();
            if (ok)
                row[c] = *cell;
        }
        if (ok && IniFile::storedValue(encodeFieldRow(row)) == stored) {
            QStringList cells;
            for (int c = 0; c < CellCount; ++c)
                cells << row[c];
            return cells;
        }
    }
    return cellsOfRowValue(stored);
}

QString numericText(const FormSettings &s, const SettingDef &d)
{
    return QString::number(d.kind == SettingKind::Flag ? (s.flag(d.id) ? 1 : 0) : s.number(d.id));
}

} // namespace

QString encodeFieldRow(const FieldRow &row)
{
    qsizetype total = 2 * CellCount;
    for (int c = 0; c < CellCount; ++c)
        total += row[c].size();
    QString out;
    out.reserve(total);
    for (int c = 0; c < CellCount; ++c)
        out.append(row[c]).append(QLatin1String("$$"));
    return out;
}

QStringList splitFieldRow(const QString &value)
{
    QStringList pieces;
    qsizetype start = 0;
    for (;;) {
        const qsizetype at = value.indexOf(QLatin1String("$$"), start);
        if (at < 0)
            break;
        pieces.append(value.mid(start, at - start));
        start = at + 2;
    }
    return pieces;
}

void writeProject(IniFile &ini, const FormDocument &doc, const QString &versionText)
{
    using namespace projectkeys;
    const FormSettings &s = doc.settings;
    ini.setValue(Version, AppVersionInfo, versionText);

    for (const SettingDef &d : settingDefs()) {
        if (!d.stored)
            continue;
        switch (d.id) {
        case Setting::ed_annotation:
        case Setting::mem_head: {
            // The first line only; the whole text is kept under its own key.
            const QStringList lines = s.lines(d.id);
            ini.setValue(Design, d.key, lines.isEmpty() ? QString() : lines.first());
            break;
        }
        case Setting::mem_bef_form:
        case Setting::mem_aft_form:
            writeText(ini, Design, d.key, toCommaText(s.lines(d.id)));
            break;
        case Setting::mem_upload:
            writeBase64Text(ini, Design, d.key, s.lines(d.id).join(QLatin1String("\r\n")));
            break;
        default:
            if (isNumericKind(d.kind))
                ini.setValue(Design, d.key, numericText(s, d));
            else
                writeText(ini, Design, d.key, s.text(d.id));
        }
    }
    writeBase64Text(ini, Design, AnnotationLines, terminatedText(s.lines(Setting::ed_annotation)));
    writeBase64Text(ini, Design, HeadLines, terminatedText(s.lines(Setting::mem_head)));

    for (const ColourPair &p : colourPairsInFileOrder())
        ini.setValue(Colours, QLatin1String(p.swatchKey), toolkitColourNotation(s.swatch(p.text)));

    ini.setValue(StyleSheet, RowCount, QString::number(doc.styleSheet.size() - 1));
    for (qsizetype i = 0; i < doc.styleSheet.size(); ++i)
        writeText(ini, StyleSheet, QLatin1String("row") + QString::number(i), doc.styleSheet[i]);

    for (int slot = 0; slot < SlotCount; ++slot)
        writeFieldRow(ini, QLatin1String("row") + QString::number(slot), doc.fields[slot]);

    // The publishing place, without its password; a form never published
    // has no such section.
    const PublishPlace &place = doc.publish;
    const QStringList publishKeys{PublishProtocolKey, PublishHost,   PublishPort,
                                  PublishUser,        PublishFolder, PublishSite};
    if (place.isEmpty()) {
        for (const QString &key : publishKeys) {
            ini.removeValue(Publish, key);
            ini.removeValue(Publish, exactKey(key));
        }
    } else {
        ini.setValue(Publish, PublishProtocolKey, protocolScheme(place.protocol));
        writeText(ini, Publish, PublishHost, place.host);
        ini.setValue(Publish, PublishPort, QString::number(place.port));
        writeText(ini, Publish, PublishUser, place.user);
        writeText(ini, Publish, PublishFolder, place.folder);
        writeText(ini, Publish, PublishSite, place.siteAddress);
    }
}

namespace {

// The publishing place of a project, or none where the file's values could
// not be connected to as they stand.
PublishPlace readPublishPlace(const IniFile &ini)
{
    using namespace projectkeys;
    PublishPlace place;
    const QString host = readText(ini, Publish, PublishHost).value_or(QString()).trimmed();
    if (!isPlausibleHost(host)
        || !protocolFromScheme(ini.value(Publish, PublishProtocolKey, QString()), &place.protocol))
        return {};
    place.host = host;
    bool number = false;
    const int port = ini.value(Publish, PublishPort, QString()).toInt(&number);
    place.port = number && port > 0 && port <= 65535 ? port : 0;
    place.user = readText(ini, Publish, PublishUser).value_or(QString());
    for (QChar c : place.user)
        if (c.category() == QChar::Other_Control)
            return {};
    if (!normaliseRemoteFolder(readText(ini, Publish, PublishFolder).value_or(QString()), &place.folder))
        return {};
    const QString site = readText(ini, Publish, PublishSite).value_or(QString());
    if (!site.isEmpty() && !normaliseSiteAddress(site, &place.siteAddress))
        place.siteAddress.clear();
    return place;
}

} // namespace

bool writeProjectFile(const QString &path, const FormDocument &doc, const QString &versionText, Failure *failure)
{
    bool existed = false;
    IniFile ini = IniFile::load(path, &existed);
    // An existing file that cannot be read is not replaced: what it holds
    // besides the project would be lost.
    const bool ok = (existed || !QFileInfo::exists(path)) && [&] {
        writeProject(ini, doc, versionText);
        return ini.save(path);
    }();
    return ok || fail(failure, FileProblem::NotWritable, fileWriteError(path));
}

void readProject(const IniFile &ini, FormDocument &doc)
{
    using namespace projectkeys;
    FormSettings &s = doc.settings;

    for (const SettingDef &d : settingDefs()) {
        if (!d.stored)
            continue;
        const std::optional<QString> stored = ini.value(Design, d.key);
        const QString fallback = resolveSettingValue(d.ifMissing, nullptr);
        if (isNumericKind(d.kind)) {
            const NumberRange range = d.kind == SettingKind::Count ? bounds::SettingCount : bounds::ItemIndex;
            const std::optional<int> n = stored ? parseInteger(*stored) : std::nullopt;
            s.setNumber(d.id, n ? range.clamp(*n) : fallback.toInt());
            if (d.kind == SettingKind::Flag)
                s.setFlag(d.id, s.number(d.id) != 0);
            continue;
        }
        switch (d.id) {
        case Setting::ed_annotation:
        case Setting::mem_head: {
            const QString &wholeKey = d.id == Setting::mem_head ? HeadLines : AnnotationLines;
            const std::optional<QString> decoded = readBase64Text(ini, Design, wholeKey);
            s.setLines(d.id, splitLines(decoded ? *decoded : resolveCharacterReferences(stored.value_or(fallback))));
            break;
        }
        case Setting::mem_bef_form:
        case Setting::mem_aft_form:
            s.setLines(d.id, fromCommaText(readText(ini, Design, d.key).value_or(fallback)));
            break;
        case Setting::mem_upload:
            s.setLines(d.id, splitText(stored ? readBase64Text(ini, Design, d.key).value_or(QString()) : fallback));
            break;
        default:
            s.setText(d.id, readText(ini, Design, d.key).value_or(fallback));
        }
    }

    // The swatches follow the colour texts; a text that is not a colour
    // leaves the swatch of a new document.
    for (const ColourPair &p : colourPairsInFileOrder()) {
        const std::optional<QColor> c = colourFromText(s.text(p.text));
        s.setSwatch(p.text, c ? Swatch::of(*c) : newDocumentSwatch(p.text));
    }

    doc.styleSheet.clear();
    const std::optional<QString> rowCountText = ini.value(StyleSheet, RowCount);
    const int rowCount = rowCountText ? parseInteger(*rowCountText).value_or(0) : 0;
    for (int i = 0; i <= rowCount && i < bounds::StyleSheetLines; ++i)
        doc.styleSheet.append(readText(ini, StyleSheet, QLatin1String("row") + QString::number(i)).value_or(QString()));

    FieldList &fields = doc.fields;
    fields.clear();
    int lastCell = 10;
    if (ini.hasSection(Version)) {
        const int dollars = int(ini.value(Grid, QStringLiteral("row0"), QString()).count(u'$'));
        if (dollars > 79)
            fields.setRowLevel(40);
        else if (dollars > 59)
            fields.setRowLevel(30);
        else if (dollars > 29)
            fields.setRowLevel(15);
        else if (dollars > 19)
            fields.setRowLevel(10);
        lastCell = fields.rowLevel();
    }
    for (int slot = 0; slot < SlotCount; ++slot) {
        const QStringList pieces = readFieldRow(ini, QLatin1String("row") + QString::number(slot));
        if (!pieces.isEmpty()) {
            FieldRow &row = fields[slot];
            for (int c = 0; c <= lastCell && c < CellCount; ++c)
                row[c] = c < pieces.size() ? pieces[c] : QString();
        }
        if (ini.hasSection(Version) && fields.rowLevel() < 20)
            fields[slot][HoverEffect] = QStringLiteral("0");
    }
    fields.refreshLastUsedSlot();
    doc.publish = readPublishPlace(ini);
}

bool isProject(const IniFile &ini)
{
    using namespace projectkeys;
    for (const QString &section : {Version, Design, Colours, StyleSheet, Grid})
        if (ini.hasSection(section))
            return true;
    return false;
}

bool readProjectFile(const QString &path, FormDocument &doc, Failure *failure)
{
    Failure why;
    const std::optional<IniFile> ini = IniFile::read(path, &why);
    if (!ini && why.file == FileProblem::Missing) {
        readProject(IniFile::parse(QByteArray()), doc);
        return true;
    }
    if (!ini)
        return fail(failure, why.file, why.message);
    if (!isProject(*ini))
        return fail(failure, FileProblem::None, notAProjectError(path));
    readProject(*ini, doc);
    return true;
}

} // namespace quorvant
