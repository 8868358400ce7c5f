/*
 * Holds the built-in preset fields and the list commands that add, delete and reorder fields by
 * slot index. The commands keep the occupied slots contiguous from slot 0: adding fills the first
 * free slot, deleting closes the gap, and moves swap neighbouring fields. moveField repeats single
 * steps, so it stops wherever a step is refused.
 */
#include "fieldlistedit.h"

#include "document/fieldtype.h"

#include <QCoreApplication>

#include <utility>

namespace quorvant {

namespace {

FieldRow presetRow(const char *name, const QString &label, const QString &defaultValue, const char *size,
                   const char *maxLength, const char *rows, const char *cols, FieldType type,
                   std::initializer_list<std::pair<int, QString>> other = {})
{
    FieldRow row;
    row[FieldName] = QString::fromUtf8(name);
    row[LabelText] = label;
    row[DefaultValue] = defaultValue;
    row[Size] = QString::fromUtf8(size);
    row[MaxLength] = QString::fromUtf8(maxLength);
    row[Rows] = QString::fromUtf8(rows);
    row[Cols] = QString::fromUtf8(cols);
    row[TypeName] = fieldTypeName(type);
    // The prototype is derived from the type name just set, so it matches the preset's type.
    row[Prototype] = prototypeOfTypeName(row.typeName());
    // Extra cells are applied last and overwrite anything set above.
    for (const auto &[cell, text] : other)
        row[cell] = text;
    return row;
}

void swapRows(FieldList &fields, int a, int b)
{
    std::swap(fields[a], fields[b]);
}

} // namespace

QString listFullMessage()
{
    return QCoreApplication::translate("FieldList",
                                       "Die Liste ist voll: Ein Formular kann höchstens %1 Felder "
                                       "haben. Es wurde kein Feld hinzugefügt.")
        .arg(SlotCount);
}

const QVector<PresetDef> &presets()
{
    // Built on the first call. The entries must follow the order of the Preset values, because
    // presetDef indexes this vector by int(p).
    static const QVector<PresetDef> list{
        {Preset::FirstName, "btn_vor_vname", true,
         presetRow("VName", QStringLiteral("Vorname"), {}, "20", "40", "", "", FieldType::TextInput,
                   {{HoverEffect, QStringLiteral("0")}})},
        {Preset::Name, "btn_vor_name", true,
         presetRow("Name", QStringLiteral("Name"), {}, "20", "40", "", "", FieldType::TextInput)},
        {Preset::Email, "btn_vor_email", true,
         presetRow("SenderMail", QStringLiteral("E-Mail"), {}, "20", "40", "", "", FieldType::TextInput,
                   {{Required, flagText(true)},
                    {IsEmail, flagText(true)},
                    {ErrorMessage, QStringLiteral("Bitte eine gültige E-Mail-Adresse eingeben")}})},
        {Preset::Homepage, "btn_vor_hompage", true,
         presetRow("Homepage", QStringLiteral("Homepage"), QStringLiteral("http://www."), "20", "40", "", "",
                   FieldType::TextInput)},
        {Preset::Remarks, "btn_vor_bemerk", true,
         presetRow("Text", QStringLiteral("Ihr Text"), {}, "20", "400", "5", "15", FieldType::TextArea,
                   {{CountChars, flagText(true)}})},
        {Preset::FreeText, "btn_vor_ohne", false,
         presetRow("FreeText", QStringLiteral("Und hier mal ein Text ohne ein Formularfeld"), {}, "20", "40", "", "",
                   FieldType::FreeText)},
        {Preset::Attachment, "btn_vor_upload", false,
         presetRow("upload[]", QStringLiteral("Wählen Sie eine Datei zum Versenden aus!"), {}, "20", "255", "", "",
                   FieldType::Attachment, {{HoverEffect, QStringLiteral("0")}})},
        {Preset::Captcha, "btn_captcha", true,
         presetRow("Captcha", QStringLiteral("Bitte geben Sie den Code ein"), {}, "10", "4", "", "", FieldType::Captcha,
                   {{HoverEffect, QStringLiteral("0")}})},
    };
    return list;
}

const PresetDef &presetDef(Preset p)
{
    return presets()[int(p)];
}

AddResult addPreset(FieldList &fields, Preset preset)
{
    const std::optional<int> free = fields.firstFreeSlot();
    if (!free)
        return AddResult::ListFull;
    const PresetDef &def = presetDef(preset);
    // Only slots before the first free one are searched; that covers every field only while the
    // occupied slots are contiguous.
    if (def.unique) {
        for (int slot = 0; slot < *free; ++slot)
            if (fields[slot].name() == def.row.name())
                return AddResult::AlreadyThere;
    }
    fields[*free] = def.row;
    return AddResult::Added;
}

bool deleteField(FieldList &fields, int slot)
{
    if (slot < 0 || slot >= SlotCount || !fields[slot].isOccupied())
        return false;
    fields[slot].clear();
    // One pass moves every field behind the gap up by one slot.
    for (int i = 0; i < SlotCount - 1; ++i) {
        // Trace: with fields in slots 0 to 4 and slot 2 deleted, slot 2 takes slot 3, then the
        // emptied slot 3 takes slot 4, leaving slots 0 to 3 occupied.
        if (!fields[i].isOccupied()) {
            fields[i] = fields[i + 1];
            fields[i + 1].clear();
        }
    }
    return true;
}

bool moveFieldUp(FieldList &fields, int slot)
{
    if (slot <= 0 || slot >= SlotCount || !fields[slot].isOccupied())
        return false;
    swapRows(fields, slot, slot - 1);
    return true;
}

bool moveFieldDown(FieldList &fields, int slot)
{
    // Both slots must hold a field, so the last field is never swapped into an empty slot.
    if (slot < 0 || slot + 1 >= SlotCount || !fields[slot + 1].isOccupied() || !fields[slot].isOccupied())
        return false;
    swapRows(fields, slot, slot + 1);
    return true;
}

std::optional<int> moveField(FieldList &fields, int from, int to)
{
    if (from < 0 || from >= SlotCount || !fields[from].isOccupied())
        return std::nullopt;
    int slot = from;
    // Moves one step at a time, so a target beyond the list stops at slot 0 or at the last field.
    // For example, moving from 1 to 50 with four fields ends at slot 3.
    while (slot > to && moveFieldUp(fields, slot))
        --slot;
    while (slot < to && moveFieldDown(fields, slot))
        ++slot;
    // Returns none when no step happened; otherwise returns the slot the field ended in.
    if (slot == from)
        return std::nullopt;
    return slot;
}

} // namespace quorvant
