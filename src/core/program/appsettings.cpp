/*
 * Reads and writes single keys of the settings file. Each call loads the file through IniFile
 * again, and the object holds only the path. The typed readers and writers convert to and from
 * text and go through readString and writeString.
 */
#include "appsettings.h"

#include "base/bounds.h"
#include "base/messages.h"
#include "project/inifile.h"

#include <QDir>
#include <QFileInfo>

namespace quorvant {

bool AppSettings::readBool(const QString &section, const QString &key, bool fallback) const
{
    // A key that is present but not a whole number falls back just as a missing key does. "0"
    // gives false and any other number gives true; for example, "2" gives true.
    const std::optional<QString> v = IniFile::load(m_path).value(section, key);
    const std::optional<int> n = v ? parseInteger(v->trimmed()) : std::nullopt;
    return n ? *n != 0 : fallback;
}

QString AppSettings::readString(const QString &section, const QString &key, const QString &fallback) const
{
    return IniFile::load(m_path).value(section, key, fallback);
}

QRect AppSettings::readRect(const QString &section, const QString &key) const
{
    // For example, "10, 20,300,200" splits into four parts that are trimmed to
    // QRect(10,20,300,200), while "10,20,300" gives a null rectangle.
    const QStringList parts = readString(section, key, QString()).split(u',');
    if (parts.size() != 4)
        return {};
    int v[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = parts[i].trimmed().toInt(&ok);
        if (!ok)
            return {};
    }
    return QRect(v[0], v[1], v[2], v[3]);
}

bool AppSettings::writeRect(const QString &section, const QString &key, const QRect &rect, Failure *failure) const
{
    return writeString(section, key,
                       QStringLiteral("%1,%2,%3,%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height()),
                       failure);
}

bool AppSettings::writeString(const QString &section, const QString &key, const QString &value, Failure *failure) const
{
    bool existed = false;
    IniFile ini = IniFile::load(m_path, &existed);
    // A value the file already holds is not written again (the windows
    // store the choices they have just read at every start).
    if (existed && ini.value(section, key) == IniFile::storedValue(value))
        return true;
    // The file is saved only when it was read, or when there is no file yet. A file that exists
    // but was not loaded is left as it is, and the call reports NotWritable.
    const bool ok = (existed || !QFileInfo::exists(m_path)) && [&] {
        ini.setValue(section, key, value);
        return ini.save(m_path);
    }();
    return ok || fail(failure, FileProblem::NotWritable, fileWriteError(m_path));
}

bool AppSettings::writeBool(const QString &section, const QString &key, bool value, Failure *failure) const
{
    return writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"), failure);
}

QString AppSettings::lastProjectFolder() const
{
    return readString(appkeys::History, appkeys::LastFile, QDir::homePath());
}

bool AppSettings::setLastProjectFolder(const QString &projectFile, Failure *failure) const
{
    // The key LastFile stores the folder of the project file, not the file itself.
    return writeString(appkeys::History, appkeys::LastFile, QFileInfo(projectFile).absolutePath(), failure);
}

Language AppSettings::languageChoice() const
{
    const std::optional<int> n = parseInteger(readString(appkeys::View, appkeys::LanguageKey, QString()).trimmed());
    // Only the English number gives English; a missing key, text that is not a number, or any
    // other number gives German.
    return n && *n == int(Language::English) ? Language::English : Language::German;
}

bool AppSettings::setLanguageChoice(Language language, Failure *failure) const
{
    return writeString(appkeys::View, appkeys::LanguageKey, QString::number(int(language)), failure);
}

} // namespace quorvant
