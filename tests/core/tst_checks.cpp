/*
 * Tests for the form checks: the recipient address mask, the nine status lines for each processing
 * method, the problem sentences that formProblems collects, and how buildErrorPage splices them
 * into an error page template. It also covers warnings about owner markup and the export of a page
 * with its style sheet. Helpers in the anonymous namespace build a numbered template, hold the
 * expected sentences verbatim, fill the CGI field names, map status lines back to their settings
 * and turn status lines into a string of marks. Each test starts from newDoc() or completeDoc()
 * and changes only the settings its case needs, so the expected results depend on those starting
 * documents. Data-driven checks pair a _data slot that adds rows with a slot of the same name that
 * QFETCHes them.
 */
#include "testsupport.h"

#include "base/messages.h"
#include "checks/formchecks.h"
#include "document/addresses.h"
#include "document/fieldqueries.h"
#include "generator/escaping.h"
#include "generator/pageassembly.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTest>
#include <algorithm>

using namespace quorvant;
using namespace quorvant::test;

namespace {

// A template whose lines name their own index, so insertions show where
// they went.
QStringList numberedTemplate()
{
    QStringList t;
    // Twenty-five lines T0 to T24, so a page built from it is 25 plus the number of inserted
    // reports; a new document gives 25 + 7.
    for (int i = 0; i < 25; ++i)
        t << QStringLiteral("T%1").arg(i);
    return t;
}

// These sentences are compared character for character with what the checks produce, so any change
// of wording, class attribute or trailing <br> in the checks must be copied here.
const QString kDeliveryReport = QStringLiteral(
    "<li class=\"beige\"><b>Das Formular kann noch keine E-Mails zustellen:</b> Die Adresse des Scripts, an das es "
    "gesendet wird, ist leer oder nur ein Platzhalter (example.com). Exportieren Sie den mitgelieferten Formmailer "
    "(Menü <b>Formular</b>, <b>Formmailer exportieren...</b>) und laden Sie den Ordner auf Ihren Webspace, oder "
    "tragen Sie auf der Seite <b>Einstellungen</b> unter <b>URL des FormMailer-Scriptes</b> die Adresse Ihres "
    "eigenen Scripts ein.<br>");
const QString kCaptchaReport = QStringLiteral(
    "<li class=\"beige\"><b>Das Captcha-Bild fehlt noch:</b> Die Adresse des Captcha-Scripts ist leer oder nur ein "
    "Platzhalter (example.com). Der Export des Formmailers (Menü <b>Formular</b>, <b>Formmailer exportieren...</b>) "
    "bringt ein Captcha-Script mit; die Adresse eines eigenen Scripts tragen Sie auf der Seite <b>Einstellungen</b> "
    "unter <b>URL des Captcha-Scriptes</b> ein.<br>");
const QString kNoRecipient = QStringLiteral(
    "<li>Es fehlt die Adresse, an die die Formulardaten gehen: Tragen Sie auf der Seite <b>Einstellungen</b> unter "
    "<b>E-Mail-Adresse des Empfängers</b> eine E-Mail-Adresse ein.<br>");
const QString kMakerThanks = QStringLiteral(
    "<li>Als Danke- oder Folgeseite steht noch die Beispieladresse „http://www.example.com/“: Tragen Sie auf der "
    "Seite <b>Einstellungen</b> unter <b>URL der Danke- oder Folgeseite</b> die Adresse Ihrer eigenen Seite "
    "ein.<br>");
const QString kNoSender = QStringLiteral(
    "<li>Der fixierte Absender fehlt: Tragen Sie auf der Seite <b>Einstellungen</b> unter <b>E-Mail-Adresse des "
    "Absenders</b> die Adresse ein, von der die E-Mails kommen, oder wählen Sie unter <b>Senderinfos</b> den "
    "Absender aus dem Formular.<br>");
const QString kNoFields = QStringLiteral(
    "<li>Das Formular hat noch keine Felder: Legen Sie sie auf der Seite <b>Formularfelder</b> an.<br>");
const QString kNoSenderMail = QStringLiteral(
    "<li class=\"beige\"><b>Kein Feld „SenderMail“:</b> Nennen Sie das Feld für die E-Mail-Adresse des Besuchers "
    "auf der Seite <b>Formularfelder</b> „SenderMail“ (genau so geschrieben); dann können Sie auf jede E-Mail aus "
    "dem Formular direkt dem Besucher antworten.<br>");
const QString kNoHostedCaptcha = QStringLiteral(
    "<li>Auf dem Formular fehlt ein Captcha: Der gehostete Formmailer verarbeitet nur Formulare mit Captcha. Fügen "
    "Sie auf der Seite <b>Formularfelder</b> ein Feld „Captcha“ hinzu.<br>");

// The four names an own CGI script is sent the form's data under.
void fillCgiFieldNames(FormSettings &s)
{
    // Each of the four names gets a non-empty value, so with the CGI method none of them counts as
    // missing; a case then clears only the names it means to test.
    for (Setting n :
         {Setting::ed_hd_empfaenger, Setting::ed_hd_subject, Setting::ed_hd_dankepage, Setting::ed_hd_formname})
        s.setText(n, QStringLiteral("x"));
}

// The setting a status line with an error stands for, by the document's
// processing method; none for the separator.
std::optional<Setting> settingOfStatusLine(int line, int method)
{
    // Indices follow the nine status lines; index 4 is the separator line, whose text is the row
    // of dashes in statusLinesPerMethod.
    switch (line) {
    case 0:
        return Setting::ed_formname;
    case 1:
        return Setting::ed_empfaenger;
    case 2:
        return Setting::ed_dankepage;
    case 3:
        return Setting::ed_betreff;
    case 5:
        return method == 1 ? Setting::ed_hd_formname : Setting::ed_sender;
    case 6:
        return Setting::ed_hd_empfaenger;
    case 7:
        return Setting::ed_hd_subject;
    case 8:
        return Setting::ed_hd_dankepage;
    }
    // The separator at 4 and any index past 8 map to no setting; statusLinesAndProblemsAgree
    // relies on this to fail if the separator were ever marked as an error.
    return std::nullopt;
}

QString marks(const QVector<StatusLine> &lines)
{
    QString m;
    for (const StatusLine &l : lines)
        m += l.mark == StatusLine::Mark::Ok ? u'o' : l.mark == StatusLine::Mark::Error ? u'x' : u'-';
    return m;
}

} // namespace

class ChecksTest : public QObject
{
    Q_OBJECT

private slots:
    // The rows fit a mask in which the first character, the one just before @, the one just after
    // @, the one just before the dot and the one just after it must be ASCII letters or digits;
    // characters between these may be anything, and text after the character past the dot is not
    // checked, as the trailing blank shows.
    void recipientMask_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("valid");
        QTest::newRow("two, two, two") << "ab@cd.ef" << true;
        QTest::newRow("one after dot") << "ab@cd.e" << true;
        QTest::newRow("usual") << "info@example.com" << true;
        QTest::newRow("upper and digits") << "A1@B2.C3" << true;
        QTest::newRow("one before @") << "a@cd.ef" << false;
        QTest::newRow("one between @ and .") << "ab@c.ef" << false;
        QTest::newRow("nothing after dot") << "ab@cd." << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("no @") << "abcd.ef" << false;
        QTest::newRow("dot right after @ run") << "ab@.cd.ef" << false;
        QTest::newRow("anything inside the runs") << "a-b@c_d.e" << true;
        // "c.d" is the run between @ and the second dot, so the first dot sitting right after c
        // does not spoil the address.
        QTest::newRow("later dot counts") << "ab@c.d.e" << true;
        QTest::newRow("umlaut is no letter") << "äb@cd.ef" << false;
        QTest::newRow("ends with a blank") << "ab@cd.e " << true;
        // The ends of the letter and digit ranges, and the characters just
        // beside them.
        QTest::newRow("z at every place") << "zz@zz.z" << true;
        QTest::newRow("Z at every place") << "ZZ@ZZ.Z" << true;
        QTest::newRow("9 at every place") << "99@99.9" << true;
        QTest::newRow("0 and a") << "a0@0a.0" << true;
        QTest::newRow("heinz") << "heinz@web.de" << true;
        QTest::newRow("backquote before a") << "`b@cd.ef" << false;
        QTest::newRow("brace after z") << "a{@cd.ef" << false;
        QTest::newRow("at sign before A") << "ab@@d.ef" << false;
        QTest::newRow("bracket after Z") << "ab@c[.ef" << false;
        QTest::newRow("slash before 0") << "ab@cd./f" << false;
        QTest::newRow("colon after 9") << "a:@cd.ef" << false;
    }
    void recipientMask()
    {
        QFETCH(QString, address);
        QFETCH(bool, valid);
        // isValidRecipient alone decides; the status lines and problem sentences below reuse its
        // verdict for the recipient setting.
        QCOMPARE(isValidRecipient(address), valid);
    }

    // Each row gives the method, whether the sender is fixed, the nine marks and the texts of a
    // leading part of the lines; an empty text list means only the marks are checked.
    void statusLinesPerMethod_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<bool>("fixedSender");
        QTest::addColumn<QString>("marks");
        QTest::addColumn<QStringList>("texts");
        // For plain mail only the form name, recipient and subject lines are checked; the
        // thank-you page line stays unmarked with empty text, and so does every line from 4 on.
        QTest::newRow("mail") << 0 << true << "ox-x-----"
                              << QStringList{"Formname vorhanden", "kein eigener Empfänger!", "",
                                             "kein Betreff vorhanden!"};
        QTest::newRow("php fixed sender") << 2 << true << "oxxx-x---"
                                          << QStringList{"Formname vorhanden",
                                                         "kein eigener Empfänger!",
                                                         "keine eigene Folgeseite",
                                                         "kein Betreff vorhanden!",
                                                         "- - - - - - - - - - - - - - - - - - - ",
                                                         "fixer Absender fehlt",
                                                         "",
                                                         "",
                                                         ""};
        QTest::newRow("php dynamic sender") << 3 << false << "oxxx-----" << QStringList{};
        // The own form mailer sends from the recipient's address when no
        // fixed sender is given.
        QTest::newRow("own mailer, no fixed sender") << 3 << true << "oxxx-----"
                                                     << QStringList{"Formname vorhanden",
                                                                    "kein eigener Empfänger!",
                                                                    "keine eigene Folgeseite",
                                                                    "kein Betreff vorhanden!",
                                                                    "- - - - - - - - - - - - - - - - - - - ",
                                                                    ""};
        QTest::newRow("own cgi") << 1 << true << "oxxx-oxxo"
                                 << QStringList{"Formname vorhanden",
                                                "kein eigener Empfänger!",
                                                "keine eigene Folgeseite",
                                                "kein Betreff vorhanden!",
                                                "- - - - - - - - - - - - - - - - - - - ",
                                                "CGI FormName vorhanden",
                                                "CGI Empfänger fehlt!",
                                                "CGI Betreff fehlt!",
                                                "CGI Folgeseite vorhanden"};
    }
    void statusLinesPerMethod()
    {
        QFETCH(int, method);
        QFETCH(bool, fixedSender);
        QFETCH(QString, marks);
        QFETCH(QStringList, texts);
        // The rows only hold if newDoc() leaves a form name but no own thank-you page, and for
        // method 1 a CGI form name and CGI thank-you name.
        FormDocument doc = newDoc();
        FormSettings &s = doc.settings;
        s.setNumber(Setting::rad_action, method);
        s.setFlag(Setting::rad_fix_sender, fixedSender);
        s.setText(Setting::ed_empfaenger, webmasterAddress());
        s.setText(Setting::ed_betreff, "");
        s.setText(Setting::ed_hd_empfaenger, "");
        s.setText(Setting::ed_hd_subject, "");
        const QVector<StatusLine> lines = statusLines(doc);
        // Every method yields all nine lines; lines a method does not check carry no mark instead
        // of being dropped.
        QCOMPARE(lines.size(), 9);
        QCOMPARE(::marks(lines), marks);
        // Only the given texts are compared, so a row can leave the later lines unchecked.
        for (qsizetype i = 0; i < texts.size(); ++i)
            QCOMPARE(lines[i].text, texts[i]);
    }

    void statusLinesAllGood()
    {
        FormDocument doc = newDoc();
        doc.settings.setText(Setting::ed_empfaenger, "info@firma.de");
        doc.settings.setText(Setting::ed_dankepage, "http://firma.de/danke.html");
        doc.settings.setText(Setting::ed_sender, "form@firma.de");
        const QVector<StatusLine> lines = statusLines(doc);
        QCOMPARE(marks(lines), QStringLiteral("oooo-o---"));
        QCOMPARE(lines[2].text, QStringLiteral("Eigene Folgeseite"));
        QCOMPARE(lines[5].text, QStringLiteral("fixer Absender vorhanden"));
        QCOMPARE(initialStatusLines()[1].text, QStringLiteral("Eigner Empfänger"));
        // An address the recipient mask refuses is no recipient either.
        doc.settings.setText(Setting::ed_empfaenger, "a@firma.de");
        QCOMPARE(statusLines(doc)[1].mark, StatusLine::Mark::Error);
        QCOMPARE(statusLines(doc)[1].text, QStringLiteral("Empfänger ungültig!"));
    }

    void errorPageOfNewDocument()
    {
        const FormDocument doc = newDoc();
        // A new document has problems, so a page is built; buildErrorPage returns no value only
        // when there is nothing to report.
        const std::optional<QStringList> page = buildErrorPage(doc, numberedTemplate());
        QVERIFY(page.has_value());
        // One sentence for each problem, in order, where the template's list
        // starts: what keeps the form from delivering first, then the
        // settings in the order of their page, then the fields.
        QCOMPARE(page->mid(12, 9),
                 QStringList({"T12", kDeliveryReport, kNoRecipient, kMakerThanks, kNoSender, kNoFields, kNoSenderMail,
                              kNoHostedCaptcha, "T13"}));
        // 25 template lines plus 7 reports; no template line is replaced or dropped.
        QCOMPARE(page->size(), 25 + 7);
    }

    // Only the maker's hosted mailer asks for a captcha. A form sent to the
    // mailer exported beside it keeps spam out without one, whichever of
    // the two PHP methods names that script.
    void captchaOnlyForTheMakersMailer_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("asked");
        // With the hosted method, the maker's own mailer address asks for a captcha, while the
        // self-hosted script name does not, even under the same method.
        QTest::newRow("maker's mailer") << int(ProcessingMethod::HostedPhp) << defaultMailerUrl() << true;
        QTest::newRow("maker's method, mailer beside the page")
            << int(ProcessingMethod::HostedPhp) << selfHostedMailerScript() << false;
        QTest::newRow("self-hosted") << int(ProcessingMethod::OwnPhp) << selfHostedMailerScript() << false;
        QTest::newRow("own php script") << int(ProcessingMethod::OwnPhp) << "https://firma.de/send.php" << false;
    }
    void captchaOnlyForTheMakersMailer()
    {
        QFETCH(int, method);
        QFETCH(QString, address);
        QFETCH(bool, asked);
        FormDocument doc = newDoc();
        doc.settings.setNumber(Setting::rad_action, method);
        doc.settings.setText(Setting::ed_action, address);
        // The hint is found by exact sentence rather than by setting, because this problem is tied
        // to the fields, not to a setting.
        auto asksForCaptcha = [&doc] {
            const QVector<FormProblem> problems = formProblems(doc);
            return std::any_of(problems.begin(), problems.end(),
                               [](const FormProblem &p) { return p.line == kNoHostedCaptcha; });
        };
        QCOMPARE(asksForCaptcha(), asked);
        // Naming slot 0 "Captcha" with a prototype puts a captcha field on the form, so no row
        // asks any more, including the one that asked before.
        doc.fields[0][FieldName] = QStringLiteral("Captcha");
        doc.fields[0][Prototype] = QStringLiteral("<input type=\"text\">");
        QVERIFY(!asksForCaptcha());
    }

    // The status lines, the error page and the marked settings tell one
    // story: a status line shows an error exactly when the error page has a
    // problem of its setting.
    void statusLinesAndProblemsAgree_data()
    {
        // Sixteen rows: four cases for each of the methods 0 to 3, so every method meets complete,
        // empty, example-address and invalid-recipient settings.
        QTest::addColumn<int>("method");
        QTest::addColumn<bool>("fixedSender");
        // Names of settings as settingByKey knows them; each must resolve, since the test
        // dereferences the result.
        QTest::addColumn<QStringList>("cleared"); // keys of settings emptied
        QTest::addColumn<QString>("recipient");
        QTest::addColumn<QString>("thanks");
        for (int method : {0, 1, 2, 3}) {
            const QByteArray m = QByteArray::number(method);
            QTest::newRow(m + " complete") << method << true << QStringList() << "info@firma.de"
                                           << "http://firma.de/danke";
            QTest::newRow(m + " all empty")
                << method << true
                << QStringList{"ed_formname",   "ed_betreff",      "ed_sender",     "ed_hd_empfaenger",
                               "ed_hd_subject", "ed_hd_dankepage", "ed_hd_formname"}
                << ""
                << "";
            // The sender is dynamic here and ed_sender is cleared, so only the webmaster recipient
            // and the maker's home page as thank-you page can cause problems.
            QTest::newRow(m + " maker's addresses")
                << method << false << QStringList{"ed_sender"} << webmasterAddress() << makerHomeUrl();
            // The one-character local part fails the mask; clearing ed_hd_subject only matters for
            // method 1, which reads that name.
            QTest::newRow(m + " invalid recipient") << method << true << QStringList{"ed_hd_subject"} << "a@firma.de"
                                                    << "http://firma.de/danke";
        }
    }
    void statusLinesAndProblemsAgree()
    {
        QFETCH(int, method);
        QFETCH(bool, fixedSender);
        QFETCH(QStringList, cleared);
        QFETCH(QString, recipient);
        QFETCH(QString, thanks);
        // completeDoc() has no problems of its own, so every problem comes from the settings
        // changed below.
        FormDocument doc = completeDoc();
        FormSettings &s = doc.settings;
        s.setNumber(Setting::rad_action, method);
        s.setFlag(Setting::rad_fix_sender, fixedSender);
        // Both radio flags are set, one the opposite of the other, so the document never claims a
        // fixed and a dynamic sender at once.
        s.setFlag(Setting::rad_dyn_sender, !fixedSender);
        s.setText(Setting::ed_empfaenger, recipient);
        s.setText(Setting::ed_dankepage, thanks);
        // The CGI names are filled before the clearing loop, so the row's cleared list alone
        // decides which of them are empty.
        fillCgiFieldNames(s);
        for (const QString &key : cleared)
            s.setText(*settingByKey(key), QString());

        const QVector<StatusLine> lines = statusLines(doc);
        const QVector<FormProblem> problems = formProblems(doc);
        // Settings that have at least one problem; problems without a setting, such as the
        // delivery or field reports, are left out of the comparison.
        QSet<int> faulty;
        for (const FormProblem &p : problems)
            if (p.setting)
                faulty.insert(int(*p.setting));
        QSet<int> shownByStatus;
        // First direction: every line marked as an error must stand for a faulty setting; a marked
        // separator gives no setting and fails here.
        for (int i = 0; i < lines.size(); ++i) {
            const std::optional<Setting> setting = settingOfStatusLine(i, method);
            if (lines[i].mark != StatusLine::Mark::Error)
                continue;
            QVERIFY2(setting && faulty.contains(int(*setting)), qPrintable(lines[i].text));
            shownByStatus.insert(int(*setting));
        }
        // The other way round: a problem of a setting a status line checks
        // for this method shows there.
        for (int i : {0, 1, 2, 3, 5, 6, 7, 8}) {
            const std::optional<Setting> setting = settingOfStatusLine(i, method);
            // An unmarked line does not check anything for this method, so its setting may be
            // faulty without showing; the indices in this loop all map to a setting, so the
            // dereference is valid.
            if (lines[i].mark != StatusLine::Mark::None && faulty.contains(int(*setting)))
                QVERIFY2(shownByStatus.contains(int(*setting)), qPrintable(settingDef(*setting).key));
        }
        // Each problem is one sentence and says where to fill it in.
        for (const FormProblem &p : problems) {
            // Exactly one list item per problem, which is how the error page keeps one sentence
            // per line.
            QCOMPARE(p.line.count(QStringLiteral("<li")), 1);
            if (p.setting)
                QVERIFY2(p.line.contains(QStringLiteral("<b>Einstellungen</b> unter <b>")), qPrintable(p.line));
            // settingHasProblem must agree with the list: true for a problem's own setting, and
            // for a problem without a setting ed_title is asked and must be free of problems.
            QCOMPARE(settingHasProblem(doc, p.setting.value_or(Setting::ed_title)), bool(p.setting));
        }
        // Only the "complete" rows meet both conditions; the example-address rows fail on the
        // recipient, so the thank-you value need not be part of the test.
        const bool complete = cleared.isEmpty() && recipient == QStringLiteral("info@firma.de");
        QCOMPARE(problems.isEmpty(), complete);
        // With no problems there is nothing to report, and buildErrorPage gives no page.
        QCOMPARE(buildErrorPage(doc, numberedTemplate()).has_value(), !problems.isEmpty());
    }

    // A problem names its setting once and in words; an address the user
    // typed is shown as text, not as markup.
    void problemSentences_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        // An empty expected line means the change must leave no problem tied to a setting.
        QTest::addColumn<QString>("line"); // empty: no problem
        QTest::newRow("empty recipient: one sentence") << 2 << "ed_empfaenger"
                                                       << "" << kNoRecipient;
        // The typed "<b>" comes back as &lt;b&gt; inside the quotes, so user input cannot add
        // markup to the error page.
        QTest::newRow("invalid recipient, shown as text")
            << 0 << "ed_empfaenger"
            << "<b>x@y"
            << "<li>Die E-Mail-Adresse des Empfängers „&lt;b&gt;x@y“ ist ungültig: Korrigieren Sie sie auf der Seite "
               "<b>Einstellungen</b> unter <b>E-Mail-Adresse des Empfängers</b>.<br>";
        QTest::newRow("webmaster address")
            << 0 << "ed_empfaenger" << webmasterAddress()
            << "<li>Die Formulardaten gingen an die Beispieladresse „webmaster@example.com“: Tragen Sie auf der Seite "
               "<b>Einstellungen</b> unter <b>E-Mail-Adresse des Empfängers</b> Ihre eigene E-Mail-Adresse ein.<br>";
        // A second recipient is optional: leaving it empty is no problem for method 2.
        QTest::newRow("second recipient empty is fine") << 2 << "ed_empfaenger2"
                                                        << ""
                                                        << "";
        QTest::newRow("second recipient invalid")
            << 3 << "ed_empfaenger2"
            << "a@b"
            << "<li>Die zweite E-Mail-Adresse „a@b“ ist ungültig: Korrigieren Sie sie auf der Seite "
               "<b>Einstellungen</b> unter <b>E-Mail-Adresse des Empfängers 2</b> oder lassen Sie das Feld "
               "leer.<br>";
        // The same invalid value is ignored for method 1, which does not use a second recipient.
        QTest::newRow("second recipient unused by a CGI") << 1 << "ed_empfaenger2"
                                                          << "a@b"
                                                          << "";
        QTest::newRow("fixed sender") << 2 << "ed_sender"
                                      << "" << kNoSender;
        // For plain mail neither the sender nor the thank-you page is checked, so clearing them is
        // no problem.
        QTest::newRow("sender unused by mail") << 0 << "ed_sender"
                                               << ""
                                               << "";
        QTest::newRow("thank-you page unused by mail") << 0 << "ed_dankepage"
                                                       << ""
                                                       << "";
        QTest::newRow("thank-you page")
            << 2 << "ed_dankepage"
            << ""
            << "<li>Es fehlt die Seite, die der Besucher nach dem Absenden sieht: Tragen Sie auf der Seite "
               "<b>Einstellungen</b> unter <b>URL der Danke- oder Folgeseite</b> ihre Adresse ein.<br>";
        QTest::newRow("thank-you page left to the own mailer") << 3 << "ed_dankepage"
                                                               << ""
                                                               << "";
        QTest::newRow("thank-you page at the example address, own mailer")
            << 3 << "ed_dankepage" << makerHomeUrl()
            << "<li>Als Danke- oder Folgeseite steht noch die Beispieladresse „http://www.example.com/“: Tragen Sie "
               "auf der Seite <b>Einstellungen</b> unter <b>URL der Danke- oder Folgeseite</b> die Adresse Ihrer "
               "eigenen Seite ein, oder lassen Sie das Feld leer: Dann dankt der Formmailer dem Besucher selbst.<br>";
        QTest::newRow("form name")
            << 0 << "ed_formname"
            << ""
            << "<li>Das Formular hat noch keinen Namen: Tragen Sie auf der Seite <b>Einstellungen</b> unter <b>Name "
               "des Formulars</b> einen Namen ein (Buchstaben und „_“).<br>";
        QTest::newRow("subject")
            << 1 << "ed_betreff"
            << ""
            << "<li>Die E-Mails brauchen einen Betreff: Tragen Sie auf der Seite <b>Einstellungen</b> unter "
               "<b>Betreff</b> einen Betreff ein.<br>";
        QTest::newRow("CGI field name")
            << 1 << "ed_hd_subject"
            << ""
            << "<li>Ihr CGI-Script braucht den Feldnamen für „Betreff“: Tragen Sie auf der Seite "
               "<b>Einstellungen</b> unter <b>CGI-Feldnamen</b>, <b>Betreff</b> den Namen ein, den Ihr Script "
               "erwartet.<br>";
        // The CGI field names only matter to method 1; PHP methods ignore an empty one.
        QTest::newRow("CGI field name unused by PHP") << 2 << "ed_hd_subject"
                                                      << ""
                                                      << "";
    }
    void problemSentences()
    {
        QFETCH(int, method);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, line);
        FormDocument doc = completeDoc();
        FormSettings &s = doc.settings;
        s.setNumber(Setting::rad_action, method);
        fillCgiFieldNames(s);
        // The key must exist, or the dereference fails.
        const Setting setting = *settingByKey(key);
        s.setText(setting, value);
        QVector<FormProblem> problems = formProblems(doc);
        // Problems without a setting, such as the delivery or field reports, are removed, so only
        // what the one changed setting causes is compared.
        problems.removeIf([](const FormProblem &p) { return !p.setting; });
        if (line.isEmpty()) {
            QVERIFY(problems.isEmpty());
        } else {
            // On top of completeDoc() a single setting can cause at most one sentence, and it must
            // name that setting.
            QCOMPARE(problems.size(), 1);
            QCOMPARE(problems[0].line, line);
            QCOMPARE(problems[0].setting, std::optional<Setting>(setting));
        }
    }

    // Owner texts that keep their markup and run a script, carry an event
    // attribute or leave an element open: one report for all of them, the
    // places named as text.
    void ownerMarkupIsReportedOnce_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("expected"); // empty: no report
        // Bold, line breaks and links are plain markup the owner may want, so no report is
        // expected for them.
        QTest::newRow("markup the owner means") << "<b>Name</b>"
                                                << "Kontakt<br><a href=\"/\">Start</a>" << QString();
        // Two places in one report: the unclosed <i> in the title and the script in the label,
        // joined in a single list item with the field name escaped.
        QTest::newRow("label with a script and an open heading")
            << "Name<script>alert(1)</script>"
            << "<i>Kontakt"
            << "<li class=\"beige\"><b>Texte, die die Seite verändern:</b> die Überschrift öffnet ein Element, das "
               "nicht "
               "geschlossen wird (es wirkt dann auf den Rest der Seite); die Beschriftung des Feldes „a&lt;b“ startet "
               "ein Script. In Beschriftungen, Überschrift und Einleitung kommt Ihr HTML unverändert in die Seite. Ist "
               "das nicht gewollt, entfernen Sie dort das Script oder schließen Sie das Element.<br>";
        // An onclick attribute counts even without a script element.
        QTest::newRow("event attribute")
            << "<span onclick=\"x()\">Name</span>"
            << "Kontakt"
            << "<li class=\"beige\"><b>Texte, die die Seite verändern:</b> die Beschriftung des Feldes „a&lt;b“ hat "
               "ein "
               "Attribut wie onclick, das ein Script startet. In Beschriftungen, Überschrift und Einleitung kommt Ihr "
               "HTML unverändert in die Seite. Ist das nicht gewollt, entfernen Sie dort das Script oder schließen Sie "
               "das Element.<br>";
    }
    void ownerMarkupIsReportedOnce()
    {
        QFETCH(QString, label);
        QFETCH(QString, title);
        QFETCH(QString, expected);
        FormDocument doc = newDoc();
        doc.settings.setText(Setting::ed_title, title);
        // The field name carries a '<' so the test can see that places are named as text: it must
        // show up as "a&lt;b".
        doc.fields[0][FieldName] = "a<b";
        doc.fields[0][LabelText] = label;
        doc.fields[0][Prototype] = "<input type=\"text\">";
        QCOMPARE(markupWarning(doc), expected);
        const std::optional<QStringList> page = buildErrorPage(doc, numberedTemplate());
        QVERIFY(page.has_value());
        // count() matches whole lines, so the report must appear once as a separate line, and not
        // at all when none is expected.
        QCOMPARE(page->count(expected), expected.isEmpty() ? 0 : 1);
        if (!expected.isEmpty())
            QVERIFY(errorReasons(doc).contains(plainTextOfHtml(expected)));
    }

    // Who gets the hint about the visitor's e-mail field: the own form
    // mailer answers to any e-mail field, the others only to "SenderMail".
    void visitorAddressHint_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("emailFlag");
        QTest::addColumn<QString>("hint"); // the start of the hint, empty for none
        // For the own mailer, a field flagged as e-mail or named SenderMail satisfies it; for
        // method 2 only the exact name SenderMail does, whatever the flag says.
        QTest::newRow("own mailer, e-mail field") << 3 << "Email" << true << "";
        QTest::newRow("own mailer, SenderMail") << 3 << "SenderMail" << false << "";
        QTest::newRow("own mailer, no e-mail field") << 3 << "Name" << false << "<b>Kein E-Mail-Feld:</b>";
        QTest::newRow("maker's mailer, e-mail field") << 2 << "Email" << true << "<b>Kein Feld „SenderMail“:</b>";
        QTest::newRow("maker's mailer, SenderMail") << 2 << "SenderMail" << false << "";
        QTest::newRow("mail") << 0 << "Name" << false << "";
    }
    void visitorAddressHint()
    {
        QFETCH(int, method);
        QFETCH(QString, name);
        QFETCH(bool, emailFlag);
        QFETCH(QString, hint);
        FormDocument doc = newDoc();
        doc.settings.setNumber(Setting::rad_action, method);
        doc.fields[0][FieldName] = name;
        doc.fields[0][Prototype] = "<input type=\"text\">";
        // IsEmail is stored as text: "-1" for set and "0" for not set.
        doc.fields[0][IsEmail] = emailFlag ? "-1" : "0";
        const std::optional<QStringList> page = buildErrorPage(doc, numberedTemplate());
        QVERIFY(page.has_value());
        const QString text = page->join(u'\n');
        // Each of the two hint starts must appear exactly when it is the expected one, so at most
        // one hint shows and none for plain mail.
        for (const QString &start :
             {QStringLiteral("<b>Kein E-Mail-Feld:</b>"), QStringLiteral("<b>Kein Feld „SenderMail“:</b>")})
            QCOMPARE(text.contains(start), start == hint);
    }

    void captchaAndSenderFields()
    {
        FieldList f;
        // An empty field list has no captcha.
        QVERIFY(!hasCaptchaField(f));
        f[1][FieldName] = "Captcha";
        QVERIFY(!hasCaptchaField(f)); // slot 0 must be occupied
        f[0][FieldName] = "Name";
        QVERIFY(hasCaptchaField(f));
        f[1][FieldName] = "Sicherheit";
        f[1][TypeName] = "Captcha";
        QVERIFY(!hasCaptchaField(f)); // the name counts, not the type
        f[2][FieldName] = "SenderMail";
        QVERIFY(hasSenderMailField(f));
        // The name match is case-sensitive: upper case no longer counts as SenderMail.
        f[2][FieldName] = "SENDERMAIL";
        QVERIFY(!hasSenderMailField(f));
    }

    void shortTemplateStillGetsItsReports()
    {
        // A two-line template is shorter than the insertion point, so the reports are placed after
        // both lines instead of being lost.
        const std::optional<QStringList> page = buildErrorPage(newDoc(), {"<ul>", "</ul>"});
        QVERIFY(page.has_value());
        QCOMPARE(page->first(), QStringLiteral("<ul>"));
        // Index 2 is the first report, which means "<ul>" and the second template line come first
        // and the seven reports follow: 2 + 7 = 9 lines.
        QCOMPARE(page->at(2), kDeliveryReport);
        QCOMPARE(page->size(), 9);
    }

    // A form sent to a placeholder address, or without one, looks finished
    // and delivers nothing; the captcha image of a placeholder address is
    // missing from the page.
    void placeholderAddressesAreReported_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("captcha");
        QTest::addColumn<bool>("captchaField");
        QTest::addColumn<QStringList>("reports");
        const QString own = QStringLiteral("https://firma.de/formmailer.php");
        const QString ownCaptcha = QStringLiteral("https://firma.de/captcha.php");
        QTest::newRow("own addresses") << 2 << own << ownCaptcha << true << QStringList();
        QTest::newRow("scripts beside the page")
            << 3 << selfHostedMailerScript() << selfHostedCaptchaScript() << true << QStringList();
        QTest::newRow("placeholder mailer")
            << 2 << defaultMailerUrl() << ownCaptcha << true << QStringList{kDeliveryReport};
        QTest::newRow("empty mailer, self-hosted")
            << 3 << QString() << ownCaptcha << true << QStringList{kDeliveryReport};
        QTest::newRow("placeholder CGI") << 1 << defaultMailerUrl() << ownCaptcha << true
                                         << QStringList{kDeliveryReport};
        QTest::newRow("placeholder captcha") << 3 << own << defaultCaptchaUrl() << true << QStringList{kCaptchaReport};
        QTest::newRow("both") << 2 << defaultMailerUrl() << QString() << true
                              << QStringList{kDeliveryReport, kCaptchaReport};
        QTest::newRow("placeholder captcha, no captcha on the page")
            << 3 << own << defaultCaptchaUrl() << false << QStringList();
        QTest::newRow("mail needs no script")
            << 0 << defaultMailerUrl() << defaultCaptchaUrl() << true << QStringList();
    }
    void placeholderAddressesAreReported()
    {
        QFETCH(int, method);
        QFETCH(QString, action);
        QFETCH(QString, captcha);
        QFETCH(bool, captchaField);
        QFETCH(QStringList, reports);
        FormDocument doc = newDoc();
        FormSettings &s = doc.settings;
        // Every setting is given an own value so that only the placeholder reports can remain.
        s.setText(Setting::ed_empfaenger, "info@firma.de");
        s.setText(Setting::ed_dankepage, "http://firma.de/danke.html");
        s.setText(Setting::ed_hd_empfaenger, "recipient");
        s.setText(Setting::ed_hd_subject, "subject");
        s.setText(Setting::ed_hd_dankepage, "url");
        s.setText(Setting::ed_sender, "formular@firma.de");
        s.setNumber(Setting::rad_action, method);
        s.setText(Setting::ed_action, action);
        s.setText(Setting::cmb_url_captcha, captcha);
        // A SenderMail field keeps the visitor-address hint off the page, so it does not disturb
        // the comparison of reports.
        doc.fields[0][FieldName] = "SenderMail";
        doc.fields[1][FieldName] = "Captcha";
        // Without a prototype the Captcha field puts no captcha on the page, so a placeholder
        // captcha address is not reported; see the row at 578.
        if (captchaField)
            doc.fields[1][Prototype] = "<input type=\"text\" name=\"sicherheitscode\" size=\"4\">";
        const std::optional<QStringList> page = buildErrorPage(doc, numberedTemplate());
        QCOMPARE(page.has_value(), !reports.isEmpty());
        if (page)
            QCOMPARE(page->mid(13, reports.size() + 1), reports + QStringList{"T13"});
        // The status lines keep to their nine checks.
        QCOMPARE(statusLines(doc).size(), 9);
    }

    void templateFromFileOrBuiltIn()
    {
        QTemporaryDir dir;
        // The temporary directory holds no template file, so the built-in template is returned.
        const QStringList builtIn = errorPageTemplate(dir.path());
        QVERIFY(builtIn.size() >= 21);
        // Every insertion point lies inside the list of the template.
        const qsizetype open = builtIn.indexOf("<ul>");
        const qsizetype close = builtIn.indexOf("</ul>");
        QVERIFY(open >= 0 && open < 13 && close > 20);
        // A fehler.dat file in the directory replaces the built-in template entirely; its single
        // line comes back unchanged.
        writeTextLines(dir.filePath("fehler.dat"), {"eigen"});
        QCOMPARE(errorPageTemplate(dir.path()), QStringList({"eigen"}));
    }

    void exportWritesPageAndStyleSheet()
    {
        QTemporaryDir dir;
        const QString css = dir.filePath("css/form.css");
        QDir().mkpath(dir.filePath("css"));
        QDir().mkpath(dir.filePath("out"));
        writeTextLines(css, {"p {}"});
        FormDocument doc = newDoc();
        // Style type 2 with a path makes the export copy that file beside the page.
        doc.settings.setNumber(Setting::rad_use_css_type, 2);
        doc.settings.setText(Setting::ed_ext_css_path, css);
        Failure error;
        QVERIFY(exportPageFiles(doc, {"<html>", "</html>"}, dir.filePath("out/seite.html"), &error));
        QFile page(dir.filePath("out/seite.html"));
        QVERIFY(page.open(QIODevice::ReadOnly));
        // Each template line is written with a CRLF ending, the last line included.
        QCOMPARE(page.readAll(), QByteArray("<html>\r\n</html>\r\n"));
        QVERIFY(QFileInfo::exists(dir.filePath("out/form.css")));

        // The folder "fehlt" was never created, so writing the page fails and the message names
        // the full path.
        QVERIFY(!exportPageFiles(doc, {"x"}, dir.filePath("fehlt/seite.html"), &error));
        QCOMPARE(error.message,
                 QStringLiteral("Datei %1 kann nicht erstellt werden").arg(dir.filePath("fehlt/seite.html")));
    }

    void exportTellsARefusedStyleSheet()
    {
        // A project that names a private file as its style sheet: the page
        // is exported, the file is not published beside it, and the user
        // learns why.
        QTemporaryDir dir;
        const QString secret = dir.filePath("geheim.txt");
        writeTextLines(secret, {"Passwort"});
        QDir().mkpath(dir.filePath("out"));
        FormDocument doc = newDoc();
        doc.settings.setNumber(Setting::rad_use_css_type, 2);
        doc.settings.setText(Setting::ed_ext_css_path, secret);
        Failure error, problem;
        // The export itself succeeds; the refused style sheet is reported through the extra
        // problem output, while the error stays empty.
        QVERIFY(exportPageFiles(doc, {"<html>", "</html>"}, dir.filePath("out/seite.html"), &error, &problem));
        QCOMPARE(problem.message, styleSheetRefusedError(secret));
        QVERIFY(error.message.isEmpty());
        QVERIFY(QFileInfo::exists(dir.filePath("out/seite.html")));
        // The page exists but the named file is not copied into the output folder.
        QVERIFY(!QFileInfo::exists(dir.filePath("out/geheim.txt")));
    }
};

// The tests run without a GUI application, and the moc output is included because the Q_OBJECT
// class is declared in this source file.
QTEST_GUILESS_MAIN(ChecksTest)
#include "tst_checks.moc"
