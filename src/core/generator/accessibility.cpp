/*
 * Builds the markup pieces added by the accessible-output option: control ids derived from field
 * names, the attributes that tie labels to their controls, required marks and the hint that
 * explains them, counter ids, and the narrow-screen style block. controlKind sorts a field by
 * comparing its prototype text with known prototypes, and labelTie, labelMark and
 * requiredHintLines rely on it. Most functions return an empty value when isAccessible is false,
 * so callers can add their result without checking first.
 */
#include "accessibility.h"

#include "document/fieldtype.h"
#include "generator/escaping.h"
#include "generator/fieldmarkup.h"

namespace quorvant {

namespace {

// Accepts only ASCII letters and digits plus "_", so a letter such as 'ä' becomes '_' in an id.
bool isIdCharacter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_';
}

// Maps every disallowed character to '_' and prefixes "f_" when the id does not start with a
// letter. For example, "2 Name" becomes "2_Name" and then "f_2_Name"; "" becomes "f_". The two
// reserved extra characters make room for that prefix.
QString baseId(const QString &name)
{
    QString id;
    id.reserve(name.size() + 2);
    for (const QChar c : name)
        id += isIdCharacter(c) ? c : QChar(u'_');
    if (id.isEmpty() || !id.at(0).isLetter() || id.at(0).unicode() > 127)
        id.prepend(QLatin1String("f_"));
    return id;
}

} // namespace

bool isAccessible(const GenerationContext &ctx)
{
    return ctx.flag(Setting::chk_accessible);
}

// The comparison is exact, so a prototype that differs in spacing or case counts as None and gets
// no label tie or required mark.
ControlKind controlKind(const FieldRow &row)
{
    const QString &p = row.prototype();
    if (p == QLatin1String("<input type=\"text\">"))
        return ControlKind::Text;
    if (isTextAreaPrototype(p))
        return ControlKind::TextArea;
    if (p == QLatin1String("<input type=\"password\">"))
        return ControlKind::Password;
    if (p == QLatin1String("<input type=\"file\">"))
        return ControlKind::File;
    if (p == QLatin1String("<input type=\"checkbox\">"))
        return ControlKind::Checkbox;
    if (p == QLatin1String("<input type=\"radio\">"))
        return ControlKind::Radio;
    if (p == captchaPrototype())
        return ControlKind::Captcha;
    if (p == QLatin1String("Liste"))
        return ControlKind::List;
    if (p == QLatin1String("DropdownMenue"))
        return ControlKind::Dropdown;
    return ControlKind::None;
}

// Compares against every earlier slot, which makes the cost quadratic over a form. An earlier slot
// with the same name does not add a suffix, so slots sharing a name (a radio group) share one id.
// Only a different name that maps to the same id does: with "a b" in slot 0 and "a-b" in slot 3,
// slot 3 gets "a_b--4" and slot 0 keeps "a_b".
QString controlId(const FieldList &fields, int slot)
{
    const QString &name = fields[slot].name();
    const QString id = baseId(name);
    for (int earlier = 0; earlier < slot; ++earlier) {
        const QString &other = fields[earlier].name();
        if (fields[earlier].isOccupied() && other != name && baseId(other) == id)
            return id + QLatin1String("--") + QString::number(slot + 1);
    }
    return id;
}

QString captionId(const FieldList &fields, int slot)
{
    return controlId(fields, slot) + QLatin1String("-label");
}

QString attribute(const char *name, const QString &value)
{
    return u' ' + QLatin1String(name) + QLatin1String("=\"") + attributeText(value) + u'"';
}

QString requiredMark()
{
    return QStringLiteral("<span class=\"pflicht\" aria-hidden=\"true\"> *</span>");
}

QString requiredHint()
{
    return QStringLiteral("<p class=\"pflicht-hinweis\">Felder mit <span class=\"pflicht\">*</span> "
                          "müssen ausgefüllt werden.</p>");
}

// Returns the hint at most once, as soon as any occupied slot is required and has a control.
QStringList requiredHintLines(const GenerationContext &ctx)
{
    if (!isAccessible(ctx))
        return {};
    for (int slot = 0; slot < SlotCount; ++slot) {
        const FieldRow &row = ctx.fields()[slot];
        if (row.isOccupied() && row.isRequired() && controlKind(row) != ControlKind::None)
            return {requiredHint()};
    }
    return {};
}

QString labelMark(const GenerationContext &ctx, int slot)
{
    const FieldRow &row = ctx.fields()[slot];
    if (!isAccessible(ctx) || !row.isRequired() || row.label().isEmpty() || controlKind(row) == ControlKind::None)
        return QString();
    return requiredMark();
}

// On an accessible page, a name such as "Ihre Nachricht" contains a blank and gives
// "Ihre_Nachricht-zeichen". With the option off, the same name gives "lab_Ihre Nachricht", blank
// included.
QString counterId(const GenerationContext &ctx, int slot)
{
    const QString &name = ctx.fields()[slot].name();
    const bool blank = std::any_of(name.begin(), name.end(), [](QChar c) {
        return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
    });
    if (isAccessible(ctx) && (name.isEmpty() || blank))
        return controlId(ctx.fields(), slot) + QLatin1String("-zeichen");
    return QLatin1String("lab_") + name;
}

QString labelTie(const GenerationContext &ctx, int slot)
{
    const FieldRow &row = ctx.fields()[slot];
    if (!isAccessible(ctx) || row.label().isEmpty())
        return QString();
    // The markup of a field is that of the first slot of its name.
    const int control = ctx.fields().slotOfName(row.name()).value_or(slot);
    switch (controlKind(row)) {
    case ControlKind::None:
        return QString();
    case ControlKind::Radio:
        // Returns an empty string for a field whose kind is None. A radio group has no single
        // control a "for" can point at, so its label gets the caption id instead, which the radios
        // name through aria-labelledby.
        return attribute("id", captionId(ctx.fields(), control));
    default:
        return attribute("for", controlId(ctx.fields(), control));
    }
}

// The required mark goes inside the label element, so it only appears when a tie exists.
QString tiedLabel(const GenerationContext &ctx, int slot)
{
    const QString tie = labelTie(ctx, slot);
    const QString &text = ctx.fields()[slot].label();
    return tie.isEmpty()
        ? text
        : QLatin1String("<label") + tie + u'>' + text + labelMark(ctx, slot) + QLatin1String("</label>");
}

QString viewportMeta()
{
    return QStringLiteral("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">");
}

// The table and positioned layouts get different rules, all inside a 480px media query. The
// .pflicht colour rule comes after the query closes, so it applies at every width.
QStringList narrowScreenStyle(LayoutKind kind)
{
    QStringList lines{QStringLiteral("<style type=\"text/css\">"), QStringLiteral("  @media (max-width: 480px) {")};
    if (kind == LayoutKind::Table) {
        lines << QStringLiteral(
            "    table[role=\"presentation\"], table[role=\"presentation\"] > tbody, "
            "table[role=\"presentation\"] > tbody > tr, table[role=\"presentation\"] > tbody > tr > td "
            "{display:block; width:auto !important; height:auto !important; text-align:left;}")
              << QStringLiteral("    table[role=\"presentation\"] input, table[role=\"presentation\"] select, "
                                "table[role=\"presentation\"] textarea {max-width:100%; box-sizing:border-box;}")
              << QStringLiteral("    table[role=\"presentation\"] img {float:none; max-width:100%;}");
    } else {
        lines << QStringLiteral("    main div[style] {width:auto !important; height:auto !important;}")
              << QStringLiteral(
                     "    .kasten form > label, .kasten form > input:not([type=\"hidden\"]), .kasten form > select, "
                     ".kasten form > textarea, .kasten form > span, .kasten form > div {position:static "
                     "!important; display:block; width:auto !important; height:auto !important; "
                     "max-width:100%; box-sizing:border-box; margin:4px 0;}");
    }
    lines << QStringLiteral("  }") << QStringLiteral("  .pflicht {color:#B00020; font-weight:bold;}")
          << QStringLiteral("</style>");
    return lines;
}

} // namespace quorvant
