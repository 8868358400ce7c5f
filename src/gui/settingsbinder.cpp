/*
 * Connects named controls under a root widget to the values of a FormSettings, in both directions.
 * The constructor binds each setting whose control it finds, choosing the change signal by widget
 * type: line edit, combo box, button, spin box, plain text, Scintilla editor or radio group. It
 * also wires colour swatches and the pick and reset buttons. load and loadSetting copy values into
 * the controls with m_loading set, so the signals this raises are not written back; store copies a
 * control into the settings. After either, applyDependentStates updates the visibility and enabled
 * state of the dependent controls, and each change made by the user emits changed.
 */
#include "settingsbinder.h"

#include "base/textfile.h"
#include "controlhelpers.h"
#include "dialogs.h"
#include "editing/settingrules.h"

#include <Qsci/qsciscintilla.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolTip>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>

namespace quorvant {

namespace {

void showComboText(QComboBox *box, const QString &text)
{
    if (box->isEditable()) {
        box->setEditText(text);
        box->lineEdit()->setCursorPosition(0); // show the start of a long address
        return;
    }
    int i = box->findText(text, Qt::MatchExactly);
    // For a list a, b and the text c, c is added at index 2 and chosen. An empty text not in the
    // list gives index -1, so no entry is chosen.
    if (i < 0 && !text.isEmpty()) {
        // A value from a file that the list does not offer still shows.
        box->addItem(text);
        i = box->count() - 1;
    }
    box->setCurrentIndex(i);
}

} // namespace

QString editorText(const QStringList &lines)
{
    // store turns the text back into lines with splitText; an empty list gives an empty text.
    return lines.join(u'\n');
}

QString SettingsBinder::controlName(Setting s)
{
    // These three settings are edited in a combo box whose name differs from the setting key;
    // every other control is named by its key.
    switch (s) {
    case Setting::rad_action: return QStringLiteral("cmb_action");
    case Setting::rad_valign: return QStringLiteral("cmb_valign");
    case Setting::ed_empfaenger: return QStringLiteral("cmb_empfaenger");
    default: return settingDef(s).key;
    }
}

SettingsBinder::SettingsBinder(QWidget *root, FormSettings *settings, QObject *parent)
    : QObject(parent), m_root(root), m_settings(settings)
{
    for (const SettingDef &def : settingDefs()) {
        // A setting without a control under the root stays unbound, and load and store pass it by.
        if (QWidget *w = named(controlName(def.id)))
            bind(def.id, w);
    }
    for (const ColourPair &pair : colourPairsInFileOrder()) {
        if (QWidget *sw = named(QLatin1String(pair.swatchKey)))
            m_swatches.insert(int(pair.text), sw);
    }
    for (const ColourPicker &picker : colourPickers()) {
        if (auto *b = qobject_cast<QAbstractButton *>(named(QLatin1String(picker.button)))) {
            const Setting s = picker.setting;
            const bool atSwatch = picker.opensAtSwatch;
            // The setting and the flag are copied into the lambda, so each button keeps its own.
            connect(b, &QAbstractButton::clicked, this, [this, s, atSwatch] { pickColour(s, atSwatch); });
        }
    }
    for (const ColourReset &reset : colourResets()) {
        if (auto *b = qobject_cast<QAbstractButton *>(named(QLatin1String(reset.button)))) {
            const Setting s = reset.setting;
            const QRgb colour = reset.colour;
            connect(b, &QAbstractButton::clicked, this, [this, s, colour] { resetColour(s, colour); });
        }
    }
}

QWidget *SettingsBinder::named(const QString &objectName) const
{
    // A cached entry that no longer holds a widget falls through to a fresh search. A failed
    // search is not cached and is repeated on every call.
    auto it = m_named.constFind(objectName);
    if (it != m_named.constEnd() && *it)
        return *it;
    QWidget *w = m_root->findChild<QWidget *>(objectName);
    if (w)
        m_named.insert(objectName, w);
    return w;
}

void SettingsBinder::bind(Setting s, QWidget *w)
{
    const SettingKind kind = settingDef(s).kind;
    if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        if (hasTypingFilter(s))
            edit->setValidator(new CharacterValidator([s](QChar c) { return acceptsTypedCharacter(s, c); }, edit));
        if (kind == SettingKind::Number) {
            // Sizes and widths: up to six digits and two after a point. What
            // is refused is said where it was typed.
            static const QRegularExpression number(QStringLiteral("[0-9]{0,6}(\\.[0-9]{0,2})?"));
            // For a number setting, this validator replaces any typing filter set above. The
            // pattern takes 123456.78 and 12. but refuses 1234567 and 1.234, and inputRejected
            // fires on each refused keystroke.
            edit->setValidator(new QRegularExpressionValidator(number, edit));
            connect(edit, &QLineEdit::inputRejected, this, [edit] {
                QToolTip::showText(edit->mapToGlobal(QPoint(0, edit->height())),
                                   tr("Hier steht eine Zahl: bis zu sechs Ziffern, dazu höchstens zwei nach dem Punkt."),
                                   edit);
            });
        }
        // Typing, and the input's own undo and redo, reach the document.
        connect(edit, &QLineEdit::textChanged, this, [this, s] { store(s); });
        // textChanged also fires when show sets the text; store ignores those calls while loading,
        // and the empty mark follows every change.
        if (hasEmptyFieldMark(s))
            connect(edit, &QLineEdit::textChanged, this, [this, edit](const QString &t) { markEmpty(edit, t); });
    } else if (auto *box = qobject_cast<QComboBox *>(w)) {
        // An index setting stores the position in the list; any other stores the text shown.
        if (kind == SettingKind::Index)
            connect(box, &QComboBox::currentIndexChanged, this, [this, s] { store(s); });
        else
            connect(box, &QComboBox::currentTextChanged, this, [this, s] { store(s); });
    } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        connect(button, &QAbstractButton::toggled, this, [this, s] { store(s); });
    } else if (auto *spin = qobject_cast<QSpinBox *>(w)) {
        connect(spin, &QSpinBox::valueChanged, this, [this, s] { store(s); });
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(w)) {
        connect(plain, &QPlainTextEdit::textChanged, this, [this, s] { store(s); });
    } else if (auto *sci = qobject_cast<QsciScintilla *>(w)) {
        connect(sci, &QsciScintilla::textChanged, this, [this, s] { store(s); });
    } else if (kind == SettingKind::Index) {
        // A radio group: the buttons "<key>_0", "<key>_1", ... in entry order.
        auto *group = new QButtonGroup(this);
        // The search stops at the first missing number: with key_0, key_1 and key_3, only the
        // first two join, as ids 0 and 1.
        for (int i = 0;; ++i) {
            auto *radio = w->findChild<QRadioButton *>(settingDef(s).key + u'_' + QString::number(i));
            if (!radio)
                break;
            group->addButton(radio, i);
        }
        // When no button is found, the group is deleted and the setting stays unbound.
        if (group->buttons().isEmpty()) {
            delete group;
            return;
        }
        // An exclusive group reports both the button turned off and the one turned on; storing
        // only on the latter stores once per choice.
        connect(group, &QButtonGroup::idToggled, this, [this, s](int, bool on) {
            if (on)
                store(s);
        });
        m_groups.insert(int(s), group);
    } else {
        return;
    }
    m_controls.insert(int(s), w);
}

void SettingsBinder::load()
{
    // Dependent states are applied once, after all controls are filled.
    m_loading = true;
    for (auto it = m_controls.constBegin(); it != m_controls.constEnd(); ++it)
        show(Setting(it.key()));
    for (auto it = m_swatches.constBegin(); it != m_swatches.constEnd(); ++it)
        showSwatch(Setting(it.key()));
    m_loading = false;
    applyDependentStates();
}

void SettingsBinder::loadSetting(Setting s)
{
    m_loading = true;
    show(s);
    showSwatch(s);
    m_loading = false;
    applyDependentStates();
}

void SettingsBinder::show(Setting s)
{
    QWidget *w = m_controls.value(int(s));
    const SettingKind kind = settingDef(s).kind;
    if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        edit->setText(m_settings->text(s));
        edit->setCursorPosition(0);
        if (hasEmptyFieldMark(s))
            markEmpty(edit, edit->text());
    } else if (auto *box = qobject_cast<QComboBox *>(w)) {
        if (kind == SettingKind::Index) {
            const int i = m_settings->number(s);
            // A stored number outside the list clears the selection.
            box->setCurrentIndex(i >= 0 && i < box->count() ? i : -1);
        } else {
            showComboText(box, m_settings->text(s));
        }
    } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        button->setChecked(m_settings->flag(s));
    } else if (auto *spin = qobject_cast<QSpinBox *>(w)) {
        spin->setValue(m_settings->number(s));
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(w)) {
        const QString text = editorText(m_settings->lines(s));
        // Equal text is not set again, since setPlainText clears the editor's undo history.
        if (plain->toPlainText() != text)
            plain->setPlainText(text);
    } else if (auto *sci = qobject_cast<QsciScintilla *>(w)) {
        const QString text = editorText(m_settings->lines(s));
        if (sci->text() != text)
            sci->setText(text);
    } else if (QButtonGroup *group = m_groups.value(int(s))) {
        const int i = m_settings->number(s);
        if (QAbstractButton *b = group->button(i)) {
            b->setChecked(true);
        } else if (QAbstractButton *checked = group->checkedButton()) {
            // Nothing chosen: no button of the group is on.
            group->setExclusive(false);
            checked->setChecked(false);
            group->setExclusive(true);
        }
    }
}

void SettingsBinder::store(Setting s)
{
    if (m_loading)
        return;
    QWidget *w = m_controls.value(int(s));
    const SettingKind kind = settingDef(s).kind;
    if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        m_settings->setText(s, edit->text());
    } else if (auto *box = qobject_cast<QComboBox *>(w)) {
        if (kind == SettingKind::Index)
            m_settings->setNumber(s, box->currentIndex());
        else
            m_settings->setText(s, box->currentText());
    } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        m_settings->setFlag(s, button->isChecked());
    } else if (auto *spin = qobject_cast<QSpinBox *>(w)) {
        m_settings->setNumber(s, spin->value());
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(w)) {
        m_settings->setLines(s, splitText(plain->toPlainText()));
    } else if (auto *sci = qobject_cast<QsciScintilla *>(w)) {
        m_settings->setLines(s, splitText(sci->text()));
    } else if (QButtonGroup *group = m_groups.value(int(s))) {
        // checkedId is -1 when no button is on.
        m_settings->setNumber(s, group->checkedId());
    }
    // States are applied before changed goes out, so receivers see the controls as they now stand.
    applyDependentStates();
    emit changed(s);
}

void SettingsBinder::showSwatch(Setting s)
{
    QWidget *sw = m_swatches.value(int(s));
    if (!sw)
        return;
    paintSwatch(sw, m_settings->swatch(s).color);
}

void SettingsBinder::pickColour(Setting s, bool opensAtSwatch)
{
    // Otherwise the dialog starts at the colour last picked through any picker of this binder.
    if (opensAtSwatch)
        m_dialogColour = m_settings->swatch(s).color;
    const std::optional<QColor> picked = dialogs().chooseColour(m_root, m_dialogColour);
    // A cancelled dialog changes nothing and emits nothing.
    if (!picked)
        return;
    m_dialogColour = *picked;
    m_settings->setColour(s, *picked);
    // loadSetting shows the new colour in the control and the swatch while store is silenced, so
    // changed is emitted here instead.
    loadSetting(s);
    emit changed(s);
}

void SettingsBinder::resetColour(Setting s, QRgb colour)
{
    m_settings->setColour(s, QColor(colour));
    loadSetting(s);
    emit changed(s);
}

void SettingsBinder::markEmpty(QWidget *w, const QString &text)
{
    QPalette pal = w->palette();
    // The Base role is the field's background, and emptyFieldMarkColour picks it from the text.
    pal.setColor(QPalette::Base, emptyFieldMarkColour(text));
    w->setPalette(pal);
}

void SettingsBinder::applyDependentStates()
{
    for (const ControlState &state : dependentControlStates(*m_settings)) {
        QWidget *w = named(state.objectName);
        if (!w)
            continue;
        w->setHidden(!state.visible);
        w->setEnabled(state.enabled);
    }
}

} // namespace quorvant
