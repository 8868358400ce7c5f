#pragma once

#include "base/textfile.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace quorvant {

// The ini-style key-value file of projects and settings. Sections and keys
// are found without regard to case; values are single lines, read whole.
// Writing a key replaces its value in place or appends it to its section;
// everything else the file holds (unknown sections and keys, comments,
// lines without a key) stays where it was.
class IniFile
{
public:
    static IniFile parse(const QByteArray &bytes);

    // Reads a file (a regular file of a sane size only); none when it cannot
    // be read, `failure` tells why (see readFileBytes).
    static std::optional<IniFile> read(const QString &path, Failure *failure = nullptr);
    // Loads a file; a missing or unreadable file gives an empty one.
    // `existed` tells whether the file could be read.
    static IniFile load(const QString &path, bool *existed = nullptr);

    QByteArray toBytes() const;
    // Writes the whole file through a save file; the old file is untouched
    // when writing fails.
    bool save(const QString &path) const;

    bool hasSection(const QString &section) const;
    std::optional<QString> value(const QString &section, const QString &key) const;
    QString value(const QString &section, const QString &key, const QString &fallback) const;
    // Line breaks cannot stand in a value; they are written as character
    // references so that the file keeps its shape.
    void setValue(const QString &section, const QString &key, const QString &value);
    // Takes a key and its value out of the file; nothing when it is not
    // there.
    void removeValue(const QString &section, const QString &key);

    // A value as reading the file gives it back after setValue: line breaks
    // and the characters Windows-1252 lacks as character references.
    static QString storedValue(const QString &value);

private:
    struct Line
    {
        QString key;   // empty for a line without a key
        QString value; // the value, or the whole line when there is no key
    };
    struct Section
    {
        QString header; // the header line as read; empty for the lines before the first section
        QString name;
        std::vector<Line> lines;
        std::vector<Line> tail;   // blank lines after the last key, once keys were added
        QHash<QString, int> keys; // folded key -> line index
    };

    Section &sectionFor(const QString &section);
    const Section *findSection(const QString &section) const;

    std::vector<Section> m_sections;
    QHash<QString, int> m_index; // folded section name -> index
};

} // namespace quorvant
