/*
 * Converts between Qt strings and Windows-1252 bytes. Any character the code page lacks is written
 * as a decimal numeric reference, and lines are joined and split at CR LF. Reading runs
 * readFileBytes, then decodeTextFile (which honours byte-order marks), then looksLikeText and
 * splitLines. Writing runs encodeLines into writeBytesAtomically, which replaces the target
 * through a QSaveFile. The only shared state is the table for bytes 0x80 to 0x9F, built lazily,
 * which encoding and decoding both consult; resolveCharacterReferences turns references beyond
 * Latin-1 back into characters.
 */
#include "textfile.h"

#include "base/bounds.h"
#include "base/messages.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <array>

namespace quorvant {

namespace {

// Bytes 0x80 to 0x9F are the only ones where Windows-1252 differs from
// Latin-1. Their characters are taken from the system's codec once.
struct UpperBlock
{
    // Index b holds the character for byte 0x80 + b; decodeWindows1252 reads it by index and
    // byteFor searches it backwards.
    std::array<char16_t, 32> toUnicode{};
    UpperBlock()
    {
        // Stateless, so each one-byte decode stands alone and no byte carries over into the next.
        QStringDecoder decoder("windows-1252", QStringConverter::Flag::Stateless);
        for (int b = 0; b < 32; ++b) {
            const char byte = char(0x80 + b);
            QString s = decoder.isValid() ? decoder.decode(QByteArrayView(&byte, 1)) : QString();
            // A byte maps to the C1 control of its own value, as in Latin-1, when there is no
            // usable codec or the result is not exactly one UTF-16 unit.
            char16_t c = s.size() == 1 ? s.at(0).unicode() : char16_t(0x80 + b);
            if (c == 0xFFFD)
                c = char16_t(0x80 + b); // undefined byte: keep it as the C1 control
            toUnicode[size_t(b)] = c;
        }
    }
    // A linear search over the 32 entries. It returns -1 when the character is not in the block,
    // and callers then fall back to a reference.
    int byteFor(char32_t c) const
    {
        for (int b = 0; b < 32; ++b)
            if (toUnicode[size_t(b)] == c)
                return 0x80 + b;
        return -1;
    }
};

// Built on first use as a function-local static, which C++ initialises once even with concurrent
// callers; every later call returns the same table.
const UpperBlock &upperBlock()
{
    static const UpperBlock block;
    return block;
}

// Writes the code point in decimal, so U+4E2D (20013) becomes the eight bytes "&#20013;".
void appendReference(QByteArray &out, char32_t code)
{
    out += "&#";
    out += QByteArray::number(uint(code));
    out += ';';
}

} // namespace

bool windows1252Holds(char32_t c)
{
    // Bytes below 0x80 and from 0xA0 to 0xFF map to the same code points, so only the 0x80 to 0x9F
    // block needs the table. A character beyond the BMP is never held.
    return c < 0x80 || (c >= 0xA0 && c <= 0xFF) || (c < 0x10000 && upperBlock().byteFor(c) >= 0);
}

void appendWindows1252(QByteArray &out, QStringView text)
{
    const UpperBlock &block = upperBlock();
    const qsizetype n = text.size();
    const qsizetype start = out.size();
    // One byte per character in the common case; references grow it later.
    out.resize(start + n);
    // The write pointer is taken after the resize; every later resize may move the buffer, so it
    // is taken again after each reference.
    char *d = out.data() + start;
    qsizetype w = 0;
    // Trace "a中b": three bytes are reserved and 'a' is written (w = 1). 中 has no byte, so the
    // buffer shrinks to one byte, "&#20013;" is appended (w = 9), and room for the one remaining
    // character is added (10 bytes), which 'b' fills.
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            d[w++] = char(c);
            continue;
        }
        char32_t code = c;
        // A surrogate pair becomes one reference for the whole code point. A lone surrogate is not
        // combined and is written as a reference of its own value.
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(text[i + 1].unicode())) {
            code = QChar::surrogateToUcs4(c, text[i + 1].unicode());
            ++i;
        }
        const int b = code < 0x10000 ? block.byteFor(code) : -1;
        if (b >= 0) {
            d[w++] = char(b);
            continue;
        }
        // Cuts the unused tail off first, so the reference lands right after the bytes written so
        // far.
        out.resize(start + w);
        appendReference(out, code);
        w = out.size() - start;
        // Regrows by one byte for each of the n - i - 1 characters still to come; i already stands
        // past the second half of a pair.
        out.resize(start + w + (n - i - 1));
        d = out.data() + start;
    }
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
    // Windows-1252 gives exactly one UTF-16 unit per byte, so the string is sized up front and
    // filled by index.
    QString out(bytes.size(), Qt::Uninitialized);
    QChar *d = out.data();
    const UpperBlock &block = upperBlock();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const uchar b = uchar(bytes[i]);
        d[i] = (b >= 0x80 && b < 0xA0) ? QChar(block.toUnicode[b - 0x80]) : QChar(char16_t(b));
    }
    return out;
}

QStringList splitLines(QStringView text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    qsizetype i = 0;
    // CR LF counts as one break, and a lone CR or LF as one each: "a\r\nb\n\nc" gives "a", "b", ""
    // and "c".
    while (i < n) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            lines.append(text.mid(start, i - start).toString());
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            start = ++i;
        } else {
            ++i;
        }
    }
    // Text after the last break becomes a line only when it is not empty, so a trailing break adds
    // none.
    if (start < n)
        lines.append(text.mid(start).toString());
    return lines;
}

QStringList splitText(QStringView text)
{
    QStringList lines = splitLines(text);
    // "a\n" gives "a" and "", and "\n" alone gives two empty lines.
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
    // Each break inside a line becomes exactly one CR LF. CR LF is first folded to LF and a lone
    // CR to LF, then every LF is widened; widening first would turn CR LF into CR CR LF.
    if (line.contains(u'\r') || line.contains(u'\n')) {
        QString normal = line.toString();
        normal.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        normal.replace(u'\r', u'\n');
        normal.replace(QLatin1String("\n"), QLatin1String("\r\n"));
        appendText(out, normal, encoding);
    } else {
        appendText(out, line, encoding);
    }
    out += "\r\n";
}

} // namespace

void appendLine(QByteArray &out, QStringView line)
{
    // Always Windows-1252, and never guarded against a leading byte-order mark; encodeLines is the
    // path that adds that guard.
    appendEncodedLine(out, line, TextEncoding::Windows1252);
}

void guardAgainstByteOrderMark(QByteArray &text)
{
    for (const char *mark : {"\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"}) {
        // Only the first byte is replaced, which is enough to break the mark; for example, a
        // leading 0xEF becomes "&#239;". The loop stops at the first match.
        if (text.startsWith(mark)) {
            const uchar first = uchar(text.front());
            text.replace(0, 1, QByteArray("&#" + QByteArray::number(first) + ';'));
            return;
        }
    }
}

QByteArray encodeLines(const QStringList &lines, TextEncoding encoding)
{
    QByteArray out;
    // The estimate is the character count plus the CR LF of each line, exact for lines of one-byte
    // characters without inner breaks.
    qsizetype total = 0;
    for (const QString &l : lines)
        total += l.size() + 2;
    out.reserve(total);
    for (const QString &line : lines)
        appendEncodedLine(out, line, encoding);
    // Applied to the whole buffer, so only the leading bytes of the first line can be rewritten.
    if (encoding == TextEncoding::Windows1252)
        guardAgainstByteOrderMark(out);
    return out;
}

std::optional<QByteArray> readFileBytes(const QString &path, Failure *failure)
{
    // Every failure reports the same open-error text; only the FileProblem tells the cases apart.
    auto failed = [&](FileProblem problem) -> std::optional<QByteArray> {
        fail(failure, problem, fileOpenError(path));
        return std::nullopt;
    };
    const QFileInfo info(path);
    // QFileInfo follows symbolic links, so a link that leads nowhere counts as Missing and a link
    // to a folder as NotRegular.
    if (!info.exists())
        return failed(FileProblem::Missing);
    if (!info.isFile())
        return failed(FileProblem::NotRegular);
    // Checked before opening so an oversized file is never read; the check after readAll catches a
    // file that grew in between.
    if (info.size() > bounds::FileBytes)
        return failed(FileProblem::TooLarge);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return failed(FileProblem::Unreadable);
    QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return failed(FileProblem::Unreadable);
    if (bytes.size() > bounds::FileBytes)
        return failed(FileProblem::TooLarge);
    return bytes;
}

QString decodeTextFile(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        const QByteArrayView rest = bytes.sliced(3);
        // A stateless decoder reports any invalid sequence in this single buffer through hasError.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
        QString text = utf8(rest);
        // A mark before bytes that are no UTF-8 is only skipped.
        return utf8.hasError() ? decodeWindows1252(rest) : text;
    }
    // A UTF-16 mark counts only when NUL bytes follow, as they do in any
    // UTF-16 text with a Latin letter, a digit or a line break: a
    // Windows-1252 text that starts with "ÿþ" stays one.
    if ((bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) && bytes.contains('\0')) {
        // The mark is checked again to pick the byte order, FF FE little-endian and FE FF
        // big-endian, and its two bytes are dropped.
        QStringDecoder utf16(bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                             QStringConverter::Flag::Stateless);
        return utf16(bytes.sliced(2));
    }
    // Text without a recognised mark is read as Windows-1252, which accepts any byte sequence.
    return decodeWindows1252(bytes);
}

bool looksLikeText(QStringView text)
{
    qsizetype controls = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // One NUL rejects the text at once, whatever its length.
        if (u == 0)
            return false;
        // Tab, LF, CR and form feed are allowed; other C0 controls and DEL count against the text.
        if ((u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r' && u != u'\f') || u == 0x7F)
            ++controls;
    }
    // At most one control in twenty characters: 100 characters allow 5 and fail with 6. An empty
    // text passes.
    return controls * 20 <= text.size();
}

bool readTextLines(const QString &path, QStringList *lines, Failure *failure)
{
    const std::optional<QByteArray> bytes = readFileBytes(path, failure);
    if (!bytes)
        return false;
    const QString text = decodeTextFile(*bytes);
    // On either failure the caller's list is left untouched, since it is assigned only after both
    // checks pass.
    if (!looksLikeText(text))
        return fail(failure, FileProblem::NotText, notTextError(path));
    *lines = splitLines(text);
    return true;
}

bool writeBytesAtomically(const QString &path, const QByteArray &bytes)
{
    // Only a regular file is replaced. A symbolic link is followed to its
    // target, which must be a regular file or not exist beside an existing
    // link; a link that leads nowhere is refused.
    const QFileInfo target(path);
    // exists() and isFile() follow links while isSymLink() looks at the path itself, so a dangling
    // link is the one non-existing path refused.
    if (target.exists() ? !target.isFile() : target.isSymLink())
        return false;
    // QSaveFile writes to a temporary file and renames it over the target only in commit.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // A short write stays in the buffer: its failure (no space left) shows
    // only in the flush, and the file must not be committed then.
    if (f.write(bytes) != bytes.size() || !f.flush()) {
        // Discards the temporary file, so the target stays as it was.
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

bool writeTextLines(const QString &path, const QStringList &lines)
{
    // Uses the Windows-1252 default of encodeLines, so the byte-order-mark guard applies.
    return writeBytesAtomically(path, encodeLines(lines));
}

bool copyFileAtomically(const QString &from, const QString &to)
{
    // The bytes are copied unchanged, with no decoding; no Failure is passed, so a read failure
    // gives only false.
    const std::optional<QByteArray> bytes = readFileBytes(from);
    return bytes && writeBytesAtomically(to, *bytes);
}

QString resolveCharacterReferences(const QString &text)
{
    // A text without "&#" is returned as it is, without building a copy.
    qsizetype at = text.indexOf(QLatin1String("&#"));
    if (at < 0)
        return text;
    QString out;
    out.reserve(text.size());
    qsizetype done = 0;
    for (; at >= 0; at = text.indexOf(QLatin1String("&#"), at + 2)) {
        qsizetype end = at + 2;
        char32_t code = 0;
        // Only ASCII digits count, and accumulation stops once the value passes 0x10FFFF. The
        // value thus stays below about eleven million and cannot overflow char32_t.
        while (end < text.size() && text[end].isDigit() && text[end].unicode() < 128 && code <= 0x10FFFF)
            code = code * 10 + char32_t(text[end++].unicode() - u'0');
        // A reference is resolved only with at least one digit, a closing ';' and a code point
        // above 0xFF that is neither a surrogate nor beyond Unicode. "&#233;" or "&#x4E2D;" stays
        // as text.
        const bool character = end > at + 2 && end < text.size() && text[end] == u';' && code > 0xFF && code <= 0x10FFFF
            && !(code >= 0xD800 && code <= 0xDFFF);
        if (!character)
            continue;
        out += QStringView(text).mid(done, at - done);
        out += QString::fromUcs4(&code, 1);
        done = end + 1;
        // Trace "x&#20013;y": at = 1, and the digits end at 7, where ';' stands. "x" and 中 are
        // appended and done = 8; at = 6 makes the next search start at 8, just past the ';'.
        at = end - 1;
    }
    // Copies whatever follows the last resolved reference, including references left unresolved.
    out += QStringView(text).mid(done);
    return out;
}

} // namespace quorvant
