/*
 * Builds the table of setting definitions from the QUORVANT_SETTINGS macro list and indexes it by
 * key. Each form's values are stored in arrays indexed by the Setting code. A definition's kind
 * decides which array holds its value: integers for Count, Index and Flag, lines for Lines, text
 * for the rest. Colour settings also keep a swatch. text and setText convert across kinds, so any
 * setting can be read or written as text.
 */
#include "formsettings.h"

#include "base/textfile.h"

#include <QHash>

namespace quorvant {

namespace {

std::vector<SettingDef> buildDefs()
{
    std::vector<SettingDef> defs;
    defs.reserve(SettingCount);
#define QUORVANT_SETTING_DEF(key, kind, nv, kept, missing, stored)                                                     \
    defs.push_back(SettingDef{Setting::key, QStringLiteral(#key), SettingKind::kind, QString::fromUtf8(nv), kept,      \
                              QString::fromUtf8(missing), stored});
    QUORVANT_SETTINGS(QUORVANT_SETTING_DEF)
#undef QUORVANT_SETTING_DEF
    return defs;
}

const QHash<QString, Setting> &keyIndex()
{
    // The index is built once on first use. A duplicate key would map to the later setting, since
    // QHash::insert replaces.
    static const QHash<QString, Setting> index = [] {
        QHash<QString, Setting> h;
        for (const SettingDef &d : settingDefs())
            h.insert(d.key, d.id);
        return h;
    }();
    return index;
}

} // namespace

const std::vector<SettingDef> &settingDefs()
{
    static const std::vector<SettingDef> defs = buildDefs();
    return defs;
}

const SettingDef &settingDef(Setting s)
{
    // There is no range check, so s must be one of the enum's values.
    return settingDefs()[size_t(s)];
}

std::optional<Setting> settingByKey(const QString &key)
{
    // Keys are matched exactly, with case.
    const auto it = keyIndex().constFind(key);
    if (it == keyIndex().constEnd())
        return std::nullopt;
    return *it;
}

const std::array<ColourPair, 9> &colourPairsInFileOrder()
{
    static const std::array<ColourPair, 9> pairs{{
        {Setting::ed_cod_button, "ed_col_button"},
        {Setting::ed_codhg_button, "ed_colhg_button"},
        {Setting::ed_cod_inp, "ed_col_inp"},
        {Setting::ed_codhg_inp, "ed_colhg_inp"},
        {Setting::ed_cod_hg_form, "ed_col_hg_form"},
        {Setting::ed_cod_form, "ed_col_form"},
        {Setting::ed_cod_body, "ed_col_body"},
        {Setting::ed_cod_anno, "ed_col_anno"},
        {Setting::ed_cod_title, "ed_col_title"},
    }};
    return pairs;
}

bool hasSwatch(Setting s)
{
    return settingDef(s).kind == SettingKind::Colour;
}

Swatch newDocumentSwatch(Setting colour)
{
    // These two settings start with Swatch::menu() instead of a swatch of their colour text.
    if (colour == Setting::ed_codhg_button || colour == Setting::ed_codhg_inp)
        return Swatch::menu();
    // A new value that does not parse as a colour, such as an empty one, gives a black swatch.
    return Swatch::of(colourFromText(settingDef(colour).newValue).value_or(QColor(Qt::black)));
}

FormSettings::FormSettings()
{
    for (const SettingDef &d : settingDefs()) {
        const size_t i = size_t(d.id);
        // Values drawn from lists and addresses are set by "Neu"; until
        // then they are empty.
        const QString v = d.newValue.startsWith(u'@') ? QString() : d.newValue;
        if (isNumericKind(d.kind))
            m_numbers[i] = v.toInt();
        else if (d.kind == SettingKind::Lines)
            m_lines[i] = splitText(v);
        else
            m_texts[i] = v;
        if (d.kind == SettingKind::Colour)
            m_swatches[i] = newDocumentSwatch(d.id);
    }
}

QString FormSettings::text(Setting s) const
{
    const SettingDef &d = settingDef(s);
    // Numeric kinds read back in decimal, so a set flag gives "1".
    if (isNumericKind(d.kind))
        return QString::number(m_numbers[size_t(s)]);
    if (d.kind == SettingKind::Lines)
        return m_lines[size_t(s)].join(u'\n');
    return m_texts[size_t(s)];
}

void FormSettings::setText(Setting s, const QString &v)
{
    const SettingDef &d = settingDef(s);
    // Text that is not a number stores 0. The swatch is never touched here; setColour updates
    // both.
    if (isNumericKind(d.kind))
        m_numbers[size_t(s)] = v.toInt();
    else if (d.kind == SettingKind::Lines)
        m_lines[size_t(s)] = splitText(v);
    else
        m_texts[size_t(s)] = v;
}

Swatch FormSettings::swatch(Setting colour) const
{
    return m_swatches[size_t(colour)];
}

void FormSettings::setSwatch(Setting colour, const Swatch &sw)
{
    m_swatches[size_t(colour)] = sw;
}

void FormSettings::setColour(Setting colour, const QColor &c)
{
    // The colour is written straight into the text array, so colour must be a setting held as
    // text.
    m_texts[size_t(colour)] = colourText(c);
    m_swatches[size_t(colour)] = Swatch::of(c);
}

bool FormSettings::operator==(const FormSettings &o) const
{
    // Swatches are compared too, so two documents with equal colour texts but different swatches
    // are unequal.
    return m_texts == o.m_texts && m_lines == o.m_lines && m_numbers == o.m_numbers && m_swatches == o.m_swatches;
}

} // namespace quorvant
