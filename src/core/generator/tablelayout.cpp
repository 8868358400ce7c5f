/*
 * Writes the table markup of the table layout. Attribute helpers derive width, alignment, row
 * height, hover colours and button markup from the settings, and tableRows places the field slots
 * into rows. With the classic option, each occupied slot from the start gets its own row with a
 * label cell and a field cell. Otherwise the slots flow left to right through columnCount columns
 * per row, and whole-row fields span the rest of their row. buttonRow then writes the buttons in
 * one row spanning every column. rowHoverAttributes may write a default into a field row; the
 * other helpers only read the context.
 */
#include "tablelayout.h"

#include "document/fieldtype.h"
#include "generator/accessibility.h"
#include "generator/escaping.h"
#include "generator/fieldmarkup.h"

namespace quorvant {

namespace {

QString alignFromIndex(int index, const char *attribute)
{
    // Index 0 to 2 maps to left, center and right; any other index leaves the attribute out.
    static const char *const values[] = {"left", "center", "right"};
    if (index < 0 || index > 2)
        return QString();
    return QLatin1String(" ") + QLatin1String(attribute) + QLatin1String("=\"") + QLatin1String(values[index]) + u'"';
}

bool isTextRow(const QString &prototype)
{
    // Rows of these two prototypes carry only text and get one centred cell over both columns in
    // the classic layout.
    return prototype == QLatin1String("nothing") || prototype == QLatin1String("Text ohne Formularfeld");
}

} // namespace

QString tableWidthAttribute(const GenerationContext &ctx)
{
    const QString w = ctx.text(Setting::ed_frm_width), u = ctx.text(Setting::cmb_ein_frm_width);
    // Both the width and its unit must be set: "600" and "px" give width="600px"; either empty
    // gives no attribute.
    return w.isEmpty() || u.isEmpty() ? QString() : QLatin1String(" width=\"") + attributeText(w + u) + u'"';
}

QString tableWidthStyle(const GenerationContext &ctx)
{
    const QString w = ctx.text(Setting::ed_frm_width), u = ctx.text(Setting::cmb_ein_frm_width);
    // The same width as a style declaration, e.g. "width:600px;".
    return w.isEmpty() || u.isEmpty() ? QString() : QLatin1String("width:") + attributeText(w + u) + u';';
}

QString rowValignAttribute(const GenerationContext &ctx)
{
    // Any value other than 1 to 3 leaves the vertical alignment to the browser.
    switch (ctx.number(Setting::rad_valign)) {
    case 1:
        return QStringLiteral(" valign=\"top\"");
    case 2:
        return QStringLiteral(" valign=\"middle\"");
    case 3:
        return QStringLiteral(" valign=bottom");
    default:
        return QString();
    }
}

QString rowHeightAttribute(const GenerationContext &ctx)
{
    // A row height only when the first option is chosen; its text is escaped for the attribute.
    return ctx.number(Setting::rad_tr_height) == 0
        ? QLatin1String(" height=\"") + attributeText(ctx.text(Setting::ed_ein_tr)) + u'"'
        : QString();
}

QString rowHoverAttributes(const GenerationContext &ctx, int r)
{
    FieldList &fields = ctx.fields();
    // Hover colours apply only at a row level of at least 30 and for an index inside the slots.
    if (fields.rowLevel() < 30 || r < 0 || r >= SlotCount)
        return QString();
    FieldRow &row = fields[r];
    // An empty hover cell is set to false first, so the row holds a definite value before the
    // colour test.
    if (row[HoverEffect].isEmpty())
        row.setHoverEffect(false);
    if (!row.hasHoverColours())
        return QString();
    // The colours are script strings inside attribute values.
    auto colour = [](const QString &cell) { return attributeText(scriptText(cell, ScriptQuote::Single, true)); };
    return QLatin1String(" onmouseover=\"this.style.background='") + colour(row[OverBackground])
        + QLatin1String("'; this.style.color='") + colour(row[OverColor])
        + QLatin1String("';\" onmouseout=\"this.style.background='") + colour(row[OutBackground])
        + QLatin1String("'; this.style.color='") + colour(row[OutColor]) + QLatin1String("';\"");
}

QString labelWidthAttribute(const GenerationContext &ctx)
{
    // Each column gets an equal share by integer division: 2 columns give 50%, 3 give 33%.
    return QLatin1String(" width=\"") + QString::number(100 / columnCount(ctx)) + QLatin1String("%\"");
}

QString labelAlignAttribute(const GenerationContext &ctx)
{
    // This setting counts from 1, so 1 gives left and 0 gives no attribute, while
    // buttonAlignAttribute takes 0 as left.
    return alignFromIndex(ctx.number(Setting::cmb_halign) - 1, "align");
}

QString buttonAlignAttribute(const GenerationContext &ctx)
{
    return alignFromIndex(ctx.number(Setting::rad_align_buttons), "align");
}

QStringList buttonLines(const GenerationContext &ctx, const QString &cssClass)
{
    const bool css = ctx.number(Setting::rad_edit_btn) == 1;
    // The class is added only when buttons are styled by CSS, so the buttons pick up the generated
    // .button rule.
    const QString cls = css ? QLatin1String(" class=\"") + cssClass + u'"' : QString();
    QStringList lines;
    // Each button is written only when its option is set, in the order submit, reset, print; the
    // list may be empty.
    if (ctx.flag(Setting::chk_senden))
        lines << QLatin1String("<input type=\"submit\" name=\"next\" value=\"")
                + attributeText(ctx.text(Setting::ed_inh_senden)) + u'"' + cls + u'>';
    if (ctx.flag(Setting::chk_loeschen))
        lines << QLatin1String("<input type=\"reset\" name=\"next\" value=\"")
                + attributeText(ctx.text(Setting::ed_inh_loeschen)) + u'"' + cls + u'>';
    if (ctx.flag(Setting::chk_drucken))
        lines << QLatin1String("<input type=\"button\" name=\"print\" value=\"")
                + attributeText(ctx.text(Setting::ed_inh_drucken)) + u'"' + cls
                + QLatin1String(" onClick=\"javascript:window.print()\">");
    return lines;
}

QString layoutTableRole(const GenerationContext &ctx)
{
    // On accessible pages the table is marked as layout, so assistive software does not present it
    // as a data table.
    return isAccessible(ctx) ? QStringLiteral(" role=\"presentation\"") : QString();
}

void tableRows(const GenerationContext &ctx, QStringList &page)
{
    const bool accessible = isAccessible(ctx);
    page << QString()
         << QLatin1String("<table") + layoutTableRole(ctx) + QLatin1String(" border=\"")
            + QString::number(ctx.number(Setting::spn_border)) + QLatin1String("px\"  cellpadding=\"")
            + QString::number(ctx.number(Setting::spn_padding)) + QLatin1String("px\"  cellspacing=\"")
            + QString::number(ctx.number(Setting::spn_spacing)) + QLatin1String("px\" ") + tableWidthAttribute(ctx)
            + u'>';

    const QString valign = rowValignAttribute(ctx);
    const QString height = rowHeightAttribute(ctx);
    const QString labelWidth = labelWidthAttribute(ctx);
    FieldList &fields = ctx.fields();

    // Classic layout: one row per slot, stopping at the first unoccupied slot, so occupied slots
    // after a gap are not written.
    if (ctx.flag(Setting::chk_td_classic)) {
        for (int r = 0; r < SlotCount && fields[r].isOccupied(); ++r) {
            const FieldRow &row = fields[r];
            page << QLatin1String("<tr") + valign + height + rowHoverAttributes(ctx, r) + u'>';
            if (isTextRow(row.prototype())) {
                page << QLatin1String("<td align=\"center\" class=\"td\" colspan=\"2\">") + row.label()
                        + QLatin1String("</td>");
            } else if (row.prototype() == captchaPrototype()) {
                // The captcha row puts the picture in the first cell and the label, input and
                // refresh button in the second. The accessible variant uses the accessible picture
                // and input markup. Without its own captcha, the plain variant writes the
                // prototype text itself as the input.
                if (accessible)
                    page << QLatin1String("<td class=\"td\">")
                            + accessibleCaptchaImage(ctx, QStringLiteral(" align=\"right\"")) + QLatin1String("</td> ")
                         << QLatin1String("<td class=\"td\">") + tiedLabel(ctx, r) + QLatin1String("<br>")
                            + accessibleCaptchaInput(ctx, r, !row.label().isEmpty(), QString())
                            + captchaRefreshButton(ctx) + QLatin1String("</td> ");
                else
                    page << QLatin1String("<td class=\"td\"><img src=\"")
                            + attributeText(ctx.text(Setting::cmb_url_captcha))
                            + QLatin1String("\" border=\"0\" title=\"Sicherheitscode\"") + captchaImageId(ctx)
                            + QLatin1String(" align=\"right\"></td> ")
                         << QLatin1String("<td class=\"td\">") + row.label() + QLatin1String("<br>")
                            + (drawsOwnCaptcha(ctx) ? plainCaptchaInput(ctx, QString()) : row.prototype())
                            + captchaRefreshButton(ctx) + QLatin1String("</td> ");
            } else {
                const QString markup = fieldMarkup(ctx, tableMarkupArgs(row));
                if (row.hasHoverEffect())
                    page << QLatin1String("<td") + labelWidth + QLatin1String(" align=\"right\">") + tiedLabel(ctx, r)
                            + QLatin1String("</td>")
                         << QLatin1String("<td>") + markup + QLatin1String("</td>");
                else
                    page << QLatin1String("<td") + labelWidth + QLatin1String(" class=\"td\" align=\"right\">")
                            + tiedLabel(ctx, r) + QLatin1String("</td>")
                         << QLatin1String("<td class=\"td\">") + markup + QLatin1String("</td>");
            }
            page << QStringLiteral("</tr>");
        }
        return;
    }

    const int columns = columnCount(ctx);
    // bound limits the rows to the last used slot plus one; with several columns the loop usually
    // ends earlier through done.
    const int bound = fields.lastUsedSlot() + 1;
    const QString labelAlign = labelAlignAttribute(ctx);
    const bool labelOnTop = ctx.flag(Setting::chk_label_ontop);
    // Indexes past the last slot count as free, so s may run beyond the slots without being read.
    auto isFree = [&](int s) { return s >= SlotCount || !fields[s].isOccupied(); };
    int s = 0;
    bool done = false;
    // Example with 2 columns, slot 0 plain, slot 1 whole-row, slot 2 plain and slot 3 free. Row 0
    // holds slot 0, then slot 1 with colspan 1. Row 1 holds slot 2; s then reaches 3 and done is
    // set. The second cell is &nbsp;, and the loop ends after that row.
    for (int r = 0; r < bound; ++r) {
        page << QLatin1String(" <tr") + valign + height + rowHoverAttributes(ctx, r) + u'>';
        for (int k = 0; k < columns; ++k) {
            if (!isFree(s)) {
                const FieldRow &row = fields[s];
                const QString label = QLatin1String("<label class=\"myForm\"") + labelTie(ctx, s) + u'>' + row.label()
                    + labelMark(ctx, s) + QLatin1String("</label>");
                const QString markup = fieldMarkup(ctx, tableMarkupArgs(row));
                const bool whole = row.isWholeRow();
                const QString span
                    = whole ? QLatin1String(" colspan=\"") + QString::number(columns - k) + u'"' : QString();
                const QString cell = QLatin1String("   <td") + span + labelWidth + labelAlign + u'>' + label;
                if (labelOnTop)
                    page << cell << QLatin1String("   <br>") + markup + QLatin1String("</td>");
                else
                    page << cell + markup + QLatin1String("</td>");
                // A whole-row field ends its row; s moves on here because the break skips the
                // increment below.
                if (whole) {
                    ++s;
                    break;
                }
            } else {
                // A free slot fills the cell with a blank and ends the table once this row closes.
                page << QStringLiteral("   <td>&nbsp;</td>");
                done = true;
            }
            ++s;
            // Reaching a free slot after a field also ends the table after this row, so a gap
            // between occupied slots ends the layout.
            if (isFree(s))
                done = true;
        }
        page << QStringLiteral(" </tr>");
        if (done)
            break;
    }
}

void buttonRow(const GenerationContext &ctx, QStringList &page)
{
    // The button cell spans all columns, matching the width of the field grid.
    page << QLatin1String("<tr><td") + buttonAlignAttribute(ctx) + QLatin1String(" colspan=\"")
            + QString::number(columnCount(ctx)) + QLatin1String("\">")
         << buttonLines(ctx, QStringLiteral("button")) << QStringLiteral("</td></tr>");
}

} // namespace quorvant
