#include "settingrules.h"

namespace quorvant {

namespace {

const QString &filterCharacters(Setting s)
{
    static const QString formName = QStringLiteral("abcdefghijklmnopqrstuvwxyz_ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    static const QString address = QStringLiteral("@abcdefghijklmnopqrstuvwxyz_-.ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890");
    static const QString none;
    switch (s) {
    case Setting::ed_formname:
        return formName;
    case Setting::ed_empfaenger2:
        return address;
    default:
        return none;
    }
}

void add(QVector<ControlState> &out, const char *name, bool visible, bool enabled = true)
{
    out.append(ControlState{QLatin1String(name), visible, enabled});
}

} // namespace

bool hasTypingFilter(Setting s)
{
    return !filterCharacters(s).isEmpty();
}

bool acceptsTypedCharacter(Setting s, QChar c)
{
    if (c == u'\b' || !hasTypingFilter(s))
        return true;
    return filterCharacters(s).contains(c);
}

bool hasEmptyFieldMark(Setting s)
{
    switch (s) {
    case Setting::ed_formname:
    case Setting::ed_betreff:
    case Setting::ed_dankepage:
    case Setting::ed_sender:
    case Setting::ed_empfaenger2:
    case Setting::ed_hd_empfaenger:
    case Setting::ed_hd_subject:
    case Setting::ed_hd_dankepage:
    case Setting::ed_hd_formname:
        return true;
    default:
        return false;
    }
}

QColor emptyFieldMarkColour(const QString &text)
{
    return text.isEmpty() ? lightRed() : QColor(Qt::white);
}

QVector<ControlState> dependentControlStates(const FormSettings &s)
{
    QVector<ControlState> out;
    const MethodVisibility m = methodVisibility(s.number(Setting::rad_action));
    // The four CGI field names are enabled on every run, shown for an own CGI.
    for (const char *name : {"grp_hidden", "ed_hd_empfaenger", "ed_hd_subject", "ed_hd_dankepage", "ed_hd_formname"})
        add(out, name, m.cgiFieldNames);
    for (const char *name : {"ed_dankepage", "lbl_dankepage", "grp_urls", "ed_action", "lbl_action", "cmb_url_captcha",
                             "lbl_url_captcha", "grp_copy", "chk_copyto_sender", "grp_sender", "ed_empfaenger2",
                             "lbl_empfaenger2"})
        add(out, name, m.mailerSettings);

    const bool rowHeight = s.number(Setting::rad_tr_height) == 0;
    add(out, "ed_ein_tr", rowHeight);
    add(out, "cmb_ein_tr", rowHeight);
    add(out, "lbl_ein_tr", rowHeight);

    const bool fixed = s.flag(Setting::rad_fix_sender);
    add(out, "ed_sender", fixed);
    add(out, "lbl_sender", fixed);
    add(out, "lbl_sender_generated", !fixed);

    add(out, "ed_inh_senden", s.flag(Setting::chk_senden));
    add(out, "ed_inh_loeschen", s.flag(Setting::chk_loeschen));
    add(out, "ed_inh_drucken", s.flag(Setting::chk_drucken));

    const bool buttons = s.number(Setting::rad_edit_btn) == 1;
    for (const char *name : {"cmb_border_style", "ed_border_width", "cmb_ein_border", "ed_cod_button", "btn_col_button",
                             "ed_codhg_button", "btn_colhg_button", "ed_btn_width", "cmb_btn_width"})
        add(out, name, true, buttons);
    const bool inputs = s.number(Setting::rad_edit_inp) == 1;
    for (const char *name : {"cmb_border_inp", "ed_border_inp", "cmb_ein_inp", "ed_cod_inp", "btn_col_inp",
                             "ed_codhg_inp", "btn_colhg_inp", "cmb_fonts_inp", "ed_fontheight_inp",
                             "cmb_ein_font_inp", "ed_width_inp", "cmb_ein_width_inp"})
        add(out, name, true, inputs);

    add(out, "pan_own_code", s.flag(Setting::chk_use_ownhtml));
    return out;
}

const QVector<ColourPicker> &colourPickers()
{
    static const QVector<ColourPicker> pickers{
        {"btn_col_body", Setting::ed_cod_body, false},
        {"btn_cod_anno", Setting::ed_cod_anno, false},
        {"btn_col_title", Setting::ed_cod_title, false},
        {"btn_col_form", Setting::ed_cod_hg_form, true},
        {"btn_col_form2", Setting::ed_cod_form, true},
        {"btn_col_button", Setting::ed_cod_button, false},
        {"btn_colhg_button", Setting::ed_codhg_button, false},
        {"btn_col_inp", Setting::ed_cod_inp, false},
        {"btn_colhg_inp", Setting::ed_codhg_inp, false},
    };
    return pickers;
}

const QVector<ColourReset> &colourResets()
{
    static const QVector<ColourReset> resets{
        {"btn_col_body_del", Setting::ed_cod_body, 0xFFFFFF},
        {"btn_cod_anno_del", Setting::ed_cod_anno, 0x000000},
        {"btn_col_title_del", Setting::ed_cod_title, 0x000000},
        {"btn_col_form_del", Setting::ed_cod_hg_form, 0xFFFFFF},
        {"btn_col_form2_del", Setting::ed_cod_form, 0x000000},
    };
    return resets;
}

bool regeneratesOnChange(Setting s)
{
    switch (s) {
    case Setting::cmb_fonts_body: case Setting::ed_height_body: case Setting::cmb_ein_body:
    case Setting::ed_pic_path: case Setting::ed_annotation: case Setting::ed_cod_anno:
    case Setting::cmb_fonts_anno: case Setting::ed_height_anno: case Setting::cmb_ein_anno:
    case Setting::ed_title: case Setting::ed_cod_title: case Setting::cmb_fonts:
    case Setting::ed_fontheight: case Setting::cmb_ein_font: case Setting::rad_align_form:
    case Setting::rad_align_buttons: case Setting::ed_cod_hg_form: case Setting::chk_hgcol_zeile:
    case Setting::ed_cod_form: case Setting::chk_ftcol_zeile: case Setting::cmb_fonts_form:
    case Setting::ed_height_form: case Setting::cmb_ein_form: case Setting::rad_valign:
    case Setting::cmb_halign: case Setting::rad_tr_height: case Setting::chk_label_ontop:
    case Setting::chk_td_classic: case Setting::ed_frm_width: case Setting::cmb_ein_frm_width:
    case Setting::ed_td_width: case Setting::cmb_ein_td_width: case Setting::chk_lbl_width:
    case Setting::chk_upload_div: case Setting::mem_upload: case Setting::ed_count_sign_post:
    case Setting::rad_use_css_type: case Setting::chk_accessible: case Setting::cmb_charset:
        return true;
    default:
        return false;
    }
}

QStringList lengthUnits()
{
    return {QStringLiteral("pc"), QStringLiteral("pt"), QStringLiteral("in"), QStringLiteral("mm"),
            QStringLiteral("cm"), QStringLiteral("px"), QStringLiteral("em"), QStringLiteral("ex")};
}

QStringList lengthUnitsWithEmpty()
{
    return lengthUnits() << QString();
}

QStringList widthUnits()
{
    return lengthUnits() << QStringLiteral("%");
}

QStringList widthUnitsPercentFirst()
{
    return QStringList{QStringLiteral("%")} + lengthUnits();
}

QStringList borderStyles()
{
    return {QStringLiteral("dotted"), QStringLiteral("dashed"), QStringLiteral("solid"),
            QStringLiteral("double"), QStringLiteral("groove"), QStringLiteral("ridge"),
            QStringLiteral("inset"), QStringLiteral("outset"), QStringLiteral("none")};
}

} // namespace quorvant
