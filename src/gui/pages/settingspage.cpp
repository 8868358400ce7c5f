/*
 * Runs the behaviour of the settings page that goes beyond plain value binding: the style sheet
 * source tab and its two CSS editors, the notes on who sends a mail and where replies go, the
 * address drop-down choices, a one-time note on the Windows-1252 charset, and storing the sender
 * choice in the application settings. attach() must come before showDocument(),
 * setAddressChoices() and the button handlers, which all use m_document; changeEvent() checks for
 * it. m_syncingCssPage breaks the loop between the tab page shown and the rad_use_css_type
 * setting, and keeps the editor's text from being stored back while the document's own text is
 * shown.
 */
#include "settingspage.h"

#include "common/codeeditor.h"
#include "pages/appchoices.h"
#include "pages/settingsbinder.h"
#include "pages/userfiles.h"
#include "session/documenthistory.h"

#include "base/textfile.h"
#include "common/dialogs.h"
#include "document/addresses.h"
#include "document/fieldqueries.h"
#include "document/formdocument.h"
#include "document/processingmethod.h"
#include "document/selfhostedmailer.h"
#include "generator/escaping.h"
#include "generator/stylesheet.h"
#include "lists/addresslist.h"
#include "pages/fontlists.h"
#include "pages/settingsbinder.h"
#include "preview/regeneration.h"
#include "program/programdata.h"
#include "session/documenthistory.h"

#include "ui_settingspage.h"

#include <Qsci/qscilexercss.h>
#include <Qsci/qsciscintilla.h>

namespace quorvant {

namespace {

// Only marked for translation here; it is translated by tr() where it is used and passed through
// qtFileFilter before it reaches the file dialog.
const char *const kCssFilter
    = QT_TRANSLATE_NOOP("quorvant::SettingsPage", "CSS-Datei (*.css)|*.css|Alle Dateien (*.*)|*.*");

// Replaces the choices of an address drop-down and shows the text.
void setChoices(QComboBox *box, const QStringList &items, const QString &text)
{
    // Without the blocker, clear() and addItems() would send passing texts, such as an empty one,
    // to the binder's store(), which would write them into the document.
    const QSignalBlocker block(box);
    box->clear();
    box->addItems(items);
    // findText gives -1 for a text the list lacks; setEditText then still shows it in an editable
    // box. Example: "mail.php" not listed gives no current entry, but the field reads "mail.php".
    box->setCurrentIndex(box->findText(text, Qt::MatchExactly));
    box->setEditText(text);
    if (box->lineEdit())
        box->lineEdit()->setCursorPosition(0);
}

} // namespace

SettingsPage::SettingsPage(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::SettingsPage>())
{
    ui->setupUi(this);
    setUpCodeEditor(ui->syn_css, new QsciLexerCSS(ui->syn_css));
    setUpCodeEditor(ui->syn_css_file, new QsciLexerCSS(ui->syn_css_file));
    // This view only shows the content of the external file.
    ui->syn_css_file->setReadOnly(true);
    // These buttons are passed on as the page's own signals for the window to open the list
    // editors.
    connect(ui->btn_edit_fmm, &QAbstractButton::clicked, this, &SettingsPage::mailerListRequested);
    connect(ui->btn_edit_cap, &QAbstractButton::clicked, this, &SettingsPage::captchaListRequested);
    connect(ui->btn_email_list, &QAbstractButton::clicked, this, &SettingsPage::emailListRequested);
}

SettingsPage::~SettingsPage() = default;

void SettingsPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        fontlists::retranslate(ui->cmb_fonts_inp);
        // Before attach() there is no document to describe.
        if (m_document)
            showMailerNotes();
    }
    QWidget::changeEvent(event);
}

void SettingsPage::showMailerNotes()
{
    const FormDocument &doc = m_document->document();
    const int method = doc.settings.number(Setting::rad_action);
    const bool fixed = doc.settings.flag(Setting::rad_fix_sender);
    QString text;
    // Any other processing method gets no note, and the empty text hides the label below.
    if (method == int(ProcessingMethod::OwnPhp)) {
        // The form mailer Quorvant exports: the sender is never the
        // visitor (mail providers refuse mails in other people's names);
        // a reply goes to the visitor's address wherever the form has one.
        const QString field = visitorAddressField(doc.fields);
        // The field's label as plain text is shown when it has one; otherwise the field name.
        QString shown = field;
        if (const std::optional<int> slot = doc.fields.slotOfName(field))
            if (const QString label = plainTextOfHtml(doc.fields[*slot].label()).trimmed(); !label.isEmpty())
                shown = label;
        // A fixed sender only counts when its address is not a placeholder; otherwise the
        // recipient's own address is named.
        const QString from = fixed && !isPlaceholderMailAddress(doc.settings.text(Setting::ed_sender))
            ? tr("Die E-Mails kommen von der Adresse des Absenders.")
            : tr("Die E-Mails kommen von Ihrer eigenen Adresse (des Empfängers).");
        // Without an e-mail field the note also warns that replies cannot reach the visitor.
        text = field.isEmpty()
            ? from + u' '
                + tr("Das Formular hat kein E-Mail-Feld: Eine Antwort ginge an diesen Absender, nicht an den "
                     "Besucher. Legen Sie ein Feld „E-Mail“ an.")
            : from + u' ' + tr("Antworten gehen an die Adresse, die der Besucher in „%1“ einträgt.").arg(shown);
    } else if (method == int(ProcessingMethod::HostedPhp)) {
        text = fixed ? tr("Die E-Mails kommen von der Adresse des Absenders; Antworten gehen dorthin.")
                     : tr("Die E-Mails kommen von der Adresse, die der Besucher ins Feld „SenderMail“ einträgt; "
                          "Antworten gehen an ihn.");
    }
    ui->lbl_reply_to->setText(text);
    ui->lbl_reply_to->setVisible(!text.isEmpty());
    // The self-hosted mailer keeps spam out by itself.
    ui->lbl_spam_protection->setVisible(method == int(ProcessingMethod::OwnPhp)
                                        || targetsSelfHostedMailer(doc.settings));
}

void SettingsPage::attach(const GenerationInputs &inputs, SettingsBinder *binder, const ProgramFolders &folders,
                          const AppSettings *appSettings)
{
    m_inputs = inputs;
    m_document = inputs.document;
    m_binder = binder;
    m_folders = folders;
    m_appSettings = appSettings;
    // Only these settings change the notes, so other keystrokes do not rebuild them.
    connect(m_document, &DocumentController::settingChanged, this, [this](Setting s) {
        if (s == Setting::rad_use_css_type)
            styleSheetSourceChanged();
        // Only what decides the sender and the reply: not every key typed
        // into another setting.
        if (s == Setting::rad_action || s == Setting::rad_fix_sender || s == Setting::rad_dyn_sender
            || s == Setting::ed_sender || s == Setting::ed_action)
            showMailerNotes();
    });
    // Batch changes, field changes and a reset document can all change the notes, so these rebuild
    // them whole.
    connect(m_document, &DocumentController::settingsChanged, this, &SettingsPage::showMailerNotes);
    connect(m_document, &DocumentController::fieldsChanged, this, &SettingsPage::showMailerNotes);
    connect(m_document, &DocumentController::documentReset, this, &SettingsPage::showMailerNotes);
    // Shows the notes for the current document at once rather than at the first change.
    showMailerNotes();
    // Choosing where the style sheet comes from shows its page, and the
    // other way round.
    connect(ui->pag_css, &QTabWidget::currentChanged, this, [this](int index) {
        if (m_syncingCssPage)
            return;
        m_syncingCssPage = true;
        m_document->changeSettings(tr("Stilvorlage wählen"), {Setting::rad_use_css_type},
                                   [index](FormSettings &s) { s.setNumber(Setting::rad_use_css_type, index); });
        m_syncingCssPage = false;
    });
    // Text set by "get code" or "new code" arrives here too and is stored; only showDocument()
    // suppresses it.
    connect(ui->syn_css, &QsciScintilla::textChanged, this, [this] {
        if (m_syncingCssPage)
            return;
        m_document->setStyleSheet(splitText(ui->syn_css->text()),
                                  m_document->history().typingKey(QStringLiteral("syn_css")));
    });
    connect(ui->btn_get_css_code, &QAbstractButton::clicked, this, [this] {
        const GenerationContext gen = m_inputs.context();
        ui->syn_css->setText(editorText(generatedStyleBlock(gen)));
    });
    connect(ui->btn_new_css_code, &QAbstractButton::clicked, this, [this] {
        QStringList lines;
        const QString path = m_folders.file(QStringLiteral("css_temp.dat"));
        // If the template file cannot be read, the editor keeps its text.
        if (!readTextLines(path, &lines)) {
            showError(window(), fileOpenError(path));
            return;
        }
        ui->syn_css->setText(editorText(lines));
    });
    connect(ui->btn_open_css_file, &QAbstractButton::clicked, this, [this] {
        const QString path
            = dialogs().openFileName(window(), tr("CSS-Datei öffnen"), QString(), qtFileFilter(tr(kCssFilter)));
        // An empty path means the dialog was cancelled.
        if (path.isEmpty())
            return;
        // The signal goes out before the path is stored and the file is shown.
        emit styleSheetChosen(path);
        setStyleSheetFile(path);
    });
    // An empty path clears the setting and empties the file view.
    connect(ui->btn_del_css_file, &QAbstractButton::clicked, this, [this] { setStyleSheetFile(QString()); });
    connect(ui->btn_open_pic_link, &QAbstractButton::clicked, this,
            [this] { chooseProgramPicture(window(), *m_document, m_folders, Setting::ed_pic_link); });
    connect(ui->btn_del_pic_link, &QAbstractButton::clicked, this,
            [this] { m_document->setSettingText(Setting::ed_pic_link, QString()); });

    // Choosing Windows-1252 tells once what it means for visitors; opening
    // a project that has it says nothing.
    connect(ui->cmb_charset, &QComboBox::activated, this, [this](int index) {
        // activated fires only on a user's choice, so loading a project with this charset shows
        // nothing; the flag limits the note to once per page.
        if (index != 0 || m_charsetNoteShown)
            return;
        m_charsetNoteShown = true;
        showInformation(window(),
                        tr("Die Seite wird in Windows-1252 geschrieben. Ihre eigenen Texte zeigt sie in jeder Schrift "
                           "richtig. Was Besucher an Zeichen außerhalb dieses Zeichensatzes eintippen (zum Beispiel "
                           "polnische, griechische, kyrillische oder chinesische Buchstaben und Emojis), schickt der "
                           "Browser als Zeichencodes wie &#321; statt als Buchstaben; nur ein Formmailer, der sie "
                           "zurückverwandelt (wie der mitgelieferte), macht daraus wieder Text. UTF-8 kennt alle "
                           "Zeichen."));
    });

    // Each click on a sender choice is kept in the settings file.
    for (QAbstractButton *b :
         {static_cast<QAbstractButton *>(ui->rad_fix_sender), static_cast<QAbstractButton *>(ui->rad_dyn_sender)}) {
        // Both sender keys are written on each click, so the settings file always holds the
        // current pair.
        connect(b, &QAbstractButton::clicked, this, [this] {
            writeAppBools(window(), *m_appSettings,
                          {{appkeys::Sender, appkeys::Fixed, ui->rad_fix_sender->isChecked()},
                           {appkeys::Sender, appkeys::Dynamic, ui->rad_dyn_sender->isChecked()}});
        });
    }
}

void SettingsPage::fillFontLists(const QStringList &installed)
{
    fontlists::fill(ui->cmb_fonts_inp, installed);
}

void SettingsPage::loadAddressLists(const ProgramFolders &folders)
{
    // The two script addresses start at their first entry, the recipient
    // with none.
    const QStringList mailers = readAddressList(folders.file(QLatin1String(MailerListFile)));
    const QStringList captchas = readAddressList(folders.file(QLatin1String(CaptchaListFile)));
    // value(0) gives an empty text when a list file yields no entries.
    setChoices(ui->ed_action, mailers, mailers.value(0));
    setChoices(ui->cmb_url_captcha, captchas, captchas.value(0));
    setChoices(ui->cmb_empfaenger, readAddressList(folders.file(QLatin1String(RecipientListFile))), QString());
}

void SettingsPage::setAddressChoices(Setting setting, const QStringList &entries)
{
    auto *box = qobject_cast<QComboBox *>(m_binder->control(setting));
    // A setting without a bound drop-down gets no choices.
    if (!box)
        return;
    const FormSettings &settings = m_document->settings();
    setChoices(box, entries, settings.text(setting));
    // setChoices() blocks signals, so an empty recipient would stay empty until a key press;
    // storing the first entry makes the binder show it now.
    if (setting == Setting::ed_empfaenger && settings.text(setting).isEmpty() && !entries.isEmpty()) {
        // The page shows the recipient now, not at the next key press.
        m_document->changeSettings(tr("Einstellung ändern"), {setting},
                                   [&](FormSettings &s) { s.setText(setting, entries.constFirst()); });
    }
}

void SettingsPage::showDocument()
{
    // Setting the tab and the editor text here must not feed back into the document, hence the
    // guard.
    m_syncingCssPage = true;
    ui->pag_css->setCurrentIndex(m_document->settings().number(Setting::rad_use_css_type));
    ui->syn_css->setText(editorText(m_document->document().styleSheet));
    m_syncingCssPage = false;
    // The external file is read again, since its path may belong to a different document.
    showExternalStyleSheet();
}

void SettingsPage::styleSheetSourceChanged()
{
    // A change made by the tab handler itself is already shown.
    if (m_syncingCssPage)
        return;
    m_syncingCssPage = true;
    ui->pag_css->setCurrentIndex(m_document->settings().number(Setting::rad_use_css_type));
    m_syncingCssPage = false;
}

void SettingsPage::setStyleSheetFile(const QString &path)
{
    m_document->changeSettings(tr("Stilvorlage wählen"), {Setting::ed_ext_css_path},
                               [&](FormSettings &s) { s.setText(Setting::ed_ext_css_path, path); });
    // The file view is filled at once from the new path.
    showExternalStyleSheet();
}

void SettingsPage::showExternalStyleSheet()
{
    const QString path = m_document->settings().text(Setting::ed_ext_css_path);
    // An empty path skips the read; no path and a read yielding no text both leave the view empty.
    const std::optional<QString> text = path.isEmpty() ? std::optional<QString>() : readUserTextFile(path);
    ui->syn_css_file->setText(text.value_or(QString()));
}

} // namespace quorvant
