#include "pagefile.h"

#include "base/textfile.h"
#include "document/fieldqueries.h"

namespace quorvant {

QByteArray encodePage(const QStringList &lines, const FormSettings &s)
{
    // The document holds every character as itself (the project file
    // keeps them exactly); a Windows-1252 page writes the ones the code
    // page lacks as character references.
    return encodeLines(lines, isUtf8Page(s) ? TextEncoding::Utf8 : TextEncoding::Windows1252);
}

bool writePageFile(const QString &path, const QStringList &lines, const FormSettings &s)
{
    return writeBytesAtomically(path, encodePage(lines, s));
}

} // namespace quorvant
