#pragma once

#include <QStringList>

#include <cstdio>

namespace quorvant {

// Runs the command line (without the program name); returns the exit code:
// 0 done, 1 the checks found problems, 2 bad usage or a file error.
int runCli(const QStringList &args, FILE *out = stdout, FILE *err = stderr);

} // namespace quorvant
