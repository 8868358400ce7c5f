#pragma once

#include "document/colour.h"
#include "document/settingstable.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace quorvant {

enum class SettingKind {
    Text,
    Lines,
    Number,
    Count,
    Index,
    Flag,
    Unit,
    Font,
    Colour,
    Address
};

// Every setting of a form, named by its project-file key.
enum class Setting : int {
#define QUORVANT_SETTING_ENUM(key, kind, nv, kept, missing, stored) key,
    QUORVANT_SETTINGS(QUORVANT_SETTING_ENUM)
#undef QUORVANT_SETTING_ENUM
};

#define QUORVANT_SETTING_COUNT(key, kind, nv, kept, missing, stored) +1
constexpr int SettingCount = 0 QUORVANT_SETTINGS(QUORVANT_SETTING_COUNT);
#undef QUORVANT_SETTING_COUNT

struct SettingDef
{
    Setting id;
    QString key;
    SettingKind kind;
    QString newValue;  // may name a source: "@mailer-list", "@home", ...
    bool kept;         // "Neu" leaves the value alone
    QString ifMissing; // may name a source: "@mailer", ...
    bool stored;       // written to and read from the project file
};

const SettingDef &settingDef(Setting s);
const std::vector<SettingDef> &settingDefs();
std::optional<Setting> settingByKey(const QString &key);
inline bool isNumericKind(SettingKind k)
{
    return k == SettingKind::Count || k == SettingKind::Index || k == SettingKind::Flag;
}

// The nine colour settings with a swatch, and the swatch keys the project
// file writes for them in the section "Farben", in the order of that section.
struct ColourPair
{
    Setting text;
    const char *swatchKey;
};
const std::array<ColourPair, 9> &colourPairsInFileOrder();
bool hasSwatch(Setting s);

// The named values of a form. Text kinds are held as text, Lines as lines,
// Index and Count as integers, Flag as a boolean.
class FormSettings
{
public:
    FormSettings(); // the values at program start

    QString text(Setting s) const;
    void setText(Setting s, const QString &v);

    QStringList lines(Setting s) const { return m_lines[size_t(s)]; }
    void setLines(Setting s, const QStringList &v) { m_lines[size_t(s)] = v; }

    int number(Setting s) const { return m_numbers[size_t(s)]; }
    void setNumber(Setting s, int v) { m_numbers[size_t(s)] = v; }

    bool flag(Setting s) const { return m_numbers[size_t(s)] != 0; }
    void setFlag(Setting s, bool v) { m_numbers[size_t(s)] = v ? 1 : 0; }

    Swatch swatch(Setting colour) const;
    void setSwatch(Setting colour, const Swatch &sw);
    // Sets the colour text and its swatch together, as the pickers do.
    void setColour(Setting colour, const QColor &c);

    bool operator==(const FormSettings &o) const;
    bool operator!=(const FormSettings &o) const { return !(*this == o); }

private:
    std::array<QString, SettingCount> m_texts;
    std::array<QStringList, SettingCount> m_lines;
    std::array<int, SettingCount> m_numbers{};
    std::array<Swatch, SettingCount> m_swatches;
};

// The swatch a colour setting has in a new document.
Swatch newDocumentSwatch(Setting colour);

} // namespace quorvant
