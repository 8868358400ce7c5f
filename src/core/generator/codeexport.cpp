/*
 * Writes a form as two parts for pasting into a page of the user's own: head lines and body lines.
 * The head lines hold the style sheet, the viewport and narrow-screen rules when the page is
 * accessible, and the submit check. The body lines hold the form element with its hidden fields, a
 * two-column table of the fields, the buttons and the scripts. exportHeadPart clears ctx.onSubmit
 * and hands ctx to submitCheckScript. exportFormElement then writes ctx.onSubmit into the form
 * tag, so the head part has to be built before the body part of the same context.
 */
#include "codeexport.h"

#include "document/fieldqueries.h"
#include "document/fontfamily.h"
#include "document/selfhostedmailer.h"
#include "generator/accessibility.h"
#include "generator/escaping.h"
#include "generator/fieldmarkup.h"
#include "generator/formelement.h"
#include "generator/pageassembly.h"
#include "generator/scripts.h"
#include "generator/stylesheet.h"
#include "generator/tablelayout.h"

namespace quorvant {

QStringList exportHeadPart(GenerationContext &ctx)
{
    // Setting texts such as colours and sizes go into the CSS as they are typed, without escaping.
    auto t = [&](Setting s) { return ctx.text(s); };
    // The rows part is shared by the "tr" and "td.farbig" rules and closes each of them with ";}".
    // For example, ed_height_form "12" with cmb_ein_form "pt" gives "font-size:12pt;".
    const QString rows = rowBackgroundPart(ctx) + rowColourPart(ctx) + QLatin1String("font-family:")
        + cssFontFamily(t(Setting::cmb_fonts_form)) + QLatin1String("; font-size:") + t(Setting::ed_height_form)
        + t(Setting::cmb_ein_form) + QLatin1String(";}");
    const bool accessible = isAccessible(ctx);
    QStringList h;
    if (accessible)
        h << viewportMeta();
    h << QStringLiteral("<style type=\"text/css\">")
      << QLatin1String("body {background-color:") + t(Setting::ed_cod_body) + QLatin1String("; font-family:")
            + cssFontFamily(t(Setting::cmb_fonts_body)) + QLatin1String(";}")
      << QLatin1String("h1.farbig {color:") + t(Setting::ed_cod_title) + QLatin1String("; font-family:")
            + cssFontFamily(t(Setting::cmb_fonts)) + QLatin1String("; font-size:") + t(Setting::ed_fontheight)
            + t(Setting::cmb_ein_font) + QLatin1String(";}")
      << QLatin1String("tr {") + rows << QLatin1String("td.farbig {") + rows
      << QLatin1String("p.farbig {color:") + t(Setting::ed_cod_form) + QLatin1String("; font-family:")
            + cssFontFamily(t(Setting::cmb_fonts_anno)) + QLatin1String("; font-size:") + t(Setting::ed_height_form)
            + t(Setting::cmb_ein_form) + QLatin1String(";}")
      << QLatin1String("p.anno {color:") + t(Setting::ed_cod_anno) + QLatin1String("; font-family:")
            + cssFontFamily(t(Setting::cmb_fonts_anno)) + QLatin1String("; font-size:") + t(Setting::ed_height_anno)
            + t(Setting::cmb_ein_form) + QLatin1String(";}");
    // The same condition, rad_edit_btn equal to 1, enables the button-styling controls in
    // dependentControlStates; likewise rad_edit_inp for the ".feld" rule below.
    if (ctx.number(Setting::rad_edit_btn) == 1)
        h << QLatin1String("input.farbig {background-color: ") + t(Setting::ed_codhg_button) + QLatin1String(";color: ")
                + t(Setting::ed_cod_button) + QLatin1String(";border-style:") + t(Setting::cmb_border_style)
                + QLatin1String("; border-width:") + t(Setting::ed_border_width) + t(Setting::cmb_ein_border) + u';'
                + buttonImageRule(ctx) + u'}';
    if (ctx.number(Setting::rad_edit_inp) == 1)
        h << QLatin1String(".feld {background-color: ") + t(Setting::ed_codhg_inp) + QLatin1String(";color: ")
                + t(Setting::ed_cod_inp) + QLatin1String(";border-style:") + t(Setting::cmb_border_inp)
                + QLatin1String("; border-width:") + t(Setting::ed_border_inp) + t(Setting::cmb_ein_inp)
                + QLatin1String(";font-family:") + cssFontFamily(t(Setting::cmb_fonts_inp))
                + QLatin1String(";font-size:") + t(Setting::ed_fontheight_inp) + t(Setting::cmb_ein_font_inp)
                + QLatin1String(";}");
    h << QStringLiteral("</style>");
    // The narrow-screen lines are added after this call, so they are not passed to
    // guardStyleRules.
    guardStyleRules(h);
    if (accessible)
        h << narrowScreenStyle(LayoutKind::Table);

    // Cleared first so that a handler left from an earlier run is not kept; it is filled again
    // only when some field is required.
    ctx.onSubmit.clear();
    if (hasRequiredField(ctx.fields()))
        submitCheckScript(ctx, h, false);
    return h;
}

MethodVisibility exportFormElement(const GenerationContext &ctx, QStringList &lines)
{
    const int method = ctx.number(Setting::rad_action);
    const QString formName = ctx.text(Setting::ed_formname);
    const QString start = formTagStart(ctx);
    const QString copy = ctx.flag(Setting::chk_copyto_sender) ? QStringLiteral("send_yes") : QString();
    // A mail form posts plain text to a mailto: address with the subject in the query, and gets no
    // hidden fields. The function returns early, after a single blank line.
    if (method == int(ProcessingMethod::Mail)) {
        lines << start + QLatin1String("Mailto:") + attributeText(ctx.text(Setting::ed_empfaenger))
                + QLatin1String("?subject=") + attributeText(ctx.text(Setting::ed_betreff))
                + QLatin1String("\" method=POST enctype=\"text/plain\" ") + ctx.onSubmit + u'>'
              << QString();
        return methodVisibility(method);
    }
    // An attachment reaches the script only in a multipart form.
    const QString enctype
        = exportsFileField(ctx.fields()) ? QStringLiteral("enctype=\"multipart/form-data\"") : QString();
    // A space goes between the onSubmit handler and the enctype only when both are non-empty, so
    // neither case leaves a doubled or missing blank.
    lines << start + attributeText(ctx.text(Setting::ed_action)) + QLatin1String("\" method=POST ") + ctx.onSubmit
            + (!ctx.onSubmit.isEmpty() && !enctype.isEmpty() ? QLatin1String(" ") : QLatin1String("")) + enctype + u'>'
          << QString();
    // For an own CGI, the names of the recipient, subject and form-name hidden fields come from
    // the ed_hd_* settings. For the other methods the names are fixed.
    if (method == int(ProcessingMethod::OwnCgi)) {
        lines << hiddenField(QStringLiteral("copy"), copy)
              << hiddenField(ctx.text(Setting::ed_hd_empfaenger), ctx.text(Setting::ed_empfaenger))
              << hiddenField(ctx.text(Setting::ed_hd_subject), ctx.text(Setting::ed_betreff))
              << hiddenField(ctx.text(Setting::ed_hd_formname), formName);
    } else {
        const bool fixed = ctx.flag(Setting::rad_fix_sender);
        lines << hiddenField(QStringLiteral("typ_sender"), fixed ? QStringLiteral("1") : QStringLiteral("0"));
        if (fixed)
            lines << hiddenField(QStringLiteral("sender"), ctx.text(Setting::ed_sender));
        // As on the page: none of the recipients for the self-hosted mailer.
        const bool recipients = !targetsSelfHostedMailer(ctx.settings());
        lines << hiddenField(QStringLiteral("copy"), copy)
              << hiddenField(QStringLiteral("url"), ctx.text(Setting::ed_dankepage));
        if (recipients)
            lines << QLatin1String("<input type=\"hidden\" name=\"email\" value=\"")
                    + attributeText(ctx.text(Setting::ed_empfaenger)) + QLatin1String("\" >");
        if (recipients && !ctx.text(Setting::ed_empfaenger2).isEmpty())
            lines << QLatin1String("<input type=\"hidden\" name=\"email2\" value=\"")
                    + attributeText(ctx.text(Setting::ed_empfaenger2)) + QLatin1String("\" >");
        lines << QLatin1String("<input type=\"hidden\" name=\"betreff\" value=\"")
                + attributeText(ctx.text(Setting::ed_betreff)) + QLatin1String("\" >");
        if (!recipients)
            lines << spamProtectionLines();
    }
    lines << QString();
    return methodVisibility(method);
}

// Reads occupied slots as an unbroken run from slot 0 and stops at the first empty one, as the
// table loop in exportBodyPart does.
bool exportsFileField(const FieldList &fields)
{
    for (int n = 0; n < SlotCount && fields[n].isOccupied(); ++n)
        if (controlKind(fields[n]) == ControlKind::File)
            return true;
    return false;
}

QStringList exportBodyPart(const GenerationContext &ctx)
{
    const bool accessible = isAccessible(ctx);
    QStringList b;
    // The part goes into a page of the user's, which has its own landmarks
    // (a page has one main element): a plain block, in German whatever
    // language that page is in.
    if (accessible)
        b << QStringLiteral("<div lang=\"de\">");
    exportFormElement(ctx, b);
    b << requiredHintLines(ctx);
    // layoutTableRole supplies the role attribute, which the narrow-screen rules target as
    // table[role="presentation"].
    b << QLatin1String("<table") + layoutTableRole(ctx) + QLatin1String(" cellpadding=\"3\" cellspacing=\"2\">");
    const QString valign = rowValignAttribute(ctx);
    const QString height = rowHeightAttribute(ctx);
    const FieldList &fields = ctx.fields();
    for (int n = 0; n < SlotCount && fields[n].isOccupied(); ++n) {
        const FieldRow &row = fields[n];
        b << QLatin1String("<tr") + valign + height + rowHoverAttributes(ctx, n) + u'>';
        // These two prototypes have no control: the label text fills both columns and is written
        // without escaping.
        if (row.prototype() == QLatin1String("nothing") || row.prototype() == QLatin1String("Text ohne Formularfeld")) {
            b << QLatin1String("<td class=\"farbig\" colspan=\"2\">") + row.label() + QLatin1String("</td>");
        } else {
            const QString markup = fieldMarkup(ctx, tableMarkupArgs(row));
            // Rows with a hover effect leave the class "farbig" off their cells, so the td.farbig
            // rule from the head does not style them.
            if (row.hasHoverEffect())
                b << QLatin1String("<td align=\"right\">") + tiedLabel(ctx, n) + QLatin1String("</td>")
                  << QLatin1String("<td>") + markup + QLatin1String("</td>");
            else
                b << QLatin1String("<td class=\"farbig\" align=\"right\">") + tiedLabel(ctx, n) + QLatin1String("</td>")
                  << QLatin1String("<td class=\"farbig\">") + markup + QLatin1String("</td>");
        }
        b << QStringLiteral("</tr>");
    }
    // The buttons take a final row that spans both columns, aligned by buttonAlignAttribute.
    b << QLatin1String("<tr><td") + buttonAlignAttribute(ctx) + QLatin1String(" colspan=\"2\">")
      << buttonLines(ctx, QStringLiteral("farbig")) << QStringLiteral("</td></tr>") << QStringLiteral("</table>")
      << QString();
    // The counted text areas call the counter at every key: it comes with
    // them, as on the page.
    counterScript(ctx, b);
    // Both scripts go before the closing form tag, inside the accessible div when there is one.
    captchaScript(ctx, b);
    b << QStringLiteral("</form>");
    if (accessible)
        b << QStringLiteral("</div>");
    return b;
}

} // namespace quorvant
