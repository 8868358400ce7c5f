#pragma once

#include "base/failure.h"
#include "generator/generationcontext.h"
#include "mailer/mailerexport.h"
#include "publish/livecheck.h"
#include "publish/remotefolder.h"

#include <QString>
#include <QStringList>

namespace quorvant {

// The steps of "Veröffentlichen", which the window runs on a worker thread
// (the network) and on its own (the page), and the command line one after
// the other:
//   1. fetchFolderFiles: what the server's folder holds that the export
//      reads, into a local staging folder;
//   2. exportForPublishing: the mailer export into that folder;
//   3. RemoteFolder::upload of publishedFiles;
//   4. runLiveCheck with liveCheckRequest.

// Fetches `names` (mailerFilesReadFromFolder) from the server's folder into
// `staging` where the server has them. False when the server failed; the
// folder's absence is no failure (`missing`).
bool fetchFolderFiles(RemoteFolder &remote, const QStringList &names, const QString &staging, bool *missing);

// The files to upload, in the order they go live: the page last, so that
// it never sends to a mailer older than itself.
QStringList publishedFiles(const MailerExportReport &report, const QString &pageFile);

// What the live test needs of the exported folder.
LiveCheckRequest liveCheckRequest(const FormDocument &doc, const QString &siteAddress, const QString &staging,
                                  const QString &pageFile, const QString &selfTestKey, bool testMail);

} // namespace quorvant
