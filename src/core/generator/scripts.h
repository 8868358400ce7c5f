#pragma once

#include "generator/generationcontext.h"

#include <QStringList>

namespace quorvant {

// Whether a field name can follow "document.FORM." in a script.
bool isScriptIdentifier(const QString &name);
// How the scripts reach a field of the form: "." and the name when it is a
// script identifier, else ".elements[\"NAME\"]", which takes any name.
QString fieldMember(const QString &name);
// A script identifier for the functions and variables of a field: its name
// when that is one, else "f_" and the name with every other character
// written as "_", its code in hexadecimal and "_".
QString scriptIdentifier(const QString &name);

// The e-mail test function of one field: "check" and the identifier of its
// name (without blanks around it). It accepts what a browser takes as an
// e-mail address, and domains in any script; it refuses empty, dotless or
// doubled parts and a second "@".
QStringList emailCheckFunction(const QString &form, const QString &name);

// The submit check script: the e-mail test functions and chkFormular with
// a test per required field. Sets the context's ONSUBMIT attribute.
// `callShowDiv` adds the call that shows the upload notice.
void submitCheckScript(GenerationContext &ctx, QStringList &page, bool callShowDiv);

// The character counter script; nothing when no counted text area exists.
void counterScript(const GenerationContext &ctx, QStringList &page);

// The switch that hides the form behind the upload notice once the input
// it tests holds something (`testedInput` as fieldMember gives it): the
// captcha code on a table-layout page that has one, the upload field
// otherwise. A page shown again from the browser's history shows the form.
void showDivScript(const GenerationContext &ctx, QStringList &page, const QString &testedInput);
// The script of the own captcha (the self-hosted form mailer's, see
// drawsOwnCaptcha): neuesCaptcha() draws a new picture and empties the
// input, as a page shown again from the browser's history does. Nothing
// for other pages.
void captchaScript(const GenerationContext &ctx, QStringList &page);
// The name of the first field named "upload" or "upload[]"; empty when
// there is none.
QString uploadFieldName(const FieldList &fields);

// The form's name as the scripts address it.
QString scriptFormName(const GenerationContext &ctx);
// How the scripts reach the form of that name: "document." and the name
// when it is a script identifier, else document.forms["NAME"].
QString formReference(const QString &form);

inline const QString &submitAttribute()
{
    static const QString a = QStringLiteral("onSubmit=\"return chkFormular()\"");
    return a;
}

} // namespace quorvant
