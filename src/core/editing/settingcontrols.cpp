/*
 * Maps each Setting to one row: the objectName of the control that edits it (null where no control
 * exists), what a change does to the page, and the typing filter of its edit field. settingControl
 * finds a row by using the enum value as an array index, so the rows must stay in the order of the
 * Setting enumerators. hasTypingFilter and acceptsTypedCharacter read a row's filter and check a
 * typed character against the fixed character set filterCharacters returns for that filter. The
 * table is built at compile time and never changes, so every lookup is a plain array read.
 */
#include "settingcontrols.h"

#include <array>

namespace quorvant {

namespace {

// In the order of the settings.
const SettingControl kControls[] = {
    {Setting::rad_fix_sender, "rad_fix_sender", OnChange::Rebuild, TypingFilter::None},
    {Setting::rad_dyn_sender, "rad_dyn_sender", OnChange::Rebuild, TypingFilter::None},
    {Setting::rad_align_form, "rad_align_form", OnChange::Rebuild, TypingFilter::None},
    {Setting::rad_align_buttons, "rad_align_buttons", OnChange::Rebuild, TypingFilter::None},
    {Setting::rad_valign, "cmb_valign", OnChange::Rebuild, TypingFilter::None},
    {Setting::rad_edit_btn, "rad_edit_btn", OnChange::Rebuild, TypingFilter::None},
    {Setting::rad_edit_inp, "rad_edit_inp", OnChange::Rebuild, TypingFilter::None},
    {Setting::rad_tr_height, "rad_tr_height", OnChange::Rebuild, TypingFilter::None},
    {Setting::rad_use_css_type, "rad_use_css_type", OnChange::Rebuild, TypingFilter::None},
    {Setting::rad_mail_format, "rad_mail_format", OnChange::Rebuild, TypingFilter::None},
    {Setting::ed_action, "ed_action", OnChange::Rebuild, TypingFilter::None},
    {Setting::ed_sender, "ed_sender", OnChange::Rebuild, TypingFilter::None},
    {Setting::ed_pic_link, "ed_pic_link", OnChange::Rebuild, TypingFilter::None},
    {Setting::ed_formname, "ed_formname", OnChange::Rebuild, TypingFilter::FormName},
    {Setting::ed_betreff, "ed_betreff", OnChange::Rebuild, TypingFilter::None},
    {Setting::ed_hd_empfaenger, "ed_hd_empfaenger", OnChange::Rebuild, TypingFilter::None},
    {Setting::ed_hd_subject, "ed_hd_subject", OnChange::Rebuild, TypingFilter::None},
    {Setting::ed_hd_dankepage, "ed_hd_dankepage", OnChange::Rebuild, TypingFilter::None},
    {Setting::ed_hd_formname, "ed_hd_formname", OnChange::Rebuild, TypingFilter::None},
    {Setting::rad_action, "cmb_action", OnChange::Rebuild, TypingFilter::None},
    {Setting::ed_pic_path, "ed_pic_path", OnChange::Rebuild, TypingFilter::None},
    {Setting::ed_ext_css_path, "ed_ext_css_path", OnChange::Rebuild, TypingFilter::None},
    {Setting::spn_border, "spn_border", OnChange::Rebuild, TypingFilter::None},
    {Setting::spn_spacing, "spn_spacing", OnChange::Rebuild, TypingFilter::None},
    {Setting::spn_padding, "spn_padding", OnChange::Rebuild, TypingFilter::None},
    {Setting::cmb_url_captcha, "cmb_url_captcha", OnChange::Rebuild, TypingFilter::None},
    {Setting::ed_count_sign_post, "ed_count_sign_post", OnChange::Rebuild, TypingFilter::None},
    {Setting::ed_inh_senden_hint, nullptr, OnChange::Nothing, TypingFilter::None},
    {Setting::ed_inh_loeschen_hint, nullptr, OnChange::Nothing, TypingFilter::None},
    {Setting::ed_inh_drucken_hint, nullptr, OnChange::Nothing, TypingFilter::None},
    {Setting::ed_inh_senden, "ed_inh_senden", OnChange::Rebuild, TypingFilter::None},
    {Setting::ed_inh_loeschen, "ed_inh_loeschen", OnChange::Rebuild, TypingFilter::None},
    {Setting::ed_inh_drucken, "ed_inh_drucken", OnChange::Rebuild, TypingFilter::None},
    {Setting::ed_cod_form, "ed_cod_form", OnChange::Rebuild, TypingFilter::None},
    {Setting::ed_cod_hg_form, "ed_cod_hg_form", OnChange::Rebuild, TypingFilter::None},
    {Setting::ed_cod_body, "ed_cod_body", OnChange::Rebuild, TypingFilter::None},
    {Setting::ed_cod_anno, "ed_cod_anno", OnChange::Rebuild, TypingFilter::None},
    {Setting::ed_cod_title, "ed_cod_title", OnChange::Rebuild, TypingFilter::None},
    {Setting::ed_annotation, "ed_annotation", OnChange::Rebuild, TypingFilter::None},
    {Setting::ed_dankepage, "ed_dankepage", OnChange::Rebuild, TypingFilter::None},
    {Setting::ed_empfaenger, "cmb_empfaenger", OnChange::Rebuild, TypingFilter::None},
    {Setting::ed_empfaenger2, "ed_empfaenger2", OnChange::Rebuild, TypingFilter::Address},
    {Setting::ed_border_width, "ed_border_width", OnChange::Rebuild, TypingFilter::None},
    {Setting::ed_cod_button, "ed_cod_button", OnChange::Rebuild, TypingFilter::None},
    {Setting::ed_codhg_button, "ed_codhg_button", OnChange::Rebuild, TypingFilter::None},
    {Setting::ed_border_inp, "ed_border_inp", OnChange::Rebuild, TypingFilter::None},
    {Setting::ed_cod_inp, "ed_cod_inp", OnChange::Rebuild, TypingFilter::None},
    {Setting::ed_codhg_inp, "ed_codhg_inp", OnChange::Rebuild, TypingFilter::None},
    {Setting::ed_fontheight_inp, "ed_fontheight_inp", OnChange::Rebuild, TypingFilter::None},
    {Setting::ed_fontheight, "ed_fontheight", OnChange::Rebuild, TypingFilter::None},
    {Setting::ed_height_form, "ed_height_form", OnChange::Rebuild, TypingFilter::None},
    {Setting::ed_height_body, "ed_height_body", OnChange::Rebuild, TypingFilter::None},
    {Setting::ed_height_anno, "ed_height_anno", OnChange::Rebuild, TypingFilter::None},
    {Setting::ed_title, "ed_title", OnChange::Rebuild, TypingFilter::None},
    {Setting::ed_ein_tr, "ed_ein_tr", OnChange::Rebuild, TypingFilter::None},
    {Setting::ed_frm_width, "ed_frm_width", OnChange::Rebuild, TypingFilter::None},
    {Setting::cmb_ein_frm_width, "cmb_ein_frm_width", OnChange::Rebuild, TypingFilter::None},
    {Setting::cmb_border_style, "cmb_border_style", OnChange::Rebuild, TypingFilter::None},
    {Setting::cmb_ein_border, "cmb_ein_border", OnChange::Rebuild, TypingFilter::None},
    {Setting::cmb_border_inp, "cmb_border_inp", OnChange::Rebuild, TypingFilter::None},
    {Setting::cmb_ein_inp, "cmb_ein_inp", OnChange::Rebuild, TypingFilter::None},
    {Setting::cmb_fonts_inp, "cmb_fonts_inp", OnChange::Rebuild, TypingFilter::None},
    {Setting::cmb_ein_font_inp, "cmb_ein_font_inp", OnChange::Rebuild, TypingFilter::None},
    {Setting::cmb_fonts_form, "cmb_fonts_form", OnChange::Rebuild, TypingFilter::None},
    {Setting::cmb_ein_form, "cmb_ein_form", OnChange::Rebuild, TypingFilter::None},
    {Setting::cmb_fonts_body, "cmb_fonts_body", OnChange::Rebuild, TypingFilter::None},
    {Setting::cmb_ein_body, "cmb_ein_body", OnChange::Rebuild, TypingFilter::None},
    {Setting::cmb_fonts_anno, "cmb_fonts_anno", OnChange::Rebuild, TypingFilter::None},
    {Setting::cmb_ein_anno, "cmb_ein_anno", OnChange::Rebuild, TypingFilter::None},
    {Setting::cmb_fonts, "cmb_fonts", OnChange::Rebuild, TypingFilter::None},
    {Setting::cmb_ein_font, "cmb_ein_font", OnChange::Rebuild, TypingFilter::None},
    {Setting::cmb_ein_tr, "cmb_ein_tr", OnChange::Rebuild, TypingFilter::None},
    {Setting::chk_senden, "chk_senden", OnChange::Rebuild, TypingFilter::None},
    {Setting::chk_loeschen, "chk_loeschen", OnChange::Rebuild, TypingFilter::None},
    {Setting::chk_drucken, "chk_drucken", OnChange::Rebuild, TypingFilter::None},
    {Setting::chk_hgcol_zeile, "chk_hgcol_zeile", OnChange::Rebuild, TypingFilter::None},
    {Setting::chk_ftcol_zeile, "chk_ftcol_zeile", OnChange::Rebuild, TypingFilter::None},
    {Setting::chk_use_ownhtml, "chk_use_ownhtml", OnChange::Rebuild, TypingFilter::None},
    {Setting::chk_update_head, "chk_update_head", OnChange::Rebuild, TypingFilter::None},
    {Setting::chk_update_bef, "chk_update_bef", OnChange::Rebuild, TypingFilter::None},
    {Setting::chk_update_aft, "chk_update_aft", OnChange::Rebuild, TypingFilter::None},
    {Setting::chk_own_head, "chk_own_head", OnChange::RefreshNow, TypingFilter::None},
    {Setting::chk_own_body_start, "chk_own_body_start", OnChange::RefreshNow, TypingFilter::None},
    {Setting::chk_own_body_end, "chk_own_body_end", OnChange::RefreshNow, TypingFilter::None},
    {Setting::mem_head, "mem_head", OnChange::Rebuild, TypingFilter::None},
    {Setting::mem_bef_form, "mem_bef_form", OnChange::RefreshWhenUpdateBefore, TypingFilter::None},
    {Setting::mem_aft_form, "mem_aft_form", OnChange::RefreshWhenUpdateAfter, TypingFilter::None},
    {Setting::chk_btn_images, "chk_btn_images", OnChange::Rebuild, TypingFilter::None},
    {Setting::chk_copyto_sender, "chk_copyto_sender", OnChange::Rebuild, TypingFilter::None},
    {Setting::chk_upload_div, "chk_upload_div", OnChange::Rebuild, TypingFilter::None},
    {Setting::chk_td_classic, "chk_td_classic", OnChange::Rebuild, TypingFilter::None},
    {Setting::chk_label_ontop, "chk_label_ontop", OnChange::Rebuild, TypingFilter::None},
    {Setting::chk_lbl_width, "chk_lbl_width", OnChange::Rebuild, TypingFilter::None},
    {Setting::mem_upload, "mem_upload", OnChange::Rebuild, TypingFilter::None},
    {Setting::spn_col_count, "spn_col_count", OnChange::Rebuild, TypingFilter::None},
    {Setting::ed_btn_width, "ed_btn_width", OnChange::Rebuild, TypingFilter::None},
    {Setting::ed_width_inp, "ed_width_inp", OnChange::Rebuild, TypingFilter::None},
    {Setting::cmb_ein_width_inp, "cmb_ein_width_inp", OnChange::Rebuild, TypingFilter::None},
    {Setting::cmb_btn_width, "cmb_btn_width", OnChange::Rebuild, TypingFilter::None},
    {Setting::chk_accessible, "chk_accessible", OnChange::Rebuild, TypingFilter::None},
    {Setting::cmb_charset, "cmb_charset", OnChange::Rebuild, TypingFilter::None},
    {Setting::cmb_layout, "cmb_layout", OnChange::Rebuild, TypingFilter::None},
    {Setting::cmb_halign, "cmb_halign", OnChange::Rebuild, TypingFilter::None},
    {Setting::ed_td_width, "ed_td_width", OnChange::Rebuild, TypingFilter::None},
    {Setting::cmb_ein_td_width, "cmb_ein_td_width", OnChange::Rebuild, TypingFilter::None},
};
// The assert compares only the number of rows with SettingCount, so a missing or extra row fails
// the build. The order of the rows is kept by hand, because settingControl trusts that row i
// belongs to the i-th enumerator.
static_assert(std::size(kControls) == SettingCount, "every setting has a row");

// Returns a reference to a function-local static, so a caller may keep the reference past the
// call; each string is built once, on the first call.
const QString &filterCharacters(TypingFilter filter)
{
    // Only ASCII letters and "_" are allowed, so an umlaut or a digit typed into the form name
    // field is refused.
    static const QString formName = QStringLiteral("abcdefghijklmnopqrstuvwxyz_ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // Adds "@", "-", "." and the digits 0 to 9 to the form-name set.
    static const QString address = QStringLiteral("@abcdefghijklmnopqrstuvwxyz_-.ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890");
    // Returned for TypingFilter::None and for any value outside the enumerators, because the
    // switch then falls through to the final return.
    static const QString none;
    // acceptsTypedCharacter never reaches this function with None, because hasTypingFilter returns
    // false for None and the caller then returns true first.
    switch (filter) {
    case TypingFilter::FormName:
        return formName;
    case TypingFilter::Address:
        return address;
    case TypingFilter::None:
        break;
    }
    return none;
}

} // namespace

// There is no bounds check: s must be a valid enumerator below SettingCount, or the read goes past
// the end of kControls.
const SettingControl &settingControl(Setting s)
{
    return kControls[int(s)];
}

// In the table only ed_formname (FormName) and ed_empfaenger2 (Address) have a filter; every other
// setting reports false.
bool hasTypingFilter(Setting s)
{
    return settingControl(s).filter != TypingFilter::None;
}

// Works only on single typed characters; text that the program sets is never passed through here.
bool acceptsTypedCharacter(Setting s, QChar c)
{
    // Backspace ('\b') is let through before the filter is checked. Otherwise a filtered field
    // would refuse backspace, since it is not in either character set, and a wrong character could
    // not be deleted. A setting without a filter takes every character.
    if (c == u'\b' || !hasTypingFilter(s))
        return true;
    // QString::contains compares case-sensitively by default, which is why both sets list the
    // upper-case and lower-case letters. For ed_formname, 'a' and '_' pass and '1' and '-' are
    // refused. For ed_empfaenger2, '1', '-' and '@' pass and a space is refused.
    return filterCharacters(settingControl(s).filter).contains(c);
}

} // namespace quorvant
