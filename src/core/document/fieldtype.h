#pragma once

#include <QString>

namespace quorvant {

// The ten field types; the code is stored in cell 32, the German name in
// cell 8, and the markup prototype derived from the name in cell 10.
enum class FieldType : int {
    TextInput = 0,
    TextArea = 1,
    Password = 2,
    Checkbox = 3,
    Radio = 4,
    List = 5,
    Dropdown = 6,
    FreeText = 7,
    Attachment = 8,
    Captcha = 9,
};

constexpr int FieldTypeCount = 10;

// The name of a type as projects store it ("Eingabefeld (einzeilig)", ...).
QString fieldTypeName(FieldType type);
// The name of a type as the interface shows it, in the interface language
// ("Eingabefeld (Kennwort)" for the stored "Eingabefeld (Password)").
QString fieldTypeDisplayName(FieldType type);
// A stored type name as the interface shows it: one of the ten German names
// in the interface language, any other text as it is.
QString typeNameForDisplay(const QString &typeName);
// The prototype listed for a type ("<input type=\"text\">", ...).
QString fieldTypePrototype(FieldType type);

// The prototype of a type name: the eight names with an element of their
// own are matched without regard to case; any other name is its own
// prototype; an empty name gives an empty prototype.
QString prototypeOfTypeName(const QString &typeName);

// The type code of a type name, compared exactly; -1 for an unknown name.
int typeCodeOfName(const QString &typeName);

// The fixed field names and the names the hidden mailer fields use.
inline constexpr const char *CaptchaFieldName = "Captcha";
inline constexpr const char *CaptchaInputName = "sicherheitscode";
inline constexpr const char *AttachmentFieldName = "upload[]";
inline constexpr const char *SenderMailFieldName = "SenderMail";

// True for the names the page's hidden fields use ("email", "typ_sender",
// "sender", "copy", "url"), compared in lower case.
bool isReservedFieldName(const QString &name);

// The prototype cell of the captcha input.
inline const QString &captchaPrototype()
{
    static const QString p = QStringLiteral("<input type=\"text\" name=\"sicherheitscode\" size=\"4\">");
    return p;
}

} // namespace quorvant
