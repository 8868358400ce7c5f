#include "addresslist.h"

#include "app/textfile.h"

namespace quorvant {

QStringList readAddressList(const QString &path)
{
    QStringList lines;
    readTextLines(path, &lines);
    return lines;
}

} // namespace quorvant
