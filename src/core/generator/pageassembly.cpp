/*
 * Builds the table-layout page line by line: the head, the user's own head code, the styles and
 * scripts, then the body with the title, the optional upload notice, the form, the field rows and
 * the buttons, and finally the closing tags. The helpers return fragments that the other page
 * generator also writes, and assemblePage calls them in the order the page needs, closing every
 * element it opened in reverse. The accessible setting chooses the doctype, where the language is
 * placed, the viewport meta, the narrow-screen style and the main element. Warnings gathered in
 * ctx during the run are copied into the result at the end.
 */
#include "pageassembly.h"

#include "base/messages.h"
#include "base/textfile.h"
#include "document/fieldqueries.h"
#include "document/fieldtype.h"
#include "generator/accessibility.h"
#include "generator/escaping.h"
#include "generator/fieldmarkup.h"
#include "generator/formelement.h"
#include "generator/scripts.h"
#include "generator/stylesheet.h"
#include "generator/tablelayout.h"

namespace quorvant {

QStringList pageHeadLines(const GenerationContext &ctx)
{
    // Uses the same isUtf8Page test as formTagStart's accept-charset, so the page and the form it
    // sends agree on the character set.
    const QString contentType = QLatin1String("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=")
        + QLatin1String(isUtf8Page(ctx.settings()) ? "utf-8" : "iso-8859-1") + QLatin1String("\">");
    const QString title
        = QLatin1String("<title>") + plainContentText(ctx.text(Setting::ed_formname)) + QLatin1String("</title>");
    // A page that is not accessible has no doctype and gives its language as a meta element rather
    // than on the html element.
    if (!isAccessible(ctx))
        return {QStringLiteral("<html>"),
                QStringLiteral("<head>"),
                QStringLiteral("<meta http-equiv=\"Content-Language\" content=\"de\">"),
                contentType,
                QLatin1String("<meta name=\"generator\" content=\"Quorvant\" Version=\"") + ctx.versionText
                    + QLatin1String("\">"),
                title};
    // The language is the root element's; the page is laid out in
    // standards mode at the device's width.
    return {QStringLiteral("<!DOCTYPE html>"),
            QStringLiteral("<html lang=\"de\">"),
            QStringLiteral("<head>"),
            contentType,
            viewportMeta(),
            QLatin1String("<meta name=\"generator\" content=\"Quorvant ") + ctx.versionText + QLatin1String("\">"),
            title};
}

QStringList pageStyleEnd(const GenerationContext &ctx, LayoutKind kind)
{
    // kind matters only for an accessible page; any other page gets no lines here.
    return isAccessible(ctx) ? narrowScreenStyle(kind) : QStringList();
}

QString bodyTag(const GenerationContext &ctx)
{
    const QString picture = ctx.text(Setting::ed_pic_path);
    // With no picture the tag comes out as body with a blank before ">".
    return QLatin1String("<body ")
        + (picture.isEmpty()
               ? QString()
               : QLatin1String("style=\"background-image:url(") + attributeText(picture) + QLatin1String(")\""))
        + u'>';
}

QString alignmentStart(const GenerationContext &ctx)
{
    static const char *const aligns[] = {"left", "center", "right"};
    const int align = ctx.number(Setting::rad_align_form);
    // An alignment outside 0 to 2 writes an empty align value rather than indexing past the table.
    return QLatin1String("<div align=\"")
        + (align >= 0 && align <= 2 ? QLatin1String(aligns[align]) : QLatin1String("")) + QLatin1String("\">");
}

QStringList uploadNoticeLines(const GenerationContext &ctx)
{
    // The div_form wrapper opened at the end is closed by assemblePage after the form, just before
    // the alignment block closes.
    return QStringList{QStringLiteral("<div id=\"div_upload\" style=\"display:none;padding:5px;"),
                       QStringLiteral("width:200px;border:1px solid gray;vertical-align: middle;"),
                       QStringLiteral("font-family:verdana;font-size:12px;color:red;font-weight:bold;\">")}
    + ctx.settings().lines(Setting::mem_upload)
        + QStringList{QStringLiteral("</div>"), QString(), QStringLiteral("<div id=\"div_form\">")};
}

QStringList ownCodeBlock(const QStringList &block)
{
    return QStringList{QStringLiteral("<!--Begin UserCode-->")} + block
        + QStringList{QStringLiteral("<!--End UserCode-->"), QString()};
}

PageResult assemblePage(GenerationContext &ctx)
{
    PageResult result;
    const FormSettings &s = ctx.settings();
    // The missing sender field only adds a warning; the page is still generated.
    if (lacksSenderField(*ctx.doc))
        ctx.warnings << interfaceMessage(67);

    QStringList &page = result.lines;
    page.reserve(256);
    page << pageHeadLines(ctx);

    const QStringList head = s.lines(Setting::mem_head);
    // The head lines are joined and trimmed, so a block holding only blank lines is left out even
    // when the flag is set.
    if (s.flag(Setting::chk_own_head) && !head.join(u'\n').trimmed().isEmpty())
        page << ownCodeBlock(head);
    page << styleLines(ctx) << pageStyleEnd(ctx, LayoutKind::Table);

    // The upload notice and its script appear only when there is an upload field and the setting
    // asks for them.
    const bool upload = hasUploadField(ctx.fields()) && s.flag(Setting::chk_upload_div);
    // The notice follows the captcha code where the page asks for one, and
    // the upload field otherwise.
    if (upload)
        showDivScript(ctx, page,
                      rendersCaptchaInput(ctx.fields()) ? QStringLiteral(".sicherheitscode")
                                                        : fieldMember(uploadFieldName(ctx.fields())));
    // Must run before formElement, which writes ctx.onSubmit into the form tag; called later, the
    // tag would lack the check.
    submitCheckScript(ctx, page, upload);

    const bool accessible = isAccessible(ctx);
    page << QStringLiteral("</head>") << bodyTag(ctx);
    // Unlike the head code, only an empty list is skipped here, so blank lines still produce a
    // marked block.
    if (s.flag(Setting::chk_own_body_start) && !s.lines(Setting::mem_bef_form).isEmpty())
        page << ownCodeBlock(s.lines(Setting::mem_bef_form));
    if (accessible)
        page << QStringLiteral("<main>");
    page << alignmentStart(ctx);
    if (!s.text(Setting::ed_title).isEmpty())
        page << QLatin1String("<h1 class=\"farbig\">") + s.text(Setting::ed_title) + QLatin1String("</h1>");
    if (!s.text(Setting::ed_annotation).isEmpty())
        page << QLatin1String("<p class=\"anno\">") + s.text(Setting::ed_annotation) + QLatin1String("</p>");
    if (upload)
        page << uploadNoticeLines(ctx);

    result.visibility = formElement(ctx, page);
    page << requiredHintLines(ctx);
    tableRows(ctx, page);
    buttonRow(ctx, page);
    page << QStringLiteral("</table>");
    counterScript(ctx, page);
    captchaScript(ctx, page);
    page << QStringLiteral("</form>");
    // Closes the div_form wrapper opened by uploadNoticeLines.
    if (upload)
        page << QStringLiteral("</div>");
    // Closes the alignment block from alignmentStart.
    page << QStringLiteral("</div>");
    if (accessible)
        page << QStringLiteral("</main>");
    if (s.flag(Setting::chk_own_body_end) && !s.lines(Setting::mem_aft_form).isEmpty())
        page << ownCodeBlock(s.lines(Setting::mem_aft_form));
    page << QStringLiteral("</body>") << QStringLiteral("</html>");
    // Copied last, so warnings raised by any step above, including the table rows, reach the
    // caller.
    result.warnings = ctx.warnings;
    return result;
}

} // namespace quorvant
