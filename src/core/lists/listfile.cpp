#include "listfile.h"

#include "app/stringtable.h"
#include "app/textfile.h"

namespace quorvant {

bool readListFile(const QString &path, QStringList *entries, QString *error)
{
    entries->clear();
    FileProblem problem = FileProblem::None;
    if (readTextLines(path, entries, &problem) || problem == FileProblem::Missing)
        return true;
    entries->clear();
    if (error)
        *error = readProblemMessage(path, problem);
    return false;
}

bool writeListFile(const QString &path, const QStringList &entries, QString *error)
{
    if (writeTextLines(path, entries))
        return true;
    if (error)
        *error = fileCreateError(path);
    return false;
}

} // namespace quorvant
