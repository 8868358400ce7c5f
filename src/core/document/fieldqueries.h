#pragma once

#include "document/formdocument.h"

namespace quorvant {

// Some slot's name is exactly "upload" or "upload[]".
bool hasUploadField(const FieldList &fields);
// Slot 0 is occupied and some slot's name, in lower case, is "captcha".
bool hasCaptchaField(const FieldList &fields);
// Some slot's name is exactly "SenderMail".
bool hasSenderMailField(const FieldList &fields);
// The dynamic sender is chosen but no field carries the sender's address.
bool lacksSenderField(const FormDocument &doc);

// Some slot's field is required.
bool hasRequiredField(const FieldList &fields);
// The table layout writes a captcha input: some slot before the first free
// one has the captcha prototype.
bool rendersCaptchaInput(const FieldList &fields);

// The page is written in UTF-8 (the setting "Zeichensatz der Seite"), not
// in Windows-1252.
bool isUtf8Page(const FormSettings &s);
} // namespace quorvant
