#pragma once

#include "document/formsettings.h"

#include <QColor>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QScopedValueRollback>

class QButtonGroup;
class QWidget;

namespace quorvant {

class DocumentController;

// Connects every settings control of the main window to its value in the
// form settings, found by the objectName the settings control table gives;
// what the user changes goes to the document through its controller.
// The kind of control decides how the value is shown and taken back:
// line edits, drop-down lists (by entry text or by index), check boxes,
// single radio buttons, radio groups (a group box holding "<key>_0",
// "<key>_1", ...), spin boxes and multi-line editors. Colour settings also
// get their swatch, picker and reset buttons; the dependent-settings rules
// show, hide, enable and disable controls after every change.
class SettingsBinder : public QObject
{
    Q_OBJECT
public:
    SettingsBinder(QWidget *root, DocumentController *document, QObject *parent = nullptr);

    // Shows the settings in the controls (no change signals), then applies
    // the dependent-settings rules.
    void load();
    // Shows one setting the program changed, then applies the rules.
    void loadSetting(Setting s);
    void applyDependentStates();
    // While the returned guard lives, changes to the controls are the
    // program's (a new language's texts), not the user's: nothing is stored.
    [[nodiscard]] QScopedValueRollback<bool> holdChanges() { return QScopedValueRollback<bool>(m_loading, true); }

    // The control that edits a setting, if the window has one.
    QWidget *control(Setting s) const { return m_controls.value(int(s)); }
    // The controls the table names that the window lacks (each also told
    // on the terminal when the binder is made).
    QStringList missingControls() const { return m_missing; }

    // Whether an input shows the mark of a setting that is a problem of the
    // form (an editable drop-down marks its edit field).
    static bool isProblemMarked(const QWidget *w);

private:
    bool bind(Setting s, QWidget *w);
    const FormSettings &settings() const;
    void show(Setting s);
    void store(Setting s);
    void showSwatch(Setting s);
    // Opens the colour dialog at the setting's current colour.
    void pickColour(Setting s);
    void resetColour(Setting s, QRgb colour);
    void showProblemMarks();
    QWidget *named(const QString &objectName) const;

    QWidget *m_root;
    DocumentController *m_document;
    QStringList m_missing;
    QHash<int, QWidget *> m_controls;
    QHash<int, QButtonGroup *> m_groups;
    QHash<int, QWidget *> m_swatches;
    mutable QHash<QString, QPointer<QWidget>> m_named;
    bool m_loading = false;
    bool m_storing = false;
};

} // namespace quorvant
