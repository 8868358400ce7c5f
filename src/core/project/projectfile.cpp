#include "projectfile.h"

#include "app/bounds.h"
#include "app/stringtable.h"
#include "app/textfile.h"
#include "project/commatext.h"

#include <QFileInfo>

namespace quorvant {

namespace {

QString toBase64(const QString &text)
{
    return QString::fromLatin1(encodeWindows1252(text).toBase64());
}

std::optional<QString> fromBase64(const QString &value)
{
    for (const QChar c : value)
        if (c.unicode() > 127)
            return std::nullopt;
    if (value.size() % 4 != 0)
        return std::nullopt;
    const auto decoded = QByteArray::fromBase64Encoding(value.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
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
        QString value;
        switch (d.id) {
        case Setting::ed_annotation:
        case Setting::mem_head: {
            const QStringList lines = s.lines(d.id);
            value = lines.isEmpty() ? QString() : lines.first();
            break;
        }
        case Setting::mem_bef_form:
        case Setting::mem_aft_form:
            value = toCommaText(s.lines(d.id));
            break;
        case Setting::mem_upload:
            value = toBase64(s.lines(d.id).join(QLatin1String("\r\n")));
            break;
        default:
            value = isNumericKind(d.kind) ? numericText(s, d) : s.text(d.id);
        }
        ini.setValue(Design, d.key, value);
    }
    ini.setValue(Design, AnnotationLines, toBase64(terminatedText(s.lines(Setting::ed_annotation))));
    ini.setValue(Design, HeadLines, toBase64(terminatedText(s.lines(Setting::mem_head))));

    for (const ColourPair &p : colourPairsInFileOrder())
        ini.setValue(Colours, QLatin1String(p.swatchKey), toolkitColourNotation(s.swatch(p.text)));

    ini.setValue(StyleSheet, RowCount, QString::number(doc.styleSheet.size() - 1));
    for (qsizetype i = 0; i < doc.styleSheet.size(); ++i)
        ini.setValue(StyleSheet, QLatin1String("row") + QString::number(i), doc.styleSheet[i]);

    for (int slot = 0; slot < SlotCount; ++slot)
        ini.setValue(Grid, QLatin1String("row") + QString::number(slot), encodeFieldRow(doc.fields[slot]));
}

bool writeProjectFile(const QString &path, const FormDocument &doc, const QString &versionText, QString *error)
{
    bool existed = false;
    IniFile ini = IniFile::load(path, &existed);
    // An existing file that cannot be read is not replaced: what it holds
    // besides the project would be lost.
    const bool ok = (existed || !QFileInfo::exists(path)) && [&] {
        writeProject(ini, doc, versionText);
        return ini.save(path);
    }();
    if (!ok && error)
        *error = fileWriteError(path);
    return ok;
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
        const QString value = stored.value_or(fallback);
        switch (d.id) {
        case Setting::ed_annotation:
        case Setting::mem_head: {
            const QString &wholeKey = d.id == Setting::mem_head ? HeadLines : AnnotationLines;
            const std::optional<QString> whole = ini.value(Design, wholeKey);
            const std::optional<QString> decoded = whole ? fromBase64(*whole) : std::nullopt;
            s.setLines(d.id, splitLines(decoded ? *decoded : value));
            break;
        }
        case Setting::mem_bef_form:
        case Setting::mem_aft_form:
            s.setLines(d.id, fromCommaText(value));
            break;
        case Setting::mem_upload:
            s.setLines(d.id, splitText(fromBase64(value).value_or(QString())));
            break;
        default:
            s.setText(d.id, value);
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
        doc.styleSheet.append(ini.value(StyleSheet, QLatin1String("row") + QString::number(i), QString()));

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
        const QStringList pieces = splitFieldRow(ini.value(Grid, QLatin1String("row") + QString::number(slot), QString()));
        if (!pieces.isEmpty()) {
            FieldRow &row = fields[slot];
            for (int c = 0; c <= lastCell && c < CellCount; ++c)
                row[c] = c < pieces.size() ? pieces[c] : QString();
        }
        if (ini.hasSection(Version) && fields.rowLevel() < 20)
            fields[slot][HoverEffect] = QStringLiteral("0");
    }
    fields.refreshLastUsedSlot();
}

bool isProject(const IniFile &ini)
{
    using namespace projectkeys;
    for (const QString &section : {Version, Design, Colours, StyleSheet, Grid})
        if (ini.hasSection(section))
            return true;
    return false;
}

bool readProjectFile(const QString &path, FormDocument &doc, QString *error)
{
    FileProblem problem = FileProblem::None;
    const std::optional<IniFile> ini = IniFile::read(path, &problem);
    if (!ini && problem == FileProblem::Missing) {
        readProject(IniFile::parse(QByteArray()), doc);
        return true;
    }
    if (!ini || !isProject(*ini)) {
        if (error)
            *error = ini ? notAProjectError(path) : readProblemMessage(path, problem);
        return false;
    }
    readProject(*ini, doc);
    return true;
}

} // namespace quorvant
