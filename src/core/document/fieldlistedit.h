#pragma once

#include "document/fieldlist.h"

#include <QString>
#include <QVector>

#include <optional>

namespace quorvant {

// The ready-made fields of the page "Formularfelder".
enum class Preset {
    FirstName,
    Name,
    Email,
    Homepage,
    Remarks,
    FreeText,
    Attachment,
    Captcha
};

struct PresetDef
{
    Preset id;
    const char *button; // the button's objectName
    bool unique;        // may be in the list once only
    FieldRow row;       // the cells it writes (Prototype derived from the type)
};
const QVector<PresetDef> &presets();
const PresetDef &presetDef(Preset p);

enum class AddResult {
    Added,
    ListFull,
    AlreadyThere
};

// What the user is told when a field is to be added to a full list.
QString listFullMessage();

// Writes a preset into the first free slot, unless the list is full or a
// unique preset's name is there already (exact comparison).
AddResult addPreset(FieldList &fields, Preset preset);

// Empties a slot and closes the gap: every field behind it moves up one
// slot. False when the slot was free (nothing changes).
bool deleteField(FieldList &fields, int slot);

// Swap a field with the one above / below. False when there is nothing to
// swap with (slot 0, a free slot, or a free slot below).
bool moveFieldUp(FieldList &fields, int slot);
bool moveFieldDown(FieldList &fields, int slot);

// Moves a field to another place by swapping it up or down one slot at a
// time; a place behind the last field means the last field's place.
// Returns the slot the field ends in, or none when nothing moved.
std::optional<int> moveField(FieldList &fields, int from, int to);

} // namespace quorvant
