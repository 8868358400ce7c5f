#include "clicommands.h"

#include "app/programdata.h"
#include "app/programfolders.h"
#include "app/stringtable.h"
#include "app/version.h"
#include "document/formdocument.h"
#include "project/projectfile.h"

#include <QFileInfo>

namespace quorvant {

namespace {

const char *const kUsage =
    "Usage:\n"
    "  quorvant-cli [--home DIR] new OUT.qvt\n"
    "  quorvant-cli [--home DIR] resave IN.qvt OUT.qvt\n"
    "  quorvant-cli --version | --help\n"
    "\n"
    "  new      writes a new document with the default settings\n"
    "  resave   reads a project and writes it again, as the program saves it\n"
    "  --home   the program folder with the data files (else QUORVANT_HOME,\n"
    "           the folder of the program, or the per-user data folder)\n";

void print(FILE *f, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), f);
}

int usageError(FILE *err, const QString &what)
{
    print(err, QStringLiteral("quorvant-cli: %1 (see --help)\n").arg(what));
    return 2;
}

int writeDocument(const FormDocument &doc, const QString &path, FILE *err)
{
    QString error;
    if (!writeProjectFile(path, doc, versionText(), &error)) {
        print(err, error + u'\n');
        return 2;
    }
    return 0;
}

} // namespace

int runCli(const QStringList &argsIn, FILE *out, FILE *err)
{
    QStringList args = argsIn;
    QString home;
    for (qsizetype i = 0; i < args.size();) {
        if (args[i] == QLatin1String("--home")) {
            if (i + 1 >= args.size())
                return usageError(err, QStringLiteral("--home needs a folder"));
            home = args[i + 1];
            args.remove(i, 2);
        } else if (args[i].startsWith(QLatin1String("--home="))) {
            home = args[i].mid(7);
            args.removeAt(i);
        } else {
            ++i;
        }
    }
    if (args.isEmpty())
        return usageError(err, QStringLiteral("no command given"));

    const QString command = args.takeFirst();
    if (command == QLatin1String("--help") || command == QLatin1String("-h")) {
        print(out, QString::fromUtf8(kUsage));
        return 0;
    }
    if (command == QLatin1String("--version")) {
        print(out, QStringLiteral("quorvant-cli %1\n").arg(versionText()));
        return 0;
    }

    if (command == QLatin1String("new")) {
        if (args.size() != 1)
            return usageError(err, QStringLiteral("new takes one file name"));
        QString folderError;
        const ProgramFolders folders = resolveProgramFolders(home, &folderError);
        if (!folderError.isEmpty())
            print(err, folderError + u'\n');
        FormDocument doc;
        doc.newDocument(newDocumentSources(folders));
        return writeDocument(doc, args[0], err);
    }
    if (command == QLatin1String("resave")) {
        if (args.size() != 2)
            return usageError(err, QStringLiteral("resave takes an input and an output file"));
        if (!QFileInfo(args[0]).isFile() || !QFileInfo(args[0]).isReadable()) {
            print(err, fileOpenError(args[0]) + u'\n');
            return 2;
        }
        QString folderError;
        const ProgramFolders folders = resolveProgramFolders(home, &folderError);
        FormDocument doc;
        doc.newDocument(newDocumentSources(folders));
        readProjectFile(args[0], doc);
        return writeDocument(doc, args[1], err);
    }
    return usageError(err, QStringLiteral("unknown command \"%1\"").arg(command));
}

} // namespace quorvant
