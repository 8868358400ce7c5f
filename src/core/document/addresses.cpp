/*
 * Decides whether an address is only a placeholder: blank text, or a URL whose host is one of the
 * example domains or a sub-domain of one.
 */
#include "addresses.h"

#include <QUrl>

namespace quorvant {

bool isPlaceholderAddress(const QString &address)
{
    const QString trimmed = address.trimmed();
    if (trimmed.isEmpty())
        return true;
    // "www.example.com/formmailer.php" without a scheme names the same host.
    QUrl url(trimmed.contains(QLatin1String("://")) ? trimmed : QLatin1String("http://") + trimmed);
    const QString host = url.host().toLower();
    for (const char *domain : {"example.com", "example.org", "example.net"}) {
        const QLatin1String d(domain);
        // The leading dot keeps a host such as "myexample.com" from matching.
        if (host == d || host.endsWith(QLatin1Char('.') + d))
            return true;
    }
    return false;
}

} // namespace quorvant
