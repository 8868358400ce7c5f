#include "scripts.h"

#include "app/stringtable.h"
#include "generator/fieldmarkup.h"

namespace quorvant {

namespace {

QString messageOr(const FieldRow &row, int id)
{
    return row[ErrorMessage].isEmpty() ? message(id) : row[ErrorMessage];
}

} // namespace

QString scriptFormName(const GenerationContext &ctx)
{
    return ctx.text(Setting::ed_formname).trimmed();
}

bool isScriptIdentifier(const QString &name)
{
    if (name.isEmpty())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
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
    QString quoted = name;
    quoted.replace(u'\\', QLatin1String("\\\\")).replace(u'"', QLatin1String("\\\""));
    return QLatin1String(".elements[\"") + quoted + QLatin1String("\"]");
}

QString scriptIdentifier(const QString &name)
{
    if (isScriptIdentifier(name))
        return name;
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

QStringList emailCheckFunction(const QString &form, const QString &name)
{
    // Local part: dot-separated runs of the characters a browser's e-mail
    // input takes; domain: two or more labels of letters (any script) and
    // digits with inner hyphens. Blanks around the address are left out.
    return {
        QLatin1String("function check") + scriptIdentifier(name.trimmed()) + QLatin1String("(){"),
        QLatin1String("  var v = document.") + form + fieldMember(name) + QLatin1String(".value.replace(/^\\s+|\\s+$/g, \"\");"),
        QStringLiteral(R"js(  return /^[A-Za-z0-9!#$%&'*+\/=?^_`{|}~-]+(\.[A-Za-z0-9!#$%&'*+\/=?^_`{|}~-]+)*@)js"
                       R"js(([0-9A-Za-z\u00C0-\uFFFF]+(-+[0-9A-Za-z\u00C0-\uFFFF]+)*\.)+)js"
                       R"js([0-9A-Za-z\u00C0-\uFFFF]+(-+[0-9A-Za-z\u00C0-\uFFFF]+)*$/.test(v);)js"),
        QStringLiteral("}"),
    };
}

void submitCheckScript(GenerationContext &ctx, QStringList &page, bool callShowDiv)
{
    const QString form = scriptFormName(ctx);
    const FieldList &fields = ctx.fields();
    page << QStringLiteral("<script language=javaScript><!--");
    for (int slot = 0; slot < SlotCount; ++slot)
        if (fields[slot][IsEmail] == QLatin1String("-1"))
            page << emailCheckFunction(form, fields[slot][FieldName]);
    page << QStringLiteral("  function chkFormular()") << QStringLiteral("   {");
    for (int slot = 0; slot < SlotCount; ++slot) {
        const FieldRow &row = fields[slot];
        if (row[Required] != QLatin1String("-1"))
            continue;
        // A name that is no script identifier is reached through the
        // form's elements, so that the script still runs.
        const QString n = fieldMember(row[FieldName]);
        const QString doc = QLatin1String("document.") + form + n;
        const QString &proto = row[Prototype];
        if (proto == QLatin1String("<input type=\"checkbox\">")) {
            page << QLatin1String("           if(window.") + doc + QLatin1String(".checked == false)")
                 << QStringLiteral("               {")
                 << QLatin1String("                alert(\"") + messageOr(row, 801) + QLatin1String("\");")
                 << QLatin1String("                ") + doc + QLatin1String(".focus();")
                 << QStringLiteral("                return false;") << QStringLiteral("               }");
        } else if (proto == QLatin1String("<input type=\"radio\">")) {
            page << QStringLiteral("           var Option = false;")
                 << QLatin1String("           for (i = 0;  i < ") + form + n + QLatin1String(".length;  i++)")
                 << QStringLiteral("             {")
                 << QLatin1String("               if (") + form + n + QLatin1String("[ i ].checked)")
                 << QStringLiteral("                   Option = true;") << QStringLiteral("             }")
                 << QStringLiteral("             if (!Option)") << QStringLiteral("             {")
                 << QLatin1String("           alert(\"") + messageOr(row, 802) + QLatin1String("\");")
                 << QStringLiteral("               return (false);") << QStringLiteral("             }");
        } else if (proto == QLatin1String("Liste")) {
            page << QLatin1String("           if (window.") + doc + QLatin1String(".selectedIndex < 0)")
                 << QStringLiteral("           {")
                 << QLatin1String("           alert(\"") + messageOr(row, 803) + QLatin1String("\");")
                 << QLatin1String("           ") + form + n + QLatin1String(".focus();")
                 << QStringLiteral("           return (false);") << QStringLiteral("           }");
        } else if (row[IsEmail] == QLatin1String("-1")) {
            page << QLatin1String("            if(!check") + scriptIdentifier(row[FieldName].trimmed()) + QLatin1String("()){")
                 << QLatin1String("      alert(\"") + messageOr(row, 800) + QLatin1String("\");")
                 << QLatin1String("      ") + doc + QLatin1String(".focus();") << QStringLiteral("      return false;")
                 << QStringLiteral("}");
        } else {
            page << QLatin1String("           if(window.") + doc + QLatin1String(".value == \"\")  {")
                 << QLatin1String("             alert(\"") + messageOr(row, 800) + QLatin1String("\");")
                 << QLatin1String("             ") + doc + QLatin1String(".focus();")
                 << QStringLiteral("             return false;") << QStringLiteral("             }");
        }
    }
    if (callShowDiv)
        page << QStringLiteral("   ShowDiv();");
    page << QStringLiteral("   }") << QStringLiteral("//--></script>");
    ctx.onSubmit = submitAttribute();
}

void counterScript(const GenerationContext &ctx, QStringList &page)
{
    const FieldList &fields = ctx.fields();
    QList<int> counted;
    for (int slot = 0; slot < SlotCount; ++slot)
        if (fields[slot][Prototype] == QLatin1String("<textarea>") && isCountedTextArea(fields[slot]))
            counted << slot;
    if (counted.isEmpty())
        return;
    const QString form = scriptFormName(ctx);
    const QString post = ctx.text(Setting::ed_count_sign_post);
    page << QStringLiteral("<script language=javaScript><!--");
    for (int slot : counted) {
        const QString &name = fields[slot][FieldName];
        const QString max = scriptIdentifier(name) + QLatin1String("_max");
        page << QLatin1String("           var ") + max + QLatin1String(" = ") + fields[slot][MaxLength] + u';'
             << QString()
             << QLatin1String("           document.getElementById('lab_") + name + QLatin1String("').innerHTML = ")
                    + max + QLatin1String(" + ' ") + post + QLatin1String("';")
             << QString();
    }
    page << QStringLiteral("           function count(e) {") << QString();
    for (int slot : counted) {
        const QString &name = fields[slot][FieldName];
        const QString max = scriptIdentifier(name) + QLatin1String("_max");
        const QString field = QLatin1String("document.") + form + fieldMember(name);
        page << QStringLiteral("           \tif (!e.which) keyCode = event.keyCode; // ie5+ op5+")
             << QStringLiteral("           \telse keyCode = e.which; // nn6+") << QString()
             << QLatin1String("           \tif (") + field + QLatin1String(".value.length<") + max
                    + QLatin1String("+1) {")
             << QLatin1String("                document.getElementById('lab_") + name + QLatin1String("').innerHTML = ")
                    + max + u'-' + field + QLatin1String(".value.length + ' ") + post + QLatin1String("';")
             << QStringLiteral("               }") << QStringLiteral("           \telse {")
             << QLatin1String("           \t\t") + field + QLatin1String(".value = ") + field
                    + QLatin1String(".value.substring(0,") + max + QLatin1String(");")
             << QLatin1String("           \t\tdocument.getElementById('lab_") + name
                    + QLatin1String("').innerHTML = 0;")
             << QStringLiteral("           \t}");
    }
    page << QStringLiteral("           }") << QStringLiteral("//--></script>");
}

QString uploadFieldName(const FieldList &fields)
{
    for (int slot = 0; slot < SlotCount; ++slot) {
        const QString &n = fields[slot][FieldName];
        if (n == QLatin1String("upload") || n == QLatin1String("upload[]"))
            return n;
    }
    return QString();
}

void showDivScript(const GenerationContext &ctx, QStringList &page, const QString &testedInput)
{
    page << QStringLiteral("<script type=\"text/javascript\" language=\"Javascript\">")
         << QStringLiteral("  function ShowDiv() {")
         << QLatin1String("    if (document.") + scriptFormName(ctx) + testedInput + QLatin1String(".value>\"\") {")
         << QStringLiteral("      document.getElementById(\"div_upload\").style.display = \"block\";")
         << QStringLiteral("      document.getElementById(\"div_form\").style.display = \"none\";")
         << QStringLiteral("    }") << QStringLiteral("  }") << QStringLiteral("</script>");
}

} // namespace quorvant
