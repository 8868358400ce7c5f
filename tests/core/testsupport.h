#pragma once

#include "base/textfile.h"
#include "document/addresses.h"
#include "document/formdocument.h"
#include "document/processingmethod.h"
#include "project/inifile.h"
#include "project/projectfile.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace quorvant::test {

// Writes a fixture file byte for byte; the test program stops when that
// fails, since every check after it would be void.
inline void writeFileAsIs(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// The bytes of a file; empty when it cannot be read.
inline QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QByteArray writeToBytes(const FormDocument &doc)
{
    IniFile ini = IniFile::parse(QByteArray());
    writeProject(ini, doc, QStringLiteral("1.0.0"));
    return ini.toBytes();
}

inline FormDocument readFromBytes(const QByteArray &bytes, const FormDocument &start = FormDocument())
{
    FormDocument doc = start;
    readProject(IniFile::parse(bytes), doc);
    return doc;
}

inline NewDocumentSources plainSources()
{
    NewDocumentSources s;
    s.styleSheetTemplate = QStringList{QStringLiteral("<style>"), QStringLiteral("  body { color: black; }"),
                                       QStringLiteral("</style>")};
    return s;
}

// The document "Neu" makes, with the plain Windows-1252 page (no
// accessible output, no UTF-8) that most tests pin, sent to the maker's
// form mailer at its placeholder addresses with the maker's home page as
// the thank-you page; a new form has both page options on and is sent to
// the form mailer beside its page (see DocumentTest::newDocumentValues).
inline FormDocument newDoc()
{
    FormDocument d;
    d.newDocument(plainSources());
    d.settings.setFlag(Setting::chk_accessible, false);
    d.settings.setNumber(Setting::cmb_charset, 0);
    d.settings.setNumber(Setting::rad_action, int(ProcessingMethod::HostedPhp));
    d.settings.setText(Setting::ed_action, defaultMailerUrl());
    d.settings.setText(Setting::cmb_url_captcha, defaultCaptchaUrl());
    d.settings.setText(Setting::ed_dankepage, makerHomeUrl());
    return d;
}

// A new document with everything the checks ask for: a recipient, a
// thank-you page, the user's own mailer script, the fixed sender, the
// sender's address field and a captcha.
inline FormDocument completeDoc()
{
    FormDocument doc = newDoc();
    doc.settings.setText(Setting::ed_empfaenger, QStringLiteral("info@firma.de"));
    doc.settings.setText(Setting::ed_dankepage, QStringLiteral("http://firma.de/danke.html"));
    doc.settings.setText(Setting::ed_action, QStringLiteral("https://firma.de/formmailer.php"));
    doc.settings.setText(Setting::ed_sender, QStringLiteral("formular@firma.de"));
    doc.fields[0][FieldName] = QStringLiteral("SenderMail");
    doc.fields[1][FieldName] = QStringLiteral("Captcha");
    return doc;
}

// The lines of a file in a byte array, without the CR LF.
inline QStringList fileLines(const QByteArray &bytes)
{
    return splitLines(decodeWindows1252(bytes));
}

// A document whose every stored setting differs from its default, with
// all 100 slots and all 41 cells filled.
inline FormDocument fullyChangedDocument()
{
    FormDocument doc = newDoc();
    FormSettings &s = doc.settings;
    int n = 0;
    for (const SettingDef &d : settingDefs()) {
        ++n;
        switch (d.kind) {
        case SettingKind::Flag:
            s.setFlag(d.id, !s.flag(d.id));
            break;
        case SettingKind::Index:
        case SettingKind::Count:
            s.setNumber(d.id, s.number(d.id) + 7 + n % 3);
            break;
        case SettingKind::Lines:
            s.setLines(d.id, {QStringLiteral("Zeile \"eins\", mit Komma"), QString(), QStringLiteral("  drei  ")});
            break;
        case SettingKind::Colour:
            s.setColour(d.id, QColor(0x12, n, 0x9A));
            break;
        default:
            s.setText(d.id, QStringLiteral("Wert %1 für \"%2\", mit # und  Blanks ").arg(n).arg(d.key));
        }
    }
    doc.styleSheet = {QStringLiteral("<style>"), QStringLiteral("  td { font: 12px \"Arial\"; }"), QString(),
                      QStringLiteral("</style>")};
    for (int slot = 0; slot < SlotCount; ++slot)
        for (int c = 0; c < CellCount; ++c)
            doc.fields[slot][c] = QStringLiteral("s%1c%2 ä,\"#").arg(slot).arg(c);
    return doc;
}

} // namespace quorvant::test
