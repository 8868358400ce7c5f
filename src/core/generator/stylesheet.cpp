/*
 * Produces the style part of a page head and publishes an external style sheet beside the page.
 * styleLines picks one of three sources by the style sheet setting: the document's own style text,
 * a link line, or generatedStyleBlock. generatedStyleBlock builds CSS rules from the settings,
 * using small helpers for row colours, label width and button images. It then passes the whole
 * block through guardStyleRules. copyExternalStyleSheet is the file side of the link choice,
 * copying the file the link names into the output folder.
 */
#include "stylesheet.h"

#include "generator/escaping.h"

#include "base/bounds.h"
#include "base/messages.h"
#include "base/textfile.h"
#include "document/fontfamily.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quorvant {

QString rowBackgroundPart(const GenerationContext &ctx)
{
    // Each part ends with "; " so it can sit in front of the font declarations of a rule; when
    // unchecked it is empty and the rule keeps only its font.
    return ctx.flag(Setting::chk_hgcol_zeile)
        ? QLatin1String("background-color:") + ctx.text(Setting::ed_cod_hg_form) + QLatin1String("; ")
        : QString();
}

QString rowColourPart(const GenerationContext &ctx)
{
    return ctx.flag(Setting::chk_ftcol_zeile)
        ? QLatin1String("color:") + ctx.text(Setting::ed_cod_form) + QLatin1String("; ")
        : QString();
}

int labelTextWidth(const GenerationContext &ctx)
{
    // Without a size within the point bounds, or without a measurer, there is nothing to measure
    // and 0 is returned.
    const std::optional<int> size = boundedNumber(ctx.text(Setting::ed_height_form), bounds::FontPoints);
    if (!size || !ctx.measurer)
        return 0;
    const QString family = primaryFontFamily(ctx.text(Setting::cmb_fonts_form));
    int widest = 0;
    // Every slot is measured, empty ones included, and the widest label text wins.
    for (int slot = 0; slot < SlotCount; ++slot)
        widest = qMax(widest, ctx.measurer->textWidth(family, *size, ctx.fields()[slot].label()));
    return widest;
}

QString buttonImageRule(const GenerationContext &ctx)
{
    const QString pic = ctx.text(Setting::ed_pic_link);
    // The image rule needs both the option and a non-empty address; otherwise the button rule gets
    // no image.
    return ctx.flag(Setting::chk_btn_images) && !pic.isEmpty()
        ? QLatin1String(" background-image:url(") + pic + QLatin1String(");")
        : QString();
}

QStringList generatedStyleBlock(const GenerationContext &ctx)
{
    auto t = [&](Setting s) { return ctx.text(s); };
    const QString lblWidth = ctx.flag(Setting::chk_lbl_width)
        ? QLatin1String("width:") + QString::number(labelTextWidth(ctx)) + u';'
        : QString();
    const QString rowBg = rowBackgroundPart(ctx);
    const QString rowFg = rowColourPart(ctx);
    // A width needs both the number and its unit: "120" and "px" give " width:120px;"; either one
    // empty leaves the width out.
    const QString btnWidth = !t(Setting::ed_btn_width).isEmpty() && !t(Setting::cmb_btn_width).isEmpty()
        ? QLatin1String(" width:") + t(Setting::ed_btn_width) + t(Setting::cmb_btn_width) + u';'
        : QString();
    const QString inpWidth = !t(Setting::ed_width_inp).isEmpty() && !t(Setting::cmb_ein_width_inp).isEmpty()
        ? QLatin1String(" width:") + t(Setting::ed_width_inp) + t(Setting::cmb_ein_width_inp) + u';'
        : QString();
    // formFont ends with ";}", closing the tr, .td and .button rules it is appended to, so it must
    // come last in each.
    const QString formFont = QLatin1String("font-family:") + cssFontFamily(t(Setting::cmb_fonts_form))
        + QLatin1String("; font-size:") + t(Setting::ed_height_form) + t(Setting::cmb_ein_form) + QLatin1String(";}");

    QStringList b;
    b << QStringLiteral("<style type=\"text/css\">") << QString()
      << QLatin1String("  body {background-color:") + t(Setting::ed_cod_body) + QLatin1String("; font-family:")
            + cssFontFamily(t(Setting::cmb_fonts_body)) + QLatin1String(";}")
      << QString()
      << QLatin1String("  label.myForm {font-family:") + cssFontFamily(t(Setting::cmb_fonts))
            + QLatin1String("; font-size:") + t(Setting::ed_height_form) + t(Setting::cmb_ein_font) + u';' + lblWidth
            + u'}'
      << QString()
      << QLatin1String("  h1.farbig {color:") + t(Setting::ed_cod_title) + QLatin1String("; font-family:")
            + cssFontFamily(t(Setting::cmb_fonts)) + QLatin1String("; font-size:") + t(Setting::ed_fontheight)
            + t(Setting::cmb_ein_font) + QLatin1String(";}")
      << QString() << QLatin1String("  tr {") + rowBg + rowFg + formFont << QString()
      << QLatin1String("  .td {") + rowBg + rowFg + formFont << QString()
      << QLatin1String("  .button {") + rowBg + rowFg + formFont << QString()
      << QLatin1String("  p.farbig {color:") + t(Setting::ed_cod_form) + QLatin1String("; font-family:")
            + cssFontFamily(t(Setting::cmb_fonts_anno)) + QLatin1String("; font-size:") + t(Setting::ed_height_form)
            + t(Setting::cmb_ein_form) + QLatin1String(";}")
      << QString()
      << QLatin1String("  p.anno {color:") + t(Setting::ed_cod_anno) + QLatin1String("; font-family:")
            + cssFontFamily(t(Setting::cmb_fonts_anno)) + QLatin1String("; font-size:") + t(Setting::ed_height_anno)
            + t(Setting::cmb_ein_form) + QLatin1String(";}");
    // This second .button rule follows the first, so for equal properties its declarations win. It
    // is added only when buttons are styled by CSS, as .feld is only for inputs styled by CSS.
    if (ctx.number(Setting::rad_edit_btn) == 1)
        b << QLatin1String("  .button {background-color: ") + t(Setting::ed_codhg_button) + QLatin1String(";color: ")
                + t(Setting::ed_cod_button) + QLatin1String(";border-style:") + t(Setting::cmb_border_style)
                + QLatin1String("; border-width:") + t(Setting::ed_border_width) + t(Setting::cmb_ein_border) + u';'
                + buttonImageRule(ctx) + btnWidth + u'}';
    if (ctx.number(Setting::rad_edit_inp) == 1)
        b << QLatin1String("  .feld {background-color: ") + t(Setting::ed_codhg_inp) + QLatin1String(";color: ")
                + t(Setting::ed_cod_inp) + QLatin1String(";border-style:") + t(Setting::cmb_border_inp)
                + QLatin1String("; border-width:") + t(Setting::ed_border_inp) + t(Setting::cmb_ein_inp)
                + QLatin1String(";font-family:") + cssFontFamily(t(Setting::cmb_fonts_inp))
                + QLatin1String(";font-size:") + t(Setting::ed_fontheight_inp) + t(Setting::cmb_ein_font_inp) + u';'
                + inpWidth + u'}';
    b << QString() << QStringLiteral("</style>");
    // Guarded last so that every rule line built above passes through it.
    guardStyleRules(b);
    return b;
}

// A rule line starts with blanks and its selector, never with "<", while the style tags do. Each
// "<" in a rule becomes "\3C ": "a</style>" turns into "a\3C /style>".
void guardStyleRules(QStringList &block)
{
    // Settings go into the rules as they are; a "<" among them ("</style>")
    // would end the style element. As a CSS escape it stays inside.
    // The rules begin with their selectors; the tags of the block with "<".
    for (QString &line : block)
        if (!line.startsWith(u'<') && line.contains(u'<'))
            line.replace(u'<', QLatin1String("\\3C "));
}

QStringList styleLines(const GenerationContext &ctx)
{
    // 1 takes the document's style text as written, without the guard; 2 writes only the link; any
    // other value builds the block from the settings.
    switch (ctx.number(Setting::rad_use_css_type)) {
    case 1:
        return ctx.doc->styleSheet;
    case 2:
        // Only the file name is linked because copyExternalStyleSheet places the file under that
        // name in the page's folder.
        return {QLatin1String("<link rel=\"stylesheet\" href=\"")
                + attributeText(fileNamePart(ctx.text(Setting::ed_ext_css_path)))
                + QLatin1String("\" type=\"text/css\">")};
    default:
        return generatedStyleBlock(ctx);
    }
}

bool copyExternalStyleSheet(const FormDocument &doc, const QString &folder, Failure *failure)
{
    const QString path = doc.settings.text(Setting::ed_ext_css_path);
    // Nothing to copy counts as success: another style source, no path, or a path that does not
    // exist.
    if (doc.settings.number(Setting::rad_use_css_type) != 2 || path.isEmpty())
        return true;
    const QFileInfo source(path);
    if (!source.exists())
        return true;
    // A project names the file: only a style sheet is published beside the
    // page, never whatever else the path may lead to. The name as written
    // and the file a link leads to both end in ".css".
    auto isCss = [](const QString &name) { return name.endsWith(QLatin1String(".css"), Qt::CaseInsensitive); };
    // Readable as this process opens it (the superuser's rights included);
    // a regular file only, so the attempt never waits on a pipe.
    auto opens = [&path] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly);
    };
    // The open is tried only after the regular-file test passes. Both the name as written and the
    // canonical target's name must end in ".css", and the size must stay within the file bound.
    if (!source.isFile() || !opens() || !isCss(fileNamePart(path))
        || !isCss(QFileInfo(source.canonicalFilePath()).fileName()) || source.size() > bounds::FileBytes)
        return fail(failure, FileProblem::None, styleSheetRefusedError(path));
    const QString target = QDir(folder).filePath(fileNamePart(path));
    const QFileInfo copy(target);
    // A file is never copied onto itself, as when the folder already holds the source.
    if (copy == source)
        return true;
    // The page is rebuilt at every change: a copy that is already up to
    // date is left alone.
    if (copy.isFile() && copy.size() == source.size() && copy.lastModified() >= source.lastModified())
        return true;
    // A read failure returns false, with readFileBytes given the failure to fill; a failed atomic
    // write reports the target as not writable.
    const std::optional<QByteArray> bytes = readFileBytes(path, failure);
    if (!bytes)
        return false;
    return writeBytesAtomically(target, *bytes) || fail(failure, FileProblem::NotWritable, fileCreateError(target));
}

} // namespace quorvant
