#pragma once

// A document with all 100 fields, every field type, hover effects and the
// style groups: the heaviest page the program builds.
#include "testsupport.h"

#include "document/fieldtype.h"

namespace quorvant::bench {

inline FormDocument fullDocument()
{
    FormDocument doc = test::newDoc();
    doc.settings.setNumber(Setting::rad_edit_btn, 1);
    doc.settings.setNumber(Setting::rad_edit_inp, 1);
    doc.settings.setFlag(Setting::chk_hgcol_zeile, true);
    for (int slot = 0; slot < SlotCount; ++slot) {
        FieldRow &row = doc.fields[slot];
        const FieldType type = FieldType(slot % FieldTypeCount);
        row[FieldName] = type == FieldType::Captcha ? QStringLiteral("Captcha%1").arg(slot) : QStringLiteral("Feld%1").arg(slot);
        row[LabelText] = QStringLiteral("Beschriftung Nummer %1").arg(slot);
        row[TypeName] = fieldTypeName(type);
        row[Prototype] = prototypeOfTypeName(row[TypeName]);
        row[Size] = QStringLiteral("20");
        row[MaxLength] = QStringLiteral("400");
        row[Options] = QStringLiteral("eins#zwei#drei#vier");
        row[Required] = slot % 3 == 0 ? QStringLiteral("-1") : QStringLiteral("0");
        row[IsEmail] = slot % 7 == 0 ? QStringLiteral("-1") : QStringLiteral("0");
        row[CountChars] = QStringLiteral("-1");
        row[HoverEffect] = slot % 2 ? QStringLiteral("1") : QStringLiteral("0");
        row[OverBackground] = QStringLiteral("#FFFF00");
    }
    doc.fields.refreshLastUsedSlot();
    doc.fields.setRowLevel(40);
    return doc;
}

} // namespace quorvant::bench
