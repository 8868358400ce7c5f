/*
 * Holds the field editor's rules apart from its widgets: which inputs each field type shows, the
 * typing filters, the ordered acceptance checks and the copying of cells into a slot.
 * prepareSlotForEditing fills empty cells of a slot before the editor shows it. acceptanceProblem
 * must find nothing before writeEditorCells runs. writeEditorCells copies only the cells in
 * kEditorCells, so every other cell of the target row keeps its value. smallPreviewLines builds
 * the small HTML page that shows the mouse-over colours.
 */
#include "fieldeditorrules.h"

#include "base/messages.h"
#include "document/fieldlistedit.h"
#include "document/fieldtype.h"
#include "generator/escaping.h"

#include <QCoreApplication>

namespace quorvant {

namespace {

// Lower case of the letters A to Z only, as names are compared.
QString asciiLower(const QString &text)
{
    // Each A–Z code is raised by 32 ('N', 78, becomes 'n', 110), so "Name" and "NAME" match while
    // "Ä" and "ä" stay different.
    QString out = text;
    for (QChar &c : out)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    return out;
}

// The cells the editor writes.
constexpr int kEditorCells[] = {
    FieldName,   LabelText, DefaultValue, Size,           MaxLength, Rows,           Cols,        Options,     TypeName,
    Required,    Prototype, ErrorMessage, OverBackground, OverColor, OutBackground,  OutColor,    HoverEffect, IsEmail,
    UseMouseOut, WholeRow,  Preselected,  CountChars,     TypeCode,  CountCharsCopy, MultiSelect, ChoicePrompt};

// The inputs that hold cells a row could not store, by cell.
const char *inputOfCell(int cell)
{
    // A cell without a text input of its own, such as Required, gets "", which as a focus means no
    // input is focused.
    switch (cell) {
    case FieldName:
        return "ed_name";
    case LabelText:
        return "ed_beschr";
    case DefaultValue:
        return "ed_vorgabe";
    case Size:
        return "ed_gross";
    case MaxLength:
        return "ed_lang";
    case Rows:
        return "ed_hoch";
    case Cols:
        return "ed_breit";
    case Options:
        return "cmb_auswahl";
    case ErrorMessage:
        return "ed_message";
    default:
        return "";
    }
}

// The caption of a cell's input in the field editor.
QString captionOfCell(int cell)
{
    // QT_TRANSLATE_NOOP only marks the texts for extraction; the lookup happens at the end with
    // the same "FieldEditor" context. A cell without a caption returns an empty text, which then
    // fills the message's %1.
    const char *caption = nullptr;
    switch (cell) {
    case FieldName:
        caption = QT_TRANSLATE_NOOP("FieldEditor", "Name");
        break;
    case LabelText:
        caption = QT_TRANSLATE_NOOP("FieldEditor", "Beschriftung");
        break;
    case DefaultValue:
        caption = QT_TRANSLATE_NOOP("FieldEditor", "Vorgabewert");
        break;
    case Size:
        caption = QT_TRANSLATE_NOOP("FieldEditor", "Größe");
        break;
    case MaxLength:
        caption = QT_TRANSLATE_NOOP("FieldEditor", "max. Länge");
        break;
    case Rows:
        caption = QT_TRANSLATE_NOOP("FieldEditor", "Höhe");
        break;
    case Cols:
        caption = QT_TRANSLATE_NOOP("FieldEditor", "Breite");
        break;
    case Options:
        caption = QT_TRANSLATE_NOOP("FieldEditor", "Auswahlliste");
        break;
    case ErrorMessage:
        caption = QT_TRANSLATE_NOOP("FieldEditor", "Erwünschte Meldung");
        break;
    default:
        return QString();
    }
    return QCoreApplication::translate("FieldEditor", caption);
}

QString editorString(const char *name)
{
    // The editor's messages are looked up by name among the named strings of "Tnew_field".
    return namedString(QStringLiteral("Tnew_field"), QLatin1String(name));
}

} // namespace

TypeRules typeRules(int typeCode)
{
    // Every flag starts false and fixedName empty, so FreeText, or a code that matches no case,
    // shows no optional input and keeps an editable name.
    TypeRules r;
    switch (FieldType(typeCode)) {
    case FieldType::TextInput:
        r.size = r.maxLength = r.defaultValue = r.required = r.email = true;
        break;
    case FieldType::TextArea:
        r.maxLength = r.rowsCols = r.defaultValue = r.required = r.countChars = true;
        break;
    case FieldType::Password:
        r.size = r.maxLength = r.defaultValue = r.required = true;
        break;
    case FieldType::Checkbox:
        r.defaultValue = r.required = r.preselected = true;
        break;
    case FieldType::Radio:
        r.options = r.required = true;
        break;
    case FieldType::Dropdown:
        r.options = r.required = r.choicePrompt = true;
        break;
    case FieldType::List:
        r.size = r.options = r.multiSelect = r.required = true;
        break;
    case FieldType::FreeText:
        break;
    case FieldType::Attachment:
        r.maxFileSize = true;
        // Attachment and Captcha lock the name to a constant, so the editor does not accept a free
        // name for these types.
        r.fixedName = QString::fromUtf8(AttachmentFieldName);
        break;
    case FieldType::Captcha:
        r.fixedName = QString::fromUtf8(CaptchaFieldName);
        break;
    }
    return r;
}

bool acceptsFieldNameCharacter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'.'
        || c == u'@';
}

bool acceptsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isStorableCell(const QString &text)
{
    // "a$$b" and "50$" are refused, while "$5" and "a$b" pass.
    return !text.contains(QStringLiteral("$$")) && !text.endsWith(u'$');
}

std::optional<AcceptanceProblem> acceptanceProblem(const FieldEditorValues &values, bool newMode,
                                                   const FieldList &fields)
{
    const FieldRow &row = values.row;
    // The first failing check wins, so a missing type is reported before a missing name, even when
    // both are missing.
    if (values.typeCode < 0 || values.typeCode >= FieldTypeCount)
        return AcceptanceProblem{editorString("str_err_miss_type"), QStringLiteral("cmb_feldtyp")};
    if (row.name().isEmpty())
        return AcceptanceProblem{editorString("str_err_miss_name"), QStringLiteral("ed_name")};
    // Reserved names are compared in ASCII lower case, so "Recipient" is caught like "recipient".
    if (isReservedFieldName(asciiLower(row.name())))
        return AcceptanceProblem{interfaceMessage(55) + QStringLiteral("\r\r") + interfaceMessage(56),
                                 QStringLiteral("ed_name")};
    // size() counts UTF-16 units, so 201 units fail and exactly 200 pass.
    if (row.options().size() > MaxOptionsLength)
        return AcceptanceProblem{editorString("str_err_tomuch_signs"), QStringLiteral("cmb_auswahl")};
    // Any set count flag asks for a length, read loosely (the editor's own
    // cells are "-1" or "0").
    if (isFlagSet(row[CountChars]) && row.maxLengthText().isEmpty())
        return AcceptanceProblem{interfaceMessage(78) + QStringLiteral("\r\r") + interfaceMessage(79),
                                 QStringLiteral("ed_lang")};
    // Text a row cannot store would shift the following cells when the
    // project is read again.
    for (const int cell : kEditorCells) {
        // Cells are checked in kEditorCells order, so with two bad cells the message names the
        // earlier one, e.g. Name before the error message.
        if (!isStorableCell(row[cell]))
            return AcceptanceProblem{
                QCoreApplication::translate("FieldEditor",
                                            "Die Eingabe \"%1\" darf weder \"$$\" enthalten noch mit \"$\" enden.")
                    .arg(captionOfCell(cell)),
                QLatin1String(inputOfCell(cell))};
    }
    if (newMode) {
        // A full list is reported before a repeated name; its problem has no input to focus.
        if (fields.isFull())
            return AcceptanceProblem{listFullMessage(), QString()};
        const QString name = asciiLower(row.name());
        // Every slot is walked and unoccupied ones are skipped, so "Email" in slot 3 blocks a new
        // "EMAIL".
        for (int slot = 0; slot < SlotCount; ++slot)
            if (fields[slot].isOccupied() && asciiLower(fields[slot].name()) == name)
                return AcceptanceProblem{interfaceMessage(804), QStringLiteral("ed_name")};
    }
    return std::nullopt;
}

int prepareSlotForEditing(FieldRow &row)
{
    // Only an empty code cell is filled; a stored code the editor cannot
    // use stays as it is.
    const int code = row.typeCode();
    // typeCode() is read before the cell is written, so a stored code the editor cannot use is
    // left alone, and an unknown type name (code -1) leaves the cell empty.
    if (row[TypeCode].isEmpty() && code >= 0)
        row.setTypeCode(code);
    // Empty flag cells become "0" so that the editor reads a definite off state instead of an
    // empty cell.
    if (row[CountChars].isEmpty())
        row.setCountsChars(false);
    if (row[MultiSelect].isEmpty())
        row.setMultiSelect(false);
    return code;
}

void writeEditorCells(FieldRow &target, const FieldEditorValues &values)
{
    // Only the editor's cells are overwritten, so cells outside kEditorCells keep what the target
    // already held.
    for (const int cell : kEditorCells)
        target[cell] = values.row[cell];
}

QStringList smallPreviewLines(const QString &over, const QString &overText, const QString &out, const QString &outText,
                              const QString &formName)
{
    // The colours are script strings inside attribute values.
    auto colour = [](const QString &text) { return attributeText(scriptText(text, ScriptQuote::Single, true)); };
    // Each colour sits in a single-quoted script string inside a double-quoted attribute, so it is
    // escaped first for the script and then for the attribute. The same row start serves both rows
    // of the preview.
    const QString rowStart = QStringLiteral("<tr onmouseover=\"this.style.background='") + colour(over)
        + QStringLiteral("'; this.style.color='") + colour(overText)
        + QStringLiteral("';\" onmouseout=\"this.style.background='") + colour(out)
        + QStringLiteral("'; this.style.color='") + colour(outText) + QStringLiteral("';\">");
    // Both rows carry the hover handlers, so the preview shows the over and out colours on either
    // line.
    return {
        QStringLiteral("<html>"),
        QStringLiteral("<head>"),
        QStringLiteral("<title>") + plainContentText(formName) + QStringLiteral("</title>"),
        QStringLiteral("</head>"),
        QStringLiteral("<body >"),
        QStringLiteral("<div align=\"center\">"),
        QStringLiteral("<table cellpadding=\"3\" cellspacing=\"2\">"),
        rowStart,
        QStringLiteral("<td align=\"right\">Vorschau:</td>"),
        QStringLiteral(
            "<td><input type=\"text\" name=\"VName\" value=\"Testen Sie\" size=\"10\" MaxLength=\"20\"></td>"),
        QStringLiteral("</tr>"),
        rowStart,
        QStringLiteral("<td align=\"right\">Zweite Zeile:</td>"),
        QStringLiteral(
            "<td><input type=\"text\" name=\"VName\" value=\"mit der Maus\" size=\"10\" MaxLength=\"20\"></td>"),
        QStringLiteral("</tr>"),
        QStringLiteral("</table>"),
        QStringLiteral("</form>"),
        QStringLiteral("</div>"),
        QStringLiteral("</body>"),
        QStringLiteral("</html>"),
    };
}

} // namespace quorvant
