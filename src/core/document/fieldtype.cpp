/*
 * Maps the ten field type codes to a table of stored names, translatable display labels and markup
 * prototypes, and maps stored names back to codes and prototypes. The table is indexed by the
 * FieldType value. Labels are only marked with QT_TRANSLATE_NOOP and are translated at call time
 * in the context "FieldType".
 */
#include "fieldtype.h"

#include <QCoreApplication>

#include <array>

namespace quorvant {

namespace {

struct TypeInfo
{
    const char *name;  // as projects store it
    const char *label; // as the window shows it (German; translated)
    const char *prototype;
    // List and Dropdown are false here, and their prototype equals their stored name.
    // prototypeOfTypeName therefore returns those names as the caller wrote them.
    bool ownPrototype; // matched by name when deriving the prototype
};

const std::array<TypeInfo, FieldTypeCount> &types()
{
    // Entries must stay in FieldType order, because every lookup indexes this array by the type's
    // code.
    static const std::array<TypeInfo, FieldTypeCount> t{{
        {"Eingabefeld (einzeilig)", QT_TRANSLATE_NOOP("FieldType", "Eingabefeld (einzeilig)"), "<input type=\"text\">",
         true},
        {"Eingabefeld (mehrzeilig)", QT_TRANSLATE_NOOP("FieldType", "Eingabefeld (mehrzeilig)"), "<textarea>", true},
        {"Eingabefeld (Password)", QT_TRANSLATE_NOOP("FieldType", "Eingabefeld (Kennwort)"),
         "<input type=\"password\">", true},
        {"Checkbox", QT_TRANSLATE_NOOP("FieldType", "Checkbox"), "<input type=\"checkbox\">", true},
        {"Radiobutton", QT_TRANSLATE_NOOP("FieldType", "Radiobutton"), "<input type=\"radio\">", true},
        {"Liste", QT_TRANSLATE_NOOP("FieldType", "Liste"), "Liste", false},
        {"DropdownMenue", QT_TRANSLATE_NOOP("FieldType", "Dropdown-Menü"), "DropdownMenue", false},
        {"Text ohne Formularfeld", QT_TRANSLATE_NOOP("FieldType", "Text ohne Formularfeld"), "nothing", true},
        {"Dateianhang", QT_TRANSLATE_NOOP("FieldType", "Dateianhang"), "<input type=\"file\">", true},
        {"Captcha", QT_TRANSLATE_NOOP("FieldType", "Captcha"),
         "<input type=\"text\" name=\"sicherheitscode\" size=\"4\">", true},
    }};
    return t;
}

} // namespace

QString fieldTypeName(FieldType type)
{
    return QString::fromUtf8(types()[size_t(type)].name);
}

QString fieldTypeDisplayName(FieldType type)
{
    return QCoreApplication::translate("FieldType", types()[size_t(type)].label);
}

QString typeNameForDisplay(const QString &typeName)
{
    const int code = typeCodeOfName(typeName);
    // An unknown name (code -1) is shown as stored, untranslated.
    return code < 0 ? typeName : fieldTypeDisplayName(FieldType(code));
}

QString fieldTypePrototype(FieldType type)
{
    return QString::fromUtf8(types()[size_t(type)].prototype);
}

QString prototypeOfTypeName(const QString &typeName)
{
    // The match ignores case, so "checkbox" gives "<input type=\"checkbox\">". "liste" matches no
    // entry that has its own prototype and comes back as "liste", in the caller's case.
    const QString lower = typeName.toLower();
    for (const TypeInfo &t : types())
        if (t.ownPrototype && lower == QString::fromUtf8(t.name).toLower())
            return QString::fromUtf8(t.prototype);
    return typeName;
}

int typeCodeOfName(const QString &typeName)
{
    // Unlike prototypeOfTypeName this comparison is exact, so "checkbox" gives -1.
    for (int i = 0; i < FieldTypeCount; ++i)
        if (typeName == QLatin1String(types()[size_t(i)].name))
            return i;
    return -1;
}

bool isReservedFieldName(const QString &name)
{
    // The comparison is in lower case, so "Email" and "URL" count as reserved.
    static const char *const reserved[] = {"email", "typ_sender", "sender", "copy", "url"};
    const QString lower = name.toLower();
    for (const char *r : reserved)
        if (lower == QLatin1String(r))
            return true;
    return false;
}

} // namespace quorvant
