/*
 * Converts between QString and Windows-1252 bytes, splits and joins CR LF text lines, and reads
 * and writes such files. UpperBlock builds the table for bytes 0x80–0x9F once from the system's
 * decoder, and both encoding and decoding share it. Encoding copies ASCII and Latin-1 characters
 * as single bytes and maps other characters back through the table. Anything still left is written
 * as a decimal "&#N;" reference. encodeLines ends each line with CR LF, readTextLines decodes a
 * whole file and splits it, and writes go through QSaveFile.
 */
#include "textfile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include <array>

namespace quorvant {

namespace {

// Bytes 0x80 to 0x9F are the only ones where Windows-1252 differs from
// Latin-1. Their characters are taken from the system's codec once.
struct UpperBlock
{
    // Entry b holds the character for byte 0x80 + b.
    std::array<char16_t, 32> toUnicode{};
    UpperBlock()
    {
        QStringDecoder decoder("windows-1252", QStringConverter::Flag::Stateless);
        for (int b = 0; b < 32; ++b) {
            const char byte = char(0x80 + b);
            // Without a usable decoder the string stays empty, so the fallback below keeps the C1
            // code point.
            QString s = decoder.isValid() ? decoder.decode(QByteArrayView(&byte, 1)) : QString();
            // Any result other than exactly one UTF-16 unit also falls back to the C1 code point.
            char16_t c = s.size() == 1 ? s.at(0).unicode() : char16_t(0x80 + b);
            if (c == 0xFFFD)
                c = char16_t(0x80 + b); // undefined byte: keep it as the C1 control
            toUnicode[size_t(b)] = c;
        }
    }
    // Reverse lookup over the 32 entries, -1 when none matches. A byte kept as its C1 control maps
    // back to itself, so U+0081 encodes to 0x81 when that byte is undefined.
    int byteFor(char32_t c) const
    {
        for (int b = 0; b < 32; ++b)
            if (toUnicode[size_t(b)] == c)
                return 0x80 + b;
        return -1;
    }
};

const UpperBlock &upperBlock()
{
    // A function-local static, built on first use; C++ makes this one-time initialisation
    // thread-safe.
    static const UpperBlock block;
    return block;
}

// Writes the decimal code point, e.g. U+1F600 becomes "&#128512;".
void appendReference(QByteArray &out, char32_t code)
{
    out += "&#";
    out += QByteArray::number(uint(code));
    out += ';';
}

} // namespace

void appendWindows1252(QByteArray &out, QStringView text)
{
    const UpperBlock &block = upperBlock();
    const qsizetype n = text.size();
    // Existing content of out is kept; the text is appended after it.
    const qsizetype start = out.size();
    // One byte per character in the common case; references grow it later.
    out.resize(start + n);
    char *d = out.data() + start;
    qsizetype w = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        // ASCII and 0xA0–0xFF have the same value in both encodings, so each is one byte.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            d[w++] = char(c);
            continue;
        }
        char32_t code = c;
        // A valid surrogate pair becomes one code point and uses up both units. A lone surrogate
        // stays as its 16-bit value and ends as a reference.
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(text[i + 1].unicode())) {
            code = QChar::surrogateToUcs4(c, text[i + 1].unicode());
            ++i;
        }
        // Code points above U+FFFF have no Windows-1252 byte.
        const int b = code < 0x10000 ? block.byteFor(code) : -1;
        if (b >= 0) {
            d[w++] = char(b);
            continue;
        }
        // The reference needs more room than the one byte reserved. So out shrinks to what was
        // written, the reference is appended, and one byte is reserved again for each unit left. d
        // must then be refreshed because resize may move the data. For example, "a☃b" writes 'a',
        // then "&#9731;" (w = 8), then 'b' (w = 9).
        out.resize(start + w);
        appendReference(out, code);
        w = out.size() - start;
        out.resize(start + w + (n - i - 1));
        d = out.data() + start;
    }
    // Drops any reserved byte that was not written.
    out.resize(start + w);
}

QByteArray encodeWindows1252(QStringView text)
{
    QByteArray out;
    appendWindows1252(out, text);
    return out;
}

QString decodeWindows1252(QByteArrayView bytes)
{
    // Every byte becomes exactly one UTF-16 unit, so the size is known in advance.
    QString out(bytes.size(), Qt::Uninitialized);
    QChar *d = out.data();
    const UpperBlock &block = upperBlock();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const uchar b = uchar(bytes[i]);
        // Only 0x80–0x9F go through the table; every other byte is its own Latin-1 code point.
        d[i] = (b >= 0x80 && b < 0xA0) ? QChar(block.toUnicode[b - 0x80]) : QChar(char16_t(b));
    }
    return out;
}

// For example, "a\r\nb\n" gives ["a", "b"] and "\n\n" gives ["", ""].
QStringList splitLines(QStringView text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            lines.append(text.mid(start, i - start).toString());
            // CR LF counts as one break, not two.
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            start = ++i;
        } else {
            ++i;
        }
    }
    // Text after the last break is kept; a break at the very end adds nothing.
    if (start < n)
        lines.append(text.mid(start).toString());
    return lines;
}

// For example, "a\n" gives ["a", ""] where splitLines alone gives ["a"].
QStringList splitText(QStringView text)
{
    QStringList lines = splitLines(text);
    if (!text.isEmpty() && (text.endsWith(u'\n') || text.endsWith(u'\r')))
        lines.append(QString());
    return lines;
}

namespace {

void appendText(QByteArray &out, QStringView text, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8)
        out += text.toUtf8();
    else
        appendWindows1252(out, text);
}

void appendEncodedLine(QByteArray &out, QStringView line, TextEncoding encoding)
{
    // Embedded breaks are normalised in this order: CR LF to LF, then any lone CR to LF, then
    // every LF to CR LF. So "x\r\ny\rz" becomes "x\r\ny\r\nz". Turning CR into LF first would
    // split each CR LF into two breaks.
    if (line.contains(u'\r') || line.contains(u'\n')) {
        QString normal = line.toString();
        normal.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        normal.replace(u'\r', u'\n');
        normal.replace(QLatin1String("\n"), QLatin1String("\r\n"));
        appendText(out, normal, encoding);
    } else {
        appendText(out, line, encoding);
    }
    // Every line, the last included, ends with CR LF.
    out += "\r\n";
}

} // namespace

void appendLine(QByteArray &out, QStringView line)
{
    appendEncodedLine(out, line, TextEncoding::Windows1252);
}

QByteArray encodeLines(const QStringList &lines, TextEncoding encoding)
{
    QByteArray out;
    // The estimate assumes one byte per character plus CR LF; references and multi-byte UTF-8
    // simply make the array grow.
    qsizetype total = 0;
    for (const QString &l : lines)
        total += l.size() + 2;
    out.reserve(total);
    for (const QString &line : lines)
        appendEncodedLine(out, line, encoding);
    return out;
}

bool readTextLines(const QString &path, QStringList *lines)
{
    QFile f(path);
    // *lines is left untouched when the file cannot be opened.
    if (!f.open(QIODevice::ReadOnly))
        return false;
    *lines = splitLines(decodeWindows1252(f.readAll()));
    return true;
}

bool writeBytesAtomically(const QString &path, const QByteArray &bytes)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // A short write cancels, so the target keeps its old content.
    if (f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

bool writeTextLines(const QString &path, const QStringList &lines)
{
    // Uses the default encoding, Windows-1252.
    return writeBytesAtomically(path, encodeLines(lines));
}

} // namespace quorvant
