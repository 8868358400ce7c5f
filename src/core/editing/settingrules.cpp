/*
 * Works out from the current FormSettings which settings controls are visible and enabled. It also
 * holds the fixed tables the settings window needs: colour-picker buttons, colour-reset buttons,
 * and the unit and border-style lists. dependentControlStates builds a new list on every call,
 * naming each governed control by objectName. The picker and reset tables are function-local
 * statics, built once and returned by reference.
 */
#include "settingrules.h"

namespace quorvant {

namespace {

// enabled defaults to true, so most rules set only visibility. Names are converted as Latin-1, so
// they must be plain ASCII objectNames.
void add(QVector<ControlState> &out, const char *name, bool visible, bool enabled = true)
{
    out.append(ControlState{QLatin1String(name), visible, enabled});
}

} // namespace

QVector<ControlState> dependentControlStates(const FormSettings &s)
{
    QVector<ControlState> out;
    // methodVisibility turns the processing-method number into flags that say which groups of
    // controls apply to that method.
    const MethodVisibility m = methodVisibility(s.number(Setting::rad_action));
    // The four CGI field names are enabled on every run, shown for an own CGI.
    for (const char *name : {"grp_hidden", "ed_hd_empfaenger", "ed_hd_subject", "ed_hd_dankepage", "ed_hd_formname"})
        add(out, name, m.cgiFieldNames);
    for (const char *name :
         {"ed_dankepage", "lbl_dankepage", "grp_urls", "ed_action", "lbl_action", "cmb_url_captcha", "lbl_url_captcha",
          "grp_copy", "chk_copyto_sender", "grp_sender", "ed_empfaenger2", "lbl_empfaenger2"})
        add(out, name, m.mailerSettings);

    // The row-height value, unit and label are shown only when rad_tr_height is 0; any other value
    // hides all three.
    const bool rowHeight = s.number(Setting::rad_tr_height) == 0;
    add(out, "ed_ein_tr", rowHeight);
    add(out, "cmb_ein_tr", rowHeight);
    add(out, "lbl_ein_tr", rowHeight);

    // Exactly one of the two sender displays is visible at a time: the edit field with its label
    // for a fixed sender, or the generated-sender label otherwise.
    const bool fixed = s.flag(Setting::rad_fix_sender);
    add(out, "ed_sender", fixed);
    add(out, "lbl_sender", fixed);
    add(out, "lbl_sender_generated", !fixed);

    // Each button's text field is shown only while that button's checkbox is ticked.
    add(out, "ed_inh_senden", s.flag(Setting::chk_senden));
    add(out, "ed_inh_loeschen", s.flag(Setting::chk_loeschen));
    add(out, "ed_inh_drucken", s.flag(Setting::chk_drucken));

    // The button-styling controls stay visible at all times and are only enabled when rad_edit_btn
    // is 1. That matches the condition exportHeadPart uses to write the input.farbig rule; the
    // input controls below follow the same pattern with rad_edit_inp.
    const bool buttons = s.number(Setting::rad_edit_btn) == 1;
    for (const char *name : {"cmb_border_style", "ed_border_width", "cmb_ein_border", "ed_cod_button", "btn_col_button",
                             "ed_codhg_button", "btn_colhg_button", "ed_btn_width", "cmb_btn_width"})
        add(out, name, true, buttons);
    const bool inputs = s.number(Setting::rad_edit_inp) == 1;
    for (const char *name : {"cmb_border_inp", "ed_border_inp", "cmb_ein_inp", "ed_cod_inp", "btn_col_inp",
                             "ed_codhg_inp", "btn_colhg_inp", "cmb_fonts_inp", "ed_fontheight_inp", "cmb_ein_font_inp",
                             "ed_width_inp", "cmb_ein_width_inp"})
        add(out, name, true, inputs);

    // The panel for the user's own code is hidden unless chk_use_ownhtml is ticked.
    add(out, "pan_own_code", s.flag(Setting::chk_use_ownhtml));
    // The classic layout puts label and field side by side, whatever the
    // box says: it is offered only where it has an effect.
    add(out, "chk_label_ontop", true, !s.flag(Setting::chk_td_classic));
    return out;
}

const QVector<ColourPicker> &colourPickers()
{
    static const QVector<ColourPicker> pickers{
        {"btn_col_body", Setting::ed_cod_body},         {"btn_cod_anno", Setting::ed_cod_anno},
        {"btn_col_title", Setting::ed_cod_title},       {"btn_col_form", Setting::ed_cod_hg_form},
        {"btn_col_form2", Setting::ed_cod_form},        {"btn_col_button", Setting::ed_cod_button},
        {"btn_colhg_button", Setting::ed_codhg_button}, {"btn_col_inp", Setting::ed_cod_inp},
        {"btn_colhg_inp", Setting::ed_codhg_inp},
    };
    return pickers;
}

QColor pickerStartColour(const FormSettings &s, Setting colour)
{
    // colourFromText yields an optional. When the setting's text names no colour, for example when
    // it is empty, the dialog opens at the swatch's colour instead.
    return colourFromText(s.text(colour)).value_or(s.swatch(colour).color);
}

const QVector<ColourReset> &colourResets()
{
    // Colours are given as 0xRRGGBB; only these five colours have a reset button, each paired with
    // its default.
    static const QVector<ColourReset> resets{
        {"btn_col_body_del", Setting::ed_cod_body, 0xFFFFFF},   {"btn_cod_anno_del", Setting::ed_cod_anno, 0x000000},
        {"btn_col_title_del", Setting::ed_cod_title, 0x000000}, {"btn_col_form_del", Setting::ed_cod_hg_form, 0xFFFFFF},
        {"btn_col_form2_del", Setting::ed_cod_form, 0x000000},
    };
    return resets;
}

QStringList lengthUnits()
{
    return {QStringLiteral("pc"), QStringLiteral("pt"), QStringLiteral("in"), QStringLiteral("mm"),
            QStringLiteral("cm"), QStringLiteral("px"), QStringLiteral("em"), QStringLiteral("ex")};
}

QStringList lengthUnitsWithEmpty()
{
    // The empty entry comes last, so a choice can leave the unit blank.
    return lengthUnits() << QString();
}

QStringList widthUnits()
{
    return lengthUnits() << QStringLiteral("%");
}

// Holds the same entries as widthUnits, but with "%" first instead of last, for lists whose first
// entry should be the percentage.
QStringList widthUnitsPercentFirst()
{
    return QStringList{QStringLiteral("%")} + lengthUnits();
}

QStringList borderStyles()
{
    return {QStringLiteral("dotted"), QStringLiteral("dashed"), QStringLiteral("solid"),
            QStringLiteral("double"), QStringLiteral("groove"), QStringLiteral("ridge"),
            QStringLiteral("inset"),  QStringLiteral("outset"), QStringLiteral("none")};
}

} // namespace quorvant
