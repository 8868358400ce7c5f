#pragma once

#include "generator/generationcontext.h"

#include <QStringList>

namespace quorvant {

// The e-mail test function of one field (16 lines).
QStringList emailCheckFunction(const QString &form, const QString &name);

// The submit check script: the e-mail test functions and chkFormular with
// a test per required field. Sets the context's ONSUBMIT attribute.
// `callShowDiv` adds the call that shows the upload notice.
void submitCheckScript(GenerationContext &ctx, QStringList &page, bool callShowDiv);

// The character counter script; nothing when no counted text area exists.
void counterScript(const GenerationContext &ctx, QStringList &page);

// The switch that hides the form behind the upload notice once the input
// it tests holds something: the captcha code on the table-layout page, the
// upload field on the positioned page.
void showDivScript(const GenerationContext &ctx, QStringList &page,
                   const QString &testedInput = QStringLiteral("sicherheitscode"));

// The form's name as the scripts address it.
QString scriptFormName(const GenerationContext &ctx);

inline const QString &submitAttribute()
{
    static const QString a = QStringLiteral("onSubmit=\"return chkFormular()\"");
    return a;
}

} // namespace quorvant
