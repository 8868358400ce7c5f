#pragma once

#include "base/failure.h"
#include "document/formdocument.h"

#include <QObject>

#include <functional>
#include <memory>

namespace quorvant {

class DocumentHistory;
class RecoveryKeeper;

// The open document and its one writer. Every change goes through here:
// the controller changes the document, records the change as one undoable
// step, keeps the recovery copy of unsaved changes, and tells what changed.
// The windows show the document and send the user's edits here; none of
// them writes the document itself.
//
// Signals after each kind of change:
//   settingChanged(s)   one setting, as its control changes it
//   settingsChanged     settings a command changed together
//   fieldsChanged       the field list (list commands, the field editor)
//   styleSheetChanged   the style sheet text
//   positionsChanged    the designer's positions
//   documentReset       everything at once: opened, new, restored, undo, redo
class DocumentController : public QObject
{
    Q_OBJECT
public:
    DocumentController(const QString &programFolder, const QString &versionText, QObject *parent = nullptr);
    ~DocumentController() override;

    const FormDocument &document() const { return m_doc; }
    const FormSettings &settings() const { return m_doc.settings; }
    const FieldList &fields() const { return m_doc.fields; }
    DocumentHistory &history() const { return *m_history; }
    RecoveryKeeper &recovery() const { return *m_recovery; }

    // The page generation lays the document out and fills an empty hover
    // cell of a row it lays out with "0"; it works on the document itself.
    FormDocument *generationDocument() { return &m_doc; }

    // One setting. `typingKey` joins the typing of one visit of an input
    // into one step; empty: a step of its own.
    void changeSetting(Setting s, const std::function<void(FormSettings &)> &write,
                       const QString &typingKey = QString());
    void setSettingText(Setting s, const QString &text);
    // Settings a command changes together, as one step.
    void changeSettings(const QString &step, const QVector<Setting> &changed,
                        const std::function<void(FormSettings &)> &write);
    // A command on the field list. `edit` returns whether it changed
    // anything; only then is a step recorded. `showNow`: the page is to be
    // rebuilt at once (a field written by the editor), not at the next
    // pause.
    bool editFields(const QString &step, const std::function<bool(FieldList &)> &edit, bool showNow = false);
    // Cells an editor derives from others before it shows a field (a type
    // code from the type name, "0" for an empty flag): no step of its own,
    // the next step records them.
    void fillDerivedCells(const std::function<void(FieldList &)> &fill);
    void setStyleSheet(const QStringList &lines, const QString &typingKey = QString());
    // The designer's positions (stored or removed) and the texts it keeps
    // in settings.
    void editPositions(const QString &step, const std::function<void(FormDocument &)> &edit);
    // Where the form is published. Not a step of the history (like the
    // file name, it is no part of the page), but a change the project file
    // does not have yet.
    void setPublishPlace(const PublishPlace &place);

    // The document is replaced: read from a project, made new, or a
    // recovery copy restored. The history starts again.
    enum class Origin {
        Opened,
        New,
        Recovered
    };
    void replaceDocument(const FormDocument &doc, Origin origin);
    // Reads a project into the document; false (and the document as it
    // was) when it cannot be read.
    bool openProject(const QString &path, Failure *error);
    // Writes the document to a project file, which it then belongs to.
    bool saveProject(const QString &path, Failure *error);
    bool isModified() const;

    // While starting up, a replaced document keeps the recovery copy a
    // run that ended abnormally left behind, until it has been offered.
    void setStartingUp(bool on) { m_startingUp = on; }

signals:
    void settingChanged(quorvant::Setting setting);
    void settingsChanged(const QVector<quorvant::Setting> &settings);
    void fieldsChanged(bool showNow);
    void styleSheetChanged();
    void positionsChanged();
    void documentReset();
    void fileNameChanged(const QString &path);
    void modifiedChanged(bool modified);

private:
    FormDocument m_doc;
    QString m_versionText;
    DocumentHistory *m_history;
    RecoveryKeeper *m_recovery;
    bool m_startingUp = false;
};

} // namespace quorvant
