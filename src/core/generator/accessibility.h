#pragma once

#include "generator/generationcontext.h"

#include <QString>
#include <QStringList>

namespace quorvant {

// The option "Barrierefreie und mobile Ausgabe": a doctype, the language,
// a viewport and a narrow-screen rule, landmarks, labels tied to their
// controls, ids, required marks and separated attributes. Off, the pages
// keep their plain form.
bool isAccessible(const GenerationContext &ctx);

// The kind of control a field's prototype makes.
enum class ControlKind {
    None,
    Text,
    TextArea,
    Password,
    File,
    Checkbox,
    Radio,
    Captcha,
    List,
    Dropdown
};
ControlKind controlKind(const FieldRow &row);

// The id of a slot's control on an accessible page: the field name with
// every character other than a letter, a digit or "_" written as "_", "f_"
// before a name that does not start with a letter, and "--" with the slot
// number (from 1) after it when an earlier occupied slot of another name
// already gives that id. Generated ids of other elements contain a "-", so
// they never meet one of these.
QString controlId(const FieldList &fields, int slot);
// The id of the label that names a radio group.
QString captionId(const FieldList &fields, int slot);

// The attribute that ties a slot's label text to its control: " for=ID",
// or " id=CAPTION" for a radio group, which is named through
// aria-labelledby. Empty when the page is not accessible, the label text is
// empty or the field has no control.
QString labelTie(const GenerationContext &ctx, int slot);
// The label text of a slot in a label element tied to its control; the
// text alone where there is nothing to tie.
QString tiedLabel(const GenerationContext &ctx, int slot);

// An attribute as it follows another one: a blank, the name, "=" and the
// value in double quotes, escaped as attributeText does.
QString attribute(const char *name, const QString &value);

// Required fields on an accessible page: a visible mark, hidden from
// screen readers (which hear aria-required instead), and the line that
// explains it, once per form that has a required field.
QString requiredMark();
QString requiredHint();
// The mark that follows a slot's label text: on an accessible page, for a
// required field with a control and a label text.
QString labelMark(const GenerationContext &ctx, int slot);

// The id of the element that shows a counted text area's characters left:
// "lab_" and the field name. On an accessible page the text area names it
// in aria-describedby, a list of ids split at blanks: a name that is empty
// or holds a blank gives the control's id and "-zeichen" instead.
QString counterId(const GenerationContext &ctx, int slot);

// The head lines an accessible page adds after the style sheet: the rule
// that gives narrow screens one column.
enum class LayoutKind {
    Table,
    Positioned
};
QStringList narrowScreenStyle(LayoutKind kind);
// A form on an accessible page: the explanation of the required mark when
// some field is required, else nothing.
QStringList requiredHintLines(const GenerationContext &ctx);
QString viewportMeta();

} // namespace quorvant
