/*
 * Holds fixed German and English text tables and looks texts up in them. Numbered messages are
 * found by id, window texts by window class and string name, message-box captions by their enum
 * position. File error texts are built from a pattern with the path put in for "%s". Every lookup
 * is a linear scan, and an unknown id or name gives an empty string. Only numbered messages are
 * cut to 254 characters. The Language argument picks the column, and any value other than English
 * gives German.
 */
#include "stringtable.h"

#include <QHash>

namespace quorvant {

namespace {

// One numbered message with its text in both languages; english may be null.
struct Entry
{
    // Ids are not contiguous (55, 56, 60, ...), so find scans the table instead of indexing it.
    int id;
    const char *german;
    // Null for ids 78 and 79, which englishMessage then returns as empty text.
    const char *english;
};

// Order does not matter to lookups. find returns the first match, so a second entry with the same
// id would never be reached.
const Entry kMessages[] = {
    {55, "Bitte wählen Sie einen anderen Namen für dieses Formularfeld", "Please insert an other name for this form-field"},
    {56, "Die Namen für die Felder dürfen nicht doppelt vorkommen und auch nicht intern benutzten Namen entsprechen!",
     "The names for the fields should not be use double and they should not called like intern names!"},
    {60, "Eingabefeld (mehrzeilig)", "Inputfield_(textarea)"},
    {66, "Text ohne Formularfeld", "Text without formfield"},
    {67, "Sie haben ''dynamischer Absender'' gewählt, aber leider kein Feld angelegt, dass SenderMail heisst! Das Feld, wo der User seine E-Mail-Adresse eingeben soll, muss SenderMail heissen",
     "You selected ''dynamic Sender'', but unfortunately there is no field with the name SenderMail! The field, where the User insert his e-mail-adress must have the name SenderMail!"},
    {69, "Dies ist keine E-Mail-Adresse!", "This is not a e-mail-adress!"},
    {78, "Sie wollen die Textlänge zählen lassen?", nullptr},
    {79, "Dann geben Sie bitte eine zu prüfende Textlänge ein!!!", nullptr},
    {200, "Formular speichern?", "Save form?"},
    {306, "Bearbeiten", "Edit"},
    {400, "Sie sind nicht Online!", "You are not online!"},
    {401, "Sie können die Funktionalität des Formulares nur testen, wenn Sie Online sind!", "You have to be online to test the form function!"},
    {607, "Übernehmen", "Accept"},
    {702, "Bitte ein Feld auswählen!", "Please select a field!"},
    {703, "Wollen Sie dieses Formularfeld wirklich löschen?", "Do you really want to delete this form field?"},
    {704, "Der Code wurde in die Zwischenablage kopiert", "The code is copied to the clip board."},
    {800, "Bitte füllen Sie dieses Pflichtfeld aus!", "Please fill this field!"},
    {801, "Die Checkbox muss aktiviert werden!", "The checkbox must be set active!"},
    {802, "Bitte wählen Sie etwas aus der Radiobox aus!", "Please select an item of the radiobutton!"},
    {803, "Bitte markieren Sie einen Listeneintrag", "Please select an item of the list!"},
    {804, "Sie können einen Feldnamen nur einmal verwenden!", "Sorry, but you can`t use this name for a second field!"},
    {902, "Dieses Feld existiert schon und kann nur einmal angelegt werden!", "This field is already existing and can only create one time!"},
    {950, "Formname vorhanden", "Formname exist"},
    {951, "Formname fehlt!", "Formname nonexist!"},
    {952, "Eigener Empfänger", "Own addressee"},
    {953, "kein eigener Empfänger!", "No own addressee!"},
    {954, "Eigene Folgeseite", "Own followpage"},
    {955, "keine eigene Folgeseite", "No own followpage"},
    {956, "Betreff vorhanden", "Subject exist"},
    {957, "kein Betreff vorhanden!", "Subject nonexist!"},
    {958, "fixer Absender fehlt", "fixed sender nonexist"},
    {959, "fixer Absender vorhanden", "fixed sender found"},
    {960, "CGI FormName vorhanden", "CGI formname exist"},
    {961, "CGI FormName fehlt!", "CGI formname nonexist!"},
    {962, "CGI Empfänger vorhanden", "CGI addressee exist"},
    {964, "CGI Empfänger fehlt!", "CGI addressee nonexist!"},
    {965, "CGI Folgeseite vorhanden", "CGI followpage exist"},
    {966, "CGI Folgeseite fehlt!", "CGI followpage nonexist!"},
    {967, "CGI Betreff vorhanden", "CGI subject exist"},
    {968, "CGI Betreff fehlt!", "CGI subject nonexist!"},
};

// A text identified by the pair of window class name and string name, both compared exactly and
// case-sensitively.
struct Named
{
    const char *window;
    const char *name;
    const char *german;
    const char *english;
};

const Named kNamed[] = {
    {"TForm1", "str_no_captcha", "Achtung, Sie haben kein Captcha im Formular platziert!", "Attention, you did´nt add a captcha to the form!"},
    {"TForm1", "str_set_captcha", "Bitte fügen Sie dem Formular ein Captcha hinzu!", "Please add a captcha to the form!"},
    {"TForm1", "str_ts_captcha", "Der Formmailer von Velmora verarbeitet ausschließlich Formular, die ein Captcha beinhalten.",
     "The Formmailer of Velmora is only forwarding contents of forms with a captcha."},
    {"Tmenu_list", "str_req_new_listname", "Bitte geben Sie einen Namen für die neue Liste ein.", "Please insert a name for the new list."},
    {"Tmenu_list", "str_request", "Abfrage", "Request"},
    {"Tnew_field", "str_err_miss_type", "Bitte wählen Sie einen Feldtyp!", "Please select a field-type"},
    {"Tnew_field", "str_err_miss_name", "Bitte geben Sie einen Namen für dieses Feld ein!", "Please insert a valid name for this field!"},
    {"Tnew_field", "str_accept", "Übernehmen", "Accept"},
    {"Tnew_field", "str_err_tomuch_signs",
     "Sie dürfen maximal 200 Zeichen hier eintragen. Wenn Sie mehr als 200 Zeichen benötigen können Sie vorgefertigte Listen als Datei hinzufügen, indem Sie aus der Combobox eine der vorhandenen Listen auswählen.",
     "It`s not allowed to use more the 200 characters. If you need more then 200, you should create a Template-List and add this with the Combobox."},
};

// Rows follow the order of the BoxText enum, with German in column 0 and English in column 1.
// boxText indexes rows directly, so a new enum value needs a row at the same place. For example,
// BoxText::Abort is 8, which selects {"&Abbrechen", "Cancel"}.
const char *const kBoxTexts[][2] = {
    {"Warnung", "Warning"}, {"Fehler", "Error"}, {"Information", "Information"}, {"Bestätigung", "Confirmation"},
    {"&Ja", "Yes"}, {"&Nein", "No"}, {"OK", "OK"}, {"Abbrechen", "Cancel"}, {"&Abbrechen", "Cancel"},
    {"&Wiederholen", "Retry"}, {"&Ignorieren", "Ignore"}, {"&Alle", "All"}, {"&Alle Nein", "All No"},
    {"A&lle Ja", "All yes"}, {"&Hilfe", "Help"},
};

// Returns the first entry with the id, or null when none has it.
const Entry *find(int id)
{
    for (const Entry &e : kMessages)
        if (e.id == id)
            return &e;
    return nullptr;
}

// A null text gives an empty string. left(254) keeps at most 254 UTF-16 units, so a longer table
// text is cut there.
QString fromTable(const char *text)
{
    return text ? QString::fromUtf8(text).left(254) : QString();
}

// Every "%s" in the pattern is replaced by the path. Text brought in by the path is not scanned
// again.
QString withPath(const char *pattern, const QString &path)
{
    return QString::fromUtf8(pattern).replace(QLatin1String("%s"), path);
}

} // namespace

// Always takes the German column, whatever the interface language.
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

// Matches on both window and name. English picks the English text and any other language the
// German; nothing is cut here.
QString namedString(const QString &window, const QString &name, Language language)
{
    for (const Named &n : kNamed)
        if (window == QLatin1String(n.window) && name == QLatin1String(n.name))
            return QString::fromUtf8(language == Language::English ? n.english : n.german);
    return QString();
}

// item must be a declared BoxText value, because the index is not range-checked.
QString boxText(BoxText item, Language language)
{
    return QString::fromUtf8(kBoxTexts[int(item)][language == Language::English ? 1 : 0]);
}

QString fileOpenError(const QString &path)
{
    return withPath("Datei %s kann nicht geöffnet werden", path);
}

QString fileCreateError(const QString &path)
{
    return withPath("Datei %s kann nicht erstellt werden", path);
}

QString fileWriteError(const QString &path)
{
    return withPath("In %s kann nicht geschrieben werden", path);
}

QString notTextError(const QString &path)
{
    return withPath("Datei %s ist keine Textdatei und wird nicht gelesen", path);
}

QString notAProjectError(const QString &path)
{
    return withPath("Datei %s ist keine Formulardatei", path);
}

QString styleSheetRefusedError(const QString &path)
{
    // The two adjacent literals join into one pattern with a single "%s".
    return withPath("Datei %s wird nicht neben die Seite kopiert: als Stylesheet dient nur eine lesbare Datei mit der "
                    "Endung \".css\"",
                    path);
}

QString folderCreateError(const QString &path)
{
    return withPath("Ordner %s kann nicht angelegt werden", path);
}

QString missingDataFilesError(const QString &path)
{
    return withPath("Im Programmordner %s fehlen die Datendateien: es gelten die eingebauten Vorlagen, die "
                    "gespeicherten Listen sind leer",
                    path);
}

} // namespace quorvant
