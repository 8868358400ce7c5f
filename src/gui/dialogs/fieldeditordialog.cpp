/*
 * Edits one field row of the document in a modal dialog. startNew or startEdit fills the inputs,
 * with m_slot at -1 meaning a new field, and sets m_loading while filling so the connected
 * handlers skip the type rules and the option length check. applyTypeRules shows only the inputs
 * the chosen type uses and may lock the name, while applyMessageGroup and applyEffectRule follow
 * the check boxes and the effect radio buttons. acceptField reads the inputs through values(),
 * checks them with acceptanceProblem, writes the slot through the document controller and emits
 * fieldWritten. When the hover effect is on, the four colour codes are written into a small
 * preview page that the embedded view loads.
 */
#include "fieldeditordialog.h"

#include "session/documentcontroller.h"

#include "preview/previewsandbox.h"

#include "base/messages.h"
#include "base/textfile.h"
#include "common/controlhelpers.h"
#include "common/dialogs.h"
#include "dialogs/optionlistdialog.h"
#include "document/colour.h"
#include "document/fieldtype.h"
#include "document/formdocument.h"
#include "lists/optionlist.h"

#include "ui_fieldeditor.h"

#include <QUrl>
#include <QWebEngineView>

namespace quorvant {

namespace {

// Cleared colours by picker index: over background, over text, out background and out text. The
// same order indexes the edit and swatch arrays in setColour and pickColour and colourCells in
// startEdit.
const char *const kClearedColours[] = {"#FFFFFF", "#000000", "#FFFFFF", "#000000"};

} // namespace

FieldEditorDialog::FieldEditorDialog(DocumentController *document, const ProgramFolders &folders, QWidget *parent)
    : QDialog(parent), m_document(document), m_folders(folders), ui(std::make_unique<Ui::FieldEditor>())
{
    ui->setupUi(this);
    // The colour codes are set by their buttons, not typed.
    showReadOnlyFields(this);
    setModal(true);
    // The types in the interface language; the index is the type code.
    for (int code = 0; code < FieldTypeCount; ++code)
        ui->cmb_feldtyp->addItem(fieldTypeDisplayName(FieldType(code)));
    // The validators limit which characters can be typed; the four size inputs accept digits only.
    ui->ed_name->setValidator(new CharacterValidator(&acceptsFieldNameCharacter, ui->ed_name));
    for (QLineEdit *e : {ui->ed_gross, ui->ed_lang, ui->ed_hoch, ui->ed_breit})
        e->setValidator(new CharacterValidator(&acceptsDigit, e));
    ui->box_web_small_preview->setViewName(QStringLiteral("web_small_preview"));

    // While the inputs are being filled, a change of type does not apply the rules; the loader
    // applies them once afterwards.
    connect(ui->cmb_feldtyp, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_loading)
            applyTypeRules();
    });
    // The message group is recomputed whenever any of these three boxes toggles.
    for (QAbstractButton *b :
         {static_cast<QAbstractButton *>(ui->chk_field), static_cast<QAbstractButton *>(ui->chk_email),
          static_cast<QAbstractButton *>(ui->chk_checkbox)})
        connect(b, &QAbstractButton::toggled, this, &FieldEditorDialog::applyMessageGroup);
    connect(ui->rad_use_effect_1, &QAbstractButton::toggled, this, [this] {
        if (!m_loading)
            applyEffectRule();
    });
    connect(ui->cmb_auswahl, &QComboBox::currentTextChanged, this, &FieldEditorDialog::optionsEdited);
    connect(ui->btn_edit_lists, &QAbstractButton::clicked, this, &FieldEditorDialog::editOptionLists);
    ui->btn_edit_lists->setEnabled(false);
    const QAbstractButton *pickers[] = {ui->btn_col_Mover, ui->btn_col_Mover_F, ui->btn_col_Mout, ui->btn_col_Mout_F};
    // i is captured by value, so each button opens the picker for its own colour index.
    for (int i = 0; i < 4; ++i)
        connect(pickers[i], &QAbstractButton::clicked, this, [this, i] { pickColour(i); });
    connect(ui->Btn_TakeForm, &QAbstractButton::clicked, this, &FieldEditorDialog::acceptField);
    connect(ui->Button2, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(ui->Btn_ClearAll, &QAbstractButton::clicked, this, &FieldEditorDialog::clearInputs);
    // The dialog starts in the state of a new, empty field.
    clearInputs();
}

FieldEditorDialog::~FieldEditorDialog() = default;

void FieldEditorDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // setItemText keeps the chosen index, whereas clearing and refilling the combo box would
        // lose it.
        for (int code = 0; code < FieldTypeCount; ++code)
            ui->cmb_feldtyp->setItemText(code, fieldTypeDisplayName(FieldType(code)));
        showAcceptCaption();
    }
    QDialog::changeEvent(event);
}

void FieldEditorDialog::showAcceptCaption()
{
    // A new field is added to the form; the changes of an opened one are
    // taken over.
    ui->Btn_TakeForm->setText(isNewMode() ? tr("Hinzufügen") : tr("Übernehmen"));
}

void FieldEditorDialog::startNew()
{
    m_slot = -1;
    clearInputs();
    showAcceptCaption();
}

void FieldEditorDialog::startEdit(int slot)
{
    m_slot = slot;
    int code = -1;
    // The slot's derived cells are filled first, and the type code comes from that step; the row
    // is read only afterwards, so the inputs see the filled cells.
    m_document->fillDerivedCells([&](FieldList &fields) { code = prepareSlotForEditing(fields[slot]); });
    const FieldRow &row = m_document->fields()[slot];
    // The flag keeps the combo box signals from running the type rules or the option length check
    // on half-loaded inputs.
    m_loading = true;
    ui->ed_beschr->setText(row.label());
    ui->ed_vorgabe->setText(row.defaultValue());
    ui->ed_gross->setText(row.sizeText());
    ui->ed_lang->setText(row.maxLengthText());
    ui->ed_hoch->setText(row.rowsText());
    ui->ed_breit->setText(row.colsText());
    ui->cmb_auswahl->setEditText(row.options());
    ui->ed_message->setText(row.errorMessage());
    // An unknown type opens with no type chosen; acceptance asks for one.
    ui->cmb_feldtyp->setCurrentIndex(code);
    ui->chk_field->setChecked(row.isRequired());
    ui->chk_email->setChecked(row.isEmail());
    ui->chk_use_mouseout->setChecked(row.usesMouseOut());
    ui->chk_field_row->setChecked(row.isWholeRow());
    // The box opens ticked only for the "-1" the editor writes, though the
    // page checks it for any set text.
    ui->chk_checkbox->setChecked(isStrictFlagSet(row[Preselected]));
    ui->chk_count_signs->setChecked(row.countsChars());
    ui->chk_multi_select->setChecked(row.isMultiSelect());
    ui->chk_choice_prompt->setChecked(row.hasChoicePrompt());
    const int colourCells[] = {OverBackground, OverColor, OutBackground, OutColor};
    // A single unreadable code among the four turns the effect off and resets all four colours,
    // not just the bad one.
    bool effect = row.hasHoverEffect();
    if (effect) {
        // Colours that cannot be read open as the cleared ones.
        for (const int cell : colourCells)
            if (!colourFromText(row[cell]))
                effect = false;
    }
    for (int i = 0; i < 4; ++i)
        setColour(i, effect ? row[colourCells[i]] : QLatin1String(kClearedColours[i]));
    if (effect)
        ui->rad_use_effect_1->setChecked(true);
    else
        ui->rad_use_effect_0->setChecked(true);
    ui->ed_name->setText(row.name());
    // Long texts show from their start.
    for (QLineEdit *e : findChildren<QLineEdit *>())
        e->setCursorPosition(0);
    m_loading = false;
    showAcceptCaption();
}

void FieldEditorDialog::openNew()
{
    startNew();
    exec();
}

void FieldEditorDialog::openEdit(int slot)
{
    startEdit(slot);
    exec();
}

void FieldEditorDialog::clearInputs()
{
    // Guarded like startEdit; the three rule functions run once at the end instead.
    m_loading = true;
    for (QLineEdit *e : {ui->ed_name, ui->ed_beschr, ui->ed_vorgabe, ui->ed_gross, ui->ed_lang, ui->ed_hoch,
                         ui->ed_breit, ui->ed_message})
        e->clear();
    ui->cmb_auswahl->setEditText(QString());
    ui->cmb_feldtyp->setCurrentIndex(0);
    for (QAbstractButton *b :
         {static_cast<QAbstractButton *>(ui->chk_field), static_cast<QAbstractButton *>(ui->chk_email),
          static_cast<QAbstractButton *>(ui->chk_field_row), static_cast<QAbstractButton *>(ui->chk_checkbox),
          static_cast<QAbstractButton *>(ui->chk_count_signs), static_cast<QAbstractButton *>(ui->chk_multi_select)})
        b->setChecked(false);
    // A new drop-down sends nothing until the visitor chooses.
    ui->chk_choice_prompt->setChecked(true);
    ui->chk_use_mouseout->setChecked(true);
    ui->rad_use_effect_0->setChecked(true);
    for (int i = 0; i < 4; ++i)
        setColour(i, QLatin1String(kClearedColours[i]));
    m_loading = false;
    // Loading is over here, so a type whose rules fix the name also writes that name into ed_name.
    applyTypeRules();
    applyMessageGroup();
    applyEffectRule();
}

void FieldEditorDialog::setVisible(bool visible)
{
    if (visible)
        PreviewBrowser::makeViewsBeforeFirstShow(this);
    QDialog::setVisible(visible);
}

void FieldEditorDialog::showEvent(QShowEvent *event)
{
    // Each opening starts on the first page, and the option list names are read afresh.
    ui->pag_field->setCurrentIndex(0);
    applyTypeRules();
    fillOptionLists();
    applyMessageGroup();
    applyEffectRule();
    QDialog::showEvent(event);
}

void FieldEditorDialog::fillOptionLists()
{
    const QString text = ui->cmb_auswahl->currentText();
    // Blocked so that refilling the items does not count as an edit of the options text. The typed
    // text is saved before the refill and set again afterwards, because clear() also empties the
    // edit text.
    const QSignalBlocker block(ui->cmb_auswahl);
    ui->cmb_auswahl->clear();
    ui->cmb_auswahl->addItems(listNames(m_folders.lists));
    ui->cmb_auswahl->setEditText(text);
}

void FieldEditorDialog::setOptionListEditor(OptionListDialog *editor)
{
    m_optionListEditor = editor;
    // Without an option list editor the button stays disabled, and editOptionLists returns at
    // once.
    ui->btn_edit_lists->setEnabled(editor != nullptr);
}

void FieldEditorDialog::editOptionLists()
{
    if (!m_optionListEditor)
        return;
    // When nothing was accepted there, the options text stays as it was.
    const std::optional<QString> options = m_optionListEditor->chooseOptions();
    // Lists made or deleted there are offered at once.
    fillOptionLists();
    if (options)
        ui->cmb_auswahl->setEditText(*options);
    ui->cmb_auswahl->setFocus();
}

void FieldEditorDialog::applyTypeRules()
{
    // The index is -1 when no type is chosen, and typeRules receives it as it is.
    const TypeRules r = typeRules(ui->cmb_feldtyp->currentIndex());
    const auto show = [this](const char *name, bool on) {
        const QString input = QLatin1String(name);
        // The label's name is derived from the input's: "ed_gross" gives "lbl_gross", because
        // mid(3) drops "ed_". A widget that is not found is skipped.
        const QStringList names{input, QString(QStringLiteral("lbl_") + input.mid(3))};
        for (const QString &n : names) {
            if (QWidget *w = findChild<QWidget *>(n))
                w->setHidden(!on);
        }
    };
    show("ed_gross", r.size);
    show("ed_lang", r.maxLength);
    show("ed_hoch", r.rowsCols);
    show("ed_breit", r.rowsCols);
    show("ed_vorgabe", r.defaultValue);
    ui->cmb_auswahl->setVisible(r.options);
    ui->cmb_auswahl->setEnabled(r.options);
    ui->lbl_auswahl->setVisible(r.options);
    ui->btn_edit_lists->setVisible(r.options);
    ui->chk_multi_select->setVisible(r.multiSelect);
    ui->chk_multi_select->setEnabled(r.multiSelect);
    ui->chk_field->setVisible(r.required);
    ui->chk_email->setVisible(r.email);
    ui->chk_checkbox->setVisible(r.preselected);
    ui->chk_count_signs->setVisible(r.countChars);
    ui->chk_choice_prompt->setVisible(r.choicePrompt);
    // Runs after chk_field's visibility is set, because the message group depends on it.
    applyMessageGroup();

    // A locked name stays readable and reachable by Tab: read-only on the
    // window's background, in the normal text colour.
    const bool locked = !r.fixedName.isEmpty();
    // Outside loading, the fixed name replaces whatever was typed.
    if (locked && !m_loading)
        ui->ed_name->setText(r.fixedName);
    ui->ed_name->setReadOnly(locked);
    showAsReadOnly(ui->ed_name, locked);
    ui->lbl_name_hint->setHidden(locked);
}

void FieldEditorDialog::applyMessageGroup()
{
    // isHidden tests the box's own flag, so the result is right even while the dialog is not yet
    // shown; isVisible would be false then.
    ui->grp_message->setVisible(ui->chk_field->isChecked() && !ui->chk_field->isHidden());
}

void FieldEditorDialog::applyEffectRule()
{
    const bool on = ui->rad_use_effect_1->isChecked();
    ui->grp_mover->setEnabled(on);
    ui->grp_mout->setEnabled(on);
    ui->pan_small_preview->setEnabled(on);
    if (on)
        rebuildSmallPreview();
    else
        ui->box_web_small_preview->navigate(QUrl(QStringLiteral("about:blank")));
}

void FieldEditorDialog::rebuildSmallPreview()
{
    // The preview page is built from the four colour codes and the form name setting.
    const QStringList lines
        = smallPreviewLines(ui->ed_cod_Mover->text(), ui->ed_cod_Mover_F->text(), ui->ed_cod_Mout->text(),
                            ui->ed_cod_Mout_F->text(), m_document->settings().text(Setting::ed_formname));
    const QString file = smallPreviewFile();
    // If the file cannot be written, an error is shown and the view keeps its previous page.
    if (!writeTextLines(file, lines)) {
        showError(this, fileCreateError(file));
        return;
    }
    // Each load uses a new version number, so two loads in a row never ask for the same URL.
    ui->box_web_small_preview->load(
        PreviewSandbox::programPageUrl(QStringLiteral("small_preview.html"), ++m_smallPreviewVersion));
}

void FieldEditorDialog::setColour(int which, const QString &text)
{
    QLineEdit *edits[] = {ui->ed_cod_Mover, ui->ed_cod_Mover_F, ui->ed_cod_Mout, ui->ed_cod_Mout_F};
    QLabel *swatches[] = {ui->ed_col_Mover, ui->ed_col_Mover_F, ui->ed_col_Mout, ui->ed_col_Mout_F};
    edits[which]->setText(text);
    // A code that cannot be read is painted as a white swatch.
    paintSwatch(swatches[which], colourFromText(text).value_or(QColor(Qt::white)));
}

void FieldEditorDialog::pickColour(int which)
{
    QLineEdit *edits[] = {ui->ed_cod_Mover, ui->ed_cod_Mover_F, ui->ed_cod_Mout, ui->ed_cod_Mout_F};
    const QColor current = colourFromText(edits[which]->text()).value_or(QColor(Qt::white));
    // A cancelled picker leaves the code unchanged, but the preview is rebuilt either way.
    if (const std::optional<QColor> picked = dialogs().chooseColour(this, current))
        setColour(which, colourText(*picked));
    rebuildSmallPreview();
}

void FieldEditorDialog::optionsEdited(const QString &text)
{
    // Nothing is checked while the inputs are loaded or while the dialog is hidden.
    if (m_loading || !isVisible())
        return;
    // Told once as the text grows past the limit, not at every key.
    const bool wasTooLong = m_optionsTooLong;
    // The warning comes only when the length crosses the limit. Going from not too long to too
    // long warns once; further keys while still too long stay silent; shrinking below the limit
    // resets the flag, so the next crossing warns again.
    m_optionsTooLong = text.size() > MaxOptionsLength;
    if (!m_optionsTooLong || wasTooLong)
        return;
    showError(this, namedString(QStringLiteral("Tnew_field"), QStringLiteral("str_err_tomuch_signs")));
    ui->cmb_auswahl->setFocus();
}

FieldEditorValues FieldEditorDialog::values() const
{
    FieldEditorValues v;
    // The index is -1 when no type is chosen; acceptanceProblem then reports it.
    v.typeCode = ui->cmb_feldtyp->currentIndex();
    FieldRow &row = v.row;
    row[FieldName] = ui->ed_name->text();
    row[LabelText] = ui->ed_beschr->text();
    row[DefaultValue] = ui->ed_vorgabe->text();
    row[Size] = ui->ed_gross->text();
    row[MaxLength] = ui->ed_lang->text();
    row[Rows] = ui->ed_hoch->text();
    row[Cols] = ui->ed_breit->text();
    row[Options] = ui->cmb_auswahl->currentText();
    // The type cells are written only for a valid code; otherwise they keep the row's defaults.
    if (v.typeCode >= 0 && v.typeCode < FieldTypeCount) {
        row[TypeName] = fieldTypeName(FieldType(v.typeCode));
        row.setTypeCode(v.typeCode);
        row[Prototype] = prototypeOfTypeName(row.typeName());
    }
    row.setRequired(ui->chk_field->isChecked());
    row[ErrorMessage] = ui->ed_message->text();
    row.setEmail(ui->chk_email->isChecked());
    row.setWholeRow(ui->chk_field_row->isChecked());
    row.setPreselected(ui->chk_checkbox->isChecked());
    row.setCountsChars(ui->chk_count_signs->isChecked());
    // The copy cell takes the value setCountsChars has just stored.
    row[CountCharsCopy] = row[CountChars];
    row.setMultiSelect(ui->chk_multi_select->isChecked());
    // The prompt is stored only for types that use it, even though the hidden box stays ticked
    // from clearInputs.
    row.setChoicePrompt(typeRules(v.typeCode).choicePrompt && ui->chk_choice_prompt->isChecked());
    row.setHoverEffect(ui->rad_use_effect_1->isChecked());
    row[OverBackground] = ui->ed_cod_Mover->text();
    row[OverColor] = ui->ed_cod_Mover_F->text();
    row[OutBackground] = ui->ed_cod_Mout->text();
    row[OutColor] = ui->ed_cod_Mout_F->text();
    row.setUsesMouseOut(ui->chk_use_mouseout->isChecked());
    return v;
}

bool FieldEditorDialog::acceptField()
{
    const FieldEditorValues v = values();
    // A problem carries a message and, optionally, the name of the widget to focus. The first page
    // is shown before that widget gets the focus.
    if (const auto problem = acceptanceProblem(v, isNewMode(), m_document->fields())) {
        showError(this, problem->message);
        if (QWidget *w = problem->focus.isEmpty() ? nullptr : findChild<QWidget *>(problem->focus)) {
            ui->pag_field->setCurrentIndex(0);
            w->setFocus();
        }
        return false;
    }
    // In new mode the first free slot is taken; if no slot is free, the call returns false without
    // a message.
    const int slot = isNewMode() ? m_document->fields().firstFreeSlot().value_or(-1) : m_slot;
    if (slot < 0)
        return false;
    // The new or changed field shows in the page at once.
    m_document->editFields(
        isNewMode() ? tr("Neues Feld") : tr("Feld bearbeiten"),
        [&](FieldList &fields) {
            writeEditorCells(fields[slot], v);
            return true;
        },
        true);
    // The signal goes out before the dialog closes, with the slot that was written.
    emit fieldWritten(slot);
    accept();
    return true;
}

} // namespace quorvant
