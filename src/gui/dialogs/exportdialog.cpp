/*
 * Builds the form export as two code editors, a head part and a body part, and rebuilds both from
 * the stored generation inputs whenever the dialog is shown or the language changes while it is
 * visible. rebuild takes both parts from one call for the positioned layout and otherwise builds
 * the head part and then the body part separately. Each copy button puts one editor's whole text
 * on the clipboard with CR LF line ends, and openModal sets the maximised state before exec, so
 * the first show is already maximised.
 */
#include "exportdialog.h"

#include "common/codeeditor.h"
#include "document/fieldqueries.h"
#include "generator/codeexport.h"
#include "positioning/positionedpage.h"

#include "ui_exportdialog.h"

#include <Qsci/qsciscintilla.h>

#include <QClipboard>
#include <QGuiApplication>

namespace quorvant {

namespace {

// The whole text of an editor on the clipboard, each line ended by CR LF
// as in the program's files.
void copyWhole(QsciScintilla *editor)
{
    // The editor's text is also selected on screen; what is copied comes from text(), not from the
    // selection.
    editor->selectAll();
    QString text = editor->text();
    // CR LF is folded to LF first, so that splitting at LF leaves no stray CR: "a\r\nb" becomes
    // "a\r\nb\r\n", and a text ending in a line break, such as "a\n", becomes "a\r\n\r\n".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(u'\n');
    QString out;
    for (const QString &line : lines)
        out += line + QStringLiteral("\r\n");
    QGuiApplication::clipboard()->setText(out);
}

} // namespace

ExportDialog::ExportDialog(const GenerationInputs &inputs, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::ExportDialog>()), m_inputs(inputs)
{
    ui->setupUi(this);
    setModal(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setUpHtmlEditor(ui->SynHeadLines);
    setUpHtmlEditor(ui->SynBodyLines);
    // When the splitter grows, the second pane takes twice as much of the extra space as the
    // first.
    ui->Splitter1->setStretchFactor(0, 1);
    ui->Splitter1->setStretchFactor(1, 2);
    connect(ui->btn_copy_form_head, &QAbstractButton::clicked, this, [this] { copyWhole(ui->SynHeadLines); });
    connect(ui->btn_copy_form_body, &QAbstractButton::clicked, this, [this] { copyWhole(ui->SynBodyLines); });
    connect(ui->btn_close, &QAbstractButton::clicked, this, &QDialog::accept);
}

ExportDialog::~ExportDialog() = default;

void ExportDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // A hidden dialog is not rebuilt here, because showEvent rebuilds it anyway.
        if (isVisible())
            rebuild();
    }
    QDialog::changeEvent(event);
}

void ExportDialog::openModal()
{
    setWindowState(windowState() | Qt::WindowMaximized);
    exec();
}

void ExportDialog::showEvent(QShowEvent *event)
{
    // This runs on every show, so edits made in the editors last only until the next opening.
    rebuild();
    QDialog::showEvent(event);
}

void ExportDialog::rebuild()
{
    // The parts of the layout the project chose; the title names it.
    GenerationContext ctx = m_inputs.context();
    const bool positioned = isPositionedLayout(ctx.settings());
    setWindowTitle(positioned ? tr("Formular-Export – positioniertes Layout")
                              : tr("Formular-Export – Tabellen-Layout"));
    if (positioned) {
        const PositionedExport parts = positionedExportParts(ctx);
        ui->SynHeadLines->setText(editorText(parts.head));
        ui->SynBodyLines->setText(editorText(parts.body));
        return;
    }
    // The head part decides whether the form checks its fields: it is
    // built first.
    ui->SynHeadLines->setText(editorText(exportHeadPart(ctx)));
    ui->SynBodyLines->setText(editorText(exportBodyPart(ctx)));
}

QString ExportDialog::headText() const
{
    return ui->SynHeadLines->text();
}

QString ExportDialog::bodyText() const
{
    return ui->SynBodyLines->text();
}

} // namespace quorvant
