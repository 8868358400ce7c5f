/*
 * Finds, names, locates and reads option lists, the .men files in the lists folder that a field
 * can name for its choices. newListFileName checks what the user types for a new list,
 * isOptionListName guards every path built from a field's options text, and readOptionList builds
 * its path through optionListPath before reading.
 */
#include "optionlist.h"

#include "base/textfile.h"

#include <QCoreApplication>
#include <QDir>

namespace quorvant {

QStringList listNames(const QString &listsFolder)
{
    // An empty folder gives no names rather than listing QDir(""), which is the current directory.
    if (listsFolder.isEmpty())
        return {};
    return QDir(listsFolder)
        .entryList({QLatin1String("*") + QLatin1String(OptionListExtension)}, QDir::Files,
                   QDir::Name | QDir::IgnoreCase);
}

std::optional<QString> newListFileName(const QString &typed, Failure *refusal)
{
    // Cleared first, so an empty name leaves no message behind from an earlier call.
    if (refusal)
        *refusal = Failure{};
    const QString name = typed.trimmed();
    if (name.isEmpty())
        return std::nullopt;
    if (name.contains(u'/') || name.contains(u'\\') || name.contains(QLatin1String("..")) || name.startsWith(u'.')) {
        fail(refusal, FileProblem::None,
             QCoreApplication::translate("OptionLists",
                                         "Der Name \"%1\" ist kein Listenname: Listen liegen im "
                                         "Listenordner, ihr Name darf weder \"/\" noch \"\\\" noch "
                                         "\"..\" enthalten und nicht mit einem Punkt beginnen.")
                 .arg(name));
        return std::nullopt;
    }
    const QString extension = QLatin1String(OptionListExtension);
    // " Farben " gives Farben.men, while Farben.MEN is kept with its own case.
    if (name.endsWith(extension, Qt::CaseInsensitive))
        return name;
    return name + extension;
}

bool isOptionListName(const QString &name)
{
    return name.endsWith(QLatin1String(OptionListExtension), Qt::CaseInsensitive) && !name.contains(u'/')
        && !name.contains(u'\\') && !name.contains(QChar(0)) && name != QLatin1String(".")
        && name != QLatin1String("..");
}

QString optionListPath(const QString &listsFolder, const QString &name)
{
    // Folder and name are joined with no separator, so the folder must already end in a slash.
    return isOptionListName(name) && !listsFolder.isEmpty() ? listsFolder + name : QString();
}

std::optional<QStringList> readOptionList(const QString &listsFolder, const QString &name)
{
    const QString path = optionListPath(listsFolder, name);
    QStringList lines;
    if (path.isEmpty() || !readTextLines(path, &lines))
        return std::nullopt;
    return lines;
}

} // namespace quorvant
