#include "formchecks.h"

#include "base/messages.h"
#include "base/textfile.h"
#include "document/addresses.h"
#include "document/fieldqueries.h"
#include "document/processingmethod.h"
#include "generator/escaping.h"
#include "generator/pageassembly.h"
#include "generator/pagefile.h"
#include "generator/stylesheet.h"

#include <QDir>
#include <QFileInfo>

namespace quorvant {

namespace {

StatusLine ok(int id)
{
    return StatusLine{message(id), StatusLine::Mark::Ok, id};
}

StatusLine error(int id)
{
    return StatusLine{message(id), StatusLine::Mark::Error, id};
}

StatusLine check(bool good, int okId, int errorId)
{
    return good ? ok(okId) : error(errorId);
}

bool isMaskCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

// Wildcard matching of the mask: 'C' stands for one letter or digit, '*'
// for any run of characters, anything else for itself.
bool matchMask(QStringView mask, QStringView text)
{
    // Positions of the text reachable after each step of the mask.
    QVector<bool> reach(text.size() + 1, false);
    reach[0] = true;
    for (const QChar m : mask) {
        QVector<bool> next(text.size() + 1, false);
        bool any = false;
        for (qsizetype i = 0; i <= text.size(); ++i) {
            if (m == u'*') {
                any = any || reach[i];
                next[i] = any;
            } else if (i > 0 && reach[i - 1]) {
                const QChar c = text[i - 1];
                next[i] = m == u'C' ? isMaskCharacter(c) : c == m;
            }
        }
        reach = next;
    }
    return reach[text.size()];
}

} // namespace

QString StatusLine::shownText() const
{
    if (message == 0 || interfaceLanguage() == Language::German)
        return text;
    return interfaceMessage(message);
}

QVector<StatusLine> initialStatusLines()
{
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
    const StatusLine cleared;
    for (int i : {0, 1, 2, 3, 5, 6, 7, 8})
        lines[i] = cleared;

    const QString recipient = s.text(Setting::ed_empfaenger);
    lines[0] = check(!s.text(Setting::ed_formname).isEmpty(), 950, 951);
    lines[1] = check(!recipient.isEmpty() && recipient != webmasterAddress(), 952, 953);
    lines[3] = check(!s.text(Setting::ed_betreff).isEmpty(), 956, 957);

    const int method = s.number(Setting::rad_action);
    if (method == int(ProcessingMethod::Mail))
        return lines;

    const QString thanks = s.text(Setting::ed_dankepage);
    lines[2] = check(!thanks.isEmpty() && thanks != makerHomeUrl(), 954, 955);
    if (s.flag(Setting::rad_fix_sender))
        lines[5] = check(!s.text(Setting::ed_sender).isEmpty(), 959, 958);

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

std::optional<QStringList> buildErrorPage(const FormDocument &doc, const QStringList &templateLines)
{
    const FormSettings &s = doc.settings;
    QStringList page = templateLines;
    bool found = false;
    // A template shorter than an insertion point takes the line at its end.
    auto insert = [&](int index, const QString &line) {
        page.insert(qMin<qsizetype>(index, page.size()), line);
        found = true;
    };
    const QString recipient = s.text(Setting::ed_empfaenger);
    const QString thanks = s.text(Setting::ed_dankepage);
    if (s.text(Setting::ed_formname).isEmpty())
        insert(13, QStringLiteral("<li>Bitte geben Sie einen Namen für das Formular ein!<br>"));
    if (!isValidRecipient(recipient))
        insert(14, QStringLiteral("<li>Die angegebene EMail-Adresse scheint ungültig zu sein!<br>"));
    if (recipient.isEmpty())
        insert(14, QStringLiteral("<li>Bitte geben Sie Ihre EMail-Adresse ein!<br>"));
    if (s.text(Setting::ed_betreff).isEmpty())
        insert(15, QStringLiteral("<li>Bitte geben Sie einen Betreff für das Formular ein!<br>"));
    if (!hasSenderMailField(doc.fields)) {
        insert(
            17,
            QLatin1String(found ? "<hr>" : "")
                + QStringLiteral("<li class=\"beige\">Sie haben noch kein <b>korrektes</b> EMail-Feld angelegt!<br>"));
        insert(18,
               QStringLiteral("<ul>Ein korrektes EMail-Feld hat den Namen SenderMail. Dies ist wichtig, damit Sie "
                              "nach dem Empfang von EMail aus Ihrem Formular die Antwortmails direkt an den "
                              "Formularausfüllenden senden können.</ul>"));
    }
    if (thanks.isEmpty())
        insert(16, QStringLiteral("<li>Bitte geben Sie den URL-Pfad zu Folge- bzw. Dankeseite ein!<br>"));
    if (thanks == makerHomeUrl())
        insert(16, QStringLiteral("<li>Sie haben keinen eigenen URL-Pfad zur Folge- bzw. Dankeseite eingegeben!<br>"));
    if (!doc.fields[0].isOccupied())
        insert(19,
               QLatin1String(found ? "<hr>" : "")
                   + QStringLiteral("<li>Sie haben noch keine Formularfelder angelegt!<br>"));
    if (!hasCaptchaField(doc.fields))
        insert(20,
               QStringLiteral("<li>Sie haben kein Captcha auf dem Formular platziert! Formulare OHNE Captcha werden "
                              "nicht mehr verarbeitet!!<br>"));
    // A form whose script addresses are placeholders looks finished and
    // delivers nothing: that goes first.
    const int method = s.number(Setting::rad_action);
    if (method != int(ProcessingMethod::Mail)) {
        if (rendersCaptchaInput(doc.fields) && isPlaceholderAddress(s.text(Setting::cmb_url_captcha)))
            insert(13,
                   QStringLiteral(
                       "<li class=\"beige\"><b>Das Captcha-Bild fehlt noch:</b> Die Adresse des Captcha-Scripts ist "
                       "leer oder nur ein Platzhalter (example.com). Der Export des Formmailers (Menü <b>Formular</b>, "
                       "<b>Formmailer exportieren...</b>) bringt ein Captcha-Script mit; die Adresse eines eigenen "
                       "Scripts tragen Sie auf der Seite <b>Einstellungen</b> ein.<br>"));
        if (isPlaceholderAddress(s.text(Setting::ed_action)))
            insert(13,
                   QStringLiteral(
                       "<li class=\"beige\"><b>Das Formular kann noch keine E-Mails zustellen:</b> Die Adresse des "
                       "Scripts, an das es gesendet wird, ist leer oder nur ein Platzhalter (example.com). Exportieren "
                       "Sie den mitgelieferten Formmailer (Menü <b>Formular</b>, <b>Formmailer exportieren...</b>) und "
                       "laden Sie den Ordner auf Ihren Webspace, oder tragen Sie auf der Seite <b>Einstellungen</b> "
                       "die Adresse Ihres eigenen Scripts ein.<br>"));
    }
    const QString risky = markupWarning(doc);
    if (!risky.isEmpty())
        insert(20, risky);
    if (!found)
        return std::nullopt;
    return page;
}

QString markupWarning(const FormDocument &doc)
{
    const QList<RiskyText> texts = riskyOwnerTexts(doc);
    if (texts.isEmpty())
        return QString();
    QStringList items;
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
    return QStringLiteral("<li class=\"beige\"><b>Texte, die die Seite verändern:</b> ")
        + items.join(QStringLiteral("; "))
        + QStringLiteral(". In Beschriftungen, Überschrift und Einleitung kommt Ihr HTML unverändert in die Seite. "
                         "Ist das nicht gewollt, entfernen Sie dort das Script oder schließen Sie das Element.<br>");
}

QStringList errorReasons(const FormDocument &doc)
{
    // The page built on a template of empty lines holds the reasons alone.
    const std::optional<QStringList> page = buildErrorPage(doc, QStringList(21, QString()));
    QStringList reasons;
    if (page)
        for (const QString &line : *page)
            if (const QString text = plainTextOfHtml(line); !text.isEmpty())
                reasons << text;
    return reasons;
}

QStringList errorPageTemplate(const QString &programFolder)
{
    QStringList lines;
    if (!readTextLines(QDir(programFolder).filePath(QStringLiteral("fehler.dat")), &lines))
        readTextLines(QStringLiteral(":/quorvant/fehler.dat"), &lines);
    return lines;
}

bool exportPageFiles(const FormDocument &doc, const QStringList &page, const QString &path, Failure *failure,
                     Failure *styleSheetFailure)
{
    if (!writePageFile(path, page, doc.settings))
        return fail(failure, FileProblem::NotWritable, fileCreateError(path));
    // The page links to its style sheet by file name: it goes beside it.
    copyExternalStyleSheet(doc, QFileInfo(path).absolutePath(), styleSheetFailure);
    return true;
}

} // namespace quorvant
