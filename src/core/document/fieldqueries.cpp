/*
 * Answers questions about a field list and the form settings by reading slots by index. Each query
 * either scans all SlotCount slots or stops at the first free slot. visitorAddressField builds on
 * hasSenderMailField, and lacksSenderField combines the two with the processing method setting.
 */
#include "fieldqueries.h"

#include "document/fieldtype.h"
#include "document/processingmethod.h"

namespace quorvant {

bool hasUploadField(const FieldList &fields)
{
    for (int slot = 0; slot < SlotCount; ++slot) {
        // The comparison is exact, so a field named "Upload" does not count.
        const QString &n = fields[slot].name();
        if (n == QLatin1String("upload") || n == QLatin1String("upload[]"))
            return true;
    }
    return false;
}

bool hasCaptchaField(const FieldList &fields)
{
    // When slot 0 is free the answer is false, whatever the later slots hold.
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

QString visitorAddressField(const FieldList &fields)
{
    if (hasSenderMailField(fields))
        return QLatin1String(SenderMailFieldName);
    // The scan stops at the first free slot, because deleteField keeps the fields packed from slot
    // 0.
    for (int slot = 0; slot < SlotCount && fields[slot].isOccupied(); ++slot)
        if (fields[slot].isEmail() && fields[slot].prototype() == QLatin1String("<input type=\"text\">"))
            return fields[slot].name();
    return QString();
}

bool lacksSenderField(const FormDocument &doc)
{
    // With no fields, or with the dynamic sender switched off, a sender field is never reported as
    // lacking.
    if (!doc.fields[0].isOccupied() || !doc.settings.flag(Setting::rad_dyn_sender))
        return false;
    // The form mailer Quorvant exports takes any e-mail field.
    if (doc.settings.number(Setting::rad_action) == int(ProcessingMethod::OwnPhp))
        return visitorAddressField(doc.fields).isEmpty();
    return !hasSenderMailField(doc.fields);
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
    // The index value 1 means UTF-8, and any other value counts as the other charset.
    return s.number(Setting::cmb_charset) == 1;
}

bool isPositionedLayout(const FormSettings &s)
{
    return s.number(Setting::cmb_layout) == 1;
}

} // namespace quorvant
