/*
 * Holds an ini file as ordered sections of raw lines, so that saving rewrites only the keys that
 * were edited. parse splits the decoded text into a headerless leading section and one section per
 * header line. Each section keeps a folded-key index to the first line holding that key, and
 * m_index maps folded section names to the first section of that name. Lookups go through
 * findSection, and setValue goes through sectionFor, which creates a missing section. toBytes
 * writes each section's header, lines and tail back in order.
 */
#include "inifile.h"

#include "base/textfile.h"

#include <limits>

namespace quorvant {

namespace {

QString fold(const QString &s)
{
    // Names are compared after trimming and case folding, so " Width" and "WIDTH" name the same
    // key.
    return s.trimmed().toCaseFolded();
}

QString singleLine(const QString &value)
{
    // Returns the value unchanged when it holds no line break.
    if (!value.contains(u'\r') && !value.contains(u'\n'))
        return value;
    QString out = value;
    // A "\r\n" pair thus becomes "&#13;&#10;" and the value stays on one line.
    out.replace(u'\r', QLatin1String("&#13;"));
    out.replace(u'\n', QLatin1String("&#10;"));
    return out;
}

} // namespace

IniFile IniFile::parse(const QByteArray &bytes)
{
    IniFile ini;
    // Index 0 is the headerless section; its null header makes toBytes write no header line for
    // it.
    ini.m_sections.push_back(Section{}); // lines before the first section
    const QStringList lines = splitLines(decodeTextFile(bytes));
    for (const QString &line : lines) {
        const QString t = line.trimmed();
        // A header is recognised on the trimmed line, but the line as read is kept so that it is
        // written back unchanged.
        if (t.startsWith(u'[')) {
            const int close = t.indexOf(u']');
            Section s;
            s.header = line;
            // A header without "]" takes the rest of the line as its name: "[Grid" gives "Grid".
            s.name = close > 0 ? t.mid(1, close - 1).trimmed() : t.mid(1).trimmed();
            const QString key = fold(s.name);
            // With duplicate section names the first one is found; later ones are kept and written
            // but never looked up.
            if (!ini.m_index.contains(key))
                ini.m_index.insert(key, int(ini.m_sections.size()));
            ini.m_sections.push_back(std::move(s));
            continue;
        }
        Section &cur = ini.m_sections.back();
        const int eq = line.indexOf(u'=');
        Line l;
        // A key line needs a non-blank key before the first "="; lines like "=x" or ";a=b" stay
        // plain lines.
        if (eq > 0 && !t.startsWith(u';') && !line.left(eq).trimmed().isEmpty()) {
            l.key = line.left(eq).trimmed();
            // The value keeps everything after the first "=", untrimmed: "a = b" gives " b".
            l.value = line.mid(eq + 1);
            const QString k = fold(l.key);
            // For a key that appears twice, the first line holding it is the one read and written.
            if (!cur.keys.contains(k))
                cur.keys.insert(k, int(cur.lines.size()));
        } else {
            l.value = line;
        }
        cur.lines.push_back(std::move(l));
    }
    return ini;
}

std::optional<IniFile> IniFile::read(const QString &path, Failure *failure)
{
    const std::optional<QByteArray> bytes = readFileBytes(path, failure);
    if (!bytes)
        return std::nullopt;
    return parse(*bytes);
}

IniFile IniFile::load(const QString &path, bool *existed)
{
    std::optional<IniFile> ini = read(path);
    if (existed)
        *existed = ini.has_value();
    // A file that cannot be read gives the parse of no bytes.
    return ini ? std::move(*ini) : parse(QByteArray());
}

QByteArray IniFile::toBytes() const
{
    qsizetype total = 0;
    for (const Section &s : m_sections) {
        // A size estimate for reserve only: two extra characters per line and three per key line,
        // plus an eighth more as slack.
        total += s.header.size() + 2;
        for (const Line &l : s.lines)
            total += l.key.size() + l.value.size() + 3;
        for (const Line &l : s.tail)
            total += l.value.size() + 2;
    }
    QByteArray out;
    out.reserve(total + total / 8);
    QString keyLine;
    for (const Section &s : m_sections) {
        // Only the headerless section has a null header; sections made by sectionFor get "[name]".
        if (!s.header.isNull())
            appendLine(out, s.header);
        for (const Line &l : s.lines) {
            // Keyless lines, comments among them, are written verbatim.
            if (l.key.isEmpty()) {
                appendLine(out, l.value);
            } else {
                keyLine.clear();
                keyLine.append(l.key).append(u'=').append(l.value);
                appendLine(out, keyLine);
            }
        }
        for (const Line &l : s.tail)
            appendLine(out, l.value);
    }
    guardAgainstByteOrderMark(out);
    return out;
}

bool IniFile::save(const QString &path) const
{
    return writeBytesAtomically(path, toBytes());
}

const IniFile::Section *IniFile::findSection(const QString &section) const
{
    const auto it = m_index.constFind(fold(section));
    // m_index stores positions in m_sections, which stay valid because sections are only ever
    // appended.
    return it == m_index.constEnd() ? nullptr : &m_sections[size_t(*it)];
}

IniFile::Section &IniFile::sectionFor(const QString &section)
{
    const QString key = fold(section);
    const auto it = m_index.constFind(key);
    if (it != m_index.constEnd())
        return m_sections[size_t(*it)];
    // m_sections is empty only for an IniFile not made by parse; adding the headerless section
    // first keeps index 0 for it.
    if (m_sections.empty())
        m_sections.push_back(Section{});
    Section s;
    // The header is built from the name as given, so setValue("Design", …) on a file without it
    // appends "[Design]".
    s.header = u'[' + section + u']';
    s.name = section;
    m_index.insert(key, int(m_sections.size()));
    m_sections.push_back(std::move(s));
    return m_sections.back();
}

bool IniFile::hasSection(const QString &section) const
{
    return findSection(section) != nullptr;
}

std::optional<QString> IniFile::value(const QString &section, const QString &key) const
{
    const Section *s = findSection(section);
    if (!s)
        return std::nullopt;
    const auto it = s->keys.constFind(fold(key));
    if (it == s->keys.constEnd())
        return std::nullopt;
    return s->lines[size_t(*it)].value;
}

QString IniFile::value(const QString &section, const QString &key, const QString &fallback) const
{
    return value(section, key).value_or(fallback);
}

void IniFile::setValue(const QString &section, const QString &key, const QString &value)
{
    Section &s = sectionFor(section);
    const QString k = fold(key);
    const auto it = s.keys.constFind(k);
    if (it != s.keys.constEnd()) {
        // An existing key keeps its position and its spelling from the file; only the value
        // changes.
        s.lines[size_t(*it)].value = singleLine(value);
        return;
    }
    // A new key goes after the last key line of its section, ahead of the
    // blank lines that separate it from the next section. Those blank lines
    // move to the section's tail once, so that every later key is appended
    // and no index changes.
    auto isBlank = [](const Line &l) { return l.key.isEmpty() && l.value.trimmed().isEmpty(); };
    size_t pos = s.lines.size();
    // For the lines [a=1, b=2, "", ""], pos stops at 2, both blank lines move to the tail, and the
    // new key lands at index 2.
    while (pos > 0 && isBlank(s.lines[pos - 1]))
        --pos;
    if (pos < s.lines.size()) {
        s.tail.insert(s.tail.begin(), std::make_move_iterator(s.lines.begin() + qsizetype(pos)),
                      std::make_move_iterator(s.lines.end()));
        s.lines.erase(s.lines.begin() + qsizetype(pos), s.lines.end());
    }
    s.keys.insert(k, int(s.lines.size()));
    s.lines.push_back(Line{key, singleLine(value)});
}

void IniFile::removeValue(const QString &section, const QString &key)
{
    const auto sit = m_index.constFind(fold(section));
    if (sit == m_index.constEnd())
        return;
    Section &s = m_sections[size_t(*sit)];
    const auto it = s.keys.constFind(fold(key));
    if (it == s.keys.constEnd())
        return;
    // Only the first line of the key is erased; a later duplicate of that key then becomes the one
    // that is found.
    s.lines.erase(s.lines.begin() + qsizetype(*it));
    // Later lines moved up one place; the first line of each key counts.
    s.keys.clear();
    for (size_t i = 0; i < s.lines.size(); ++i)
        if (!s.lines[i].key.isEmpty()) {
            const QString k = fold(s.lines[i].key);
            if (!s.keys.contains(k))
                s.keys.insert(k, int(i));
        }
}

QString IniFile::storedValue(const QString &value)
{
    // Passing the value through the Windows-1252 encoding and back gives the text that reading the
    // saved file returns, which callers compare against.
    return decodeWindows1252(encodeWindows1252(singleLine(value)));
}

} // namespace quorvant
