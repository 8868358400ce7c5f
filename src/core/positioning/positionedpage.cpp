#include "positionedpage.h"

#include "generator/fieldmarkup.h"
#include "generator/formelement.h"
#include "generator/scripts.h"
#include "generator/stylesheet.h"
#include "generator/tablelayout.h"

namespace quorvant {

QString positionedButtonStyle(const QVector<DesignerItem> &items, const QString &buttonName)
{
    for (const DesignerItem &item : items) {
        if (!item.isButton() || item.name != buttonName)
            continue;
        const QRect &r = item.rect;
        return QLatin1String(" style=\"position:absolute;top:") + QString::number(r.top()) + QLatin1String(";left:")
            + QString::number(r.left() + 60) + QLatin1String(";width:") + QString::number(r.width())
            + QLatin1String(";height:") + QString::number(r.height()) + QLatin1String(";\"");
    }
    return QString();
}

QString containerHeight(const QVector<DesignerItem> &items)
{
    const DesignerItem *lowest = nullptr;
    for (const DesignerItem &item : items)
        if (!lowest || item.rect.top() > lowest->rect.top())
            lowest = &item;
    if (!lowest || lowest->rect.top() <= 0)
        return QString();
    return QLatin1String("height:") + QString::number(lowest->rect.top() + lowest->rect.height() + 10) + u';';
}

PageResult buildPositionedPage(GenerationContext &ctx, const QVector<DesignerItem> &items)
{
    PageResult result;
    const FormSettings &s = ctx.settings();
    QStringList &page = result.lines;
    page.reserve(256);
    page << QStringLiteral("<html>") << QStringLiteral("<head>")
         << QStringLiteral("<meta http-equiv=\"Content-Language\" content=\"de\">")
         << QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">")
         << QLatin1String("<meta name=\"generator\" content=\"Quorvant\" Version=\"") + ctx.versionText
                + QLatin1String("\">")
         << QLatin1String("<title>") + s.text(Setting::ed_formname) + QLatin1String("</title>");
    page << styleLines(ctx);

    const bool upload = hasUploadField(ctx.fields()) && s.flag(Setting::chk_upload_div);
    if (upload)
        page << QStringLiteral("<script type=\"text/javascript\" language=\"Javascript\">")
             << QStringLiteral("  function ShowDiv() {")
             << QLatin1String("    if (document.") + scriptFormName(ctx) + QLatin1String(".upload.value>\"\") {")
             << QStringLiteral("      document.getElementById(\"div_upload\").style.display = \"block\";")
             << QStringLiteral("      document.getElementById(\"div_form\").style.display = \"none\";")
             << QStringLiteral("    }") << QStringLiteral("  }") << QStringLiteral("</script>");

    ctx.onSubmit.clear();
    bool required = false;
    for (int slot = 0; slot < SlotCount && !required; ++slot)
        required = ctx.fields()[slot][Required] == QLatin1String("-1");
    if (required)
        submitCheckScript(ctx, page, upload);

    const QString picture = s.text(Setting::ed_pic_path);
    page << QStringLiteral("</head>") << QString()
         << QLatin1String("<body ")
                + (picture.isEmpty() ? QString()
                                     : QLatin1String("style=\"background-image:url(") + picture + QLatin1String(")\""))
                + u'>'
         << QString();
    static const char *const aligns[] = {"left", "center", "right"};
    const int align = s.number(Setting::rad_align_form);
    page << QLatin1String("<div align=\"") + (align >= 0 && align <= 2 ? QLatin1String(aligns[align]) : QLatin1String(""))
                + QLatin1String("\">");

    const QString formWidth = tableWidthStyle(ctx);
    if (!s.text(Setting::ed_title).isEmpty())
        page << QLatin1String(" <div style=\"position:relative;") + formWidth
                    + QLatin1String("height:30px;\"><h1 class=\"farbig\">") + s.text(Setting::ed_title)
                    + QLatin1String("</h1></div>");
    if (!s.text(Setting::ed_annotation).isEmpty())
        page << QLatin1String(" <div style=\"position:relative;") + formWidth
                    + QLatin1String("height:15px;\"><p class=\"anno\">") + s.text(Setting::ed_annotation)
                    + QLatin1String("</p></div>");
    if (upload)
        page << QStringLiteral("<div id=\"div_upload\" style=\"display:none;padding:5px;")
             << QStringLiteral("width:200px;border:1px solid gray;vertical-align: middle;")
             << QStringLiteral("font-family:verdana;font-size:12px;color:red;font-weight:bold;\">")
             << s.lines(Setting::mem_upload) << QStringLiteral("</div>") << QString()
             << QStringLiteral("<div id=\"div_form\">");

    page << QLatin1String(" <div class=\"kasten\" style=\"position:relative;") + formWidth + containerHeight(items)
                + QLatin1String("\">");
    result.visibility = formElement(ctx, page);
    for (int slot = 0; slot < SlotCount; ++slot)
        if (ctx.fields()[slot].isOccupied())
            page << QLatin1String("  ") + fieldMarkup(ctx, absoluteMarkupArgs(ctx.fields()[slot], true));

    const bool css = s.number(Setting::rad_edit_btn) == 1;
    if (s.flag(Setting::chk_senden))
        page << QLatin1String(css ? " <input type=\"submit\" name=\"next\" value=\"" : " <input type=\"submit\" name=\"send\" value=\"")
                    + s.text(Setting::ed_inh_senden) + QLatin1String(css ? "\" class=\"feld\"" : "\"")
                    + positionedButtonStyle(items, QStringLiteral("btn_send_mail")) + u'>';
    if (s.flag(Setting::chk_loeschen))
        page << QLatin1String(css ? " <input type=\"reset\" name=\"next\" value=\"" : " <input type=\"reset\" name=\"delete\" value=\"")
                    + s.text(Setting::ed_inh_loeschen) + QLatin1String(css ? "\" class=\"feld\"" : "\"")
                    + positionedButtonStyle(items, QStringLiteral("btn_del_content")) + u'>';
    if (s.flag(Setting::chk_drucken))
        page << QLatin1String(" <input type=\"button\" name=\"print\" value=\"") + s.text(Setting::ed_inh_drucken)
                    + QLatin1String(css ? "\" class=\"feld\" onClick=\"javascript:window.print()\""
                                        : "\" onClick=\"javascript:window.print()\"")
                    + positionedButtonStyle(items, QStringLiteral("btn_print_content")) + u'>';

    counterScript(ctx, page);
    page << QStringLiteral("</form>") << QStringLiteral(" </div>") << QStringLiteral("</div>");
    if (upload)
        page << QStringLiteral("</div>");
    page << QStringLiteral("</body>") << QStringLiteral("</html>");
    result.warnings = ctx.warnings;
    return result;
}

PageResult positionedPageOfDocument(GenerationContext &ctx)
{
    const DesignerLayout layout = buildDesignerControls(*ctx.doc, ctx.measurer);
    storePositions(*ctx.doc, layout.items);
    return buildPositionedPage(ctx, layout.items);
}

} // namespace quorvant
