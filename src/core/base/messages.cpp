/*
 * Holds the program's texts and returns them in the interface language. Numbered messages carry
 * both languages in the table, and interfaceMessage picks a column from interfaceLanguage. Named
 * window texts, message-box captions and file errors store only German source texts marked with
 * QT_TRANSLATE_NOOP. These are translated at lookup by QCoreApplication::translate under the
 * window's class name, "MessageBox" or "Files" as context. With no installed translation,
 * translate returns the German source. An unknown id or name gives an empty string, and numbered
 * messages are cut to 254 characters.
 */
#include "messages.h"

#include <QCoreApplication>

namespace quorvant {

namespace {

// One numbered message with its German and English text.
struct Entry
{
    // Ids are not contiguous, so find scans the table instead of indexing it.
    int id;
    const char *german;
    const char *english;
};

// Ids 810–814 contain a "%1" that these lookups return unfilled. A duplicate id would be hidden
// behind the first entry with it.
const Entry kMessages[] = {
    {55, "Bitte wählen Sie einen anderen Namen für dieses Formularfeld",
     "Please insert another name for this form field"},
    {56, "Die Namen für die Felder dürfen nicht doppelt vorkommen und auch nicht intern benutzten Namen entsprechen!",
     "The names for the fields must not be used twice, and they must not be the same as internal names!"},
    {60, "Eingabefeld (mehrzeilig)", "Input field (textarea)"},
    {66, "Text ohne Formularfeld", "Text without form field"},
    {67,
     "Sie haben ''dynamischer Absender'' gewählt, aber leider kein Feld angelegt, dass SenderMail heisst! Das Feld, wo "
     "der User seine E-Mail-Adresse eingeben soll, muss SenderMail heissen",
     "You selected ''dynamic sender'', but unfortunately there is no field with the name SenderMail! The field where "
     "the user enters his e-mail address must have the name SenderMail!"},
    {69, "Dies ist keine E-Mail-Adresse!", "This is not an e-mail address!"},
    {78, "Sie wollen die Textlänge zählen lassen?", "Do you want the text length to be counted?"},
    {79, "Dann geben Sie bitte eine zu prüfende Textlänge ein!!!", "Then please enter the text length to be checked!"},
    {200, "Formular speichern?", "Save form?"},
    {306, "Bearbeiten", "Edit"},
    {400, "Sie sind nicht Online!", "You are not online!"},
    {401, "Sie können die Funktionalität des Formulares nur testen, wenn Sie Online sind!",
     "You have to be online to test the form function!"},
    {607, "Übernehmen", "Accept"},
    {702, "Bitte ein Feld auswählen!", "Please select a field!"},
    {703, "Wollen Sie dieses Formularfeld wirklich löschen?", "Do you really want to delete this form field?"},
    {704, "Der Code wurde in die Zwischenablage kopiert", "The code was copied to the clipboard."},
    {800, "Bitte füllen Sie dieses Pflichtfeld aus!", "Please fill in this field!"},
    {801, "Die Checkbox muss aktiviert werden!", "The checkbox must be set active!"},
    {802, "Bitte wählen Sie etwas aus der Radiobox aus!", "Please select an item of the radio buttons!"},
    {803, "Bitte markieren Sie einen Listeneintrag", "Please select an item of the list!"},
    {804, "Sie können einen Feldnamen nur einmal verwenden!", "Sorry, but you can't use this name for a second field!"},
    {810, "Bitte füllen Sie das Feld „%1“ aus!", "Please fill in the field \"%1\"!"},
    {811, "Bitte kreuzen Sie „%1“ an!", "Please tick \"%1\"!"},
    {812, "Bitte wählen Sie bei „%1“ eine Möglichkeit aus!", "Please choose one of \"%1\"!"},
    {813, "Bitte wählen Sie bei „%1“ einen Listeneintrag aus!", "Please select an item of \"%1\"!"},
    {814, "Bitte geben Sie bei „%1“ eine gültige E-Mail-Adresse ein!",
     "Please enter a valid e-mail address in \"%1\"!"},
    {902, "Dieses Feld existiert schon und kann nur einmal angelegt werden!",
     "This field already exists and can only be created once!"},
    {950, "Formname vorhanden", "Form name exists"},
    {951, "Formname fehlt!", "Form name missing!"},
    {952, "Eigener Empfänger", "Own addressee"},
    {953, "kein eigener Empfänger!", "No own addressee!"},
    {954, "Eigene Folgeseite", "Own follow-up page"},
    {955, "keine eigene Folgeseite", "No own follow-up page"},
    {956, "Betreff vorhanden", "Subject exists"},
    {957, "kein Betreff vorhanden!", "Subject missing!"},
    {958, "fixer Absender fehlt", "fixed sender missing"},
    {959, "fixer Absender vorhanden", "fixed sender found"},
    {960, "CGI FormName vorhanden", "CGI form name exists"},
    {961, "CGI FormName fehlt!", "CGI form name missing!"},
    {962, "CGI Empfänger vorhanden", "CGI addressee exists"},
    {964, "CGI Empfänger fehlt!", "CGI addressee missing!"},
    {965, "CGI Folgeseite vorhanden", "CGI follow-up page exists"},
    {966, "CGI Folgeseite fehlt!", "CGI follow-up page missing!"},
    {967, "CGI Betreff vorhanden", "CGI subject exists"},
    {968, "CGI Betreff fehlt!", "CGI subject missing!"},
    {969, "Empfänger ungültig!", "Addressee invalid!"},
};

// The texts a window fetches by name; the window's class name is the
// translation context.
struct Named
{
    // Used as the translation context, so it must equal the context given to QT_TRANSLATE_NOOP in
    // the same row for the translation to be found.
    const char *window;
    const char *name;
    // The German source text, which is also the key translate looks up.
    const char *german;
};

const Named kNamed[] = {
    {"TForm1", "str_no_captcha", QT_TRANSLATE_NOOP("TForm1", "Achtung, Sie haben kein Captcha im Formular platziert!")},
    {"TForm1", "str_set_captcha", QT_TRANSLATE_NOOP("TForm1", "Bitte fügen Sie dem Formular ein Captcha hinzu!")},
    {"TForm1", "str_ts_captcha",
     QT_TRANSLATE_NOOP("TForm1",
                       "Der Formmailer von Velmora verarbeitet ausschließlich Formular, die ein Captcha beinhalten.")},
    {"Tmenu_list", "str_req_new_listname",
     QT_TRANSLATE_NOOP("Tmenu_list", "Bitte geben Sie einen Namen für die neue Liste ein.")},
    {"Tmenu_list", "str_request", QT_TRANSLATE_NOOP("Tmenu_list", "Abfrage")},
    {"Tnew_field", "str_err_miss_type", QT_TRANSLATE_NOOP("Tnew_field", "Bitte wählen Sie einen Feldtyp!")},
    {"Tnew_field", "str_err_miss_name",
     QT_TRANSLATE_NOOP("Tnew_field", "Bitte geben Sie einen Namen für dieses Feld ein!")},
    {"Tnew_field", "str_accept", QT_TRANSLATE_NOOP("Tnew_field", "Übernehmen")},
    {"Tnew_field", "str_err_tomuch_signs",
     QT_TRANSLATE_NOOP("Tnew_field",
                       "Sie dürfen maximal 200 Zeichen hier eintragen. Wenn Sie mehr als 200 Zeichen benötigen können "
                       "Sie vorgefertigte Listen als Datei hinzufügen, indem Sie aus der Combobox eine der vorhandenen "
                       "Listen auswählen.")},
};

// Indexed by BoxText in declaration order; for example, Abort (8) selects "&Abbrechen". A '&'
// marks the letter Qt uses as the button's keyboard mnemonic.
const char *const kBoxTexts[] = {
    QT_TRANSLATE_NOOP("MessageBox", "Warnung"),     QT_TRANSLATE_NOOP("MessageBox", "Fehler"),
    QT_TRANSLATE_NOOP("MessageBox", "Information"), QT_TRANSLATE_NOOP("MessageBox", "Bestätigung"),
    QT_TRANSLATE_NOOP("MessageBox", "&Ja"),         QT_TRANSLATE_NOOP("MessageBox", "&Nein"),
    QT_TRANSLATE_NOOP("MessageBox", "OK"),          QT_TRANSLATE_NOOP("MessageBox", "Abbrechen"),
    QT_TRANSLATE_NOOP("MessageBox", "&Abbrechen"),  QT_TRANSLATE_NOOP("MessageBox", "&Wiederholen"),
    QT_TRANSLATE_NOOP("MessageBox", "&Ignorieren"), QT_TRANSLATE_NOOP("MessageBox", "&Alle"),
    QT_TRANSLATE_NOOP("MessageBox", "&Alle Nein"),  QT_TRANSLATE_NOOP("MessageBox", "A&lle Ja"),
    QT_TRANSLATE_NOOP("MessageBox", "&Hilfe"),
};

// Returns the first entry with the id, or null.
const Entry *find(int id)
{
    for (const Entry &e : kMessages)
        if (e.id == id)
            return &e;
    return nullptr;
}

// A null text gives an empty string, and a longer text is cut to 254 UTF-16 units.
QString fromTable(const char *text)
{
    return text ? QString::fromUtf8(text).left(254) : QString();
}

// A translated file message with the path for its "%1". The path goes in
// by the single-argument arg(), which leaves a "%1" or "%2" in the path as
// it is.
QString withPath(const char *pattern, const QString &path)
{
    // translate finds a translation only when the pattern is exactly a source string marked under
    // the "Files" context.
    return QCoreApplication::translate("Files", pattern).arg(path);
}

} // namespace

// Always German, whatever the interface language.
QString message(int id)
{
    const Entry *e = find(id);
    return e ? fromTable(e->german) : QString();
}

QString englishMessage(int id)
{
    const Entry *e = find(id);
    return e ? fromTable(e->english) : QString();
}

// The English text is used only when the interface runs in English and the entry has one;
// otherwise it falls back to German.
QString interfaceMessage(int id)
{
    const Entry *e = find(id);
    if (!e)
        return QString();
    return fromTable(interfaceLanguage() == Language::English && e->english ? e->english : e->german);
}

// The language comes from whichever translations are installed, not from an argument; without them
// the German source is returned.
QString namedString(const QString &window, const QString &name)
{
    for (const Named &n : kNamed)
        if (window == QLatin1String(n.window) && name == QLatin1String(n.name))
            return QCoreApplication::translate(n.window, n.german);
    return QString();
}

// item must be a declared BoxText value, because the index is not range-checked.
QString boxText(BoxText item)
{
    return QCoreApplication::translate("MessageBox", kBoxTexts[int(item)]);
}

QString fileOpenError(const QString &path)
{
    // Each file pattern is marked under "Files", the same context withPath translates in.
    return withPath(QT_TRANSLATE_NOOP("Files", "Datei %1 kann nicht geöffnet werden"), path);
}

QString fileCreateError(const QString &path)
{
    return withPath(QT_TRANSLATE_NOOP("Files", "Datei %1 kann nicht erstellt werden"), path);
}

QString fileWriteError(const QString &path)
{
    return withPath(QT_TRANSLATE_NOOP("Files", "In %1 kann nicht geschrieben werden"), path);
}

QString notTextError(const QString &path)
{
    return withPath(QT_TRANSLATE_NOOP("Files", "Datei %1 ist keine Textdatei und wird nicht gelesen"), path);
}

QString notAProjectError(const QString &path)
{
    return withPath(QT_TRANSLATE_NOOP("Files", "Datei %1 ist keine Formulardatei"), path);
}

QString styleSheetRefusedError(const QString &path)
{
    // The adjacent literals join into one source string, which must stay identical for the
    // translation to match.
    return withPath(QT_TRANSLATE_NOOP("Files",
                                      "Datei %1 wird nicht neben die Seite kopiert: als Stylesheet "
                                      "dient nur eine lesbare Datei mit der Endung \".css\""),
                    path);
}

QString folderCreateError(const QString &path)
{
    return withPath(QT_TRANSLATE_NOOP("Files", "Ordner %1 kann nicht angelegt werden"), path);
}

QString missingDataFilesError(const QString &path)
{
    return withPath(QT_TRANSLATE_NOOP("Files",
                                      "Im Programmordner %1 fehlen die Datendateien: es gelten die "
                                      "eingebauten Vorlagen, die gespeicherten Listen sind leer"),
                    path);
}

} // namespace quorvant
