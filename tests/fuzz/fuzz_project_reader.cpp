// Any byte string read as a project must give a document that writes and
// reads back to itself.
#include "document/formdocument.h"
#include "project/inifile.h"
#include "project/projectfile.h"

#include <cstdint>
#include <cstdlib>

using namespace quorvant;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    FormDocument doc;
    readProject(IniFile::parse(bytes), doc);

    IniFile out = IniFile::parse(QByteArray());
    writeProject(out, doc, QStringLiteral("1.0.0"));
    FormDocument again;
    readProject(IniFile::parse(out.toBytes()), again);
    IniFile out2 = IniFile::parse(QByteArray());
    writeProject(out2, again, QStringLiteral("1.0.0"));
    if (out2.toBytes() != out.toBytes())
        std::abort();
    return 0;
}
