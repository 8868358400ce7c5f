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
        row[FieldName]
            = type == FieldType::Captcha ? QStringLiteral("Captcha%1").arg(slot) : QStringLiteral("Feld%1").arg(slot);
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

// A 100-field document whose project file has about `bytes` bytes: a
// quarter in the style sheet text, half in the options of its list, drop-down
// and radio fields, the rest in labels and values.
inline FormDocument largeDocument(qsizetype bytes)
{
    FormDocument doc = fullDocument();
    doc.settings.setNumber(Setting::rad_use_css_type, 1);
    doc.styleSheet.clear();
    for (qsizetype n = 0, size = 0; size < bytes / 4; ++n) {
        doc.styleSheet.append(QStringLiteral("  .feld%1 { color: #336699; margin: 2px; }").arg(n));
        size += doc.styleSheet.constLast().size() + 12;
    }
    QList<int> optionSlots;
    for (int slot = 0; slot < SlotCount; ++slot) {
        const QString &type = doc.fields[slot][TypeName];
        if (type == QLatin1String("Liste") || type == QLatin1String("DropdownMenue")
            || type == QLatin1String("Radiobutton"))
            optionSlots << slot;
    }
    const qsizetype perField = bytes / 2 / optionSlots.size();
    for (int slot : optionSlots) {
        QString options;
        for (int n = 0; options.size() < perField; ++n)
            options += QStringLiteral("Wahl %1#").arg(n);
        doc.fields[slot][Options] = options;
    }
    for (int slot = 0; slot < SlotCount; ++slot)
        doc.fields[slot][DefaultValue] = QString(int(bytes / 4 / SlotCount), u'v');
    return doc;
}

} // namespace quorvant::bench
