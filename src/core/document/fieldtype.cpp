#include "fieldtype.h"

#include <array>

namespace quorvant {

namespace {

struct TypeInfo
{
    const char *name;
    const char *prototype;
    bool ownPrototype; // matched by name when deriving the prototype
};

const std::array<TypeInfo, FieldTypeCount> &types()
{
    static const std::array<TypeInfo, FieldTypeCount> t{{
        {"Eingabefeld (einzeilig)", "<input type=\"text\">", true},
        {"Eingabefeld (mehrzeilig)", "<textarea>", true},
        {"Eingabefeld (Password)", "<input type=\"password\">", true},
        {"Checkbox", "<input type=\"checkbox\">", true},
        {"Radiobutton", "<input type=\"radio\">", true},
        {"Liste", "Liste", false},
        {"DropdownMenue", "DropdownMenue", false},
        {"Text ohne Formularfeld", "nothing", true},
        {"Dateianhang", "<input type=\"file\">", true},
        {"Captcha", "<input type=\"text\" name=\"sicherheitscode\" size=\"4\">", true},
    }};
    return t;
}

} // namespace

QString fieldTypeName(FieldType type)
{
    return QString::fromUtf8(types()[size_t(type)].name);
}

QString fieldTypePrototype(FieldType type)
{
    return QString::fromUtf8(types()[size_t(type)].prototype);
}

QString prototypeOfTypeName(const QString &typeName)
{
    const QString lower = typeName.toLower();
    for (const TypeInfo &t : types())
        if (t.ownPrototype && lower == QString::fromUtf8(t.name).toLower())
            return QString::fromUtf8(t.prototype);
    return typeName;
}

int typeCodeOfName(const QString &typeName)
{
    for (int i = 0; i < FieldTypeCount; ++i)
        if (typeName == QLatin1String(types()[size_t(i)].name))
            return i;
    return -1;
}

bool isReservedFieldName(const QString &name)
{
    static const char *const reserved[] = {"email", "typ_sender", "sender", "copy", "url"};
    const QString lower = name.toLower();
    for (const char *r : reserved)
        if (lower == QLatin1String(r))
            return true;
    return false;
}

} // namespace quorvant
