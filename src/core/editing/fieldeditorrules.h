#pragma once

#include "document/fieldlist.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace quorvant {

// Which inputs of the field editor a field type shows.
struct TypeRules
{
    bool size = false;         // ed_gross
    bool maxLength = false;    // ed_lang
    bool rowsCols = false;     // ed_hoch, ed_breit
    bool defaultValue = false; // ed_vorgabe
    bool options = false;      // cmb_auswahl
    bool multiSelect = false;  // chk_multi_select: a list only
    bool required = false;     // chk_field and its message group
    bool email = false;        // chk_email
    bool preselected = false;  // chk_checkbox
    bool countChars = false;   // chk_count_signs
    bool choicePrompt = false; // chk_choice_prompt
    bool maxFileSize = false;  // ed_max_filesize
    QString fixedName;         // the locked name of the type, or empty: editable
};
TypeRules typeRules(int typeCode);

// Typing filters of the editor: field names (letters A-Z and a-z, every
// digit, _ . @) and the number inputs.
bool acceptsFieldNameCharacter(QChar c);
bool acceptsDigit(QChar c);

// The options text may hold at most this many characters.
constexpr int MaxOptionsLength = 200;

// A text a stored row cannot hold: "$$" inside it, or a "$" at its end,
// would shift the following cells when the project is read again.
bool isStorableCell(const QString &text);

// The values of the editor, as the cells they write.
struct FieldEditorValues
{
    int typeCode = -1; // -1: no type chosen
    FieldRow row;      // every cell the editor writes
};

// What the editor says when it cannot accept, and where the focus goes
// (an input's objectName; empty for none).
struct AcceptanceProblem
{
    QString message;
    QString focus;
};

// The checks of acceptance, in their order; none when the field can be
// written. `newMode` adds the full-list and repeated-name checks.
std::optional<AcceptanceProblem> acceptanceProblem(const FieldEditorValues &values, bool newMode,
                                                   const FieldList &fields);

// Prepares a slot for editing: derives an empty type code from the type
// name and stores it, and writes "0" into empty CountChars and MultiSelect
// cells. Returns the type code (-1 when the type name is unknown).
int prepareSlotForEditing(FieldRow &row);

// The cells of the editor written into a row; the other cells keep theirs.
void writeEditorCells(FieldRow &target, const FieldEditorValues &values);

// The page that shows the mouse-over effect in the editor.
QStringList smallPreviewLines(const QString &over, const QString &overText, const QString &out, const QString &outText,
                              const QString &formName);

} // namespace quorvant
