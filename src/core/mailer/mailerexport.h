#pragma once

#include "base/failure.h"
#include "document/formdocument.h"
#include "generator/generationcontext.h"

#include <QString>
#include <QStringList>

#include <optional>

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
    QString folder;       // written (created when missing)
    QString pageFileName; // "kontakt.html"
    bool positioned = false;
    // A page an earlier export into the folder wrote under another name
    // (see stalePageIn) is removed.
    bool removeStalePage = false;
    PhpMailerSource phpMailer = phpMailerSource();
};

// What an export did, as far as it got: also an export that failed may
// have generated its page.
struct MailerExportReport
{
    QStringList warnings;              // messages of the page generation
    std::optional<Failure> styleSheet; // a linked style sheet that was not copied
    QStringList written;               // the files written, relative to the folder
    // The thank-you page: the file the export wrote for it, or what the
    // owner has to see to (a page outside the folder); both empty where
    // the mailer thanks the visitor itself or the page is the owner's.
    QString thanksPageWritten;
    QString thanksPageNote;
    // The page of an earlier export under another name, and whether it
    // was removed.
    QString stalePage;
    bool stalePageRemoved = false;
    // The key that opens the self-test page (pruefen.php?schluessel=KEY):
    // the one of the folder's configuration when it had one, else new.
    QString selfTestKey;
    // An .htaccess of the owner's was in the folder and was left alone.
    bool ownHtaccessKept = false;
    // The settings of the folder's configuration the owner had changed by
    // hand and that the new one keeps ('transport', 'smtp', ...).
    QStringList ownerSettingsKept;
};

// The page an earlier export into the folder wrote under another name than
// `pageFileName`, as its configuration names it, when that file is still
// there; empty otherwise.
QString stalePageIn(const QString &folder, const QString &pageFileName);

// The files of the folder an export reads before it writes: the
// configuration (its self-test key, the owner's mail settings), an
// .htaccess (the owner's stays) and a thank-you page beside the form (the
// owner's stays).
QStringList mailerFilesReadFromFolder(const FormDocument &doc, const QString &pageFileName);

// The files the export writes into its folder, relative to it.
QStringList mailerExportFiles(const QString &pageFileName);

// Those of them already in the folder that an export would replace: an
// .htaccess only when an export wrote it.
QStringList mailerFilesToReplace(const QString &folder, const QString &pageFileName);

// The page file name for a project: its base name with ".html", or
// "formular.html" for a document without a file.
QString mailerPageFileName(const QString &projectPath);

// The address of the self-test page beside the page, relative to it.
QString selfTestAddress(const QString &key);

// Writes the page, the scripts, the configuration, PHPMailer with its
// licence, LIESMICH.txt, an .htaccess that names the pages' character set
// (unless the owner has one of their own there) and the mailer's data
// folder, closed to visitors, into the folder. Nothing is written unless all
// of it can be: the files are made in a staging folder beside the target
// first. `ctx` supplies the lists folder, the measurer and the version text;
// its document is the one exported (it is not changed). Returns false when
// nothing was written; the failure (one line) says why: the document has
// no valid recipient (FileProblem::None), a part of PHPMailer cannot be
// read (the problem of reading it), or a file or folder cannot be written
// (NotWritable).
bool exportFormMailer(const GenerationContext &ctx, const MailerExportRequest &request,
                      MailerExportReport *report = nullptr, Failure *failure = nullptr);

} // namespace quorvant
