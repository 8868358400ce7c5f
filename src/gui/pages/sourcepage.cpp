/*
 * Runs the source page: a read-only view of the generated page, and three editors for the user's
 * own HTML blocks (head, before the form, after the form), each with a clear button and an open
 * button. attach must run before restoreOwnCodePanel or any button click, since both use the
 * document controller and the settings it stores. A large page given while the page is hidden
 * waits in m_waitingSource until the next showEvent, and a newer page replaces it there.
 */
#include "sourcepage.h"

#include "common/codeeditor.h"
#include "pages/appchoices.h"
#include "pages/userfiles.h"
#include "session/documentcontroller.h"

#include "base/messages.h"
#include "base/textfile.h"
#include "common/dialogs.h"
#include "document/formdocument.h"

#include "ui_sourcepage.h"

#include <Qsci/qsciscintilla.h>

#include <QClipboard>
#include <QGuiApplication>

namespace quorvant {

namespace {
// Marked for translation here and translated in openCodeBlock, where tr uses the same context
// "quorvant::SourcePage".
const char *const kHtmlFilter = QT_TRANSLATE_NOOP("quorvant::SourcePage", "HTML-Dateien|*.*htm*|Alle Dateien|*.*");
}

SourcePage::SourcePage(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::SourcePage>())
{
    ui->setupUi(this);
    setUpHtmlEditor(ui->Memo1);
    // Only the source view is read-only; the three block editors set up below stay editable.
    ui->Memo1->setReadOnly(true);
    for (QsciScintilla *e : {ui->mem_head, ui->mem_bef_form, ui->mem_aft_form})
        setUpHtmlEditor(e);
}

SourcePage::~SourcePage() = default;

void SourcePage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}

void SourcePage::attach(DocumentController *document, const AppSettings *appSettings)
{
    m_document = document;
    m_appSettings = appSettings;
    // Stores the checkbox state under View/ShowSource; restoreOwnCodePanel reads it back from
    // there.
    connect(ui->chk_use_ownhtml, &QAbstractButton::clicked, this, [this](bool on) {
        writeAppBools(window(), *m_appSettings, {{appkeys::View, appkeys::ShowSource, on}});
    });
    // Pairs each block's buttons with its editor, so that one loop wires all three blocks.
    const struct
    {
        QAbstractButton *clear;
        QAbstractButton *open;
        QsciScintilla *editor;
    } blocks[] = {
        {ui->btn_clear_head, ui->btn_open_head, ui->mem_head},
        {ui->btn_clear_bef, ui->btn_open_bef, ui->mem_bef_form},
        {ui->btn_clear_aft, ui->btn_open_aft, ui->mem_aft_form},
    };
    for (const auto &b : blocks) {
        QsciScintilla *editor = b.editor;
        // The lambdas capture the editor pointer, not the table entry, because the table is gone
        // once attach returns.
        connect(b.clear, &QAbstractButton::clicked, this, [editor] { editor->clear(); });
        connect(b.open, &QAbstractButton::clicked, this, [this, editor] { openCodeBlock(editor); });
    }
}

void SourcePage::restoreOwnCodePanel()
{
    // False when the settings file has no such key.
    const bool on = m_appSettings->readBool(appkeys::View, appkeys::ShowSource, false);
    m_document->changeSetting(Setting::chk_use_ownhtml,
                              [on](FormSettings &s) { s.setFlag(Setting::chk_use_ownhtml, on); });
    writeAppBools(window(), *m_appSettings, {{appkeys::View, appkeys::ShowSource, on}});
}

void SourcePage::showSource(const QStringList &lines)
{
    // A large page waits while the source view is hidden: putting it into
    // the editor costs more than building it.
    qsizetype size = 0;
    // Counts the characters of the lines without line ends: 300000 characters in all is more than
    // LargePage (262144), so such a page waits while the page is hidden.
    for (const QString &l : lines)
        size += l.size();
    if (!isVisible() && size > LargePage) {
        m_waitingSource = lines;
        return;
    }
    m_waitingSource.reset();
    putSource(lines);
}

void SourcePage::putSource(const QStringList &lines)
{
    // Keeps the first visible line, so setText does not send the reader back to the top.
    const int first = ui->Memo1->firstVisibleLine();
    ui->Memo1->setText(editorText(lines));
    ui->Memo1->setFirstVisibleLine(first);
}

void SourcePage::showEvent(QShowEvent *event)
{
    if (m_waitingSource) {
        const QStringList lines = std::move(*m_waitingSource);
        // A moved-from optional still holds a value, so it is reset here; otherwise the next
        // showEvent would put an empty page.
        m_waitingSource.reset();
        putSource(lines);
    }
    QWidget::showEvent(event);
}

void SourcePage::selectAllSource()
{
    ui->Memo1->setFocus();
    ui->Memo1->selectAll();
}

void SourcePage::copyPage(const QStringList &lines)
{
    // The clipboard text comes from lines and not from the view, so the copy is the current page
    // even while a large one still waits.
    selectAllSource();
    QString text;
    // Every line gets CR LF, the last one included.
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    QGuiApplication::clipboard()->setText(text);
}

void SourcePage::openCodeBlock(QsciScintilla *editor)
{
    const QString path
        = dialogs().openFileName(window(), tr("HTML-Datei öffnen"), QString(), qtFileFilter(tr(kHtmlFilter)));
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    const std::optional<QString> text = readUserTextFile(path);
    // On a read failure the editor keeps its text.
    if (!text) {
        showError(window(), fileOpenError(path));
        return;
    }
    editor->setText(editorText(splitLines(*text)));
}

} // namespace quorvant
