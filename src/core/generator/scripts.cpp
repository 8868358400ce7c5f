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

QStringList emailCheckFunction(const QString &form, const QString &name)
{
    const QString v = QLatin1String("document.") + form + u'.' + name;
    const QString ch = v + QLatin1String(".value.charAt(i)");
    return {
        QLatin1String("function check") + name + QLatin1String("(){"),
        QLatin1String("if(") + v + QLatin1String(".value.length==0)"),
        QStringLiteral("    return false;"),
        QLatin1String("  for(i=0;i<") + v + QLatin1String(".value.length;i++){"),
        QLatin1String("    if((") + ch + QLatin1String("<\"-\") ||"),
        QLatin1String("      (") + ch + QLatin1String("==\"/\") ||"),
        QLatin1String("      ((") + ch + QLatin1String(">\"9\") && (") + ch + QLatin1String("<\"@\")) ||"),
        QLatin1String("      ((") + ch + QLatin1String(">\"Z\") && (") + ch + QLatin1String("<\"a\") && (") + ch
            + QLatin1String("!=\"_\")) ||"),
        QLatin1String("      (") + ch + QLatin1String(">\"z\") ||"),
        QLatin1String("      (") + v + QLatin1String(".value.indexOf('@')==-1) ||"),
        QLatin1String("      (") + v + QLatin1String(".value.indexOf('.')==-1) ){"),
        QStringLiteral("        return false;"),
        QStringLiteral("    }"),
        QStringLiteral("  }"),
        QStringLiteral("  return true;"),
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
            page << emailCheckFunction(form, fields[slot][FieldName].trimmed());
    page << QStringLiteral("  function chkFormular()") << QStringLiteral("   {");
    for (int slot = 0; slot < SlotCount; ++slot) {
        const FieldRow &row = fields[slot];
        if (row[Required] != QLatin1String("-1"))
            continue;
        const QString n = row[FieldName].trimmed();
        const QString doc = QLatin1String("document.") + form + u'.' + n;
        const QString &proto = row[Prototype];
        if (proto == QLatin1String("<input type=\"checkbox\">")) {
            page << QLatin1String("           if(window.") + doc + QLatin1String(".checked == false)")
                 << QStringLiteral("               {")
                 << QLatin1String("                alert(\"") + messageOr(row, 801) + QLatin1String("\");")
                 << QLatin1String("                ") + doc + QLatin1String(".focus();")
                 << QStringLiteral("                return false;") << QStringLiteral("               }");
        } else if (proto == QLatin1String("<input type=\"radio\">")) {
            page << QStringLiteral("           var Option = false;")
                 << QLatin1String("           for (i = 0;  i < ") + form + u'.' + n + QLatin1String(".length;  i++)")
                 << QStringLiteral("             {")
                 << QLatin1String("               if (") + form + u'.' + n + QLatin1String("[ i ].checked)")
                 << QStringLiteral("                   Option = true;") << QStringLiteral("             }")
                 << QStringLiteral("             if (!Option)") << QStringLiteral("             {")
                 << QLatin1String("           alert(\"") + messageOr(row, 802) + QLatin1String("\");")
                 << QStringLiteral("               return (false);") << QStringLiteral("             }");
        } else if (proto == QLatin1String("Liste")) {
            page << QLatin1String("           if (window.") + doc + QLatin1String(".selectedIndex < 0)")
                 << QStringLiteral("           {")
                 << QLatin1String("           alert(\"") + messageOr(row, 803) + QLatin1String("\");")
                 << QLatin1String("           ") + form + u'.' + n + QLatin1String(".focus();")
                 << QStringLiteral("           return (false);") << QStringLiteral("           }");
        } else if (row[IsEmail] == QLatin1String("-1")) {
            page << QLatin1String("            if(!check") + row[FieldName] + QLatin1String("()){")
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
        page << QLatin1String("           var ") + name + QLatin1String("_max = ") + fields[slot][MaxLength] + u';'
             << QString()
             << QLatin1String("           document.getElementById('lab_") + name + QLatin1String("').innerHTML = ")
                    + name + QLatin1String("_max + ' ") + post + QLatin1String("';")
             << QString();
    }
    page << QStringLiteral("           function count(e) {") << QString();
    for (int slot : counted) {
        const QString &name = fields[slot][FieldName];
        const QString field = QLatin1String("document.") + form + u'.' + name;
        page << QStringLiteral("           \tif (!e.which) keyCode = event.keyCode; // ie5+ op5+")
             << QStringLiteral("           \telse keyCode = e.which; // nn6+") << QString()
             << QLatin1String("           \tif (") + field + QLatin1String(".value.length<") + name
                    + QLatin1String("_max+1) {")
             << QLatin1String("                document.getElementById('lab_") + name + QLatin1String("').innerHTML = ")
                    + name + QLatin1String("_max-") + field + QLatin1String(".value.length + ' ") + post
                    + QLatin1String("';")
             << QStringLiteral("               }") << QStringLiteral("           \telse {")
             << QLatin1String("           \t\t") + field + QLatin1String(".value = ") + field
                    + QLatin1String(".value.substring(0,") + name + QLatin1String("_max);")
             << QLatin1String("           \t\tdocument.getElementById('lab_") + name
                    + QLatin1String("').innerHTML = 0;")
             << QStringLiteral("           \t}");
    }
    page << QStringLiteral("           }") << QStringLiteral("//--></script>");
}

void showDivScript(const GenerationContext &ctx, QStringList &page, const QString &testedInput)
{
    page << QStringLiteral("<script type=\"text/javascript\" language=\"Javascript\">")
         << QStringLiteral("  function ShowDiv() {")
         << QLatin1String("    if (document.") + scriptFormName(ctx) + u'.' + testedInput + QLatin1String(".value>\"\") {")
         << QStringLiteral("      document.getElementById(\"div_upload\").style.display = \"block\";")
         << QStringLiteral("      document.getElementById(\"div_form\").style.display = \"none\";")
         << QStringLiteral("    }") << QStringLiteral("  }") << QStringLiteral("</script>");
}

} // namespace quorvant
