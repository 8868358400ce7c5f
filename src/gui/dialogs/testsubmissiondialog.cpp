/*
 * Runs a trial send of the open form on this machine. startServer checks for PHP, has a TestServer
 * prepare the exported page and start, and opens that page in a PassageView bound to the server's
 * port. A timer polls the server's captured mails; lookForMails parses the new ones, fills the
 * mail chooser and hands one to showMail, which fills the header labels, the text, the source, the
 * sandboxed HTML view and the attachment tree. pageLoaded tells the form page from the answer page
 * by its URL and sets the answer line from the mail count or the page's HTML. stopServer deletes
 * the view before the server and runs on close, on reject and in the destructor.
 */
#include "testsubmissiondialog.h"

#include "base/language.h"
#include "document/fieldqueries.h"
#include "document/processingmethod.h"
#include "mailer/mailerexport.h"
#include "positioning/positionedpage.h"
#include "preview/previewsandbox.h"
#include "trial/testserver.h"
#include "trial/visitor.h"
#include "ui_testsubmissiondialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLocale>
#include <QScreen>
#include <QTreeWidgetItem>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace quorvant {

namespace {

// How often the window looks for a mail that arrived.
constexpr int MailWatchMs = 300;

// Joins addresses for one label line, e.g. {"a@x", "b@y"} gives "a@x, b@y"; an empty list gives an
// empty string.
QString joined(const QStringList &items)
{
    return items.join(QStringLiteral(", "));
}

} // namespace

TestSubmissionDialog::TestSubmissionDialog(const GenerationInputs &inputs, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TestSubmissionDialog>()), m_inputs(inputs)
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    ui->lbl_page_message->hide();
    // When the window is resized, splitter index 0 grows against index 1 in the ratio 3:2.
    ui->spl_test->setStretchFactor(0, 3);
    ui->spl_test->setStretchFactor(1, 2);
    // Only the name column takes spare width; type and size fit their content, and the last
    // section must not stretch, or it would take width from the name.
    ui->tree_attachments->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    ui->tree_attachments->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    ui->tree_attachments->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    ui->tree_attachments->header()->setStretchLastSection(false);
    m_mailWatch.setInterval(MailWatchMs);
    connect(&m_mailWatch, &QTimer::timeout, this, &TestSubmissionDialog::lookForMails);
    // lookForMails and clearMail block this signal while they rebuild the list, so showMail runs
    // only once per rebuild or on a real user choice.
    connect(ui->cmb_mails, &QComboBox::currentIndexChanged, this, &TestSubmissionDialog::showMail);
    connect(ui->btn_close, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(ui->btn_restart, &QAbstractButton::clicked, this, &TestSubmissionDialog::restart);
    // m_view stays null until startServer succeeds, so back and reload do nothing before a server
    // runs.
    connect(ui->btn_back, &QAbstractButton::clicked, this, [this] {
        if (m_view)
            m_view->back();
    });
    connect(ui->btn_reload, &QAbstractButton::clicked, this, [this] {
        if (m_view && m_server)
            m_view->load(QUrl(m_server->pageUrl()));
    });
    // Starts in the empty state, where only the no-mail label is visible.
    clearMail();
}

TestSubmissionDialog::~TestSubmissionDialog()
{
    // Deletes the view before the server its page comes from.
    stopServer();
}

QWebEngineView *TestSubmissionDialog::visitorView() const
{
    return m_view;
}

QString TestSubmissionDialog::serverOrigin() const
{
    return m_server && m_server->isRunning() ? m_server->origin() : QString();
}

bool TestSubmissionDialog::isServing() const
{
    return m_server && m_server->isRunning();
}

bool TestSubmissionDialog::openFor(QString *problem)
{
    // On failure, startServer writes the reason through `problem` and the dialog stays hidden, so
    // `problem` must not be null.
    if (!startServer(problem))
        return false;
    // The window fits the screen it opens on (a small laptop screen too).
    if (!isVisible()) {
        // The dialog can only shrink here: a 1400×900 dialog on a 1366×768 available area becomes
        // 1342×720. This is skipped when the window is already visible, so a size the user chose
        // stays.
        const QWidget *over = parentWidget() ? parentWidget() : this;
        const QSize room = over->screen()->availableGeometry().size() - QSize(24, 48);
        resize(size().boundedTo(room));
    }
    // A second call on an open window only brings it to the front.
    show();
    raise();
    activateWindow();
    return true;
}

bool TestSubmissionDialog::startServer(QString *problem)
{
    // Any earlier server and its view go first, so a restart never leaves two of either.
    stopServer();
    const GenerationContext ctx = m_inputs.context();
    // findPhp is told whether the fields render a captcha input. A non-empty problem ends the
    // start before anything is created.
    const PhpFinding php = findPhp(rendersCaptchaInput(ctx.fields()));
    if (!php.problem.isEmpty()) {
        *problem = php.problem;
        return false;
    }
    // The wait cursor covers prepare and start and is restored before either failure return.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto server = std::make_unique<TestServer>();
    Failure failure;
    const FormDocument &doc = *ctx.doc;
    // start is tried only after prepare succeeded; each writes its own reason into `problem`.
    bool ok = server->prepare(ctx, mailerPageFileName(doc.currentFileName), isPositionedLayout(doc.settings), &failure);
    if (!ok)
        *problem = failure.message;
    else
        ok = server->start(php.program, problem);
    QApplication::restoreOverrideCursor();
    if (!ok)
        return false;
    // The server is kept only once it has started; a failed one is destroyed with the local
    // pointer.
    m_server = std::move(server);

    // m_note is set only for the Mail and OwnCgi methods; otherwise it is empty and showStatus
    // adds nothing to the status line.
    const int method = doc.settings.number(Setting::rad_action);
    m_note = method == int(ProcessingMethod::Mail) || method == int(ProcessingMethod::OwnCgi)
        ? tr("Ihr Formular wird %1 versendet; der Test zeigt es mit dem Formmailer, den „Formmailer exportieren“ "
             "dazu schreibt.")
              .arg(method == int(ProcessingMethod::Mail) ? tr("mit dem E-Mail-Programm des Besuchers")
                                                         : tr("an Ihr eigenes CGI-Skript"))
        : QString();
    // A view for this server's port: the passage is the view's own.
    m_view = new PassageView(m_server->port(), ui->w_browser);
    m_view->setObjectName(QStringLiteral("web_test_visitor"));
    ui->w_browser->layout()->addWidget(m_view);
    connect(m_view, &QWebEngineView::loadFinished, this, &TestSubmissionDialog::pageLoaded);
    // What a page said belongs to that page.
    connect(m_view, &QWebEngineView::loadStarted, ui->lbl_page_message, &QWidget::hide);
    connect(m_view, &PassageView::scriptMessage, this, [this](const QString &text) {
        // The message is cut to 500 characters so that a long text cannot flood the label.
        ui->lbl_page_message->setText(tr("Die Seite meldet: %1").arg(text.left(500)));
        ui->lbl_page_message->show();
    });
    m_view->load(QUrl(m_server->pageUrl()));
    // Mails, answer and counters from an earlier server are cleared, so indexes start again at 0
    // for this server.
    m_mails.clear();
    m_answerText.clear();
    m_answerMails = 0;
    m_sendFirst = 0;
    ui->lbl_answer->setText(tr("noch nicht gesendet"));
    ui->lbl_page_message->hide();
    clearMail();
    showStatus();
    // Polling starts only now that m_server is set.
    m_mailWatch.start();
    return true;
}

void TestSubmissionDialog::stopServer()
{
    // The timer stops first, so no poll runs while the server goes.
    m_mailWatch.stop();
    if (m_view) {
        // The page goes with its view, the passage with it.
        m_view->hide();
        delete m_view;
        m_view = nullptr;
    }
    // m_mails and the mail panel are left as they are, so the last mails stay readable after a
    // stop until the next start clears them.
    m_server.reset();
}

void TestSubmissionDialog::restart()
{
    QString problem;
    // startServer has already stopped the old server, so after a failure none runs. The reason
    // stays in the status line until showStatus resets its style on a later success.
    if (!startServer(&problem)) {
        ui->lbl_status->setText(problem);
        ui->lbl_status->setStyleSheet(QStringLiteral("color: #b00020"));
    }
}

void TestSubmissionDialog::showStatus()
{
    // Removes the error colour a failed restart left.
    ui->lbl_status->setStyleSheet(QString());
    if (!m_server) {
        ui->lbl_status->clear();
        return;
    }
    QString text = tr("Testserver: %1 (nur für dieses Fenster, bis es geschlossen wird)").arg(m_server->pageUrl());
    if (!m_note.isEmpty())
        text += u'\n' + m_note;
    ui->lbl_status->setText(text);
}

void TestSubmissionDialog::lookForMails()
{
    if (!m_server)
        return;
    // raw holds every mail since the server started, so only the entries past m_mails.size() are
    // parsed: with 3 known and 5 captured, indexes 3 and 4 are parsed.
    const QList<QByteArray> raw = m_server->mails();
    if (raw.size() <= m_mails.size())
        return;
    // The first mail of a send is the one to the owner; a copy to the
    // visitor follows it, perhaps a moment later.
    const int first = qMax(0, qMin(m_sendFirst, int(raw.size()) - 1));
    for (qsizetype i = m_mails.size(); i < raw.size(); ++i)
        m_mails << readCapturedMail(raw[i]);
    // The selection is set to the newest send's first mail on every poll that finds new mail,
    // replacing whatever the user had chosen.
    const QSignalBlocker quiet(ui->cmb_mails);
    ui->cmb_mails->clear();
    for (int i = 0; i < m_mails.size(); ++i)
        ui->cmb_mails->addItem(mailChoiceText(i));
    ui->cmb_mails->setCurrentIndex(first);
    showMail(first);
    // Emitted once per poll that found new mail, however many arrived.
    emit mailArrived();
}

QString TestSubmissionDialog::mailChoiceText(int index) const
{
    const CapturedMail &m = m_mails[index];
    // Index 0 sent to a@x and b@y with the subject Kontakt reads "1. an a@x, b@y: Kontakt".
    return tr("%1. an %2: %3").arg(index + 1).arg(joined(m.to), m.subject);
}

void TestSubmissionDialog::clearMail()
{
    ui->lbl_no_mail->show();
    // Until a mail arrives there is nothing to show of its parts.
    for (QWidget *w : std::initializer_list<QWidget *>{ui->lbl_mail_choice, ui->cmb_mails, ui->tab_parts,
                                                       ui->lbl_attachments, ui->tree_attachments})
        w->hide();
    for (QLabel *l : {ui->lbl_from, ui->lbl_reply, ui->lbl_to, ui->lbl_subject})
        l->setText(QStringLiteral("–"));
    ui->txt_text->clear();
    ui->txt_source->clear();
    ui->tree_attachments->clear();
    ui->lbl_no_html->show();
    ui->w_html->hide();
    {
        // Blocked so that clearing the list emits no index change.
        const QSignalBlocker quiet(ui->cmb_mails);
        ui->cmb_mails->clear();
    }
}

void TestSubmissionDialog::showMail(int index)
{
    // Also covers the -1 that an emptied combo reports.
    if (index < 0 || index >= m_mails.size())
        return;
    const CapturedMail &m = m_mails[index];
    ui->lbl_no_mail->hide();
    ui->tab_parts->show();
    ui->lbl_attachments->show();
    // The chooser appears only with two or more mails.
    ui->lbl_mail_choice->setVisible(m_mails.size() > 1);
    ui->cmb_mails->setVisible(m_mails.size() > 1);
    // A mail that could not be parsed shows its raw bytes, with a note in the sender label.
    if (!m.readable) {
        ui->lbl_from->setText(tr("(keine lesbare E-Mail)"));
        ui->txt_source->setPlainText(QString::fromUtf8(m.raw));
        return;
    }
    ui->lbl_from->setText(m.from.isEmpty() ? QStringLiteral("–") : m.from);
    ui->lbl_reply->setText(m.replyTo.isEmpty() ? tr("(keine; Antworten gehen an den Absender)") : m.replyTo);
    QString to = joined(m.to);
    if (!m.cc.isEmpty())
        to += u'\n' + tr("Kopie: %1").arg(joined(m.cc));
    if (!m.bcc.isEmpty())
        to += u'\n' + tr("Blindkopie: %1").arg(joined(m.bcc));
    ui->lbl_to->setText(to);
    ui->lbl_subject->setText(m.subject);
    ui->txt_text->setPlainText(!m.text.isEmpty()       ? m.text
                                   : !m.html.isEmpty() ? tr("(nur HTML, siehe „HTML“)")
                                                       : tr("(leer: das Formular hat keine Felder, die etwas senden)"));
    ui->txt_source->setPlainText(QString::fromUtf8(m.raw));
    const bool html = !m.html.isEmpty();
    ui->lbl_no_html->setVisible(!html);
    ui->w_html->setVisible(html);
    if (html) {
        // The HTML view is made on the first mail with an HTML part and reused after that;
        // withPolicy wraps the bytes before they are shown.
        if (!m_htmlView) {
            m_htmlView = PreviewSandbox::instance().newView();
            m_htmlView->setObjectName(QStringLiteral("web_test_mail_html"));
            ui->w_html->layout()->addWidget(m_htmlView);
        }
        m_htmlView->setHtml(QString::fromUtf8(PreviewSandbox::withPolicy(m.html.toUtf8())));
    }
    ui->tree_attachments->clear();
    // Sizes use the interface language's locale in the traditional 1024-based format with one
    // decimal, e.g. 1536 bytes becomes "1.5 KB" in English.
    const QLocale locale(browserLocale(interfaceLanguage()));
    for (const CapturedMail::Attachment &a : m.attachments) {
        auto *item = new QTreeWidgetItem(ui->tree_attachments,
                                         {a.name.isEmpty() ? tr("(ohne Namen)") : a.name, a.type,
                                          locale.formattedDataSize(a.size, 1, QLocale::DataSizeTraditionalFormat)});
        // Keeps the exact byte count beside the formatted text of column 2.
        item->setData(2, Qt::UserRole, a.size);
    }
    ui->lbl_attachments->setText(m.attachments.isEmpty() ? tr("Anhänge: keine") : tr("Anhänge:"));
    ui->tree_attachments->setVisible(!m.attachments.isEmpty());
}

void TestSubmissionDialog::pageLoaded(bool ok)
{
    if (!m_view || !m_server)
        return;
    const QUrl url = m_view->url();
    // Query and fragment are ignored, so the form page loaded with a query string still counts as
    // the form page.
    const bool formPage = url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment) == QUrl(m_server->pageUrl());
    if (formPage) {
        // Each load of the form page starts a new send: the mails counted now belong to earlier
        // sends.
        m_answerMails = int(m_mails.size());
        m_sendFirst = int(m_mails.size());
        ui->lbl_page_message->hide();
        emit pageShown(false);
        return;
    }
    // The page the send led to: the mail, if any, is there already.
    lookForMails();
    // With 2 mails at the form load and 3 now, the send counts as sent. m_answerMails then becomes
    // 3, so reloading the answer page does not count the same mail again.
    const bool sent = m_mails.size() > m_answerMails;
    m_answerMails = int(m_mails.size());
    const QString where = url.host() == QLatin1String("127.0.0.1") ? url.path().mid(1) : url.toString();
    const QString title = m_view->title();
    if (sent) {
        // The mailer thanks the visitor itself where no thank-you page is set.
        m_answerText = url.path().endsWith(QLatin1String(".php")) ? tr("Dank des Formmailers „%1“").arg(title)
                                                                  : tr("Dankeseite „%1“ (%2)").arg(title, where);
        ui->lbl_answer->setText(m_answerText);
        ui->lbl_answer->setStyleSheet(QString());
        emit pageShown(true);
        return;
    }
    // A refusal comes with an error status, which the engine reports as
    // a load that failed although it shows the page.
    m_view->page()->toHtml([this, ok, title, where, view = QPointer<QWebEngineView>(m_view)](const QString &html) {
        if (!view || view != m_view)
            return;
        const QStringList reasons = answerLines(html);
        // A failed load with no reasons found reads as "cannot be loaded". Otherwise it is a
        // refusal, giving the reasons joined by spaces, or the page title when there are none.
        m_answerText = reasons.isEmpty() && !ok ? tr("%1 kann nicht geladen werden").arg(where)
                                                : tr("Der Formmailer hat das Formular nicht angenommen: %1")
                                                      .arg(reasons.isEmpty() ? title : reasons.join(u' '));
        ui->lbl_answer->setText(m_answerText);
        ui->lbl_answer->setStyleSheet(QStringLiteral("color: #b00020"));
        emit pageShown(true);
    });
}

void TestSubmissionDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi puts back the designer's texts, so every text set in code is written again
        // after it.
        ui->retranslateUi(this);
        showStatus();
        if (m_mails.isEmpty())
            clearMail();
        else {
            for (int i = 0; i < m_mails.size(); ++i)
                ui->cmb_mails->setItemText(i, mailChoiceText(i));
            showMail(ui->cmb_mails->currentIndex());
        }
        if (m_answerText.isEmpty())
            ui->lbl_answer->setText(tr("noch nicht gesendet"));
    }
    QDialog::changeEvent(event);
}

void TestSubmissionDialog::closeEvent(QCloseEvent *event)
{
    // The test server runs only while the window is open: closing or rejecting stops it.
    stopServer();
    QDialog::closeEvent(event);
}

void TestSubmissionDialog::reject()
{
    stopServer();
    QDialog::reject();
}

} // namespace quorvant
