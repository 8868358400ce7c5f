#pragma once

#include "document/formdocument.h"
#include "project/inifile.h"

#include <QString>
#include <QStringList>

namespace quorvant {

// Section and key names of the project file.
namespace projectkeys {
inline const QString Version = QStringLiteral("Version");
inline const QString AppVersionInfo = QStringLiteral("AppVersionInfo");
inline const QString Design = QStringLiteral("Design");
inline const QString Colours = QStringLiteral("Farben");
inline const QString StyleSheet = QStringLiteral("CSS-Code");
inline const QString RowCount = QStringLiteral("row_count");
inline const QString Grid = QStringLiteral("MyGrid");
// Multi-line texts whose old key holds only the first line are also kept
// whole under these keys, which older readers ignore.
inline const QString AnnotationLines = QStringLiteral("ed_annotation_lines");
inline const QString HeadLines = QStringLiteral("mem_head_lines");
// Where the form is published: present only once it was.
inline const QString Publish = QStringLiteral("Veroeffentlichen");
inline const QString PublishProtocolKey = QStringLiteral("Protokoll");
inline const QString PublishHost = QStringLiteral("Server");
inline const QString PublishPort = QStringLiteral("Port");
inline const QString PublishUser = QStringLiteral("Benutzer");
inline const QString PublishFolder = QStringLiteral("Ordner");
inline const QString PublishSite = QStringLiteral("Adresse");
} // namespace projectkeys

// Writes the document into the key-value file: keys already there are
// replaced, everything else in it is kept.
void writeProject(IniFile &ini, const FormDocument &doc, const QString &versionText);

// Writes the document into a project file. On failure the old file stays
// as it was; the failure says "In %1 kann nicht geschrieben werden".
bool writeProjectFile(const QString &path, const FormDocument &doc, const QString &versionText, Failure *failure);

// Reads a project into the document. The field list is emptied first; the
// settings that are not stored keep their values. Numbers are brought into
// their bounds (app/bounds.h).
void readProject(const IniFile &ini, FormDocument &doc);

// The key-value file holds at least one of the project's sections.
bool isProject(const IniFile &ini);

// Reads a project file into the document. A file that does not exist reads
// as a file without keys. A file that cannot be read (not a regular file,
// too large, no permission) or that is plainly no project (none of the
// project's sections: an empty or a binary file) leaves the document as it
// was; the function then returns false and `failure` tells why (a file
// that is read but is no project: FileProblem::None).
bool readProjectFile(const QString &path, FormDocument &doc, Failure *failure = nullptr);

// One row of the section "MyGrid": every cell followed by "$$".
QString encodeFieldRow(const FieldRow &row);
// The pieces of a stored row: the texts before each "$$".
QStringList splitFieldRow(const QString &value);

} // namespace quorvant
