/*
 * Builds the opening of the HTML form: the form tag for the chosen processing method, followed by
 * the hidden fields that method's mailer reads. formTagStart writes the shared beginning, which
 * stops inside the action attribute. Each branch of formElement then adds the action, the method
 * and the encoding, and hiddenField passes every name and value through attributeText. For the two
 * PHP methods, a page aimed at the self-hosted mailer leaves out the recipient addresses and ends
 * with the spam protection lines instead. formElement appends to the caller's page list and
 * returns the visibility for the method number.
 */
#include "formelement.h"

#include "document/addresses.h"
#include "document/fieldqueries.h"
#include "document/selfhostedmailer.h"
#include "generator/escaping.h"
#include "generator/pageassembly.h"

namespace quorvant {

QString hiddenField(const QString &name, const QString &value)
{
    return QLatin1String("<input type=\"hidden\" name=\"") + attributeText(name) + QLatin1String("\" value=\"")
        + attributeText(value) + QLatin1String("\">");
}

QString formTagStart(const GenerationContext &ctx)
{
    // The result ends inside the action attribute's open quote, so each caller appends the address
    // and closes the quote itself; on a UTF-8 page it reads: form name="N" accept-charset="UTF-8"
    // action=".
    return QLatin1String("<form name=\"") + attributeText(ctx.text(Setting::ed_formname))
        + QLatin1String(isUtf8Page(ctx.settings()) ? "\" accept-charset=\"UTF-8\" action=\"" : "\" action=\"");
}

QStringList spamProtectionLines()
{
    // The label is for browsers without style sheets, which show the field.
    return {QLatin1String("<link rel=\"stylesheet\" href=\"") + selfHostedMailerScript() + QLatin1String("?start\">"),
            QStringLiteral("<div aria-hidden=\"true\" style=\"position:absolute;left:-10000px;top:auto;width:1px;"
                           "height:1px;overflow:hidden\"><label for=\"qfm_leer\">Bitte leer lassen</label> "
                           "<input type=\"text\" name=\"qfm_leer\" id=\"qfm_leer\" value=\"\" tabindex=\"-1\" "
                           "autocomplete=\"off\" data-lpignore=\"true\" data-1p-ignore data-bwignore></div>")};
}

MethodVisibility formElement(const GenerationContext &ctx, QStringList &page)
{
    // The stored number is cast to ProcessingMethod and the switch has no default, so a number
    // that matches no case writes no lines at all but still returns methodVisibility for that
    // number.
    const int method = ctx.number(Setting::rad_action);
    const QString formName = ctx.text(Setting::ed_formname);
    // When the flag is off, copy is empty, yet every branch that writes a copy field still writes
    // it, with an empty value.
    const QString copy = ctx.flag(Setting::chk_copyto_sender) ? QStringLiteral("send_yes") : QString();
    const QString start = formTagStart(ctx);
    switch (ProcessingMethod(method)) {
    case ProcessingMethod::Mail:
        // The mail method sends through a Mailto: action with the subject as its query, as plain
        // text, and writes no hidden fields after the empty line.
        page << start + QLatin1String("Mailto:") + attributeText(ctx.text(Setting::ed_empfaenger))
                + QLatin1String("?subject=") + attributeText(ctx.text(Setting::ed_betreff))
                + QLatin1String("\" method=POST enctype=\"text/plain\" ") + ctx.onSubmit + u'>'
             << QString();
        break;
    case ProcessingMethod::OwnCgi:
        // For the own CGI script, the names of four hidden fields come from settings, so the
        // script decides what they are called; only the copy field has a fixed name.
        page << start + attributeText(ctx.text(Setting::ed_action)) + QLatin1String("\" method=POST ") + ctx.onSubmit
                + QLatin1String(" enctype=\"multipart/form-data\">")
             << QString() << hiddenField(QStringLiteral("copy"), copy)
             << hiddenField(ctx.text(Setting::ed_hd_empfaenger), ctx.text(Setting::ed_empfaenger))
             << hiddenField(ctx.text(Setting::ed_hd_subject), ctx.text(Setting::ed_betreff))
             << hiddenField(ctx.text(Setting::ed_hd_formname), formName)
             << hiddenField(ctx.text(Setting::ed_hd_dankepage), ctx.text(Setting::ed_dankepage));
        break;
    case ProcessingMethod::HostedPhp:
    case ProcessingMethod::OwnPhp: {
        const bool fixed = ctx.flag(Setting::rad_fix_sender);
        // The mailer Quorvant exports sends only to the recipients of its
        // configuration; its pages carry no address for harvesters to read.
        const bool recipients = !targetsSelfHostedMailer(ctx.settings());
        page << start + attributeText(ctx.text(Setting::ed_action)) + QLatin1String("\" ") + ctx.onSubmit
                + QLatin1String(" enctype=\"multipart/form-data\" method=\"POST\">")
             << QString()
             << hiddenField(QStringLiteral("typ_sender"), fixed ? QStringLiteral("1") : QStringLiteral("0"));
        if (fixed)
            page << hiddenField(QStringLiteral("sender"), ctx.text(Setting::ed_sender));
        page << hiddenField(QStringLiteral("copy"), copy)
             << hiddenField(QStringLiteral("url"), ctx.text(Setting::ed_dankepage));
        if (recipients)
            page << QLatin1String("<input type=\"hidden\" name=\"email\" value=\"")
                    + attributeText(ctx.text(Setting::ed_empfaenger)) + QLatin1String("\" >");
        // Format 0 writes text and 1 writes html; any other number writes no mailformat field.
        if (ctx.number(Setting::rad_mail_format) == 0)
            page << QStringLiteral("<input type=\"hidden\" name=\"mailformat\" value=\"text\">");
        else if (ctx.number(Setting::rad_mail_format) == 1)
            page << QStringLiteral("<input type=\"hidden\" name=\"mailformat\" value=\"html\">");
        // The second recipient is written only when it is set and the page carries recipients at
        // all.
        if (recipients && !ctx.text(Setting::ed_empfaenger2).isEmpty())
            page << QLatin1String("<input type=\"hidden\" name=\"email2\" value=\"")
                    + attributeText(ctx.text(Setting::ed_empfaenger2)) + QLatin1String("\" >");
        page << QLatin1String("<input type=\"hidden\" name=\"betreff\" value=\"")
                + attributeText(ctx.text(Setting::ed_betreff)) + QLatin1String("\" >");
        // Appended after the subject field, so the trap and the style sheet come last among the
        // lines before the required hint.
        if (!recipients)
            page << spamProtectionLines();
        break;
    }
    }
    return methodVisibility(method);
}

} // namespace quorvant
