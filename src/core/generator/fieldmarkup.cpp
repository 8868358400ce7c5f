#include "fieldmarkup.h"

#include "app/bounds.h"
#include "lists/optionlist.h"

namespace quorvant {

namespace {

QString trimmedControls(const QString &s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && s[b].unicode() <= 32)
        ++b;
    while (e > b && s[e - 1].unicode() <= 32)
        --e;
    return s.mid(b, e - b);
}

// "left:" and "top:" of a stored position; every left moves 60 pixels to the
// right. A left that is not a whole number counts as 0, as the designer
// reads it.
QString leftPart(const QString &cell)
{
    if (cell.isEmpty())
        return QString();
    return QString::number(boundedNumberOr(cell, bounds::Position, 0) + 60) + QLatin1String("px");
}

QString topPart(const QString &cell)
{
    return cell.isEmpty() ? QString() : cell + QLatin1String("px");
}

QString labelPart(const QString &left, const QString &top, const QString &text)
{
    return QLatin1String("<label class=\"td\" style=\"position:absolute;left:") + leftPart(left)
        + QLatin1String(";top:") + topPart(top) + QLatin1String(";\">") + text + QLatin1String("</label>");
}

} // namespace

MarkupArgs tableMarkupArgs(const FieldRow &row)
{
    MarkupArgs a;
    a.prototype = row[Prototype];
    a.name = row[FieldName];
    a.value = row[DefaultValue];
    a.size = row[Size];
    a.maxLength = row[MaxLength];
    a.rows = row[Rows];
    a.cols = row[Cols];
    a.options = row[Options];
    a.preselected = row[Preselected];
    return a;
}

MarkupArgs absoluteMarkupArgs(const FieldRow &row, bool withSize)
{
    MarkupArgs a = tableMarkupArgs(row);
    a.absolute = true;
    a.labelText = row[LabelText];
    a.withSize = withSize;
    return a;
}

bool isCountedTextArea(const FieldRow &row)
{
    if (row[CountChars] != QLatin1String("-1"))
        return false;
    const std::optional<int> max = wholeNumber(row[MaxLength]);
    return max && *max != 0;
}

QStringList splitChoices(const QString &options)
{
    // One pass from the left: each "#" ends a choice; the text after the
    // last "#" is a choice when it is not empty.
    QStringList choices;
    qsizetype start = 0;
    const qsizetype n = options.size();
    while (start < n) {
        const qsizetype hash = options.indexOf(u'#', start);
        if (hash < 0) {
            choices.append(options.mid(start));
            break;
        }
        choices.append(options.mid(start, hash - start));
        start = hash + 1;
    }
    return choices;
}

QString optionTags(const GenerationContext &ctx, const QString &options)
{
    const std::optional<QStringList> list = readOptionList(ctx.listsFolder, options);
    const QStringList choices = list ? *list : splitChoices(options);
    QString out;
    for (const QString &c : choices)
        out += QLatin1String("<option value=\"") + c + QLatin1String("\">") + c + QLatin1String("</option>");
    return out;
}

QString radioGroupTags(const QString &name, const QString &options, const QString &classPart)
{
    QString out;
    for (const QString &c : splitChoices(options))
        out += QLatin1String("<input type=\"radio\" ") + classPart + QLatin1String(" name=\"") + name
            + QLatin1String("\" value=\"") + c + QLatin1String("\">") + c + QLatin1String("<br>");
    return out;
}

QString fieldMarkup(const GenerationContext &ctx, const MarkupArgs &a)
{
    if (a.prototype.isEmpty())
        return QString();

    const FieldList &fields = ctx.fields();
    const FieldRow &slot = fields[fields.slotOfName(a.name).value_or(0)];
    const QString &slotName = slot[FieldName];
    const QString cls = ctx.number(Setting::rad_edit_inp) == 1 ? QStringLiteral("class=\"feld\" ") : QString();
    const QString preselect = a.preselected.isEmpty() || a.preselected == QLatin1String("0") ? QString()
                                                                                             : QStringLiteral(" checked");
    QString style;
    QString label;
    if (a.absolute) {
        if (!slot[LabelText].isEmpty() && !slot[LabelPlaced].isEmpty())
            label = labelPart(slot[LabelLeft], slot[LabelTop], slot[LabelText]);
        if (!slot[FieldName].isEmpty() && !slot[FieldPlaced].isEmpty()) {
            style = QLatin1String("style=\"position:absolute;left:") + leftPart(slot[FieldLeft])
                + QLatin1String(";top:") + topPart(slot[FieldTop]) + u';';
            if (a.withSize)
                style += QLatin1String("width:") + slot[FieldWidth] + QLatin1String(";height:") + slot[FieldHeight] + u';';
            style += u'"';
        }
        if (!a.labelText.isEmpty())
            label = labelPart(slot[LabelLeft], slot[LabelTop], a.labelText);
    }

    const QString &p = a.prototype;
    QString e;
    if (p == QLatin1String("<input type=\"text\">")) {
        e = QLatin1String("<input type=\"text\" name=\"") + a.name + QLatin1String("\" value=\"") + a.value
            + QLatin1String("\" size=\"") + a.size + QLatin1String("\" MaxLength=\"") + a.maxLength + u'"' + cls
            + style + u'>';
    } else if (trimmedControls(p) == QLatin1String("<textarea>")) {
        e = QLatin1String("<textarea name=\"") + a.name + u'"' + cls + QLatin1String(" cols=\"") + a.cols
            + QLatin1String("\" rows=\"") + a.rows + u'"' + style;
        if (isCountedTextArea(slot))
            e += QLatin1String(" onkeyup=\"count(event)\">") + a.value
                + QLatin1String("</textarea><br><label id=\"lab_") + slotName + QLatin1String("\"></label>");
        else
            e += u'>' + a.value + QLatin1String("</textarea>");
    } else if (p == QLatin1String("<input type=\"password\">")) {
        e = QLatin1String("<input type=\"password\" ") + cls + QLatin1String("name=\"") + a.name + u'"' + style + u'>';
    } else if (p == QLatin1String("<input type=\"file\">")) {
        e = QLatin1String("<input type=\"file\" ") + cls + QLatin1String("name=\"") + a.name
            + QLatin1String("\" size=\"") + a.size + QLatin1String("\" MaxLength=\"110000\"") + style + u'>';
    } else if (p == QLatin1String("<input type=\"checkbox\">")) {
        if (a.absolute)
            e = QLatin1String("<span ") + style + cls + QLatin1String("><input type=\"checkbox\" name=\"") + a.name
                + QLatin1String("\" value=\"") + a.value + u'"' + preselect + u'>' + a.value + QLatin1String("</span>");
        else
            e = QLatin1String("<input type=\"checkbox\" ") + cls + QLatin1String("name=\"") + a.name
                + QLatin1String("\" value=\"") + a.value + u'"' + style + preselect + u'>' + a.value;
    } else if (p == QLatin1String("<input type=\"radio\">")) {
        e = QLatin1String("<span ") + style + cls + u'>' + radioGroupTags(a.name, a.options, cls) + QLatin1String("</span>");
    } else if (slot[Prototype] == captchaPrototype()) {
        e = QLatin1String("<div ") + style + QLatin1String("><img src=\"") + ctx.text(Setting::cmb_url_captcha)
            + QLatin1String("\" border=\"0\" title=\"Sicherheitscode\"><input type=\"text\" name=\"sicherheitscode\" size=\"4\"")
            + cls + QLatin1String("></div>");
    } else if (p == QLatin1String("nothing")) {
        e.clear();
    } else if (p == QLatin1String("Text ohne Formularfeld")) {
        e = a.value;
    } else if (p == QLatin1String("Liste")) {
        const QString listSize = slot[Size].isEmpty() ? QStringLiteral("3") : slot[Size];
        e = (slot[MultiSelect] == QLatin1String("-1") ? QLatin1String("<select multiple size=\"")
                                                       : QLatin1String("<select size=\""))
            + listSize + QLatin1String("\" ") + cls + QLatin1String("name=\"") + slotName + u'"' + style + u'>'
            + optionTags(ctx, slot[Options]) + QLatin1String("</select>");
    } else if (p == QLatin1String("DropdownMenue")) {
        e = QLatin1String("<select size=\"1\" name=\"") + slotName + QLatin1String("\" ") + style + u'>'
            + optionTags(ctx, slot[Options]) + QLatin1String("</select>");
    } else {
        e = p;
    }
    return label + e;
}

} // namespace quorvant
