/*
 * Writes the positioned form, where each field, label and button sits at an absolute place inside
 * a relatively positioned box. buildPositionedPage writes a whole page: the head, the style sheet,
 * the head scripts, the title and annotation blocks, and then positionedFormLines.
 * positionedFormLines writes the box, the form element, the markup of every occupied slot and the
 * enabled buttons, each button styled by positionedButtonStyle. positionedPageOfDocument and
 * positionedExportParts first build the designer controls and store their positions. The preview
 * stores them into the context's document, the export into a copy.
 */
#include "positionedpage.h"

#include "document/fieldqueries.h"
#include "generator/accessibility.h"
#include "generator/escaping.h"
#include "generator/fieldmarkup.h"
#include "generator/formelement.h"
#include "generator/scripts.h"
#include "generator/stylesheet.h"
#include "generator/tablelayout.h"

namespace quorvant {

// The first button item with a matching name wins, and the left edge is moved by
// PositionedLeftShift. For example, a rect with top 300, width 120 and height 25, with unit "px",
// gives "top:300px", "width:120px" and "height:25px". If items holds no button of that name, the
// input gets no style at all.
QString positionedButtonStyle(const QVector<DesignerItem> &items, const QString &buttonName, const QString &unit)
{
    for (const DesignerItem &item : items) {
        if (!item.isButton() || item.name != buttonName)
            continue;
        const QRect &r = item.rect;
        return QLatin1String(" style=\"position:absolute;top:") + QString::number(r.top()) + unit
            + QLatin1String(";left:") + QString::number(r.left() + PositionedLeftShift) + unit
            + QLatin1String(";width:") + QString::number(r.width()) + unit + QLatin1String(";height:")
            + QString::number(r.height()) + unit + QLatin1String(";\"");
    }
    return QString();
}

// The height comes from the item with the greatest top edge, not the greatest bottom; when two
// tops are equal, the earlier item counts. For example, a lowest top of 300 with height 25 and
// unit "px" gives "height:335px;".
QString containerHeight(const QVector<DesignerItem> &items, const QString &unit)
{
    const DesignerItem *lowest = nullptr;
    for (const DesignerItem &item : items)
        if (!lowest || item.rect.top() > lowest->rect.top())
            lowest = &item;
    // With no items, or when the lowest top is 0 or less, the box gets no height part.
    if (!lowest || lowest->rect.top() <= 0)
        return QString();
    return QLatin1String("height:") + QString::number(lowest->rect.top() + lowest->rect.height() + 10) + unit + u';';
}

namespace {

// The form is hidden behind the upload notice while it is sent.
bool showsUploadNotice(const GenerationContext &ctx)
{
    // Both an upload field and the chk_upload_div setting are needed. The same test decides
    // whether the notice with its wrapper is written and whether the callers close that wrapper,
    // so the two stay in step.
    return hasUploadField(ctx.fields()) && ctx.flag(Setting::chk_upload_div);
}

// The scripts of the positioned page's head.
QStringList positionedHeadScripts(GenerationContext &ctx)
{
    QStringList lines;
    const bool upload = showsUploadNotice(ctx);
    // The show-div script is written before the submit check and is named after the upload field's
    // member.
    if (upload)
        showDivScript(ctx, lines, fieldMember(uploadFieldName(ctx.fields())));
    // The check also runs for the upload notice alone: it is what shows it.
    ctx.onSubmit.clear();
    // ctx.onSubmit was cleared just above, so nothing from an earlier use of the context stays in
    // it.
    if (hasRequiredField(ctx.fields()) || upload)
        submitCheckScript(ctx, lines, upload);
    return lines;
}

// The form itself: the upload notice (which opens the wrapper of the form
// that the caller closes), the hint on required fields and the box with the
// form at the designer's positions.
QStringList positionedFormLines(GenerationContext &ctx, const QVector<DesignerItem> &items,
                                MethodVisibility *visibility)
{
    const FormSettings &s = ctx.settings();
    // An accessible page writes "px" after every number in the button styles and the box height; a
    // plain page writes bare numbers.
    const QString unit = isAccessible(ctx) ? QStringLiteral("px") : QString();
    QStringList page;
    if (showsUploadNotice(ctx))
        page << uploadNoticeLines(ctx);

    page << requiredHintLines(ctx);
    // The box is relatively positioned, so the absolutely placed controls inside it are placed
    // from its corner.
    page << QLatin1String(" <div class=\"kasten\" style=\"position:relative;") + tableWidthStyle(ctx)
            + containerHeight(items, unit) + QLatin1String("\">");
    const MethodVisibility shown = formElement(ctx, page);
    // The export passes no pointer, so the form element's visibility is then dropped.
    if (visibility)
        *visibility = shown;
    // The fields take their places from the field rows, not from items. This is why both callers
    // store the positions into the document before writing.
    for (int slot = 0; slot < SlotCount; ++slot)
        if (ctx.fields()[slot].isOccupied())
            page << QLatin1String("  ") + fieldMarkup(ctx, absoluteMarkupArgs(ctx.fields()[slot], true));

    // A rad_edit_btn of 1 gives the submit and reset buttons the "feld" class and names both of
    // them "next". Any other value names them "send" and "delete".
    const bool css = s.number(Setting::rad_edit_btn) == 1;
    if (s.flag(Setting::chk_senden))
        page << QLatin1String(css ? " <input type=\"submit\" name=\"next\" value=\""
                                  : " <input type=\"submit\" name=\"send\" value=\"")
                + attributeText(s.text(Setting::ed_inh_senden)) + QLatin1String(css ? "\" class=\"feld\"" : "\"")
                + positionedButtonStyle(items, QStringLiteral("btn_send_mail"), unit) + u'>';
    if (s.flag(Setting::chk_loeschen))
        page << QLatin1String(css ? " <input type=\"reset\" name=\"next\" value=\""
                                  : " <input type=\"reset\" name=\"delete\" value=\"")
                + attributeText(s.text(Setting::ed_inh_loeschen)) + QLatin1String(css ? "\" class=\"feld\"" : "\"")
                + positionedButtonStyle(items, QStringLiteral("btn_del_content"), unit) + u'>';
    if (s.flag(Setting::chk_drucken))
        page << QLatin1String(" <input type=\"button\" name=\"print\" value=\"")
                + attributeText(s.text(Setting::ed_inh_drucken))
                + QLatin1String(css ? "\" class=\"feld\" onClick=\"javascript:window.print()\""
                                    : "\" onClick=\"javascript:window.print()\"")
                + positionedButtonStyle(items, QStringLiteral("btn_print_content"), unit) + u'>';

    counterScript(ctx, page);
    captchaScript(ctx, page);
    // Only the form and the box are closed here; the callers close the alignment and the upload
    // wrapper.
    page << QStringLiteral("</form>") << QStringLiteral(" </div>");
    return page;
}

} // namespace

PageResult buildPositionedPage(GenerationContext &ctx, const QVector<DesignerItem> &items)
{
    PageResult result;
    const FormSettings &s = ctx.settings();
    QStringList &page = result.lines;
    page.reserve(256);
    const bool accessible = isAccessible(ctx);
    page << pageHeadLines(ctx);
    page << styleLines(ctx) << pageStyleEnd(ctx, LayoutKind::Positioned);
    // The head scripts are written before "</head>", and they also reset ctx.onSubmit before
    // positionedFormLines runs.
    page << positionedHeadScripts(ctx);

    page << QStringLiteral("</head>") << QString() << bodyTag(ctx) << QString();
    if (accessible)
        page << QStringLiteral("<main>");
    page << alignmentStart(ctx);

    const QString formWidth = tableWidthStyle(ctx);
    if (!s.text(Setting::ed_title).isEmpty())
        page << QLatin1String(" <div style=\"position:relative;") + formWidth
                + QLatin1String("height:30px;\"><h1 class=\"farbig\">") + s.text(Setting::ed_title)
                + QLatin1String("</h1></div>");
    if (!s.text(Setting::ed_annotation).isEmpty())
        page << QLatin1String(" <div style=\"position:relative;") + formWidth
                + QLatin1String("height:15px;\"><p class=\"anno\">") + s.text(Setting::ed_annotation)
                + QLatin1String("</p></div>");
    page << positionedFormLines(ctx, items, &result.visibility);
    // The alignment, then the wrapper of the upload notice.
    page << QStringLiteral("</div>");
    // The upload wrapper is closed only under the same test that opened it in positionedFormLines.
    if (showsUploadNotice(ctx))
        page << QStringLiteral("</div>");
    if (accessible)
        page << QStringLiteral("</main>");
    page << QStringLiteral("</body>") << QStringLiteral("</html>");
    // The warnings gathered in ctx while writing are handed back with the page.
    result.warnings = ctx.warnings;
    return result;
}

PositionedExport positionedExportParts(const GenerationContext &ctxIn)
{
    // The positions go into a copy: the export leaves the document as it is.
    FormDocument doc = *ctxIn.doc;
    // The copied context must point at the copied document; otherwise the fields would be written
    // from the original rows, without the stored positions.
    GenerationContext ctx = ctxIn;
    ctx.doc = &doc;
    const DesignerLayout layout = buildDesignerControls(doc, ctx.measurer);
    storePositions(doc, layout.items);
    PositionedExport parts;
    // The head part has no page head or body tag, only the style sheet and the scripts.
    parts.head << styleLines(ctx) << pageStyleEnd(ctx, LayoutKind::Positioned) << positionedHeadScripts(ctx);
    // The part goes into a page of the user's, which has its own landmarks:
    // a plain block, in German whatever language that page is in.
    const bool accessible = isAccessible(ctx);
    if (accessible)
        parts.body << QStringLiteral("<div lang=\"de\">");
    parts.body << positionedFormLines(ctx, layout.items, nullptr);
    // This closes the upload wrapper opened inside positionedFormLines; no alignment block was
    // opened here.
    if (showsUploadNotice(ctx))
        parts.body << QStringLiteral("</div>");
    if (accessible)
        parts.body << QStringLiteral("</div>");
    parts.warnings = ctx.warnings;
    return parts;
}

// Unlike the export, this writes the positions into the context's own document, which keeps them
// after the preview.
PageResult positionedPageOfDocument(GenerationContext &ctx)
{
    const DesignerLayout layout = buildDesignerControls(*ctx.doc, ctx.measurer);
    storePositions(*ctx.doc, layout.items);
    return buildPositionedPage(ctx, layout.items);
}

} // namespace quorvant
