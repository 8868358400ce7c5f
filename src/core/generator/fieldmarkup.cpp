#include "fieldmarkup.h"

#include "base/textfile.h"
#include "document/fieldtype.h"
#include "document/processingmethod.h"
#include "document/selfhostedmailer.h"
#include "generator/accessibility.h"
#include "generator/escaping.h"
#include "generator/pageassembly.h"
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

// "left:" and "top:" of a stored place, none for an empty cell; every left
// moves 60 pixels to the right. A left that is not a whole number counts
// as 0, as the designer reads it; the top is written as it is stored.
QString leftPart(const FieldRow &row, Place p)
{
    if (row.leftText(p).isEmpty())
        return QString();
    return QString::number(row.left(p) + PositionedLeftShift) + QLatin1String("px");
}

QString topPart(const FieldRow &row, Place p)
{
    return row.topText(p).isEmpty() ? QString() : attributeText(row.topText(p)) + QLatin1String("px");
}

// A positioned label at the label place of a row; `tie` binds it to its
// control on an accessible page.
QString labelPart(const FieldRow &row, const QString &text, const QString &tie)
{
    return QLatin1String("<label class=\"td\"") + tie + QLatin1String(" style=\"position:absolute;left:")
        + leftPart(row, Place::Label) + QLatin1String(";top:") + topPart(row, Place::Label) + QLatin1String(";\">")
        + text + QLatin1String("</label>");
}

// A choice as the value it sends and the text it shows: both the owner's
// text exactly.
QString choiceValue(const QString &choice)
{
    return QLatin1String(" value=\"") + attributeText(choice) + u'"';
}

// The file input of a page sent to the self-hosted mailer says what the
// mailer takes: the accept attribute lets the visitor's file dialog offer
// those files, and the note states kinds and size. A positioned page has
// no room below the input for the note and gives it as the input's title.
bool statesAttachmentLimits(const GenerationContext &ctx)
{
    return targetsSelfHostedMailer(ctx.settings());
}

QString attachmentNoteLine(const QString &idAttr)
{
    return QLatin1String("<br><span class=\"td\"") + idAttr + u'>' + attachmentLimitsNote() + QLatin1String("</span>");
}

} // namespace

MarkupArgs tableMarkupArgs(const FieldRow &row)
{
    MarkupArgs a;
    a.prototype = row.prototype();
    a.name = row.name();
    a.value = row.defaultValue();
    a.size = row.sizeText();
    a.maxLength = row.maxLengthText();
    a.rows = row.rowsText();
    a.cols = row.colsText();
    a.options = row.options();
    a.preselected = row.isPreselected();
    return a;
}

MarkupArgs absoluteMarkupArgs(const FieldRow &row, bool withSize)
{
    MarkupArgs a = tableMarkupArgs(row);
    a.absolute = true;
    a.labelText = row.label();
    a.withSize = withSize;
    return a;
}

bool isCountedTextArea(const FieldRow &row)
{
    if (!row.countsChars())
        return false;
    const std::optional<int> max = row.maxLength();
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

QStringList optionChoices(const GenerationContext &ctx, const QString &options)
{
    // List files are Windows-1252 text, where a character the code page
    // lacks stands as its character reference.
    std::optional<QStringList> list = readOptionList(ctx.listsFolder, options);
    if (!list)
        return splitChoices(options);
    for (QString &line : *list)
        line = resolveCharacterReferences(line);
    return *list;
}

QString optionTags(const GenerationContext &ctx, const QString &options)
{
    QString out;
    for (const QString &c : optionChoices(ctx, options))
        out += QLatin1String("<option") + choiceValue(c) + u'>' + plainContentText(c) + QLatin1String("</option>");
    return out;
}

QString radioGroupTags(const QString &name, const QString &options, const QString &classPart)
{
    QString out;
    for (const QString &c : splitChoices(options))
        out += QLatin1String("<input type=\"radio\" ") + classPart + QLatin1String(" name=\"") + attributeText(name)
            + u'"' + choiceValue(c) + u'>' + plainContentText(c) + QLatin1String("<br>");
    return out;
}

namespace {

// What the markup of one field is made of, worked out once for both forms
// of the page.
struct MarkupParts
{
    const FieldRow *slot = nullptr;
    int slotIndex = 0;
    QString cls;          // class part: "class=\"feld\" " or empty
    QString style;        // absolute mode: the position style, or empty
    QString preselect;    // " checked" or empty
    QString counterStyle; // absolute mode: the place of the counter below its text area
};

// The elements of an accessible page: an id on every control, its label
// tied to it or, without a label text, a name of its own, required fields
// marked, each attribute after a blank.
QString accessibleElement(const GenerationContext &ctx, const MarkupArgs &a, const MarkupParts &m)
{
    const FieldRow &slot = *m.slot;
    const QString &slotName = slot.name();
    const QString id = controlId(ctx.fields(), m.slotIndex);
    const bool named = !slot.label().isEmpty() || !a.labelText.isEmpty();
    const bool required = slot.isRequired();
    // A required field without a label text shows its mark after itself.
    const QString ownMark = required && !named ? requiredMark() : QString();
    const QString cls = m.cls.isEmpty() ? QString() : attribute("class", QStringLiteral("feld"));
    const QString style = m.style.isEmpty() ? QString() : u' ' + m.style;
    const QString idAttr = attribute("id", id);
    const QString requiredAttr = required ? attribute("aria-required", QStringLiteral("true")) : QString();
    auto aria = [&](const QString &ownName) -> QString {
        return requiredAttr + (named ? QString() : attribute("aria-label", ownName));
    };
    const QString &p = a.prototype;
    if (p == QLatin1String("<input type=\"text\">"))
        return QLatin1String("<input type=\"text\"") + idAttr + attribute("name", a.name) + attribute("value", a.value)
            + attribute("size", a.size) + attribute("MaxLength", a.maxLength) + aria(a.name) + cls + style + u'>'
            + ownMark;
    if (isTextAreaPrototype(p)) {
        QString e = QLatin1String("<textarea") + idAttr + attribute("name", a.name) + cls + attribute("cols", a.cols)
            + attribute("rows", a.rows) + style + aria(a.name);
        if (!isCountedTextArea(slot))
            return e + u'>' + plainContentText(a.value) + QLatin1String("</textarea>") + ownMark;
        // The browser holds the text to its maximum however it comes in
        // (typed, pasted, dropped); the counter follows every change.
        const QString counter = counterId(ctx, m.slotIndex);
        const std::optional<int> max = slot.maxLength();
        const QString maxAttr = max && *max > 0 ? attribute("maxlength", QString::number(*max)) : QString();
        return e + maxAttr + attribute("aria-describedby", counter) + QLatin1String(" oninput=\"count(event)\">")
            + plainContentText(a.value) + QLatin1String("</textarea>") + ownMark + QLatin1String("<br><span")
            + attribute("id", counter) + (m.counterStyle.isEmpty() ? QString() : u' ' + m.counterStyle)
            + QLatin1String("></span>");
    }
    if (p == QLatin1String("<input type=\"password\">"))
        return QLatin1String("<input type=\"password\"") + idAttr + cls + attribute("name", a.name) + aria(a.name)
            + style + u'>' + ownMark;
    if (p == QLatin1String("<input type=\"file\">")) {
        const QString e = QLatin1String("<input type=\"file\"") + idAttr + cls + attribute("name", a.name)
            + attribute("size", a.size) + attribute("MaxLength", QStringLiteral("110000"));
        if (!statesAttachmentLimits(ctx))
            return e + aria(a.name) + style + u'>' + ownMark;
        const QString accept = attribute("accept", attachmentAcceptList());
        if (a.absolute)
            return e + accept + aria(a.name) + attribute("title", attachmentLimitsNote()) + style + u'>' + ownMark;
        // The note's id is that of the control with a "-": it meets no
        // control's id.
        const QString note = id + QLatin1String("-hinweis");
        return e + accept + aria(a.name) + attribute("aria-describedby", note) + style + u'>' + ownMark
            + attachmentNoteLine(attribute("id", note));
    }
    if (p == QLatin1String("<input type=\"checkbox\">")) {
        // The caption beside the box is its label too; without a label
        // text it is its only name.
        const bool captioned = !a.value.isEmpty();
        const QString after = captioned
            ? QLatin1String("<label for=\"") + id + QLatin1String("\">") + a.value + ownMark + QLatin1String("</label>")
            : ownMark;
        const QString box = QLatin1String("<input type=\"checkbox\"") + idAttr;
        const QString attrs
            = attribute("name", a.name) + attribute("value", a.value) + (captioned ? requiredAttr : aria(a.name));
        if (a.absolute)
            return QLatin1String("<span") + style + cls + u'>' + box + attrs + m.preselect + u'>' + after
                + QLatin1String("</span>");
        return box + cls + attrs + style + m.preselect + u'>' + after;
    }
    if (p == QLatin1String("<input type=\"radio\">")) {
        QString e = QLatin1String("<span role=\"radiogroup\"")
            + (named ? attribute("aria-labelledby", captionId(ctx.fields(), m.slotIndex))
                     : attribute("aria-label", a.name))
            + requiredAttr + style + cls + u'>';
        const QStringList choices = splitChoices(a.options);
        for (qsizetype i = 0; i < choices.size(); ++i) {
            const QString choiceId = id + u'-' + QString::number(i + 1);
            e += QLatin1String("<input type=\"radio\"") + attribute("id", choiceId) + cls + attribute("name", a.name)
                + attribute("value", choices[i]) + QLatin1String("><label for=\"") + choiceId + QLatin1String("\">")
                + plainContentText(choices[i]) + QLatin1String("</label><br>");
        }
        return e + ownMark + QLatin1String("</span>");
    }
    if (slot.prototype() == captchaPrototype())
        return QLatin1String("<div") + style + u'>' + accessibleCaptchaImage(ctx, QString())
            + accessibleCaptchaInput(ctx, m.slotIndex, named, cls) + ownMark + captchaRefreshButton(ctx)
            + QLatin1String("</div>");
    if (p == QLatin1String("nothing"))
        return QString();
    if (p == QLatin1String("Text ohne Formularfeld"))
        return a.value;
    if (p == QLatin1String("Liste"))
        return QLatin1String(slot.isMultiSelect() ? "<select multiple" : "<select")
            + attribute("size", slot.sizeText().isEmpty() ? QStringLiteral("3") : slot.sizeText()) + idAttr + cls
            + attribute("name", postedName(ctx, slot)) + aria(slotName) + style + u'>' + optionTags(ctx, slot.options())
            + QLatin1String("</select>") + ownMark;
    if (p == QLatin1String("DropdownMenue"))
        return QLatin1String("<select size=\"1\"") + idAttr + attribute("name", slotName) + aria(slotName) + style
            + u'>' + choicePromptTag(slot) + optionTags(ctx, slot.options()) + QLatin1String("</select>") + ownMark;
    return plainContentText(p);
}

// The captcha input's name and size. The own captcha's code has five
// characters: its input shows them all and is not filled in by the browser.
QString captchaInputAttributes(const GenerationContext &ctx)
{
    return QLatin1String(drawsOwnCaptcha(ctx) ? " name=\"sicherheitscode\" size=\"6\" autocomplete=\"off\""
                                              : " name=\"sicherheitscode\" size=\"4\"");
}

} // namespace

QString accessibleCaptchaImage(const GenerationContext &ctx, const QString &more)
{
    return QLatin1String("<img") + attribute("src", ctx.text(Setting::cmb_url_captcha))
        + QLatin1String(" border=\"0\" title=\"Sicherheitscode\" alt=\"Sicherheitscode\"") + captchaImageId(ctx) + more
        + u'>';
}

QString accessibleCaptchaInput(const GenerationContext &ctx, int slot, bool named, const QString &classAttr)
{
    const bool required = ctx.fields()[slot].isRequired();
    return QLatin1String("<input type=\"text\"") + attribute("id", controlId(ctx.fields(), slot))
        + captchaInputAttributes(ctx) + (required ? attribute("aria-required", QStringLiteral("true")) : QString())
        + (named ? QString() : attribute("aria-label", QStringLiteral("Sicherheitscode"))) + classAttr + u'>';
}

bool drawsOwnCaptcha(const GenerationContext &ctx)
{
    return ctx.number(Setting::rad_action) == int(ProcessingMethod::OwnPhp);
}

QString captchaImageId(const GenerationContext &ctx)
{
    return drawsOwnCaptcha(ctx) ? QStringLiteral(" id=\"sicherheitscode-bild\"") : QString();
}

QString plainCaptchaInput(const GenerationContext &ctx, const QString &classPart)
{
    return QLatin1String("<input type=\"text\"") + captchaInputAttributes(ctx) + classPart + u'>';
}

QString captchaRefreshButton(const GenerationContext &ctx)
{
    return drawsOwnCaptcha(ctx)
        ? QStringLiteral(" <button type=\"button\" onclick=\"neuesCaptcha()\">Neues Bild</button>")
        : QString();
}

QString postedName(const GenerationContext &ctx, const FieldRow &row)
{
    const QString &name = row.name();
    if (row.prototype() == QLatin1String("Liste") && row.isMultiSelect()
        && sendsToPhpMailer(ctx.number(Setting::rad_action)) && !name.endsWith(QLatin1String("[]")))
        return name + QLatin1String("[]");
    return name;
}

QString choicePromptTag(const FieldRow &row)
{
    return row.hasChoicePrompt() ? QStringLiteral("<option value=\"\">Bitte wählen</option>") : QString();
}

bool isTextAreaPrototype(const QString &prototype)
{
    return trimmedControls(prototype) == QLatin1String("<textarea>");
}

QString fieldMarkup(const GenerationContext &ctx, const MarkupArgs &a)
{
    if (a.prototype.isEmpty())
        return QString();

    const FieldList &fields = ctx.fields();
    MarkupParts m;
    m.slotIndex = fields.slotOfName(a.name).value_or(0);
    m.slot = &fields[m.slotIndex];
    const FieldRow &slot = *m.slot;
    const QString &slotName = slot.name();
    const bool accessible = isAccessible(ctx);
    m.cls = ctx.number(Setting::rad_edit_inp) == 1 ? QStringLiteral("class=\"feld\" ") : QString();
    m.preselect = a.preselected ? QStringLiteral(" checked") : QString();
    QString label;
    if (a.absolute) {
        // Sizes carry their unit on an accessible page, which a browser
        // lays out in standards mode.
        const QString unit = accessible ? QStringLiteral("px") : QString();
        const QString tie = labelTie(ctx, m.slotIndex);
        if (!slot.label().isEmpty() && slot.isPlaced(Place::Label))
            label = labelPart(slot, slot.label() + labelMark(ctx, m.slotIndex), tie);
        if (!slot.name().isEmpty() && slot.isPlaced(Place::Field)) {
            m.style = QLatin1String("style=\"position:absolute;left:") + leftPart(slot, Place::Field)
                + QLatin1String(";top:") + topPart(slot, Place::Field) + u';';
            if (a.withSize)
                m.style += QLatin1String("width:") + attributeText(slot.widthText(Place::Field)) + unit
                    + QLatin1String(";height:") + attributeText(slot.heightText(Place::Field)) + unit + u';';
            m.style += u'"';
            // The counter stands below its text area, not in the flow of
            // the positioned form, where it would cover the first field.
            const int below = slot.top(Place::Field) + slot.height(Place::Field, DefaultTextAreaHeight) + CounterGap;
            m.counterStyle = QLatin1String("style=\"position:absolute;left:") + leftPart(slot, Place::Field)
                + QLatin1String(";top:") + QString::number(below) + QLatin1String("px;\"");
        }
        if (!a.labelText.isEmpty())
            label = labelPart(slot, a.labelText + labelMark(ctx, m.slotIndex), tie);
    }
    if (accessible)
        return label + accessibleElement(ctx, a, m);

    const QString &cls = m.cls;
    const QString &style = m.style;
    const QString &preselect = m.preselect;
    const QString &p = a.prototype;
    const QString name = attributeText(a.name);
    const QString value = attributeText(a.value);
    QString e;
    if (p == QLatin1String("<input type=\"text\">")) {
        e = QLatin1String("<input type=\"text\" name=\"") + name + QLatin1String("\" value=\"") + value
            + QLatin1String("\" size=\"") + attributeText(a.size) + QLatin1String("\" MaxLength=\"")
            + attributeText(a.maxLength) + u'"' + cls + style + u'>';
    } else if (isTextAreaPrototype(p)) {
        e = QLatin1String("<textarea name=\"") + name + u'"' + cls + QLatin1String(" cols=\"") + attributeText(a.cols)
            + QLatin1String("\" rows=\"") + attributeText(a.rows) + u'"' + style;
        if (isCountedTextArea(slot))
            e += QLatin1String(" onkeyup=\"count(event)\">") + plainContentText(a.value)
                + QLatin1String("</textarea><br><label id=\"") + attributeText(counterId(ctx, m.slotIndex)) + u'"'
                + (m.counterStyle.isEmpty() ? QString() : u' ' + m.counterStyle) + QLatin1String("></label>");
        else
            e += u'>' + plainContentText(a.value) + QLatin1String("</textarea>");
    } else if (p == QLatin1String("<input type=\"password\">")) {
        e = QLatin1String("<input type=\"password\" ") + cls + QLatin1String("name=\"") + name + u'"' + style + u'>';
    } else if (p == QLatin1String("<input type=\"file\">")) {
        e = QLatin1String("<input type=\"file\" ") + cls + QLatin1String("name=\"") + name + QLatin1String("\" size=\"")
            + attributeText(a.size) + QLatin1String("\" MaxLength=\"110000\"");
        if (!statesAttachmentLimits(ctx))
            e += style + u'>';
        else if (a.absolute)
            e += attribute("accept", attachmentAcceptList()) + attribute("title", attachmentLimitsNote())
                + (style.isEmpty() ? QString() : u' ' + style) + u'>';
        else
            e += attribute("accept", attachmentAcceptList()) + u'>' + attachmentNoteLine(QString());
    } else if (p == QLatin1String("<input type=\"checkbox\">")) {
        // The caption beside the box keeps the owner's markup; the value
        // sent is the text exactly.
        if (a.absolute)
            e = QLatin1String("<span ") + style + cls + QLatin1String("><input type=\"checkbox\" name=\"") + name
                + QLatin1String("\" value=\"") + value + u'"' + preselect + u'>' + a.value + QLatin1String("</span>");
        else
            e = QLatin1String("<input type=\"checkbox\" ") + cls + QLatin1String("name=\"") + name
                + QLatin1String("\" value=\"") + value + u'"' + style + preselect + u'>' + a.value;
    } else if (p == QLatin1String("<input type=\"radio\">")) {
        e = QLatin1String("<span ") + style + cls + u'>' + radioGroupTags(a.name, a.options, cls)
            + QLatin1String("</span>");
    } else if (slot.prototype() == captchaPrototype()) {
        e = QLatin1String("<div ") + style + QLatin1String("><img src=\"")
            + attributeText(ctx.text(Setting::cmb_url_captcha))
            + QLatin1String("\" border=\"0\" title=\"Sicherheitscode\"") + captchaImageId(ctx) + u'>'
            + plainCaptchaInput(ctx, cls) + captchaRefreshButton(ctx) + QLatin1String("</div>");
    } else if (p == QLatin1String("nothing")) {
        e.clear();
    } else if (p == QLatin1String("Text ohne Formularfeld")) {
        e = a.value;
    } else if (p == QLatin1String("Liste")) {
        const QString listSize = slot.sizeText().isEmpty() ? QStringLiteral("3") : attributeText(slot.sizeText());
        e = (slot.isMultiSelect() ? QLatin1String("<select multiple size=\"") : QLatin1String("<select size=\""))
            + listSize + QLatin1String("\" ") + cls + QLatin1String("name=\"") + attributeText(postedName(ctx, slot))
            + u'"' + style + u'>' + optionTags(ctx, slot.options()) + QLatin1String("</select>");
    } else if (p == QLatin1String("DropdownMenue")) {
        e = QLatin1String("<select size=\"1\" name=\"") + attributeText(slotName) + QLatin1String("\" ") + style + u'>'
            + choicePromptTag(slot) + optionTags(ctx, slot.options()) + QLatin1String("</select>");
    } else {
        // A prototype of no known type shows as the text it is.
        e = plainContentText(p);
    }
    return label + e;
}

} // namespace quorvant
