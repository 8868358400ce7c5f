/*
 * Acts as the single writer of the open document: each edit method applies a caller's function to
 * the document, commits it to the history as one step, then emits the matching signal. The
 * constructor builds the history and then the recovery keeper, both child objects that share the
 * document. replaceDocument starts the history again and decides by origin and start-up state what
 * becomes of the recovery copy. Opening and saving hand the file work to the project file
 * functions, then update the history and recovery copy.
 */
#include "documentcontroller.h"

#include "project/projectfile.h"
#include "session/documenthistory.h"
#include "session/recoverykeeper.h"

#include <QCoreApplication>

namespace quorvant {

namespace {

// Translates with the same context the QT_TRANSLATE_NOOP markers below use, so their step names
// are found.
QString step(const char *text)
{
    return QCoreApplication::translate("quorvant::DocumentController", text);
}

} // namespace

DocumentController::DocumentController(const QString &programFolder, const QString &versionText, QObject *parent)
    : QObject(parent), m_versionText(versionText)
{
    // An undo or redo puts a whole stored state back.
    m_history = new DocumentHistory(
        &m_doc,
        [this] {
            // The restored field list replaces the whole list, so its last used slot is worked out
            // again before the windows redraw.
            m_doc.fields.refreshLastUsedSlot();
            emit documentReset();
        },
        this);
    // Made after the history: the keeper connects to the history's stack and signal in its
    // constructor.
    m_recovery = new RecoveryKeeper(&m_doc, m_history, programFolder, versionText, this);
    connect(m_history, &DocumentHistory::modifiedChanged, this, &DocumentController::modifiedChanged);
}

DocumentController::~DocumentController()
{
    // An end without closing the window (a crash, a kill) keeps the
    // recovery copy: the keeper goes before the history empties itself.
    delete m_recovery;
    m_recovery = nullptr;
}

void DocumentController::changeSetting(Setting s, const std::function<void(FormSettings &)> &write,
                                       const QString &typingKey)
{
    write(m_doc.settings);
    m_history->commit(step(QT_TRANSLATE_NOOP("quorvant::DocumentController", "Einstellung ändern")), typingKey);
    emit settingChanged(s);
}

void DocumentController::setSettingText(Setting s, const QString &text)
{
    changeSetting(s, [&](FormSettings &settings) { settings.setText(s, text); });
}

void DocumentController::changeSettings(const QString &stepText, const QVector<Setting> &changed,
                                        const std::function<void(FormSettings &)> &write)
{
    write(m_doc.settings);
    m_history->commit(stepText);
    emit settingsChanged(changed);
}

bool DocumentController::editFields(const QString &stepText, const std::function<bool(FieldList &)> &edit, bool showNow)
{
    // An edit that changed nothing records no step and sends no signal.
    if (!edit(m_doc.fields))
        return false;
    m_doc.fields.refreshLastUsedSlot();
    m_history->commit(stepText);
    emit fieldsChanged(showNow);
    return true;
}

void DocumentController::fillDerivedCells(const std::function<void(FieldList &)> &fill)
{
    // The history snapshots the whole document at each commit, so these cells enter the next step.
    fill(m_doc.fields);
}

void DocumentController::setStyleSheet(const QStringList &lines, const QString &typingKey)
{
    m_doc.styleSheet = lines;
    m_history->commit(step(QT_TRANSLATE_NOOP("quorvant::DocumentController", "Stilvorlage ändern")), typingKey);
    emit styleSheetChanged();
}

void DocumentController::editPositions(const QString &stepText, const std::function<void(FormDocument &)> &edit)
{
    edit(m_doc);
    m_history->commit(stepText);
    emit positionsChanged();
}

void DocumentController::setPublishPlace(const PublishPlace &place)
{
    // Setting the same place again must not mark the document as changed.
    if (m_doc.publish == place)
        return;
    m_doc.publish = place;
    m_history->markUnsaved();
}

void DocumentController::replaceDocument(const FormDocument &doc, Origin origin)
{
    // Only these members are taken from `doc`; the rest of m_doc keeps its values.
    m_doc.settings = doc.settings;
    m_doc.fields = doc.fields;
    m_doc.styleSheet = doc.styleSheet;
    m_doc.currentFileName = doc.currentFileName;
    m_doc.publish = doc.publish;
    m_doc.fields.refreshLastUsedSlot();
    // Must follow the assignments: reset takes the new document as the committed state.
    m_history->reset();
    if (origin == Origin::Recovered) {
        // The restored changes are in no project file yet.
        m_history->markUnsaved();
        // writeNow writes only when armed and modified, so markUnsaved and arm come first.
        m_recovery->arm();
        m_recovery->writeNow();
    } else if (!m_startingUp) {
        m_recovery->discard();
    }
    emit fileNameChanged(m_doc.currentFileName);
    emit documentReset();
}

bool DocumentController::openProject(const QString &path, Failure *error)
{
    // Working on a copy leaves m_doc untouched when reading fails.
    FormDocument next = m_doc;
    if (!readProjectFile(path, next, error))
        return false;
    next.currentFileName = path;
    replaceDocument(next, Origin::Opened);
    return true;
}

bool DocumentController::saveProject(const QString &path, Failure *error)
{
    // The document belongs to the file it was meant to be written to, also
    // when writing fails: the next "Speichern" tries it again.
    m_doc.currentFileName = path;
    emit fileNameChanged(path);
    if (!writeProjectFile(path, m_doc, m_versionText, error))
        return false;
    // Once saved, the recovery copy holds nothing the file lacks.
    m_history->markSaved();
    m_recovery->discard();
    return true;
}

bool DocumentController::isModified() const
{
    return m_history->isModified();
}

} // namespace quorvant
