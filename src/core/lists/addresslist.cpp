#include "addresslist.h"

#include "lists/listfile.h"

namespace quorvant {

QStringList readAddressList(const QString &path, QString *error)
{
    QStringList entries;
    readListFile(path, &entries, error);
    return entries;
}

} // namespace quorvant
