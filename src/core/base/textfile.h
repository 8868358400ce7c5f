#pragma once

#include "base/failure.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace quorvant {

// The program's text files are Windows-1252 with CR LF after every line.
// A character the code page cannot hold is written as an HTML numeric
// character reference ("&#20013;"), so nothing is replaced by "?".
QByteArray encodeWindows1252(QStringView text);
QString decodeWindows1252(QByteArrayView bytes);
void appendWindows1252(QByteArray &out, QStringView text);
// Whether Windows-1252 has a byte for the character.
bool windows1252Holds(char32_t c);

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
// as itself. A Windows-1252 text never starts with the bytes of a
// byte-order mark (see guardAgainstByteOrderMark).
enum class TextEncoding {
    Windows1252,
    Utf8
};
QByteArray encodeLines(const QStringList &lines, TextEncoding encoding = TextEncoding::Windows1252);
// A Windows-1252 text whose first characters are "ï»¿", "ÿþ" or "þÿ" would be
// read back as a byte-order mark: its first character is written as a
// character reference instead.
void guardAgainstByteOrderMark(QByteArray &text);
// Appends one line and its CR LF.
void appendLine(QByteArray &out, QStringView line);

// Reads a whole file. Only a regular file (a symbolic link is followed) of
// at most bounds::FileBytes is opened: a device, a pipe or a folder never
// is, so reading neither blocks nor runs out of memory. A failure says
// "Datei %1 kann nicht geöffnet werden" and why (Missing, NotRegular,
// TooLarge, Unreadable).
std::optional<QByteArray> readFileBytes(const QString &path, Failure *failure = nullptr);

// The text of a file: Windows-1252; after a byte-order mark UTF-8 or
// UTF-16 as the mark says (the mark itself is skipped). A UTF-8 mark before
// bytes that are no UTF-8 is only skipped; a UTF-16 mark counts only when
// NUL bytes follow (UTF-16 text has them, Windows-1252 text never does).
QString decodeTextFile(QByteArrayView bytes);

// A text can be the content of a text file: it holds no NUL character, and
// control characters other than tab, line feed, carriage return and form
// feed make up at most one character in twenty.
bool looksLikeText(QStringView text);

// Reads a text file as lines. Returns false when it cannot be read (as
// readFileBytes) or is plainly no text (binary data: NotText, with the
// message that the file holds no text).
bool readTextLines(const QString &path, QStringList *lines, Failure *failure = nullptr);

// Writes a file through a save file: the old file is replaced only when the
// whole new content reached the disk; on any failure (no space left, a
// read-only or vanished folder) it stays as it was. Only a regular file, or
// a symbolic link to one, is replaced: a device, a pipe or a folder of that
// name is refused. Returns false when the file was not written.
bool writeTextLines(const QString &path, const QStringList &lines);
bool writeBytesAtomically(const QString &path, const QByteArray &bytes);

// Copies a file through a save file, as above; false when the source cannot
// be read or the copy cannot be written.
bool copyFileAtomically(const QString &from, const QString &to);

// Numeric character references ("&#20013;") of characters beyond Latin-1,
// which the program's files write for what Windows-1252 lacks, as the
// characters themselves.
QString resolveCharacterReferences(const QString &text);
} // namespace quorvant
