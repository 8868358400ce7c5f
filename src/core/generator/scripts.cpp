/*
 * Builds the client-side scripts of a generated form page as lines appended to the page list: the
 * submit check, the character counters, the upload notice switch and the captcha refresh. Every
 * script reaches the form through formReference and its fields through fieldMember. For names that
 * are not script identifiers, these fall back to document.forms[...] and .elements[...]. Per-field
 * functions and variables are named with scriptIdentifier. submitCheckScript writes the e-mail
 * test functions before chkFormular, which calls them, and stores the onsubmit attribute in the
 * context. The name helpers are pure; the script writers read the context's settings and field
 * slots.
 */
#include "scripts.h"

#include "base/messages.h"
#include "document/fieldqueries.h"
#include "generator/accessibility.h"
#include "generator/escaping.h"
#include "generator/fieldmarkup.h"

namespace quorvant {

namespace {

// The message of a required field as a script string: its own message, or
// the standard one, which on an accessible page names the field by its
// label (`namedId`, with the label in place of %1).
QString messageOr(const GenerationContext &ctx, const FieldRow &row, int id, int namedId)
{
    QString text = row.errorMessage();
    if (text.isEmpty() && isAccessible(ctx)) {
        // The label text, for a check box without one its caption, else
        // the name.
        QString label = plainTextOfHtml(row.label());
        // A check box's caption is its default value, so that is the fallback when its label is
        // empty.
        if (label.isEmpty() && row.prototype() == QLatin1String("<input type=\"checkbox\">"))
            label = plainTextOfHtml(row.defaultValue());
        if (label.isEmpty())
            label = row.name().trimmed();
        text = message(namedId).arg(label);
    } else if (text.isEmpty()) {
        text = message(id);
    }
    // Escaped for a double-quoted script string because every caller places the result inside
    // alert("...").
    return scriptText(ctx, text, ScriptQuote::Double);
}

} // namespace

QString scriptFormName(const GenerationContext &ctx)
{
    // Trimmed so that blanks around the name in the setting reach neither formReference nor the
    // identifier test; an empty result fails isScriptIdentifier and is reached through
    // document.forms.
    return ctx.text(Setting::ed_formname).trimmed();
}

QString formReference(const QString &form)
{
    // An identifier such as "contact" gives document.contact; "my form" gives document.forms["my
    // form"], with the name escaped for a double-quoted string.
    if (isScriptIdentifier(form))
        return QLatin1String("document.") + form;
    return QLatin1String("document.forms[\"") + scriptText(form, ScriptQuote::Double, true) + QLatin1String("\"]");
}

namespace {

// The form as the radio and list checks reach it: by its name alone where
// that is an identifier, as the browser offers named forms.
QString bareFormReference(const QString &form)
{
    return isScriptIdentifier(form) ? form : formReference(form);
}

} // namespace

bool isScriptIdentifier(const QString &name)
{
    // An empty name is never an identifier, so callers take the bracket forms.
    if (name.isEmpty())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        // Only ASCII letters, "_" and "$" count, and digits only after the first character:
        // "name2" passes, while "2nd", "e-mail" and "Straße" fail.
        const bool letter = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_' || c == u'$';
        if (!letter && !(i > 0 && c >= u'0' && c <= u'9'))
            return false;
    }
    return true;
}

QString fieldMember(const QString &name)
{
    if (isScriptIdentifier(name))
        return u'.' + name;
    // Characters Windows-1252 lacks as escapes: the same name on pages of
    // both character sets.
    return QLatin1String(".elements[\"") + scriptText(name, ScriptQuote::Double, true) + QLatin1String("\"]");
}

QString scriptIdentifier(const QString &name)
{
    if (isScriptIdentifier(name))
        return name;
    // The prefix keeps the result from starting with a digit. Every character outside ASCII
    // letters and digits, "_" included, becomes its hexadecimal code between underscores: "e-mail"
    // gives f_e_2d_mail, "a b" gives f_a_20_b.
    QString id = QStringLiteral("f_");
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if ((u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9'))
            id += c;
        else
            id += u'_' + QString::number(u, 16) + u'_';
    }
    return id;
}

// Returns the function as four lines. The function name uses the trimmed field name, and the
// caller's if(!check...) test in submitCheckScript trims the same way to match it. The value
// itself is read through fieldMember of the untrimmed name.
QStringList emailCheckFunction(const QString &form, const QString &name)
{
    // Local part: dot-separated runs of the characters a browser's e-mail
    // input takes; domain: two or more labels of letters (any script) and
    // digits with inner hyphens. Blanks around the address are left out.
    return {
        QLatin1String("function check") + scriptIdentifier(name.trimmed()) + QLatin1String("(){"),
        QLatin1String("  var v = ") + formReference(form) + fieldMember(name)
            + QLatin1String(".value.replace(/^\\s+|\\s+$/g, \"\");"),
        QStringLiteral(R"js(  return /^[A-Za-z0-9!#$%&'*+\/=?^_`{|}~-]+(\.[A-Za-z0-9!#$%&'*+\/=?^_`{|}~-]+)*@)js"
                       R"js(([0-9A-Za-z\u00C0-\uFFFF]+(-+[0-9A-Za-z\u00C0-\uFFFF]+)*\.)+)js"
                       R"js([0-9A-Za-z\u00C0-\uFFFF]+(-+[0-9A-Za-z\u00C0-\uFFFF]+)*$/.test(v);)js"),
        QStringLiteral("}"),
    };
}

// Writes one script element. The e-mail functions come first: one for every e-mail field in slot
// order, required or not, so chkFormular can call them. Inside chkFormular the required fields are
// tested in slot order. The first failing test alerts, focuses the field in the branches that do
// so, and returns false, which stops the submit. Later fields are then not tested until the next
// attempt. A check box must be checked, a radio group needs a checked option and a list a
// selection. An e-mail field must pass its function, and any other field must not be empty.
void submitCheckScript(GenerationContext &ctx, QStringList &page, bool callShowDiv)
{
    const QString form = scriptFormName(ctx);
    const FieldList &fields = ctx.fields();
    page << QStringLiteral("<script language=javaScript><!--");
    for (int slot = 0; slot < SlotCount; ++slot)
        if (fields[slot].isEmail())
            page << emailCheckFunction(form, fields[slot].name());
    page << QStringLiteral("  function chkFormular()") << QStringLiteral("   {");
    for (int slot = 0; slot < SlotCount; ++slot) {
        const FieldRow &row = fields[slot];
        if (!row.isRequired())
            continue;
        // A name that is no script identifier is reached through the
        // form's elements, so that the script still runs.
        const QString n = fieldMember(postedName(ctx, row));
        // doc is the full reference used for checked, value and focus; bare is the form as the
        // radio and list branches address it.
        const QString doc = formReference(form) + n;
        const QString bare = bareFormReference(form);
        const QString &proto = row.prototype();
        if (proto == QLatin1String("<input type=\"checkbox\">")) {
            page << QLatin1String("           if(window.") + doc + QLatin1String(".checked == false)")
                 << QStringLiteral("               {")
                 << QLatin1String("                alert(\"") + messageOr(ctx, row, 801, 811) + QLatin1String("\");")
                 << QLatin1String("                ") + doc + QLatin1String(".focus();")
                 << QStringLiteral("                return false;") << QStringLiteral("               }");
        } else if (proto == QLatin1String("<input type=\"radio\">")) {
            // Option becomes true when any button of the group is checked; this branch alerts and
            // returns without moving the focus.
            page << QStringLiteral("           var Option = false;")
                 << QLatin1String("           for (i = 0;  i < ") + bare + n + QLatin1String(".length;  i++)")
                 << QStringLiteral("             {")
                 << QLatin1String("               if (") + bare + n + QLatin1String("[ i ].checked)")
                 << QStringLiteral("                   Option = true;") << QStringLiteral("             }")
                 << QStringLiteral("             if (!Option)") << QStringLiteral("             {")
                 << QLatin1String("           alert(\"") + messageOr(ctx, row, 802, 812) + QLatin1String("\");")
                 << QStringLiteral("               return (false);") << QStringLiteral("             }");
        } else if (proto == QLatin1String("Liste")) {
            // selectedIndex is -1 when no option is selected, so only an empty selection fails.
            page << QLatin1String("           if (window.") + doc + QLatin1String(".selectedIndex < 0)")
                 << QStringLiteral("           {")
                 << QLatin1String("           alert(\"") + messageOr(ctx, row, 803, 813) + QLatin1String("\");")
                 << QLatin1String("           ") + bare + n + QLatin1String(".focus();")
                 << QStringLiteral("           return (false);") << QStringLiteral("           }");
        } else if (row.isEmail()) {
            // Calls the function emailCheckFunction wrote for this field; the name is trimmed the
            // same way so the two names match.
            page << QLatin1String("            if(!check") + scriptIdentifier(row.name().trimmed())
                    + QLatin1String("()){")
                 << QLatin1String("      alert(\"") + messageOr(ctx, row, 800, 814) + QLatin1String("\");")
                 << QLatin1String("      ") + doc + QLatin1String(".focus();") << QStringLiteral("      return false;")
                 << QStringLiteral("}");
        } else {
            // Only an entirely empty value fails; a value of blanks passes this test.
            page << QLatin1String("           if(window.") + doc + QLatin1String(".value == \"\")  {")
                 << QLatin1String("             alert(\"") + messageOr(ctx, row, 800, 810) + QLatin1String("\");")
                 << QLatin1String("             ") + doc + QLatin1String(".focus();")
                 << QStringLiteral("             return false;") << QStringLiteral("             }");
        }
    }
    // ShowDiv is reached only after every required test passed, so the upload notice never hides a
    // form that was refused.
    if (callShowDiv)
        page << QStringLiteral("   ShowDiv();");
    page << QStringLiteral("   }") << QStringLiteral("//--></script>");
    // The form tag uses this attribute so that its submit returns chkFormular's result.
    ctx.onSubmit = submitAttribute();
}

// Does nothing when no text area is counted. Otherwise, for each counted area, it writes a
// NAME_max variable holding its maximum length. A line follows that fills the area's counter
// element with that number and the post text as the script is read. Then comes a single count(e)
// function that updates every counter at once. Up to max characters, the counter shows max minus
// the length; more are cut back to max and it shows 0. Example: max 200 and 150 typed gives 50 and
// the post text; 205 typed is cut to 200 and shows 0.
void counterScript(const GenerationContext &ctx, QStringList &page)
{
    const FieldList &fields = ctx.fields();
    QList<int> counted;
    for (int slot = 0; slot < SlotCount; ++slot)
        if (isTextAreaPrototype(fields[slot].prototype()) && isCountedTextArea(fields[slot]))
            counted << slot;
    if (counted.isEmpty())
        return;
    const QString form = scriptFormName(ctx);
    // Escaped for single quotes because the post text is placed inside '...' script strings.
    const QString post = scriptText(ctx, ctx.text(Setting::ed_count_sign_post), ScriptQuote::Single);
    page << QStringLiteral("<script language=javaScript><!--");
    for (int slot : counted) {
        const QString &name = fields[slot].name();
        const QString max = scriptIdentifier(name) + QLatin1String("_max");
        // The counter id goes into getElementById('...'), hence the single-quote escaping.
        const QString counter = scriptText(counterId(ctx, slot), ScriptQuote::Single, true);
        page << QLatin1String("           var ") + max + QLatin1String(" = ") + fields[slot].maxLengthText() + u';'
             << QString()
             << QLatin1String("           document.getElementById('") + counter + QLatin1String("').innerHTML = ") + max
                + QLatin1String(" + ' ") + post + QLatin1String("';")
             << QString();
    }
    page << QStringLiteral("           function count(e) {") << QString();
    for (int slot : counted) {
        const QString &name = fields[slot].name();
        const QString max = scriptIdentifier(name) + QLatin1String("_max");
        const QString counter = scriptText(counterId(ctx, slot), ScriptQuote::Single, true);
        const QString field = formReference(form) + fieldMember(name);
        page << QStringLiteral("           \tif (!e.which) keyCode = event.keyCode; // ie5+ op5+")
             << QStringLiteral("           \telse keyCode = e.which; // nn6+") << QString()
             << QLatin1String("           \tif (") + field + QLatin1String(".value.length<") + max
                + QLatin1String("+1) {")
             << QLatin1String("                document.getElementById('") + counter + QLatin1String("').innerHTML = ")
                + max + u'-' + field + QLatin1String(".value.length + ' ") + post + QLatin1String("';")
             << QStringLiteral("               }") << QStringLiteral("           \telse {")
             << QLatin1String("           \t\t") + field + QLatin1String(".value = ") + field
                + QLatin1String(".value.substring(0,") + max + QLatin1String(");")
             << QLatin1String("           \t\tdocument.getElementById('") + counter + QLatin1String("').innerHTML = 0;")
             << QStringLiteral("           \t}");
    }
    page << QStringLiteral("           }") << QStringLiteral("//--></script>");
}

QString uploadFieldName(const FieldList &fields)
{
    for (int slot = 0; slot < SlotCount; ++slot) {
        const QString &n = fields[slot].name();
        if (n == QLatin1String("upload") || n == QLatin1String("upload[]"))
            return n;
    }
    return QString();
}

// ShowDiv swaps the form for the upload notice when the tested value compares greater than the
// empty string, that is when it is not empty. The pageshow handler runs on every showing, the
// first load included, and hides the notice and shows the form again. Both need elements with the
// ids div_upload and div_form.
void showDivScript(const GenerationContext &ctx, QStringList &page, const QString &testedInput)
{
    page << QStringLiteral("<script type=\"text/javascript\" language=\"Javascript\">")
         << QStringLiteral("  function ShowDiv() {")
         << QLatin1String("    if (") + formReference(scriptFormName(ctx)) + testedInput
            + QLatin1String(".value>\"\") {")
         << QStringLiteral("      document.getElementById(\"div_upload\").style.display = \"block\";")
         << QStringLiteral("      document.getElementById(\"div_form\").style.display = \"none\";")
         << QStringLiteral("    }")
         << QStringLiteral("  }")
         // Back from the answer of the form mailer (a wrong captcha, a
         // missing field), the browser may show the page as it was left:
         // the form comes back with what was typed.
         << QStringLiteral("  window.addEventListener(\"pageshow\", function () {")
         << QStringLiteral("    document.getElementById(\"div_upload\").style.display = \"none\";")
         << QStringLiteral("    document.getElementById(\"div_form\").style.display = \"\";") << QStringLiteral("  });")
         << QStringLiteral("</script>");
}

// Writes nothing unless the page draws its own captcha and has a captcha input.
void captchaScript(const GenerationContext &ctx, QStringList &page)
{
    if (!drawsOwnCaptcha(ctx) || !rendersCaptchaInput(ctx.fields()))
        return;
    // Every call of the captcha script draws a new code; the address of the
    // page's picture, not the one the browser shows, is asked again.
    const QString address = scriptText(ctx, ctx.text(Setting::cmb_url_captcha), ScriptQuote::Double);
    // The new address appends "neu=" and the current time in milliseconds. It uses "?" when the
    // address has no query yet and "&" otherwise: "captcha.php" becomes captcha.php?neu=..., and
    // "captcha.php?x=1" becomes captcha.php?x=1&neu=.... The changing value makes the browser load
    // the picture again. The handler calls neuesCaptcha only when e.persisted is true, that is for
    // a page taken from the back-forward cache, not on a first load.
    page << QStringLiteral("<script type=\"text/javascript\"><!--") << QStringLiteral("function neuesCaptcha() {")
         << QLatin1String("  var adresse = \"") + address + QLatin1String("\";")
         << QStringLiteral("  document.getElementById(\"sicherheitscode-bild\").src = adresse + "
                           "(adresse.indexOf(\"?\") < 0 ? \"?\" : \"&\") + \"neu=\" + new Date().getTime();")
         << QLatin1String("  ") + formReference(scriptFormName(ctx)) + QLatin1String(".sicherheitscode.value = \"\";")
         << QStringLiteral("}")
         // A code the form mailer has checked is gone: back on the page,
         // the visitor gets a new picture.
         << QStringLiteral("window.addEventListener(\"pageshow\", function (e) {")
         << QStringLiteral("  if (e.persisted) neuesCaptcha();") << QStringLiteral("});")
         << QStringLiteral("//--></script>");
}

} // namespace quorvant
