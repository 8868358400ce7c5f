/*
 * Checks a form document's settings and fields and reports the result twice: as the nine rows of a
 * status panel (statusLines) and as HTML list items for an error page (settingProblems and
 * formProblems). Each report pairs its line with the setting it concerns, or none, so
 * settingHasProblem can ask about one setting and errorReasons can give the same reports as plain
 * text. buildErrorPage inserts the reports into a template read by errorPageTemplate, and
 * exportPageFiles writes a finished page with its style sheet beside it. Every function recomputes
 * from the document, so no state is shared between calls and no call order is needed.
 */
#include "formchecks.h"

#include "base/messages.h"
#include "base/textfile.h"
#include "document/addresses.h"
#include "document/fieldqueries.h"
#include "document/processingmethod.h"
#include "document/selfhostedmailer.h"
#include "generator/escaping.h"
#include "generator/pageassembly.h"
#include "generator/pagefile.h"
#include "generator/stylesheet.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace quorvant {

namespace {

StatusLine ok(int id)
{
    // Keeps the German text for the generated page and the id, so shownText can translate it for
    // the interface.
    return StatusLine{message(id), StatusLine::Mark::Ok, id};
}

StatusLine error(int id)
{
    return StatusLine{message(id), StatusLine::Mark::Error, id};
}

// Gives the Ok row with okId when good holds, otherwise the Error row with errorId.
StatusLine check(bool good, int okId, int errorId)
{
    return good ? ok(okId) : error(errorId);
}

bool isMaskCharacter(QChar c)
{
    const char16_t u = c.unicode();
    // ASCII letters and digits only: an umlaut, '-' or '.' does not match 'C'.
    return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

// Wildcard matching of the mask: 'C' stands for one letter or digit, '*'
// for any run of characters, anything else for itself.
bool matchMask(QStringView mask, QStringView text)
{
    // Positions of the text reachable after each step of the mask.
    QVector<bool> reach(text.size() + 1, false);
    // reach[i] means the first i characters match the mask read so far; before any mask character
    // only the empty prefix does.
    reach[0] = true;
    for (const QChar m : mask) {
        QVector<bool> next(text.size() + 1, false);
        bool any = false;
        for (qsizetype i = 0; i <= text.size(); ++i) {
            // A '*' reaches every position at or after the first one reached so far, so it matches
            // zero or more characters.
            if (m == u'*') {
                any = any || reach[i];
                next[i] = any;
            } else if (i > 0 && reach[i - 1]) {
                // Any other mask character consumes exactly one text character, and only from a
                // position already reached.
                const QChar c = text[i - 1];
                next[i] = m == u'C' ? isMaskCharacter(c) : c == m;
            }
        }
        reach = next;
    }
    // The whole text must be consumed. "C*C" asks for at least two characters, the first and the
    // last a letter or digit, and an empty mask matches only an empty text.
    return reach[text.size()];
}

} // namespace

QString StatusLine::shownText() const
{
    // Id 0 marks the separator, which has no message; with a German interface the stored German
    // text is shown.
    if (message == 0 || interfaceLanguage() == Language::German)
        return text;
    return interfaceMessage(message);
}

QVector<int> statusMessageIds()
{
    // The ids of every outcome a status row can show, in ascending order.
    return {950, 951, 952, 953, 954, 955, 956, 957, 958, 959, 960, 961, 962, 964, 965, 966, 967, 968, 969};
}

QVector<StatusLine> initialStatusLines()
{
    // Nine rows with the separator at index 4; statusLines addresses the rows by these indices.
    return {
        {QStringLiteral("Formname vorhanden"), StatusLine::Mark::Ok, 950},
        {QStringLiteral("Eigner Empfänger"), StatusLine::Mark::Ok, 952},
        {QStringLiteral("Eigene Folgeseite"), StatusLine::Mark::Ok, 954},
        {QStringLiteral("Betreff vorhanden"), StatusLine::Mark::Ok, 956},
        {QStringLiteral("- - - - - - - - - - - - - - - - - - - "), StatusLine::Mark::None, 0},
        {QStringLiteral("CGI FormName vorhanden"), StatusLine::Mark::Ok, 960},
        {QStringLiteral("CGI Empfänger vorhanden"), StatusLine::Mark::Ok, 962},
        {QStringLiteral("CGI Folgeseite vorhanden"), StatusLine::Mark::Ok, 965},
        {QStringLiteral("CGI Betreff vorhanden"), StatusLine::Mark::Ok, 967},
    };
}

QVector<StatusLine> statusLines(const FormDocument &doc)
{
    const FormSettings &s = doc.settings;
    QVector<StatusLine> lines = initialStatusLines();
    // Every row but the separator is reset, so a row that a later step does not fill stays empty.
    const StatusLine cleared;
    for (int i : {0, 1, 2, 3, 5, 6, 7, 8})
        lines[i] = cleared;

    const QString recipient = s.text(Setting::ed_empfaenger);
    lines[0] = check(!s.text(Setting::ed_formname).isEmpty(), 950, 951);
    if (recipient.isEmpty() || recipient == webmasterAddress())
        lines[1] = error(953);
    else if (!isValidRecipient(recipient))
        lines[1] = error(969);
    else
        lines[1] = ok(952);
    lines[3] = check(!s.text(Setting::ed_betreff).isEmpty(), 956, 957);

    const int method = s.number(Setting::rad_action);
    // A mail form ends here, with rows 2 and 5 to 8 left empty.
    if (method == int(ProcessingMethod::Mail))
        return lines;

    // The form mailer Quorvant exports shows a thank-you page of its own
    // where none is given.
    const QString thanks = s.text(Setting::ed_dankepage);
    const bool ownThanks = thanks.isEmpty() && method == int(ProcessingMethod::OwnPhp);
    // Ok when the own PHP mailer has no thank-you page, or when a page is given that is not
    // makerHomeUrl().
    lines[2] = check(ownThanks || (!thanks.isEmpty() && thanks != makerHomeUrl()), 954, 955);
    // Without a fixed sender, the form mailer Quorvant exports sends from
    // the recipient's own address.
    const bool noSender = s.text(Setting::ed_sender).isEmpty();
    // Row 5 reports the sender only when a fixed sender is chosen, and not for an empty sender
    // with OwnPhp.
    if (s.flag(Setting::rad_fix_sender) && !(noSender && method == int(ProcessingMethod::OwnPhp)))
        lines[5] = check(!noSender, 959, 958);

    // For an own CGI script, row 5 is overwritten with the form-name check, so the sender result
    // does not show there.
    if (method == int(ProcessingMethod::OwnCgi)) {
        lines[5] = check(!s.text(Setting::ed_hd_formname).isEmpty(), 960, 961);
        lines[6] = check(!s.text(Setting::ed_hd_empfaenger).isEmpty(), 962, 964);
        lines[7] = check(!s.text(Setting::ed_hd_subject).isEmpty(), 967, 968);
        lines[8] = check(!s.text(Setting::ed_hd_dankepage).isEmpty(), 965, 966);
    }
    return lines;
}

bool isValidRecipient(const QString &address)
{
    return matchMask(u"C*C@C*C.C*", address);
}

namespace {

QString item(const QString &sentence)
{
    // The item is not closed; each ends with a line break instead.
    return QStringLiteral("<li>") + sentence + QStringLiteral("<br>");
}

QString hintItem(const QString &sentence)
{
    // As item, but with the class beige that marks hints.
    return QStringLiteral("<li class=\"beige\">") + sentence + QStringLiteral("<br>");
}

// "unter <b>Label</b>" on the settings page.
QString onSettingsPage(const char *label)
{
    // The label arrives as UTF-8 bytes, so umlauts in labels such as "E-Mail-Adresse des
    // Empfängers" survive.
    return QStringLiteral("auf der Seite <b>Einstellungen</b> unter <b>") + QString::fromUtf8(label)
        + QStringLiteral("</b>");
}

QString quoted(const QString &text)
{
    // The owner's text is HTML-escaped before it goes between the German quotation marks, so an
    // address cannot add markup to the page.
    return QStringLiteral("„") + text.toHtmlEscaped() + QStringLiteral("“");
}

} // namespace

QVector<FormProblem> settingProblems(const FormDocument &doc)
{
    const FormSettings &s = doc.settings;
    // php covers both PHP mailers; mail, php and cgi decide which of the checks below apply.
    const int method = s.number(Setting::rad_action);
    const bool mail = method == int(ProcessingMethod::Mail);
    const bool php = method == int(ProcessingMethod::HostedPhp) || method == int(ProcessingMethod::OwnPhp);
    const bool cgi = method == int(ProcessingMethod::OwnCgi);
    QVector<FormProblem> out;
    // Each report keeps the setting it names, which settingHasProblem matches against.
    auto add = [&out](std::optional<Setting> setting, const QString &line) { out.append({line, setting}); };

    // A form sent to a placeholder address looks finished and delivers
    // nothing: that goes first.
    if (!mail && isPlaceholderAddress(s.text(Setting::ed_action)))
        add(Setting::ed_action,
            hintItem(QStringLiteral("<b>Das Formular kann noch keine E-Mails zustellen:</b> Die Adresse des Scripts, "
                                    "an das es gesendet wird, ist leer oder nur ein Platzhalter (example.com). "
                                    "Exportieren Sie den mitgelieferten Formmailer (Menü <b>Formular</b>, "
                                    "<b>Formmailer exportieren...</b>) und laden Sie den Ordner auf Ihren Webspace, "
                                    "oder tragen Sie ")
                     + onSettingsPage("URL des FormMailer-Scriptes")
                     + QStringLiteral(" die Adresse Ihres eigenen Scripts ein.")));

    // The settings, in the order of the settings page.
    if (s.text(Setting::ed_formname).isEmpty())
        add(Setting::ed_formname,
            item(QStringLiteral("Das Formular hat noch keinen Namen: Tragen Sie ")
                 + onSettingsPage("Name des Formulars") + QStringLiteral(" einen Namen ein (Buchstaben und „_“).")));

    const QString recipient = s.text(Setting::ed_empfaenger);
    // At most one recipient report: empty first, then malformed, then the example address.
    if (recipient.isEmpty())
        add(Setting::ed_empfaenger,
            item(QStringLiteral("Es fehlt die Adresse, an die die Formulardaten gehen: Tragen Sie ")
                 + onSettingsPage("E-Mail-Adresse des Empfängers") + QStringLiteral(" eine E-Mail-Adresse ein.")));
    else if (!isValidRecipient(recipient))
        add(Setting::ed_empfaenger,
            item(QStringLiteral("Die E-Mail-Adresse des Empfängers ") + quoted(recipient)
                 + QStringLiteral(" ist ungültig: Korrigieren Sie sie ")
                 + onSettingsPage("E-Mail-Adresse des Empfängers") + QStringLiteral(".")));
    else if (recipient == webmasterAddress())
        add(Setting::ed_empfaenger,
            item(QStringLiteral("Die Formulardaten gingen an die Beispieladresse ") + quoted(recipient)
                 + QStringLiteral(": Tragen Sie ") + onSettingsPage("E-Mail-Adresse des Empfängers")
                 + QStringLiteral(" Ihre eigene E-Mail-Adresse ein.")));

    const QString second = s.text(Setting::ed_empfaenger2);
    // The second address is checked only for the PHP mailers and only when filled in; empty is
    // allowed.
    if (php && !second.isEmpty() && !isValidRecipient(second))
        add(Setting::ed_empfaenger2,
            item(QStringLiteral("Die zweite E-Mail-Adresse ") + quoted(second)
                 + QStringLiteral(" ist ungültig: Korrigieren Sie sie ")
                 + onSettingsPage("E-Mail-Adresse des Empfängers 2")
                 + QStringLiteral(" oder lassen Sie das Feld leer.")));

    if (s.text(Setting::ed_betreff).isEmpty())
        add(Setting::ed_betreff,
            item(QStringLiteral("Die E-Mails brauchen einen Betreff: Tragen Sie ") + onSettingsPage("Betreff")
                 + QStringLiteral(" einen Betreff ein.")));

    if (!mail) {
        // Empty, the form mailer Quorvant exports thanks the visitor itself.
        const bool ownMailer = method == int(ProcessingMethod::OwnPhp);
        const QString thanks = s.text(Setting::ed_dankepage);
        // Empty is a problem for every method except the own PHP mailer. The example address is
        // reported for all methods, with an extra way out for the own mailer.
        if (thanks.isEmpty() && !ownMailer)
            add(Setting::ed_dankepage,
                item(QStringLiteral("Es fehlt die Seite, die der Besucher nach dem Absenden sieht: Tragen Sie ")
                     + onSettingsPage("URL der Danke- oder Folgeseite") + QStringLiteral(" ihre Adresse ein.")));
        else if (thanks == makerHomeUrl())
            add(Setting::ed_dankepage,
                item(QStringLiteral("Als Danke- oder Folgeseite steht noch die Beispieladresse ") + quoted(thanks)
                     + QStringLiteral(": Tragen Sie ") + onSettingsPage("URL der Danke- oder Folgeseite")
                     + (ownMailer ? QStringLiteral(" die Adresse Ihrer eigenen Seite ein, oder lassen Sie das Feld "
                                                   "leer: Dann dankt der Formmailer dem Besucher selbst.")
                                  : QStringLiteral(" die Adresse Ihrer eigenen Seite ein."))));
    }

    // Only the hosted PHP mailer reports a missing fixed sender here.
    if (method == int(ProcessingMethod::HostedPhp) && s.flag(Setting::rad_fix_sender)
        && s.text(Setting::ed_sender).isEmpty())
        add(Setting::ed_sender,
            item(QStringLiteral("Der fixierte Absender fehlt: Tragen Sie ")
                 + onSettingsPage("E-Mail-Adresse des Absenders")
                 + QStringLiteral(" die Adresse ein, von der die E-Mails kommen, oder wählen Sie unter "
                                  "<b>Senderinfos</b> den Absender aus dem Formular.")));

    if (cgi) {
        const struct
        {
            Setting setting;
            const char *label;
        } names[] = {{Setting::ed_hd_empfaenger, "Empfänger"},
                     {Setting::ed_hd_subject, "Betreff"},
                     {Setting::ed_hd_dankepage, "Folgeseite"},
                     {Setting::ed_hd_formname, "Formularname"}};
        // Each empty CGI field name gets a report of its own, in the order recipient, subject,
        // thank-you page, form name.
        for (const auto &n : names)
            if (s.text(n.setting).isEmpty())
                add(n.setting,
                    item(QStringLiteral("Ihr CGI-Script braucht den Feldnamen für „") + QString::fromUtf8(n.label)
                         + QStringLiteral("“: Tragen Sie ")
                         + QStringLiteral("auf der Seite <b>Einstellungen</b> unter <b>CGI-Feldnamen</b>, ")
                         + QStringLiteral("<b>") + QString::fromUtf8(n.label)
                         + QStringLiteral("</b> den Namen ein, den Ihr Script erwartet.")));
    }

    // Reported only when a captcha input is actually rendered and its script address is empty or a
    // placeholder.
    if (!mail && rendersCaptchaInput(doc.fields) && isPlaceholderAddress(s.text(Setting::cmb_url_captcha)))
        add(Setting::cmb_url_captcha,
            hintItem(QStringLiteral("<b>Das Captcha-Bild fehlt noch:</b> Die Adresse des Captcha-Scripts ist leer "
                                    "oder nur ein Platzhalter (example.com). Der Export des Formmailers (Menü "
                                    "<b>Formular</b>, <b>Formmailer exportieren...</b>) bringt ein Captcha-Script "
                                    "mit; die Adresse eines eigenen Scripts tragen Sie ")
                     + onSettingsPage("URL des Captcha-Scriptes") + QStringLiteral(" ein.")));

    return out;
}

QVector<FormProblem> formProblems(const FormDocument &doc)
{
    // Setting reports come first, then the reports about fields and markup; this is also their
    // order on the error page.
    QVector<FormProblem> out = settingProblems(doc);
    const int method = doc.settings.number(Setting::rad_action);
    const bool mail = method == int(ProcessingMethod::Mail);
    // What follows names no setting to fill in.
    auto add = [&out](const QString &line) { out.append({line, std::nullopt}); };

    // The fields.
    if (!doc.fields[0].isOccupied())
        add(item(QStringLiteral("Das Formular hat noch keine Felder: Legen Sie sie auf der Seite "
                                "<b>Formularfelder</b> an.")));
    // An unoccupied first field slot counts as a form without fields. The own PHP mailer wants a
    // visitor e-mail field of any name, asked only when fields exist, and the other non-mail
    // methods want one named SenderMail; a mail form gets neither hint.
    if (method == int(ProcessingMethod::OwnPhp)) {
        // The form mailer Quorvant exports answers to any e-mail field.
        if (doc.fields[0].isOccupied() && visitorAddressField(doc.fields).isEmpty())
            add(hintItem(QStringLiteral("<b>Kein E-Mail-Feld:</b> Legen Sie auf der Seite <b>Formularfelder</b> ein "
                                        "Feld für die E-Mail-Adresse des Besuchers an (Vorlage „E-Mail“, oder "
                                        "„Feld ist E-Mail-Feld“); dann geht Ihre Antwort auf eine E-Mail aus dem "
                                        "Formular direkt an den Besucher.")));
    } else if (!mail && !hasSenderMailField(doc.fields)) {
        add(hintItem(QStringLiteral("<b>Kein Feld „SenderMail“:</b> Nennen Sie das Feld für die E-Mail-Adresse des "
                                    "Besuchers auf der Seite <b>Formularfelder</b> „SenderMail“ (genau so "
                                    "geschrieben); dann können Sie auf jede E-Mail aus dem Formular direkt dem "
                                    "Besucher antworten.")));
    }
    // Only the maker's form mailer insists on a captcha; for the others it
    // is the owner's choice.
    if (mailerRequiresCaptcha(doc.settings) && !hasCaptchaField(doc.fields))
        add(item(QStringLiteral("Auf dem Formular fehlt ein Captcha: Der gehostete Formmailer verarbeitet nur "
                                "Formulare mit Captcha. Fügen Sie auf der Seite <b>Formularfelder</b> ein Feld "
                                "„Captcha“ hinzu.")));

    // An empty warning means there is no risky text, and nothing is added.
    const QString risky = markupWarning(doc);
    if (!risky.isEmpty())
        add(risky);
    return out;
}

bool settingHasProblem(const FormDocument &doc, Setting s)
{
    const QVector<FormProblem> problems = settingProblems(doc);
    // Recomputes every setting report on each call, so the answer follows the document as it is
    // now.
    return std::any_of(problems.begin(), problems.end(), [s](const FormProblem &p) { return p.setting == s; });
}

std::optional<QStringList> buildErrorPage(const FormDocument &doc, const QStringList &templateLines)
{
    const QVector<FormProblem> problems = formProblems(doc);
    // With no reports there is no page at all, rather than an unchanged template.
    if (problems.isEmpty())
        return std::nullopt;
    // The reports go into the template's list, one line each, in their order.
    QStringList page = templateLines;
    // Clamped to the template's length, so a short or empty template gets the reports appended at
    // its end.
    qsizetype at = qMin<qsizetype>(ErrorPageFirstLine, page.size());
    // at++ places each report after the one before, keeping their order.
    for (const FormProblem &p : problems)
        page.insert(at++, p.line);
    return page;
}

QString markupWarning(const FormDocument &doc)
{
    const QList<RiskyText> texts = riskyOwnerTexts(doc);
    if (texts.isEmpty())
        return QString();
    QStringList items;
    // Each risky text gives one entry naming its place and its risks joined by " und "; the
    // entries are separated by "; ".
    for (const RiskyText &t : texts) {
        QStringList what;
        if (t.risks & RunsScript)
            what << QStringLiteral("startet ein Script");
        if (t.risks & EventAttribute)
            what << QStringLiteral("hat ein Attribut wie onclick, das ein Script startet");
        if (t.risks & UnclosedElement)
            what << QStringLiteral(
                "öffnet ein Element, das nicht geschlossen wird (es wirkt dann auf den Rest der Seite)");
        items << plainContentText(t.place) + QStringLiteral(" ") + what.join(QStringLiteral(" und "));
    }
    // One hint item covers all risky texts together.
    return QStringLiteral("<li class=\"beige\"><b>Texte, die die Seite verändern:</b> ")
        + items.join(QStringLiteral("; "))
        + QStringLiteral(". In Beschriftungen, Überschrift und Einleitung kommt Ihr HTML unverändert in die Seite. "
                         "Ist das nicht gewollt, entfernen Sie dort das Script oder schließen Sie das Element.<br>");
}

QStringList errorReasons(const FormDocument &doc)
{
    QStringList reasons;
    // The same reports in the same order as the error page, each passed through plainTextOfHtml.
    for (const FormProblem &p : formProblems(doc))
        reasons << plainTextOfHtml(p.line);
    return reasons;
}

QStringList errorPageTemplate(const QString &programFolder)
{
    QStringList lines;
    // The copy in the program folder wins, and the built-in resource is read only when that fails.
    // If both fail the list stays empty, since readTextLines assigns it only on success.
    if (!readTextLines(QDir(programFolder).filePath(QStringLiteral("fehler.dat")), &lines))
        readTextLines(QStringLiteral(":/quorvant/fehler.dat"), &lines);
    return lines;
}

bool exportPageFiles(const FormDocument &doc, const QStringList &page, const QString &path, Failure *failure,
                     Failure *styleSheetFailure)
{
    // The page is written first, so the style sheet is copied only beside a page that exists.
    if (!writePageFile(path, page, doc.settings))
        return fail(failure, FileProblem::NotWritable, fileCreateError(path));
    // The page links to its style sheet by file name: it goes beside it.
    copyExternalStyleSheet(doc, QFileInfo(path).absolutePath(), styleSheetFailure);
    // A style sheet that cannot be copied is reported only through styleSheetFailure; the export
    // still counts as done.
    return true;
}

} // namespace quorvant
