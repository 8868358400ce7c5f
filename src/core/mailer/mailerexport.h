#pragma once

#include "document/formdocument.h"
#include "generator/generationcontext.h"

#include <QString>
#include <QStringList>

namespace quorvant {

// The document as the page beside the self-hosted form mailer shows it:
// the form is sent to the PHP form mailer; a placeholder or empty script
// address becomes the script beside the page ("formmailer.php",
// "captcha.php"), an address the user entered stays. A form sent by mail
// or to an own CGI script is switched to the self-hosted mailer, whose
// interface its page then carries.
FormDocument selfHostedMailerDocument(const FormDocument &doc);

// Whether the self-hosted document differs from the document: what the
// program adopts after the export so that the page, the checks and the
// preview tell the same story.
bool needsSelfHostedSettings(const FormDocument &doc);

// Where PHPMailer and its licence are taken from: QUORVANT_PHPMAILER_DIR
// or Debian's libphp-phpmailer.
struct PhpMailerSource
{
    QString sourceFolder;  // PHPMailer.php, SMTP.php, Exception.php
    QString copyrightFile; // the package's copyright statement
    QString licenceFile;   // the text of the LGPL 2.1
};
PhpMailerSource phpMailerSource();

struct MailerExportRequest
{
    QString folder;        // written (created when missing)
    QString pageFileName;  // "kontakt.html"
    bool positioned = false;
    PhpMailerSource phpMailer = phpMailerSource();
};

struct MailerExportResult
{
    enum class Problem { None, NoRecipient, NoPhpMailer, CannotWrite };
    Problem problem = Problem::None;
    QString path;                // the file or folder concerned
    QString message;             // German, one line
    QStringList warnings;        // messages of the page generation
    QString styleSheetProblem;   // a linked style sheet that was not copied
    QStringList written;         // the files written, relative to the folder
    bool ok() const { return problem == Problem::None; }
};

// The files the export writes into its folder, relative to it.
QStringList mailerExportFiles(const QString &pageFileName);

// The page file name for a project: its base name with ".html", or
// "formular.html" for a document without a file.
QString mailerPageFileName(const QString &projectPath);

// Writes the page, the scripts, the configuration, PHPMailer with its
// licence and LIESMICH.txt into the folder. Nothing is written unless all
// of it can be: the files are made in a staging folder beside the target
// first. `ctx` supplies the lists folder, the measurer and the version text;
// its document is the one exported (it is not changed).
MailerExportResult exportFormMailer(const GenerationContext &ctx, const MailerExportRequest &request);

} // namespace quorvant
