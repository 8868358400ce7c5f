#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace quorvant {

// The program's text files are Windows-1252 with CR LF after every line.
// A character the code page cannot hold is written as an HTML numeric
// character reference ("&#20013;"), so nothing is replaced by "?".
QByteArray encodeWindows1252(QStringView text);
QString decodeWindows1252(QByteArrayView bytes);
void appendWindows1252(QByteArray &out, QStringView text);

// Splits a text into lines at CR LF, LF or CR. A line break after the last
// line does not start another line; an empty text has no lines.
QStringList splitLines(QStringView text);

// Splits the text of a multi-line editor into its lines: every line break
// separates two lines, so a break at the end leaves an empty last line.
// An empty text has no lines.
QStringList splitText(QStringView text);

// Joins lines with CR LF after every line. Line breaks inside a line (a
// multi-line setting copied into one page line) are written as CR LF too.
// Windows-1252 unless UTF-8 is asked for, where every character is written
// as itself.
enum class TextEncoding { Windows1252, Utf8 };
QByteArray encodeLines(const QStringList &lines, TextEncoding encoding = TextEncoding::Windows1252);
// Appends one line and its CR LF.
void appendLine(QByteArray &out, QStringView line);

// Reads a Windows-1252 text file as lines. Returns false when it cannot be
// opened.
bool readTextLines(const QString &path, QStringList *lines);

// Writes lines through a save file: on failure the old file stays as it
// was. Returns false when the file cannot be written.
bool writeTextLines(const QString &path, const QStringList &lines);
bool writeBytesAtomically(const QString &path, const QByteArray &bytes);

} // namespace quorvant
