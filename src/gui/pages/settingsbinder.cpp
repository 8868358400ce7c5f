/*
 * Binds each settings control of the window to its value in the form settings, in both directions.
 * The constructor walks the setting table, finds each named control under the root widget and
 * connects its change signal to store(). store() reads the control's current value into a write
 * function and hands it to the document controller's changeSetting(). load() and loadSetting()
 * push stored values back through show() while m_loading is on, so the control signals this fires
 * return early in store() instead of writing. m_storing is on only during the binder's own write,
 * so its settingChanged echo does not reload the control being edited. After every load or store
 * the dependent-state rules and the problem marks are refreshed.
 */
#include "settingsbinder.h"

#include "base/textfile.h"
#include "checks/formchecks.h"
#include "common/codeeditor.h"
#include "common/controlhelpers.h"
#include "common/dialogs.h"
#include "editing/settingcontrols.h"
#include "editing/settingrules.h"
#include "pages/fontlists.h"
#include "session/documentcontroller.h"
#include "session/documenthistory.h"

#include <Qsci/qsciscintilla.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSet>
#include <QSpinBox>
#include <QToolTip>

namespace quorvant {

namespace {

void showComboText(QComboBox *box, const QString &text)
{
    // An editable box shows any text, whether or not the list offers it.
    if (box->isEditable()) {
        box->setEditText(text);
        box->lineEdit()->setCursorPosition(0); // show the start of a long address
        return;
    }
    int i = box->findText(text, Qt::MatchExactly);
    // An empty text that is not listed leaves i at -1, so the selection is cleared and no blank
    // entry is added; "Arial" missing from a non-editable list is appended and selected.
    if (i < 0 && !text.isEmpty()) {
        // A value from a file that the list does not offer still shows.
        box->addItem(text);
        i = box->count() - 1;
    }
    box->setCurrentIndex(i);
}

} // namespace

SettingsBinder::SettingsBinder(QWidget *root, DocumentController *document, QObject *parent)
    : QObject(parent), m_root(root), m_document(document)
{
    // Every setting with a control in the table is bound; a control the
    // window lacks is a fault of the window, told at once.
    for (const SettingDef &def : settingDefs()) {
        // Settings whose table entry names no control have nothing to bind and are skipped without
        // a report.
        const char *name = settingControl(def.id).control;
        if (!name)
            continue;
        QWidget *w = named(QLatin1String(name));
        // A control that exists but is of a kind bind() cannot handle is reported as missing too.
        if (!w || !bind(def.id, w)) {
            m_missing << QLatin1String(name);
            qCritical("The settings control \"%s\" of the setting \"%s\" is missing", name, qPrintable(def.key));
        }
    }
    // Swatches, picker buttons and reset buttons that the window lacks are skipped silently,
    // unlike the controls above.
    for (const ColourPair &pair : colourPairsInFileOrder()) {
        if (QWidget *sw = named(QLatin1String(pair.swatchKey)))
            m_swatches.insert(int(pair.text), sw);
    }
    for (const ColourPicker &picker : colourPickers()) {
        if (auto *b = qobject_cast<QAbstractButton *>(named(QLatin1String(picker.button)))) {
            // The setting and colour are copied into each lambda, so every button keeps its own
            // values after the loop ends.
            const Setting s = picker.setting;
            connect(b, &QAbstractButton::clicked, this, [this, s] { pickColour(s); });
        }
    }
    for (const ColourReset &reset : colourResets()) {
        if (auto *b = qobject_cast<QAbstractButton *>(named(QLatin1String(reset.button)))) {
            const Setting s = reset.setting;
            const QRgb colour = reset.colour;
            connect(b, &QAbstractButton::clicked, this, [this, s, colour] { resetColour(s, colour); });
        }
    }
    // A setting changed by a command shows in its control.
    connect(m_document, &DocumentController::settingChanged, this, [this](Setting s) {
        // Reloading during the binder's own store would call show(), whose setText and
        // setCursorPosition(0) would move the cursor of the input being typed in back to its
        // start.
        if (!m_storing)
            loadSetting(s);
    });
    // A batch of changes reloads every listed setting, even during a store.
    connect(m_document, &DocumentController::settingsChanged, this, [this](const QVector<Setting> &changed) {
        for (Setting s : changed)
            loadSetting(s);
    });
}

const FormSettings &SettingsBinder::settings() const
{
    return m_document->settings();
}

QWidget *SettingsBinder::named(const QString &objectName) const
{
    // The cached QPointer turns null once its widget is destroyed; the lookup then falls back to a
    // fresh findChild.
    auto it = m_named.constFind(objectName);
    if (it != m_named.constEnd() && *it)
        return *it;
    QWidget *w = m_root->findChild<QWidget *>(objectName);
    // Names that are not found are not cached, so they are searched again on each call.
    if (w)
        m_named.insert(objectName, w);
    return w;
}

bool SettingsBinder::bind(Setting s, QWidget *w)
{
    const SettingKind kind = settingDef(s).kind;
    if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        // The character filter lets through only what acceptsTypedCharacter allows for this
        // setting.
        if (hasTypingFilter(s))
            edit->setValidator(new CharacterValidator([s](QChar c) { return acceptsTypedCharacter(s, c); }, edit));
        // For a Number setting the regular-expression validator set below takes the place of any
        // character filter set above. Example: "123456.78" and "" are accepted, "1234567" and
        // "1.234" are refused.
        if (kind == SettingKind::Number) {
            // Sizes and widths: up to six digits and two after a point. What
            // is refused is said where it was typed.
            static const QRegularExpression number(QStringLiteral("[0-9]{0,6}(\\.[0-9]{0,2})?"));
            edit->setValidator(new QRegularExpressionValidator(number, edit));
            // inputRejected fires when the validator refuses a key press; the note appears just
            // below the input.
            connect(edit, &QLineEdit::inputRejected, this, [edit] {
                QToolTip::showText(
                    edit->mapToGlobal(QPoint(0, edit->height())),
                    tr("Hier steht eine Zahl: bis zu sechs Ziffern, dazu höchstens zwei nach dem Punkt."), edit);
            });
        }
        // Typing, and the input's own undo and redo, reach the document.
        connect(edit, &QLineEdit::textChanged, this, [this, s] { store(s); });
    } else if (auto *box = qobject_cast<QComboBox *>(w)) {
        // Index settings store the entry's position, every other kind stores the entry's text.
        if (kind == SettingKind::Index)
            connect(box, &QComboBox::currentIndexChanged, this, [this, s] { store(s); });
        else
            connect(box, &QComboBox::currentTextChanged, this, [this, s] { store(s); });
        // A font picked again that was shown for a stored family name stores
        // what the pick stores.
        if (kind == SettingKind::Font)
            connect(box, &QComboBox::activated, this, [this, s] { store(s); });
    } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        // Check boxes and single radio buttons both arrive here; toggled fires on checking and on
        // unchecking.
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
        // The loop stops at the first missing number, so the buttons must be numbered without gaps
        // from 0: with "_0", "_1" and "_3" only two buttons are bound. A button's id is the index
        // that gets stored.
        for (int i = 0;; ++i) {
            auto *radio = w->findChild<QRadioButton *>(settingDef(s).key + u'_' + QString::number(i));
            if (!radio)
                break;
            group->addButton(radio, i);
        }
        // With no buttons found the group is dropped and the constructor reports the control as
        // missing.
        if (group->buttons().isEmpty()) {
            delete group;
            return false;
        }
        // idToggled fires for the button turned off and for the one turned on; storing only for
        // the latter gives one store per choice.
        connect(group, &QButtonGroup::idToggled, this, [this, s](int, bool on) {
            if (on)
                store(s);
        });
        m_groups.insert(int(s), group);
    } else {
        return false;
    }
    // Only controls bound here are shown, stored and marked by the other methods.
    m_controls.insert(int(s), w);
    return true;
}

void SettingsBinder::load()
{
    // Each control's change signal reaches store() while this flag is on, and store() returns at
    // once.
    m_loading = true;
    for (auto it = m_controls.constBegin(); it != m_controls.constEnd(); ++it)
        show(Setting(it.key()));
    for (auto it = m_swatches.constBegin(); it != m_swatches.constEnd(); ++it)
        showSwatch(Setting(it.key()));
    m_loading = false;
    // Rules and marks run once after the whole pass instead of once for each setting.
    applyDependentStates();
    showProblemMarks();
}

void SettingsBinder::loadSetting(Setting s)
{
    m_loading = true;
    show(s);
    showSwatch(s);
    m_loading = false;
    applyDependentStates();
    showProblemMarks();
}

void SettingsBinder::show(Setting s)
{
    QWidget *w = m_controls.value(int(s));
    const SettingKind kind = settingDef(s).kind;
    if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        edit->setText(settings().text(s));
        edit->setCursorPosition(0);
    } else if (auto *box = qobject_cast<QComboBox *>(w)) {
        if (kind == SettingKind::Index) {
            const int i = settings().number(s);
            // A stored index outside the list, such as 5 in a list of three entries, shows no
            // entry at all.
            box->setCurrentIndex(i >= 0 && i < box->count() ? i : -1);
        } else if (kind == SettingKind::Font) {
            fontlists::show(box, settings().text(s));
        } else {
            showComboText(box, settings().text(s));
        }
    } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        button->setChecked(settings().flag(s));
    } else if (auto *spin = qobject_cast<QSpinBox *>(w)) {
        spin->setValue(settings().number(s));
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(w)) {
        const QString text = editorText(settings().lines(s));
        // The text is only replaced when it differs, so an unchanged value leaves the editor and
        // its change signal alone.
        if (plain->toPlainText() != text)
            plain->setPlainText(text);
    } else if (auto *sci = qobject_cast<QsciScintilla *>(w)) {
        const QString text = editorText(settings().lines(s));
        if (sci->text() != text)
            sci->setText(text);
    } else if (QButtonGroup *group = m_groups.value(int(s))) {
        const int i = settings().number(s);
        // An index without a button, such as -1, leads to the branch that unchecks the group.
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
    // Also true while a holdChanges() guard lives, so texts the program puts into the controls are
    // never stored.
    if (m_loading)
        return;
    QWidget *w = m_controls.value(int(s));
    const SettingKind kind = settingDef(s).kind;
    // Each branch reads the control's value now and copies it into the write function that the
    // controller runs.
    std::function<void(FormSettings &)> write;
    if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        write = [s, text = edit->text()](FormSettings &f) { f.setText(s, text); };
    } else if (auto *box = qobject_cast<QComboBox *>(w)) {
        if (kind == SettingKind::Index)
            write = [s, i = box->currentIndex()](FormSettings &f) { f.setNumber(s, i); };
        else if (kind == SettingKind::Font)
            write = [s, text = fontlists::value(box)](FormSettings &f) { f.setText(s, text); };
        else
            write = [s, text = box->currentText()](FormSettings &f) { f.setText(s, text); };
    } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        write = [s, on = button->isChecked()](FormSettings &f) { f.setFlag(s, on); };
    } else if (auto *spin = qobject_cast<QSpinBox *>(w)) {
        write = [s, v = spin->value()](FormSettings &f) { f.setNumber(s, v); };
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(w)) {
        write = [s, lines = splitText(plain->toPlainText())](FormSettings &f) { f.setLines(s, lines); };
    } else if (auto *sci = qobject_cast<QsciScintilla *>(w)) {
        write = [s, lines = splitText(sci->text())](FormSettings &f) { f.setLines(s, lines); };
    } else if (QButtonGroup *group = m_groups.value(int(s))) {
        // checkedId() is -1 when no button of the group is on.
        write = [s, id = group->checkedId()](FormSettings &f) { f.setNumber(s, id); };
    } else {
        // A control of no known kind stores nothing.
        return;
    }
    // Typing into one input is one step for the whole visit.
    const bool typed = qobject_cast<QLineEdit *>(w) || qobject_cast<QPlainTextEdit *>(w)
        || qobject_cast<QsciScintilla *>(w) || qobject_cast<QAbstractSpinBox *>(w)
        || (qobject_cast<QComboBox *>(w) && static_cast<QComboBox *>(w)->isEditable());
    {
        // The rollback resets m_storing once the call returns, even if it is left early.
        const QScopedValueRollback<bool> storing(m_storing, true);
        m_document->changeSetting(
            s, write, typed ? m_document->history().typingKey(QLatin1String(settingControl(s).control)) : QString());
    }
    // Rules and marks are refreshed after the document has the new value.
    applyDependentStates();
    showProblemMarks();
}

void SettingsBinder::showSwatch(Setting s)
{
    QWidget *sw = m_swatches.value(int(s));
    // Settings without a swatch return here.
    if (!sw)
        return;
    paintSwatch(sw, settings().swatch(s).color);
}

void SettingsBinder::pickColour(Setting s)
{
    const std::optional<QColor> picked = dialogs().chooseColour(m_root, pickerStartColour(settings(), s));
    // A cancelled dialog changes nothing.
    if (!picked)
        return;
    // m_storing is off here, so the document's settingChanged signal reaches loadSetting(), which
    // repaints the swatch.
    m_document->changeSetting(s, [s, colour = *picked](FormSettings &f) { f.setColour(s, colour); });
}

void SettingsBinder::resetColour(Setting s, QRgb colour)
{
    // The reset colour comes from the colour reset table entry for this button.
    m_document->changeSetting(s, [s, colour](FormSettings &f) { f.setColour(s, QColor(colour)); });
}

void SettingsBinder::showProblemMarks()
{
    // A control is light red exactly while its setting is one of the form's
    // problems, as the status lines and the error page tell them.
    QSet<int> faulty;
    // Problems that name no setting belong to no control and mark nothing.
    for (const FormProblem &p : settingProblems(m_document->document()))
        if (p.setting)
            faulty.insert(int(*p.setting));
    for (auto it = m_controls.constBegin(); it != m_controls.constEnd(); ++it) {
        QWidget *w = it.value();
        // An editable drop-down is marked on its edit field; a non-editable one has no line edit,
        // so the cast below fails and it is skipped.
        if (auto *box = qobject_cast<QComboBox *>(w))
            w = box->lineEdit();
        if (!qobject_cast<QLineEdit *>(w))
            continue;
        const bool marked = faulty.contains(it.key());
        // Controls already in the right state keep their palettes.
        if (marked == isProblemMarked(w))
            continue;
        // An unmarked control gets a default palette with nothing set, which isProblemMarked()
        // reads as unmarked.
        QPalette pal;
        if (marked)
            pal.setColor(QPalette::Base, lightRed());
        w->setPalette(pal);
    }
}

bool SettingsBinder::isProblemMarked(const QWidget *w)
{
    // The resolve mask is nonzero only for a palette that was set explicitly, so a style whose own
    // base colour equals light red is not taken for a mark.
    return w->palette().resolveMask() != 0 && w->palette().color(QPalette::Base) == lightRed();
}

void SettingsBinder::applyDependentStates()
{
    for (const ControlState &state : dependentControlStates(settings())) {
        QWidget *w = named(state.objectName);
        // Rules that name a widget the window lacks are skipped.
        if (!w)
            continue;
        w->setHidden(!state.visible);
        w->setEnabled(state.enabled);
    }
}

} // namespace quorvant
