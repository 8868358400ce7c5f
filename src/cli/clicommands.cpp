/*
 * Runs the command-line tool. runCli takes out --home, picks the command and checks its options.
 * The new and resave commands write a document directly. The others load the project through
 * CommandProject, which resolves the program folders, reads the project over a new document and
 * builds a GenerationContext. The page, positioned, export and check commands print generated
 * lines. The mailer, publish and try commands go through exportMailerFolder, a remote upload with
 * a live check, or a local PHP test server. Text goes out through print, and outputWritten
 * confirms standard output; exit codes are 0 done, 1 a check, live test or mailer said no, 2 bad
 * usage or a failure.
 */
#include "clicommands.h"

#include "base/messages.h"
#include "base/textfile.h"
#include "base/version.h"
#include "checks/formchecks.h"
#include "document/fieldqueries.h"
#include "document/formdocument.h"
#include "generator/codeexport.h"
#include "generator/pageassembly.h"
#include "generator/pagefile.h"
#include "mailer/mailerexport.h"
#include "positioning/positionedpage.h"
#include "program/programdata.h"
#include "program/programfolders.h"
#include "project/projectfile.h"
#include "publish/passwordstore.h"
#include "publish/publishing.h"
#include "trial/visitor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

namespace quorvant {

namespace {

// Printed verbatim by --help and -h.
const char *const kUsage
    = "Usage:\n"
      "  quorvant-cli [--home DIR] new OUT.qvt\n"
      "  quorvant-cli [--home DIR] resave IN.qvt OUT.qvt\n"
      "  quorvant-cli [--home DIR] page IN.qvt [-o OUT.html]\n"
      "  quorvant-cli [--home DIR] positioned IN.qvt [-o OUT.html]\n"
      "  quorvant-cli [--home DIR] export IN.qvt (--head | --body) [--table | --positioned] [-o OUT]\n"
      "  quorvant-cli [--home DIR] check IN.qvt [--error-page OUT.html]\n"
      "  quorvant-cli [--home DIR] mailer IN.qvt -o FOLDER [--table | --positioned]\n"
      "  quorvant-cli [--home DIR] publish IN.qvt --to URL --site URL [--password-stdin]\n"
      "               [--trust FINGERPRINT]... [--test-mail] [--table | --positioned]\n"
      "  quorvant-cli [--home DIR] try IN.qvt [--set NAME=VALUE]... [--attach NAME=FILE]...\n"
      "               [--table | --positioned]\n"
      "  quorvant-cli --version | --help\n"
      "\n"
      "  new      writes a new document with the default settings\n"
      "  resave   reads a project and writes it again, as the program saves it\n"
      "  page     the HTML page of the project (table layout)\n"
      "  positioned  the page with the fields at their designer positions\n"
      "  export   the head or the body part of the code export, in the layout\n"
      "           the project chose (--table, --positioned: in that layout)\n"
      "  check    the status lines of the checks (INDEX, MARK, TEXT); when\n"
      "           something is missing, its reasons (\"reason\", TEXT) after them,\n"
      "           the error page and exit 1\n"
      "  mailer   the page with the self-hosted PHP form mailer, its captcha,\n"
      "           configuration, PHPMailer and LIESMICH.txt, into FOLDER; the page\n"
      "           in the layout the project chose (--table, --positioned: in that\n"
      "           layout); says what it wrote\n"
      "  publish  uploads that folder to ftp://, ftps:// (explicit TLS) or\n"
      "           sftp://USER@HOST[:PORT]/FOLDER/ and tests it live at --site\n"
      "           (the folder's web address); the password from standard input\n"
      "           (--password-stdin) or the desktop's keyring; prints\n"
      "           \"published\", then ok/note/problem TAB TEXT; exit 0 all passed,\n"
      "           1 a live check failed, 2 nothing changed on the server;\n"
      "           --trust SHA256:... accepts a host key or certificate\n"
      "  try      sends the form once as a visitor would, to its form mailer run by\n"
      "           PHP's built-in web server on 127.0.0.1 (mail is captured, nothing\n"
      "           leaves the machine): NAME=VALUE fills a field (a list's NAME again\n"
      "           selects another entry), FILE goes to a file input, every other\n"
      "           field a visitor must fill in gets a sample, the captcha is solved;\n"
      "           prints the mail as the mailer handed it over; exit 0 accepted,\n"
      "           1 refused (the mailer's answer, a reason a line), 2 it could not\n"
      "           run (no PHP, a project that cannot be read, a field not on the form)\n"
      "  -o       write to a file instead of standard output\n"
      "  --home   the program folder with the data files (else QUORVANT_HOME,\n"
      "           the folder of the program, or the per-user data folder)\n";

// Writes the text as UTF-8 bytes with no line end or other conversion of its own; every caller
// adds the newline it needs.
void print(FILE *f, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), f);
}

// Every usage error prints one line and returns 2, the same exit code a file error gives, so
// callers can return its result directly.
int usageError(FILE *err, const QString &what)
{
    print(err, QStringLiteral("quorvant-cli: %1 (see --help)\n").arg(what));
    return 2;
}

// Returns 0 or 2 so that "new" and "resave" can hand it back as their exit code;
// writeProjectFile's failure message goes to err.
int writeDocument(const FormDocument &doc, const QString &path, FILE *err)
{
    Failure failure;
    if (!writeProjectFile(path, doc, versionText(), &failure)) {
        print(err, failure.message + u'\n');
        return 2;
    }
    return 0;
}

// The program folder; what is wrong with it goes to standard error.
ProgramFolders programFolders(const QString &home, FILE *err)
{
    QStringList problems;
    const ProgramFolders folders = resolveProgramFolders(home, &problems);
    for (const QString &p : problems)
        print(err, p + u'\n');
    return folders;
}

// Reads a project the command works on, over a new document; reports a
// file that cannot be read or is no project.
bool loadProject(const QString &path, const ProgramFolders &folders, FormDocument &doc, FILE *err)
{
    // The failure is preset to Missing with the open error, so a path that does not exist reports
    // that message without readProjectFile being called; a failed read overwrites it with its own.
    Failure failure{FileProblem::Missing, fileOpenError(path)};
    // The document is reset to new-document defaults from the program folders first, so anything
    // the project file does not carry keeps those defaults.
    doc.newDocument(newDocumentSources(folders));
    if (!QFileInfo::exists(path) || !readProjectFile(path, doc, &failure)) {
        print(err, failure.message + u'\n');
        return false;
    }
    // Only a successful read sets currentFileName, which mailerPageFileName later turns into the
    // mailer page's name.
    doc.currentFileName = path;
    return true;
}

// Takes "-o FILE" (or another option with a value) out of the arguments.
bool takeOption(QStringList &args, const QString &name, QString *value, bool *present)
{
    // Only the first occurrence is taken, and callers loop for repeated options. Example:
    // {"in.qvt", "-o", "x.html"} gives value "x.html" and present true, and leaves {"in.qvt"}.
    const qsizetype i = args.indexOf(name);
    *present = i >= 0;
    if (i < 0)
        return true;
    // A name at the very end, with no value after it, returns false with *present already true,
    // and the arguments are left unchanged.
    if (i + 1 >= args.size())
        return false;
    *value = args[i + 1];
    args.remove(i, 2);
    return true;
}

// Everything printed to standard output must have arrived there.
int outputWritten(FILE *out, FILE *err, int code)
{
    // fflush reports buffered data that could not be written and ferror an earlier write error;
    // either one turns the given code into 2.
    if (std::fflush(out) == 0 && !std::ferror(out))
        return code;
    print(err, fileWriteError(QStringLiteral("die Standardausgabe")) + u'\n');
    return 2;
}

// Writes page lines as the program writes pages: in the page's character
// set (Windows-1252 or UTF-8), CR LF.
int writeOutput(const QStringList &lines, const FormSettings &settings, const QString &outPath, bool toFile, FILE *out,
                FILE *err)
{
    // With a file, writePageFile does the encoding and the line ends, and out is not touched;
    // success is 0.
    if (toFile) {
        if (!writePageFile(outPath, lines, settings)) {
            print(err, fileCreateError(outPath) + u'\n');
            return 2;
        }
        return 0;
    }
    // encodePage gives standard output the bytes in the same character set and CR LF line ends
    // that are described above for pages.
    const QByteArray bytes = encodePage(lines, settings);
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), out);
    return outputWritten(out, err, 0);
}

// The context keeps pointers to doc and measurer, so both must outlive it; CommandProject holds
// all three together for that reason.
GenerationContext contextFor(FormDocument &doc, const ProgramFolders &folders, const TextMeasurer &measurer)
{
    GenerationContext ctx;
    ctx.doc = &doc;
    ctx.versionText = versionText();
    ctx.listsFolder = folders.lists;
    ctx.measurer = &measurer;
    return ctx;
}

// A project a command generates from: the program folder, the document
// read over a new one, the measurer and the generation context.
struct CommandProject
{
    ProgramFolders folders;
    FormDocument doc;
    FontMetricsMeasurer measurer;
    GenerationContext ctx;

    CommandProject() = default;
    // Copying is deleted because ctx points at this object's own doc and measurer; a copy would
    // still point into the original.
    CommandProject(const CommandProject &) = delete;
    CommandProject &operator=(const CommandProject &) = delete;
    // False: the project could not be read (said on standard error).
    bool load(const QString &home, const QString &path, FILE *err)
    {
        // The folders come first because loadProject builds the new document from them.
        folders = programFolders(home, err);
        if (!loadProject(path, folders, doc, err))
            return false;
        // The context is built only after a successful load, so a failed load leaves ctx default.
        ctx = contextFor(doc, folders, measurer);
        return true;
    }
};

// The mailer export into a folder, for "mailer" and "publish": the page's
// warnings, a style sheet that did not come along and a failure go to
// standard error. False: nothing was written.
bool exportMailerFolder(GenerationContext &ctx, const QString &folder, bool positioned, MailerExportRequest *request,
                        MailerExportReport *report, FILE *err)
{
    // The request is filled in here rather than by the caller, so afterwards the caller can read
    // pageFileName from it, as mailerCommand does in its summary.
    request->folder = folder;
    request->pageFileName = mailerPageFileName(ctx.doc->currentFileName);
    request->positioned = positioned;
    Failure failure;
    const bool exported = exportFormMailer(ctx, *request, report, &failure);
    // Warnings and the style-sheet message are printed even when the export failed, and before the
    // failure message.
    for (const QString &w : report->warnings)
        print(err, w + u'\n');
    if (report->styleSheet)
        print(err, report->styleSheet->message + u'\n');
    if (!exported)
        print(err, failure.message + u'\n');
    return exported;
}

// A form sent by mail or to an own CGI script: the mailer's page sends it
// to the form mailer instead.
void noteOtherMethod(const GenerationContext &ctx, const char *what, FILE *err)
{
    // rad_action holds the processing method as a number; only Mail and OwnCgi get a note, and any
    // other method prints nothing. Example: with Mail and what "the test sends it", err gets "The
    // form is sent by mail; the test sends it to the form mailer beside it."
    const int method = ctx.number(Setting::rad_action);
    if (method == int(ProcessingMethod::Mail) || method == int(ProcessingMethod::OwnCgi))
        print(err,
              QStringLiteral("The form is sent %1; %2 to the form mailer beside it.\n")
                  .arg(QLatin1String(method == int(ProcessingMethod::Mail) ? "by mail" : "to an own CGI script"),
                       QLatin1String(what)));
}

// Writes the folder for the user's web space: page, form mailer, captcha,
// configuration and PHPMailer.
int mailerCommand(GenerationContext &ctx, const QString &folder, bool positioned, FILE *out, FILE *err)
{
    noteOtherMethod(ctx, "the exported page sends it", err);
    MailerExportRequest request;
    MailerExportReport report;
    // A failed export returns 2 before anything reaches out, so the summary lines appear only for
    // a folder that was written.
    if (!exportMailerFolder(ctx, folder, positioned, &request, &report, err))
        return 2;
    print(out,
          QStringLiteral("%1 (%2 layout) and the form mailer written to %3\n")
              .arg(request.pageFileName, QLatin1String(positioned ? "positioned" : "table"), folder));
    if (!report.thanksPageWritten.isEmpty())
        print(out, QStringLiteral("%1 written as the thank-you page\n").arg(report.thanksPageWritten));
    if (!report.thanksPageNote.isEmpty())
        print(err, report.thanksPageNote + u'\n');
    print(out,
          QStringLiteral("Self-test, once the folder is on the web space: %1 beside the page\n")
              .arg(selfTestAddress(report.selfTestKey)));
    // Notes about the folder go to err, which keeps out to the lines about what was written and
    // the self-test address.
    if (report.ownHtaccessKept)
        print(err,
              QStringLiteral(".htaccess in the folder is not Quorvant's and was left as it is; it does not name "
                             "the page's character set for the web server\n"));
    if (!report.stalePage.isEmpty())
        print(err,
              QStringLiteral("%1 of an earlier export is still in the folder; the form is now %2: remove %1 "
                             "before you upload the folder\n")
                  .arg(report.stalePage, request.pageFileName));
    return outputWritten(out, err, 0);
}

// Puts the form with its mailer onto the web space and tests it there.
// Exit 0: uploaded and every live check passed; 1: uploaded, a live check
// failed; 2: nothing changed on the server.
int publishCommand(GenerationContext &ctx, const ProgramFolders &folders, const PublishPlace &place,
                   const QString &password, const QStringList &trust, bool testMail, bool positioned, FILE *out,
                   FILE *err)
{
    // Fingerprints from --trust are trusted for this run before any connection, and the remote
    // folder checks the server's host key or certificate against this store.
    TrustStore trustStore(TrustStore::defaultFile(folders.program));
    for (const QString &fingerprint : trust)
        trustStore.trustForThisRun(fingerprint);
    RemoteFolder remote(place, password, &trustStore);
    const QString pageFile = mailerPageFileName(ctx.doc->currentFileName);
    // The files that mailerFilesReadFromFolder names for this document are fetched from the server
    // into a temporary "web" folder, which the mailer export then writes over; QTemporaryDir
    // removes it all when the function returns.
    QTemporaryDir work;
    const QString staging = QDir(work.path()).filePath(QStringLiteral("web"));
    bool missing = false;
    if (!work.isValid()
        || !fetchFolderFiles(remote, mailerFilesReadFromFolder(*ctx.doc, pageFile), staging, &missing)) {
        const RemoteError &e = remote.error();
        // An empty remote message means the local temporary folder was at fault, so its write
        // error is reported instead.
        print(err, (e.message.isEmpty() ? fileWriteError(work.path()) : e.message) + u'\n');
        // When the server presented an identity that is not trusted, its kind, endpoint and
        // fingerprint are printed with the --trust hint; exit 2 tells that nothing was changed on
        // the server.
        if (e.identity)
            print(err,
                  QStringLiteral("%1 of %2: %3\nIf it is the server's, run again with --trust %3\n")
                      .arg(e.identity->kind, e.identity->endpoint, e.identity->fingerprint));
        return 2;
    }
    // A fingerprint given on the command line is the user's acceptance.
    if (const auto &shown = remote.presented();
        shown && trust.contains(shown->fingerprint) && trustStore.trusted(shown->endpoint) != shown->fingerprint)
        trustStore.accept(shown->endpoint, shown->fingerprint);

    MailerExportRequest request;
    MailerExportReport report;
    // The export writes into the staging folder, and only the files publishedFiles picks from the
    // report and page name are uploaded.
    if (!exportMailerFolder(ctx, staging, positioned, &request, &report, err))
        return 2;
    if (!remote.upload(staging, publishedFiles(report, pageFile))) {
        print(err, remote.error().message + u'\n');
        return 2;
    }
    // The first line of out names the published page: the --site address, as normaliseSiteAddress
    // stored it, followed by the page file name.
    print(out, QStringLiteral("published\t%1%2\n").arg(place.siteAddress, pageFile));
    if (report.ownHtaccessKept)
        print(out, QStringLiteral("note\t.htaccess on the server is the owner's and was left as it is\n"));
    const QList<LiveItem> items
        = runLiveCheck(liveCheckRequest(*ctx.doc, place.siteAddress, staging, pageFile, report.selfTestKey, testMail));
    // The marks are indexed by the item's state, so the state values 0, 1 and 2 must mean ok, note
    // and problem in that order.
    static const char *const marks[] = {"ok", "note", "problem"};
    for (const LiveItem &item : items)
        print(out, QStringLiteral("%1\t%2\n").arg(QLatin1String(marks[int(item.state)]), item.text));
    // Exit 1 only when hasProblem finds a failed live check among the items; the upload itself has
    // already succeeded at this point.
    return outputWritten(out, err, hasProblem(items) ? 1 : 0);
}

// Sends the form once as a visitor to its mailer on this machine and
// prints the mail that arrived. Exit 0: accepted; 1: refused; 2: it could
// not run.
int tryCommand(GenerationContext &ctx, const VisitorEntries &entries, bool positioned, FILE *out, FILE *err)
{
    // PHP is looked up first, and the lookup is told whether the form renders a captcha input;
    // without usable PHP nothing else runs and the exit code is 2.
    const PhpFinding php = findPhp(rendersCaptchaInput(ctx.fields()));
    if (!php.problem.isEmpty()) {
        print(err, php.problem + u'\n');
        return 2;
    }
    noteOtherMethod(ctx, "the test sends it", err);
    TestServer server;
    Failure failure;
    MailerExportReport report;
    // prepare exports the mailer folder for the local server under the page name derived from the
    // project file; the report is filled here just as in a folder export.
    if (!server.prepare(ctx, mailerPageFileName(ctx.doc->currentFileName), positioned, &failure, &report)) {
        print(err, failure.message + u'\n');
        return 2;
    }
    QString problem;
    if (!server.start(php.program, &problem)) {
        print(err, problem + u'\n');
        return 2;
    }
    // The form's mailer fields and the command-line entries go to sendAsVisitor, which fills every
    // other required field with a sample.
    const VisitorResult result = sendAsVisitor(server, mailerFields(ctx), entries);
    switch (result.outcome) {
    case VisitorResult::Outcome::Failed:
        print(err, result.problem + u'\n');
        return 2;
    // A refusal prints the mailer's answer on out, one reason a line, and exits 1 once out is
    // confirmed.
    case VisitorResult::Outcome::Refused:
        for (const QString &line : result.answer)
            print(out, line + u'\n');
        return outputWritten(out, err, 1);
    case VisitorResult::Outcome::Accepted:
        break;
    }
    // On acceptance the first mail handed over is written to out as raw bytes, unconverted; any
    // further mails are only counted on err.
    const QByteArray &mail = result.mails.first();
    std::fwrite(mail.constData(), 1, size_t(mail.size()), out);
    if (result.mails.size() > 1)
        print(err,
              QStringLiteral("%1 more mail(s) handed over: the copy to the visitor\n").arg(result.mails.size() - 1));
    return outputWritten(out, err, 0);
}

} // namespace

int runCli(const QStringList &argsIn, FILE *out, FILE *err)
{
    // --home is taken out wherever it stands and in both spellings before the command is picked,
    // and a later one wins. Example: {"page", "--home=/opt/q", "a.qvt"} leaves {"page", "a.qvt"}
    // with home "/opt/q".
    QStringList args = argsIn;
    QString home;
    for (qsizetype i = 0; i < args.size();) {
        if (args[i] == QLatin1String("--home")) {
            if (i + 1 >= args.size())
                return usageError(err, QStringLiteral("--home needs a folder"));
            home = args[i + 1];
            args.remove(i, 2);
        } else if (args[i].startsWith(QLatin1String("--home="))) {
            // mid(7) skips the seven characters of "--home=".
            home = args[i].mid(7);
            args.removeAt(i);
        } else {
            ++i;
        }
    }
    if (args.isEmpty())
        return usageError(err, QStringLiteral("no command given"));

    // The first argument left after --home is removed is the command; help and version are handled
    // as commands too.
    const QString command = args.takeFirst();
    if (command == QLatin1String("--help") || command == QLatin1String("-h")) {
        print(out, QString::fromUtf8(kUsage));
        return outputWritten(out, err, 0);
    }
    if (command == QLatin1String("--version")) {
        print(out, QStringLiteral("quorvant-cli %1\n").arg(versionText()));
        return outputWritten(out, err, 0);
    }

    // "new" reads no project; the document is built from the program folder's defaults alone.
    if (command == QLatin1String("new")) {
        if (args.size() != 1)
            return usageError(err, QStringLiteral("new takes one file name"));
        const ProgramFolders folders = programFolders(home, err);
        FormDocument doc;
        doc.newDocument(newDocumentSources(folders));
        return writeDocument(doc, args[0], err);
    }
    if (command == QLatin1String("resave")) {
        if (args.size() != 2)
            return usageError(err, QStringLiteral("resave takes an input and an output file"));
        const ProgramFolders folders = programFolders(home, err);
        FormDocument doc;
        if (!loadProject(args[0], folders, doc, err))
            return 2;
        return writeDocument(doc, args[1], err);
    }
    if (command == QLatin1String("publish")) {
        QString to, site;
        bool hasTo = false, hasSite = false, given = false;
        // A --to with no value after it and a missing --to both give the same usage error.
        if (!takeOption(args, QStringLiteral("--to"), &to, &hasTo) || !hasTo)
            return usageError(err, QStringLiteral("publish needs --to URL (ftp://, ftps:// or sftp://)"));
        if (!takeOption(args, QStringLiteral("--site"), &site, &hasSite) || !hasSite)
            return usageError(err, QStringLiteral("publish needs --site URL, the folder's address on the web"));
        QStringList trust;
        // Each pass takes the next --trust, and given is reset so the loop ends when none is left.
        // A trailing --trust without a value stops the loop, stays in the arguments and then fails
        // the one-project-file check below.
        for (QString fingerprint; takeOption(args, QStringLiteral("--trust"), &fingerprint, &given) && given;) {
            trust << TrustStore::normalised(fingerprint);
            given = false;
        }
        // removeAll takes each flag wherever it stands and counts it, so a flag given twice is
        // accepted like a single one.
        const bool fromStdin = args.removeAll(QStringLiteral("--password-stdin")) > 0;
        const bool testMail = args.removeAll(QStringLiteral("--test-mail")) > 0;
        const bool positioned = args.removeAll(QStringLiteral("--positioned")) > 0;
        const bool table = args.removeAll(QStringLiteral("--table")) > 0;
        if (positioned && table)
            return usageError(err, QStringLiteral("one of --table and --positioned"));
        if (args.size() != 1)
            return usageError(err, QStringLiteral("publish takes one project file"));
        PublishPlace place;
        // A password in the address is neither taken nor repeated.
        if (!QUrl(to).password().isEmpty())
            return usageError(err, QStringLiteral("--to: no password in the address; give it with --password-stdin"));
        // parsePublishAddress fills the place that the keyring lookup, the connection and the
        // messages below use.
        if (!parsePublishAddress(to, &place))
            return usageError(err,
                              QStringLiteral("--to: not an ftp://, ftps:// or sftp:// address without a "
                                             "password: %1")
                                  .arg(to));
        if (!normaliseSiteAddress(site, &place.siteAddress))
            return usageError(err, QStringLiteral("--site: not an http:// or https:// address: %1").arg(site));
        // The project is loaded before the password is read, so a project that cannot be read
        // fails before standard input is read or the keyring is asked.
        CommandProject project;
        if (!project.load(home, args[0], err))
            return 2;
        QString password;
        if (fromStdin) {
            QFile in;
            if (!in.open(stdin, QIODevice::ReadOnly))
                return usageError(err, QStringLiteral("standard input cannot be read"));
            // Only the first line, at most 4096 bytes, is read; the loop then strips every CR and
            // LF at its end, so "secret\r\n" becomes "secret".
            password = QString::fromUtf8(in.readLine(4096));
            while (password.endsWith(u'\n') || password.endsWith(u'\r'))
                password.chop(1);
        } else {
            // Without --password-stdin the keyring must hold the password; "none stored" and "no
            // keyring answers" get different messages, and both exit 2.
            const KeyringAnswer stored = readStoredPassword(place);
            if (stored.result != KeyringAnswer::Result::Found) {
                print(err,
                      stored.result == KeyringAnswer::Result::NotStored
                          ? QStringLiteral("the keyring holds no password for %1; give it with --password-stdin\n")
                                .arg(publishAddress(place))
                          : QStringLiteral("no keyring answers (%1); give the password with --password-stdin\n")
                                .arg(stored.why));
                return 2;
            }
            password = stored.password;
        }
        // The layout is --positioned if given, else table if --table was given, else whatever the
        // project's settings choose.
        return publishCommand(project.ctx, project.folders, place, password, trust, testMail,
                              positioned || (!table && isPositionedLayout(project.doc.settings)), out, err);
    }
    if (command == QLatin1String("try")) {
        VisitorEntries entries;
        bool given = false;
        // For --set, the name is everything before the first '=', so "a=b=c" sets a to "b=c" and
        // "a=" sets an empty value; "=x" or a pair with no '=' is a usage error.
        for (QString pair; takeOption(args, QStringLiteral("--set"), &pair, &given) && given; given = false) {
            const qsizetype eq = pair.indexOf(u'=');
            if (eq <= 0)
                return usageError(err, QStringLiteral("--set takes NAME=VALUE: %1").arg(pair));
            entries.values.append({pair.left(eq), pair.mid(eq + 1)});
        }
        // given is still true only when the last takeOption found --set with no value after it,
        // because each successful pass resets it to false.
        if (given)
            return usageError(err, QStringLiteral("--set needs NAME=VALUE"));
        for (QString pair; takeOption(args, QStringLiteral("--attach"), &pair, &given) && given; given = false) {
            const qsizetype eq = pair.indexOf(u'=');
            // Unlike --set, --attach needs a non-empty file part, so "a=" is refused.
            if (eq <= 0 || eq + 1 >= pair.size())
                return usageError(err, QStringLiteral("--attach takes NAME=FILE: %1").arg(pair));
            entries.files.append({pair.left(eq), pair.mid(eq + 1)});
        }
        if (given)
            return usageError(err, QStringLiteral("--attach needs NAME=FILE"));
        const bool positioned = args.removeAll(QStringLiteral("--positioned")) > 0;
        const bool table = args.removeAll(QStringLiteral("--table")) > 0;
        if (positioned && table)
            return usageError(err, QStringLiteral("one of --table and --positioned"));
        // A leftover option such as an unknown "--x" would otherwise be taken as the project file,
        // so it is refused here.
        if (args.size() != 1 || args[0].startsWith(QLatin1String("--")))
            return usageError(err, QStringLiteral("try takes one project file"));
        CommandProject project;
        if (!project.load(home, args[0], err))
            return 2;
        return tryCommand(project.ctx, entries, positioned || (!table && isPositionedLayout(project.doc.settings)), out,
                          err);
    }
    // Past this point the command is one of the five generating commands, and all their options
    // are checked before the project is read.
    if (command != QLatin1String("page") && command != QLatin1String("positioned") && command != QLatin1String("export")
        && command != QLatin1String("check") && command != QLatin1String("mailer"))
        return usageError(err, QStringLiteral("unknown command \"%1\"").arg(command));

    QString outPath, errorPagePath;
    bool toFile = false, withErrorPage = false;
    if (!takeOption(args, QStringLiteral("-o"), &outPath, &toFile))
        return usageError(err, QStringLiteral("-o needs a file name"));
    if (!takeOption(args, QStringLiteral("--error-page"), &errorPagePath, &withErrorPage))
        return usageError(err, QStringLiteral("--error-page needs a file name"));
    const bool head = args.removeAll(QStringLiteral("--head")) > 0;
    const bool body = args.removeAll(QStringLiteral("--body")) > 0;
    const bool positioned = args.removeAll(QStringLiteral("--positioned")) > 0;
    const bool table = args.removeAll(QStringLiteral("--table")) > 0;
    // With both layout flags given to a command they do not belong to, the message names
    // --positioned.
    if (command != QLatin1String("mailer") && command != QLatin1String("export") && (positioned || table))
        return usageError(
            err,
            QStringLiteral("--%1 goes with mailer and export").arg(QLatin1String(positioned ? "positioned" : "table")));
    if (positioned && table)
        return usageError(err, QStringLiteral("one of --table and --positioned"));
    if (command == QLatin1String("mailer") && !toFile)
        return usageError(err, QStringLiteral("mailer needs -o FOLDER"));
    // head == body refuses both a missing part and both parts given at once.
    if (command == QLatin1String("export") && head == body)
        return usageError(err, QStringLiteral("export takes one of --head and --body"));
    if (command != QLatin1String("export") && (head || body))
        return usageError(err, QStringLiteral("--head and --body go with export"));
    if (command != QLatin1String("check") && withErrorPage)
        return usageError(err, QStringLiteral("--error-page goes with check"));
    // -o is refused for "check" because its lines go only to standard output; --error-page is its
    // only file.
    if (command == QLatin1String("check") && toFile)
        return usageError(err, QStringLiteral("check prints its lines; -o does not apply"));
    if (args.size() != 1)
        return usageError(err, QStringLiteral("%1 takes one project file").arg(command));

    CommandProject project;
    if (!project.load(home, args[0], err))
        return 2;
    FormDocument &doc = project.doc;
    const ProgramFolders &folders = project.folders;
    GenerationContext &ctx = project.ctx;

    if (command == QLatin1String("page") || command == QLatin1String("positioned")) {
        // "page" assembles the table layout and "positioned" the designer positions; both return
        // lines and warnings.
        const PageResult page = command == QLatin1String("page") ? assemblePage(ctx) : positionedPageOfDocument(ctx);
        for (const QString &w : page.warnings)
            print(err, w + u'\n');
        // Standard output gets only the page lines; no style sheet is written.
        if (!toFile)
            return writeOutput(page.lines, doc.settings, outPath, toFile, out, err);
        // Written as the program exports a page: the linked style sheet
        // file goes beside it.
        Failure failure, styleSheet;
        // To a file, exportPageFiles writes the page and, beside it, the linked style sheet; a
        // style-sheet message is printed, but only the page write decides the exit code.
        const bool written = exportPageFiles(doc, page.lines, outPath, &failure, &styleSheet);
        if (!styleSheet.message.isEmpty())
            print(err, styleSheet.message + u'\n');
        if (!written)
            print(err, failure.message + u'\n');
        return written ? 0 : 2;
    }
    // The layout the project chose, unless the command line names one.
    const bool inPositions = positioned || (!table && isPositionedLayout(doc.settings));
    if (command == QLatin1String("mailer"))
        return mailerCommand(ctx, outPath, inPositions, out, err);
    if (command == QLatin1String("export")) {
        // The positioned export builds head, body and warnings together. In the table layout the
        // head part is built every time and the body part only when --body asked for it.
        if (inPositions) {
            const PositionedExport parts = positionedExportParts(ctx);
            for (const QString &w : parts.warnings)
                print(err, w + u'\n');
            return writeOutput(head ? parts.head : parts.body, doc.settings, outPath, toFile, out, err);
        }
        const QStringList headPart = exportHeadPart(ctx);
        return writeOutput(head ? headPart : exportBodyPart(ctx), doc.settings, outPath, toFile, out, err);
    }

    // check
    static const char *const marks[] = {"none", "ok", "error"};
    const QVector<StatusLine> lines = statusLines(doc);
    for (qsizetype i = 0; i < lines.size(); ++i)
        print(out, QStringLiteral("%1\t%2\t%3\n").arg(i).arg(QLatin1String(marks[int(lines[i].mark)]), lines[i].text));
    // The error page exists only when something is missing, and its presence alone decides whether
    // reasons print and whether the exit is 1.
    const std::optional<QStringList> errorPage = buildErrorPage(doc, errorPageTemplate(folders.program));
    // What the error page says, also where the status lines show no error.
    if (errorPage)
        for (const QString &reason : errorReasons(doc))
            print(out, QStringLiteral("reason\t%1\n").arg(reason));
    // A file is written only when --error-page was given and there is a page; with --error-page
    // but nothing missing, no file is written and the exit is 0.
    if (errorPage && withErrorPage && !writeTextLines(errorPagePath, *errorPage)) {
        print(err, fileCreateError(errorPagePath) + u'\n');
        return 2;
    }
    // Exit 1 needs out to be confirmed first; a failed standard output turns it into 2.
    return outputWritten(out, err, errorPage ? 1 : 0);
}

} // namespace quorvant
