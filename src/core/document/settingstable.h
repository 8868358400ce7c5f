#pragma once

// The settings of a form document, in the order of the section "Design" of
// the project file, followed by the settings that are not stored. The last
// two stored ones, the accessible output and the page's character set, are
// extra keys: a file without them reads as off and Windows-1252, and a new
// form has both on (accessible, mobile and UTF-8).
//
// X(key, kind, new value, kept by "Neu", if missing from a file, stored)
//
// Values are text: flags "1"/"0", indexes and counts decimal. "Neu" leaves a
// kept setting alone; its new value is then the value at program start.
// A few values come from the stored lists or the maker's addresses; they
// are named with "@" and resolved by the document.
#define QUORVANT_SETTINGS(X)                                                                                           \
    X(rad_fix_sender, Flag, "1", false, "1", true)                                                                     \
    X(rad_dyn_sender, Flag, "0", false, "0", true)                                                                     \
    X(rad_align_form, Index, "1", false, "1", true)                                                                    \
    X(rad_align_buttons, Index, "1", true, "1", true)                                                                  \
    X(rad_valign, Index, "2", false, "1", true)                                                                        \
    X(rad_edit_btn, Index, "0", false, "0", true)                                                                      \
    X(rad_edit_inp, Index, "0", false, "0", true)                                                                      \
    X(rad_tr_height, Index, "0", false, "0", true)                                                                     \
    X(rad_use_css_type, Index, "0", false, "0", true)                                                                  \
    X(rad_mail_format, Index, "0", true, "0", true)                                                                    \
    X(ed_action, Address, "@self-mailer", false, "@mailer", true)                                                      \
    X(ed_sender, Address, "", false, "", true)                                                                         \
    X(ed_pic_link, Address, "", false, "", true)                                                                       \
    X(ed_formname, Text, "Kontakt", false, "Kontakt", true)                                                            \
    X(ed_betreff, Text, "Formular", false, "", true)                                                                   \
    X(ed_hd_empfaenger, Text, "recipient", false, "", true)                                                            \
    X(ed_hd_subject, Text, "subject", false, "", true)                                                                 \
    X(ed_hd_dankepage, Text, "redirect", false, "", true)                                                              \
    X(ed_hd_formname, Text, "realname", false, "", true)                                                               \
    X(rad_action, Index, "3", false, "2", true)                                                                        \
    X(ed_pic_path, Address, "", false, "", true)                                                                       \
    X(ed_ext_css_path, Address, "", false, "", true)                                                                   \
    X(spn_border, Count, "0", false, "0", true)                                                                        \
    X(spn_spacing, Count, "3", false, "3", true)                                                                       \
    X(spn_padding, Count, "3", false, "3", true)                                                                       \
    X(cmb_url_captcha, Address, "@self-captcha", false, "@captcha", true)                                              \
    X(ed_count_sign_post, Text, "Zeichen verfügbar", false, "", true)                                                  \
    X(ed_inh_senden_hint, Text, "", false, "", true)                                                                   \
    X(ed_inh_loeschen_hint, Text, "", false, "", true)                                                                 \
    X(ed_inh_drucken_hint, Text, "", false, "", true)                                                                  \
    X(ed_inh_senden, Text, "Abschicken", false, "", true)                                                              \
    X(ed_inh_loeschen, Text, "Zurücksetzen", false, "", true)                                                          \
    X(ed_inh_drucken, Text, "Drucken", true, "", true)                                                                 \
    X(ed_cod_form, Colour, "#000000", false, "", true)                                                                 \
    X(ed_cod_hg_form, Colour, "#FFFFFF", false, "", true)                                                              \
    X(ed_cod_body, Colour, "#FFFFFF", false, "", true)                                                                 \
    X(ed_cod_anno, Colour, "#000000", false, "", true)                                                                 \
    X(ed_cod_title, Colour, "#000000", false, "", true)                                                                \
    X(ed_annotation, Lines, "Mit diesem Formular können Sie uns erreichen.", false, "", true)                          \
    X(ed_dankepage, Address, "", false, "@home", true)                                                                 \
    X(ed_empfaenger, Address, "@recipient-list", false, "", true)                                                      \
    X(ed_empfaenger2, Address, "", false, "", true)                                                                    \
    X(ed_border_width, Number, "1", false, "", true)                                                                   \
    X(ed_cod_button, Colour, "#000000", false, "", true)                                                               \
    X(ed_codhg_button, Colour, "#CCCCCC", false, "", true)                                                             \
    X(ed_border_inp, Number, "1", false, "", true)                                                                     \
    X(ed_cod_inp, Colour, "#000000", false, "", true)                                                                  \
    X(ed_codhg_inp, Colour, "#CCCCCC", false, "", true)                                                                \
    X(ed_fontheight_inp, Number, "12", false, "", true)                                                                \
    X(ed_fontheight, Number, "20", false, "", true)                                                                    \
    X(ed_height_form, Number, "12", false, "", true)                                                                   \
    X(ed_height_body, Number, "14", false, "", true)                                                                   \
    X(ed_height_anno, Number, "12", false, "", true)                                                                   \
    X(ed_title, Text, "Kontaktformular", false, "", true)                                                              \
    X(ed_ein_tr, Number, "25", false, "", true)                                                                        \
    X(ed_frm_width, Number, "400", false, "100", true)                                                                 \
    X(cmb_ein_frm_width, Unit, "pt", false, "%", true)                                                                 \
    X(cmb_border_style, Text, "solid", false, "", true)                                                                \
    X(cmb_ein_border, Unit, "px", false, "", true)                                                                     \
    X(cmb_border_inp, Text, "solid", false, "", true)                                                                  \
    X(cmb_ein_inp, Unit, "px", false, "", true)                                                                        \
    X(cmb_fonts_inp, Font, "Arial", false, "", true)                                                                   \
    X(cmb_ein_font_inp, Unit, "", true, "", true)                                                                      \
    X(cmb_fonts_form, Font, "Arial", false, "", true)                                                                  \
    X(cmb_ein_form, Unit, "px", false, "", true)                                                                       \
    X(cmb_fonts_body, Font, "Arial", false, "", true)                                                                  \
    X(cmb_ein_body, Unit, "px", false, "", true)                                                                       \
    X(cmb_fonts_anno, Font, "Arial", false, "", true)                                                                  \
    X(cmb_ein_anno, Unit, "px", false, "", true)                                                                       \
    X(cmb_fonts, Font, "Arial", false, "", true)                                                                       \
    X(cmb_ein_font, Unit, "px", false, "", true)                                                                       \
    X(cmb_ein_tr, Unit, "pc", false, "", true)                                                                         \
    X(chk_senden, Flag, "1", false, "1", true)                                                                         \
    X(chk_loeschen, Flag, "1", false, "1", true)                                                                       \
    X(chk_drucken, Flag, "0", false, "0", true)                                                                        \
    X(chk_hgcol_zeile, Flag, "0", false, "0", true)                                                                    \
    X(chk_ftcol_zeile, Flag, "0", true, "0", true)                                                                     \
    X(chk_use_ownhtml, Flag, "1", false, "1", true)                                                                    \
    X(chk_update_head, Flag, "1", false, "1", true)                                                                    \
    X(chk_update_bef, Flag, "1", false, "1", true)                                                                     \
    X(chk_update_aft, Flag, "1", false, "1", true)                                                                     \
    X(chk_own_head, Flag, "1", false, "1", true)                                                                       \
    X(chk_own_body_start, Flag, "1", false, "1", true)                                                                 \
    X(chk_own_body_end, Flag, "1", false, "1", true)                                                                   \
    X(mem_head, Lines, "", false, "", true)                                                                            \
    X(mem_bef_form, Lines, "", false, "", true)                                                                        \
    X(mem_aft_form, Lines, "", false, "", true)                                                                        \
    X(chk_btn_images, Flag, "0", false, "1", true)                                                                     \
    X(chk_copyto_sender, Flag, "0", true, "0", true)                                                                   \
    X(chk_upload_div, Flag, "1", false, "1", true)                                                                     \
    X(chk_td_classic, Flag, "1", false, "1", true)                                                                     \
    X(chk_label_ontop, Flag, "1", false, "1", true)                                                                    \
    X(chk_lbl_width, Flag, "0", true, "0", true)                                                                       \
    X(mem_upload, Lines, "@upload-notice", false, "", true)                                                            \
    X(spn_col_count, Count, "2", true, "2", true)                                                                      \
    X(ed_btn_width, Number, "100", true, "49", true)                                                                   \
    X(ed_width_inp, Number, "100", true, "100", true)                                                                  \
    X(cmb_ein_width_inp, Unit, "%", true, "%", true)                                                                   \
    X(cmb_btn_width, Unit, "%", true, "%", true)                                                                       \
    X(chk_accessible, Flag, "1", false, "0", true)                                                                     \
    X(cmb_charset, Index, "1", false, "0", true)                                                                       \
    X(cmb_layout, Index, "0", false, "0", true)                                                                        \
    X(cmb_halign, Index, "-1", true, "", false)                                                                        \
    X(ed_td_width, Number, "50", true, "", false)                                                                      \
    X(cmb_ein_td_width, Unit, "", true, "", false)
