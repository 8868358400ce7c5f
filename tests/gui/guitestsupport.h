#pragma once

#include "app/programfolders.h"
#include "dialogs.h"

#include <QDir>
#include <QList>
#include <QTemporaryDir>

#include <optional>

namespace quorvant::test {

// Answers the program's dialogs from queues and records the message boxes.
class ScriptedDialogs : public DialogService
{
public:
    struct Shown
    {
        QMessageBox::Icon icon;
        QString text;
    };

    QList<std::optional<QColor>> colours;
    QList<QString> openFiles;
    QList<QString> saveFiles;
    QList<QMessageBox::StandardButton> answers;
    QVector<QColor> colourDialogOpenedWith;
    QVector<Shown> messages;
    int saveDialogs = 0;

    std::optional<QColor> chooseColour(QWidget *, const QColor &initial) override
    {
        colourDialogOpenedWith << initial;
        return colours.isEmpty() ? std::nullopt : colours.takeFirst();
    }
    QString openFileName(QWidget *, const QString &, const QString &, const QString &) override
    {
        return openFiles.isEmpty() ? QString() : openFiles.takeFirst();
    }
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &, const QString &) override
    {
        ++saveDialogs;
        return saveFiles.isEmpty() ? QString() : saveFiles.takeFirst();
    }
    QMessageBox::StandardButton message(QWidget *, QMessageBox::Icon icon, const QString &text,
                                        QMessageBox::StandardButtons buttons) override
    {
        messages.push_back({icon, text});
        if (!answers.isEmpty())
            return answers.takeFirst();
        return buttons.testFlag(QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::Cancel;
    }
};

// A program folder of its own with the installed data files.
inline ProgramFolders freshProgramFolder(const QTemporaryDir &dir)
{
    seedDataFiles(QStringLiteral(QUORVANT_SOURCE_DIR "/data"), dir.path());
    return resolveProgramFolders(dir.path());
}

} // namespace quorvant::test
