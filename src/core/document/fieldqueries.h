#pragma once

#include "document/formdocument.h"

namespace quorvant {

// Some slot's name is exactly "upload" or "upload[]".
bool hasUploadField(const FieldList &fields);
// Slot 0 is occupied and some slot's name, in lower case, is "captcha".
bool hasCaptchaField(const FieldList &fields);
// Some slot's name is exactly "SenderMail".
bool hasSenderMailField(const FieldList &fields);
// The field that carries the visitor's address, as the form mailer Quorvant
// exports reads it: "SenderMail", or else the first text input flagged as
// an e-mail field; empty when there is none.
QString visitorAddressField(const FieldList &fields);
// The dynamic sender is chosen but no field carries the sender's address
// (for the self-hosted form mailer: no visitor address field).
bool lacksSenderField(const FormDocument &doc);

// Some slot's field is required.
bool hasRequiredField(const FieldList &fields);
// The table layout writes a captcha input: some slot before the first free
// one has the captcha prototype.
bool rendersCaptchaInput(const FieldList &fields);

// The page is written in UTF-8 (the setting "Zeichensatz der Seite"), not
// in Windows-1252.
bool isUtf8Page(const FormSettings &s);
// The form's page is laid out with the designer's positions (the setting
// "Layout der Seite"), not in the table.
bool isPositionedLayout(const FormSettings &s);
} // namespace quorvant
