#pragma once

#include "program/programfolders.h"

#include <QString>

#include <memory>

namespace quorvant {

class MainWindow;
class StartupSplash;

// Start-up: applies the interface language chosen last, shows the splash, creates the window set in its order with
// the progress rows, prepares the main window's first show and hides the
// splash. Pauses between the rows unless `pauses` is false (the
// environment variable QUORVANT_NO_SPLASH_PAUSES=1 turns them off). The
// other windows belong to the main window.
std::unique_ptr<MainWindow> startProgram(const ProgramFolders &folders, const QString &projectPath, bool pauses,
                                         StartupSplash *splash);

// The progress rows of start-up: the window created in the row (empty for
// none), the progress position and the status text (empty: unchanged), as
// written; the splash shows it in the interface language.
struct StartupRow
{
    const char *window;
    int position;
    const char *status;
};
const QVector<StartupRow> &startupRows();

} // namespace quorvant
