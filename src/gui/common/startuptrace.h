#pragma once

class QWidget;

namespace quorvant::startuptrace {

// The milestones of a start, for the start-up benchmark. With the
// environment variable QUORVANT_STARTUP_TRACE the program writes one line
// "quorvant-startup: NAME NANOSECONDS" to standard error per milestone (the
// time on the system's monotonic clock, which the benchmark shares) and
// quits:
// - QUORVANT_STARTUP_TRACE=1: it asks for the page "Vorschau" right after
//   the main window's first paint, as a user pressing F9 at once would,
//   and quits when that preview is painted;
// - QUORVANT_STARTUP_TRACE=window: it quits a second after the main
//   window's first paint, as a start where no preview is looked at.
// Before quitting it writes "quorvant-startup: peak_kib N", the largest
// resident size the process had. Without the variable nothing of this
// runs.
bool enabled();

// Writes a milestone once; later marks of the same name are ignored.
void mark(const char *name);

// Follows the main window from its first show to the first painted preview
// and quits the program then.
void followFirstPreview(QWidget *mainWindow);

} // namespace quorvant::startuptrace
