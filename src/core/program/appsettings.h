#pragma once

#include "base/failure.h"
#include "base/language.h"

#include <QRect>
#include <QString>

namespace quorvant {

// The per-installation choices in "Einstellungen.ini". Every call stands
// alone: it opens the file, reads or writes one key and closes it again.
class AppSettings
{
public:
    explicit AppSettings(const QString &filePath) : m_path(filePath) {}

    const QString &filePath() const { return m_path; }

    // A missing file, a missing key or a value that is not a whole number
    // gives the default.
    bool readBool(const QString &section, const QString &key, bool fallback) const;
    QString readString(const QString &section, const QString &key, const QString &fallback) const;

    // A failure says "In %1 kann nicht geschrieben werden".
    bool writeBool(const QString &section, const QString &key, bool value, Failure *failure = nullptr) const;
    bool writeString(const QString &section, const QString &key, const QString &value,
                     Failure *failure = nullptr) const;

    // A window's place and size as "x,y,width,height"; a null rectangle
    // when the key is missing or not four whole numbers.
    QRect readRect(const QString &section, const QString &key) const;
    bool writeRect(const QString &section, const QString &key, const QRect &rect, Failure *failure = nullptr) const;

    // The folder the open dialog starts in: [History] LastFile, by default
    // the user's home folder.
    QString lastProjectFolder() const;
    bool setLastProjectFolder(const QString &projectFile, Failure *failure = nullptr) const;

    // The interface language chosen last, kept for the next start:
    // [Ansicht] Sprache, "1" German or "2" English. A file without the key,
    // or with any other value, gives German. The language the interface
    // runs in is interfaceLanguage() (base/language.h).
    Language languageChoice() const;
    bool setLanguageChoice(Language language, Failure *failure = nullptr) const;

private:
    QString m_path;
};

// The sections and keys of the settings file.
namespace appkeys {
inline const QString OfflineMessage = QStringLiteral("OfflineMessage");
inline const QString Status = QStringLiteral("Status");
inline const QString Preview = QStringLiteral("Preview");
inline const QString StatusIntern = QStringLiteral("Status_intern");
inline const QString StatusExtern = QStringLiteral("Status_extern");
inline const QString StatusBrowse = QStringLiteral("Status_browse");
inline const QString ErrorMessage = QStringLiteral("FehlerMessage");
inline const QString ErrorMessage2 = QStringLiteral("FehlerMessage2");
inline const QString View = QStringLiteral("Ansicht");
inline const QString ShowSource = QStringLiteral("show_source");
inline const QString LanguageKey = QStringLiteral("Sprache");
inline const QString History = QStringLiteral("History");
inline const QString LastFile = QStringLiteral("LastFile");
inline const QString Sender = QStringLiteral("Sender");
inline const QString Fixed = QStringLiteral("fixiert");
inline const QString Dynamic = QStringLiteral("dynamisch");
inline const QString Designer = QStringLiteral("Designer");
inline const QString Geometry = QStringLiteral("Geometry");
inline const QString PermanentPreview = QStringLiteral("PermanentPreview");
} // namespace appkeys

} // namespace quorvant
