#include "fieldqueries.h"

#include "document/fieldtype.h"

namespace quorvant {

bool hasUploadField(const FieldList &fields)
{
    for (int slot = 0; slot < SlotCount; ++slot) {
        const QString &n = fields[slot].name();
        if (n == QLatin1String("upload") || n == QLatin1String("upload[]"))
            return true;
    }
    return false;
}

bool hasCaptchaField(const FieldList &fields)
{
    if (!fields[0].isOccupied())
        return false;
    for (int slot = 0; slot < SlotCount; ++slot)
        if (fields[slot].name().toLower() == QLatin1String("captcha"))
            return true;
    return false;
}

bool hasSenderMailField(const FieldList &fields)
{
    return fields.slotOfName(QLatin1String(SenderMailFieldName)).has_value();
}

bool lacksSenderField(const FormDocument &doc)
{
    return doc.fields[0].isOccupied() && doc.settings.flag(Setting::rad_dyn_sender) && !hasSenderMailField(doc.fields);
}

bool hasRequiredField(const FieldList &fields)
{
    for (int slot = 0; slot < SlotCount; ++slot)
        if (fields[slot].isRequired())
            return true;
    return false;
}

bool rendersCaptchaInput(const FieldList &fields)
{
    for (int slot = 0; slot < SlotCount && fields[slot].isOccupied(); ++slot)
        if (fields[slot].prototype() == captchaPrototype())
            return true;
    return false;
}

bool isUtf8Page(const FormSettings &s)
{
    return s.number(Setting::cmb_charset) == 1;
}

} // namespace quorvant
