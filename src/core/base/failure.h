#pragma once

#include <QString>

namespace quorvant {

// How the core tells of a failure. A function that can fail says whether it
// did in what it returns: false or an empty std::optional. What went wrong
// it describes in a Failure passed through a pointer (which may be null; it
// is filled only when the function fails): the message for the user,
// complete and in the interface language, and what a caller may act on,
// the kind of file problem (a missing list file is read as an empty list). A step that
// fails while the function goes on (a style sheet not copied beside a page
// that was written) is told in a Failure of its own. Steps that only answer
// yes or no (writeBytesAtomically, IniFile::save) leave the message to the
// function that knows what the user was doing.

// Why a file could not be read or written; None when no file is at fault
// (the failure lies in what a file holds or in the document).
enum class FileProblem {
    None,
    Missing,
    NotRegular,
    TooLarge,
    Unreadable,
    NotText,
    NotWritable
};

struct Failure
{
    FileProblem file = FileProblem::None;
    QString message; // never empty for a failure that happened
};

// Fills `failure` when the caller asked for it; false, so that a function
// can end with `return fail(...)`.
inline bool fail(Failure *failure, FileProblem file, const QString &message)
{
    if (failure)
        *failure = Failure{file, message};
    return false;
}

} // namespace quorvant
