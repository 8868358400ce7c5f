#pragma once

// The properties the fuzz targets check on any input. Each function returns
// false when a property of the program does not hold for the input; memory
// errors and undefined behaviour are caught by the sanitizers of the build.
// The libFuzzer programs call them, and tst_fuzzregressions runs every
// input that once failed (and the seed corpus) through them in every test
// run.
#include <QByteArray>

namespace quorvant::fuzz {

// A project read from the bytes writes and reads back to itself.
bool projectReader(const QByteArray &data);
// The key-value file: writing what was read and reading it again gives the
// same file; a value set is the value read.
bool keyValueReader(const QByteArray &data);
// The comma text of the code blocks gives back the lines it was made of.
bool commaText(const QByteArray &data);
// List files: what is read as text writes and reads back to itself; an
// options text never reaches a file outside the lists folder.
bool listFiles(const QByteArray &data);
// The generators on a document read from the bytes: the table-layout page,
// the positioned page, the code export, the checks and the error page are
// whole, and nothing outside the lists folder reaches them.
bool generators(const QByteArray &data);

} // namespace quorvant::fuzz
