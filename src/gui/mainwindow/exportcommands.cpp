/*
 * Runs the two export commands: the HTML page export and the form mailer export. exportPage warns
 * about a missing captcha, asks for a file, rebuilds the page through the regeneration controller
 * and writes it with its style sheet. exportMailer first gets the user's consent to switch the
 * processing method, then asks for a folder and settles which existing files are replaced. It
 * writes the mailer from the generation context, and only after that succeeds does it copy the
 * self-hosted settings into the document. It ends with one summary message and a status line, the
 * latter only when a status callback is set.
 */
#include "exportcommands.h"

#include "common/dialogs.h"
#include "document/fieldqueries.h"
#include "document/processingmethod.h"
#include "document/selfhostedmailer.h"
#include "mailer/mailerexport.h"
#include "mainwindow/filecommands.h"
#include "preview/regeneration.h"
#include "session/documentcontroller.h"

#include <QDir>

namespace quorvant {

namespace {

// The filter uses "|" separators and goes through qtFileFilter; QT_TRANSLATE_NOOP only marks it,
// and tr() translates it where it is used.
const char *const kExportFilter = QT_TRANSLATE_NOOP("quorvant::ExportCommands", "Html-Datei|*.html;*.htm");

} // namespace

ExportCommands::ExportCommands(QWidget *owner, DocumentController *document, RegenerationController *regeneration,
                               FileCommands *files, QObject *parent)
    : QObject(parent), m_owner(owner), m_document(document), m_regen(regeneration), m_files(files)
{}

void ExportCommands::exportPage()
{
    // The maker's form mailer takes only forms with a captcha.
    if (mailerRequiresCaptcha(m_document->settings()) && !hasCaptchaField(m_document->fields())) {
        // The texts are looked up under the main window's name, so this warning uses the same
        // strings as that window.
        const QString window = QStringLiteral("TForm1");
        // The warning only informs, with a single Ok button; the export goes on afterwards either
        // way.
        dialogs().message(m_owner, QMessageBox::NoIcon,
                          namedString(window, QStringLiteral("str_no_captcha")) + u'\n'
                              + namedString(window, QStringLiteral("str_set_captcha")) + u'\n'
                              + namedString(window, QStringLiteral("str_ts_captcha")),
                          QMessageBox::Ok);
    }
    // The page is written in the layout the form chose: the dialog and the
    // confirmation say which.
    const bool positioned = isPositionedLayout(m_document->settings());
    // The dialog itself confirms overwriting and adds the suffix "html" when none is typed; the
    // proposed name comes from the file commands.
    const QString path
        = dialogs().saveFileName(m_owner,
                                 positioned ? tr("Exportieren als HTML-Datei – positioniertes Layout")
                                            : tr("Exportieren als HTML-Datei – Tabellen-Layout"),
                                 m_files->proposedFile(QStringLiteral("html")), qtFileFilter(tr(kExportFilter)),
                                 QStringLiteral("html"), DialogService::ConfirmOverwrite);
    // An empty path means the dialog was cancelled; nothing is rebuilt or written.
    if (path.isEmpty())
        return;
    // The page of the source view, rebuilt now.
    if (m_showSource)
        m_showSource();
    // Regenerating before lastPage() is read means the file holds the current document, not a page
    // built before the latest edits.
    m_regen->regenerate();
    Failure error;
    Failure styleSheet;
    // A failed page write aborts with its error; a style sheet that could not be copied is
    // reported separately in styleSheet, and the page still counts as exported.
    if (!exportPageFiles(m_document->document(), m_regen->lastPage(), path, &error, &styleSheet)) {
        showError(m_owner, error.message);
        return;
    }
    // The page is there; a linked style sheet that did not come along is
    // told, or the page would look unstyled on the web without a word.
    const QString file = QDir::toNativeSeparators(path);
    // This is only a warning; the status line below is still set.
    if (!styleSheet.message.isEmpty())
        dialogs().message(m_owner, QMessageBox::Warning,
                          tr("Die Seite ist nach %1 exportiert, ihr Stylesheet aber nicht:").arg(file) + u'\n'
                              + styleSheet.message,
                          QMessageBox::Ok);
    if (m_status)
        m_status(positioned ? tr("Seite im positionierten Layout exportiert nach %1").arg(file)
                            : tr("Seite im Tabellen-Layout exportiert nach %1").arg(file));
}

bool ExportCommands::confirmSelfHostedMailer()
{
    // The processing method is stored as a number and compared with the ProcessingMethod values.
    const int method = m_document->settings().number(Setting::rad_action);
    // Any method other than Mail or OwnCgi returns true without asking; for those two, only the
    // answer Yes returns true.
    return (method != int(ProcessingMethod::Mail) && method != int(ProcessingMethod::OwnCgi))
        || dialogs().message(m_owner, QMessageBox::Question,
                             tr("Der Formmailer nimmt Formulare an, die an einen PHP-Formmailer gesendet werden. "
                                "Soll das Formular auf \"PHP-Formmailer auf Ihrem Webspace\" umgestellt werden?"),
                             QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}

QStringList ExportCommands::adoptSelfHostedSettings()
{
    // The form now is the one beside the mailer: the settings say so, and
    // the checks no longer report placeholder addresses.
    QStringList changed;
    // When no self-hosted settings are needed, the document is not touched, nothing is regenerated
    // and the list comes back empty.
    if (!needsSelfHostedSettings(m_document->document()))
        return changed;
    // This copy is kept because changeSettings below overwrites the document's settings, and the
    // comparisons need the old values.
    const FormSettings before = m_document->settings();
    // The target settings are taken from a self-hosted version of the whole document; only the
    // three settings compared here produce sentences.
    const FormSettings settings = selfHostedMailerDocument(m_document->document()).settings;
    if (settings.number(Setting::rad_action) != before.number(Setting::rad_action))
        changed << tr("Das Formular wird jetzt an den Formmailer gesendet (\"PHP-Formmailer auf Ihrem Webspace\").");
    if (settings.text(Setting::ed_action) != before.text(Setting::ed_action))
        changed << tr("Als Adresse des Formmailers steht unter \"Einstellungen\" jetzt %1.")
                       .arg(settings.text(Setting::ed_action));
    if (settings.text(Setting::cmb_url_captcha) != before.text(Setting::cmb_url_captcha))
        changed << tr("Als Adresse des Captcha-Bildes steht unter \"Einstellungen\" jetzt %1.")
                       .arg(settings.text(Setting::cmb_url_captcha));
    // The change goes through the controller with a label and the three affected settings; the
    // lambda assigns the whole computed settings object.
    m_document->changeSettings(tr("Formmailer exportieren"),
                               {Setting::rad_action, Setting::ed_action, Setting::cmb_url_captcha},
                               [&](FormSettings &s) { s = settings; });
    // Rebuilding keeps the generated page in step with the switched settings.
    m_regen->regenerate();
    return changed;
}

void ExportCommands::exportMailer()
{
    // The snapshot is taken before anything else, and the layout written into the request is read
    // from it.
    const FormSettings before = m_document->settings();
    // A No ends the command before any folder is asked for.
    if (!confirmSelfHostedMailer())
        return;
    const QString folder
        = dialogs().existingFolder(m_owner, tr("Ordner für den Formmailer wählen"), m_files->startFolder());
    if (folder.isEmpty())
        return;
    const QString shownFolder = QDir::toNativeSeparators(folder);
    // The page name comes from the document's current file name, so a renamed form produces a
    // different page file.
    const QString pageFile = mailerPageFileName(m_document->document().currentFileName);
    // All mailer files already in the folder are listed in one question; any answer other than Yes
    // aborts.
    const QStringList present = mailerFilesToReplace(folder, pageFile);
    if (!present.isEmpty()
        && dialogs().message(m_owner, QMessageBox::Question,
                             tr("Im Ordner %1 gibt es schon Dateien des Formmailers (%2). Sollen sie ersetzt werden?")
                                 .arg(shownFolder, present.join(QStringLiteral(", "))),
                             QMessageBox::Yes | QMessageBox::No)
            != QMessageBox::Yes)
        return;

    MailerExportRequest request;
    request.folder = folder;
    request.pageFileName = pageFile;
    request.positioned = isPositionedLayout(before);
    // A page an earlier export wrote under another name would go onto the
    // web space beside the new one, with the old form on it.
    const QString stale = stalePageIn(folder, pageFile);
    // Three answers are possible: Cancel aborts, Yes deletes the old page, and No keeps it, with
    // removeStalePage left as it is.
    if (!stale.isEmpty()) {
        const QMessageBox::StandardButton answer = dialogs().message(
            m_owner, QMessageBox::Question,
            tr("Im Ordner %1 liegt noch die Seite %2 aus einem früheren Export dieses Formmailers; das Formular "
               "heißt jetzt %3. Soll %2 gelöscht werden, damit nicht beide Seiten auf Ihren Webspace kommen?")
                .arg(shownFolder, stale, pageFile),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        if (answer == QMessageBox::Cancel)
            return;
        request.removeStalePage = answer == QMessageBox::Yes;
    }

    MailerExportReport report;
    Failure error;
    // On failure the command returns before adoptSelfHostedSettings, so the form's settings stay
    // as they were.
    if (!exportFormMailer(m_regen->context(), request, &report, &error)) {
        showError(m_owner, error.message);
        return;
    }
    // A style sheet problem is shown as a warning, but the export still counts as done.
    if (report.styleSheet)
        dialogs().message(m_owner, QMessageBox::Warning, report.styleSheet->message, QMessageBox::Ok);
    // The settings are adopted only after the files are on disk.
    const QStringList changed = adoptSelfHostedSettings();

    // What is in the folder, what changed, what is left to do.
    QStringList lines;
    lines << tr("Der Formmailer ist exportiert nach %1:").arg(shownFolder);
    lines << (request.positioned ? tr("• %1: das Formular im positionierten Layout").arg(pageFile)
                                 : tr("• %1: das Formular im Tabellen-Layout").arg(pageFile));
    if (!report.thanksPageWritten.isEmpty())
        lines << tr("• %1: die Dankeseite, die Ihre Besucher nach dem Absenden sehen").arg(report.thanksPageWritten);
    lines << tr("• formmailer.php, formmailer-lib.php, captcha.php, formmailer-config.php, PHPMailer/: der "
                "Formmailer, der Ihnen die Nachrichten sendet");
    lines << tr("• pruefen.php: der Selbsttest, der zeigt, was Ihr Webspace bietet und was fehlt");
    lines << tr("• .htaccess, formmailer-daten/: der Zeichensatz der Seite für den Webserver; Zähler, Fehler und "
                "was der Spamschutz zurückhält");
    lines << tr("• LIESMICH.txt: was beim Hochladen zu beachten ist") << QString();
    if (report.ownHtaccessKept)
        lines << tr("Die Datei .htaccess im Ordner ist Ihre eigene und bleibt, wie sie ist; sie nennt dem Webserver "
                    "den Zeichensatz der Seite nicht.");
    if (!report.stalePage.isEmpty())
        lines << (report.stalePageRemoved
                      ? tr("Die Seite %1 des früheren Exports ist gelöscht.").arg(report.stalePage)
                      : tr("Die Seite %1 des früheren Exports liegt noch im Ordner; laden Sie sie nicht mit hoch.")
                            .arg(report.stalePage));
    // The sentences about changed settings follow the file list and the notes on .htaccess and the
    // old page.
    lines << changed;
    if (!report.thanksPageNote.isEmpty())
        lines << report.thanksPageNote;
    // This keeps exactly one blank line before the upload advice. For example, with no notes and
    // no changes the last entry is the empty line added after LIESMICH.txt, so none is added.
    if (!lines.constLast().isEmpty())
        lines << QString();
    // The self-test address is built from the key the export reported and is indented by four
    // spaces on its own line.
    lines << tr("Laden Sie den ganzen Ordner auf Ihren Webspace, auch die versteckte Datei .htaccess. Öffnen Sie "
                "dort zuerst den Selbsttest neben dem Formular:")
          << QStringLiteral("    ") + selfTestAddress(report.selfTestKey) << tr("und dann %1.").arg(pageFile);
    dialogs().message(m_owner, QMessageBox::Information, lines.join(u'\n'), QMessageBox::Ok);
    if (m_status)
        m_status(tr("Formmailer mit %1 nach %2 geschrieben").arg(pageFile, shownFolder));
}

} // namespace quorvant
