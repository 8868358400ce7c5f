#include "previewgate.h"

#include <QCoreApplication>
#include <QHostInfo>
#include <QNetworkInterface>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QUuid>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace quorvant {

namespace {

// The request head a page may send: more is refused.
constexpr qsizetype MaxHeadBytes = 64 * 1024;
// A connection without traffic for this long is closed.
constexpr int IdleMs = 120 * 1000;
// What a request through a passage may send before its server answers
// the connection: a form with its attachments.
constexpr qsizetype PassageBodyBytes = 64 * 1024 * 1024;
// The only port a tunnel goes to: HTTPS.
constexpr int TunnelPort = 443;

bool inV4(quint32 a, quint32 net, int bits)
{
    return bits == 0 || (a >> (32 - bits)) == (net >> (32 - bits));
}

constexpr quint32 v4(int a, int b, int c, int d)
{
    return quint32(a) << 24 | quint32(b) << 16 | quint32(c) << 8 | quint32(d);
}

bool isPublicV4(quint32 a)
{
    static const struct
    {
        quint32 net;
        int bits;
    } refused[] = {
        {v4(0, 0, 0, 0), 8},       // "this network", unspecified
        {v4(10, 0, 0, 0), 8},      // private
        {v4(100, 64, 0, 0), 10},   // shared (carrier-grade NAT)
        {v4(127, 0, 0, 0), 8},     // loopback
        {v4(169, 254, 0, 0), 16},  // link-local
        {v4(172, 16, 0, 0), 12},   // private
        {v4(192, 0, 0, 0), 24},    // protocol assignments
        {v4(192, 0, 2, 0), 24},    // documentation
        {v4(192, 88, 99, 0), 24},  // 6to4 relays
        {v4(192, 168, 0, 0), 16},  // private
        {v4(198, 18, 0, 0), 15},   // benchmarking
        {v4(198, 51, 100, 0), 24}, // documentation
        {v4(203, 0, 113, 0), 24},  // documentation
        {v4(224, 0, 0, 0), 4},     // multicast
        {v4(240, 0, 0, 0), 4},     // reserved, broadcast
    };
    for (const auto &range : refused)
        if (inV4(a, range.net, range.bits))
            return false;
    return true;
}

quint32 v4At(const Q_IPV6ADDR &b, int at)
{
    return quint32(b[at]) << 24 | quint32(b[at + 1]) << 16 | quint32(b[at + 2]) << 8 | quint32(b[at + 3]);
}

bool allZero(const Q_IPV6ADDR &b, int from, int to)
{
    for (int i = from; i < to; ++i)
        if (b[i])
            return false;
    return true;
}

// An address as one to compare with: an IPv4-mapped IPv6 address as its
// IPv4 address.
QHostAddress plain(const QHostAddress &address)
{
    bool mapped = false;
    const quint32 a = address.toIPv4Address(&mapped);
    return mapped ? QHostAddress(a) : address;
}

QByteArray answer(int code, const QByteArray &reason)
{
    return "HTTP/1.1 " + QByteArray::number(code) + ' ' + reason
        + "\r\nContent-Type: text/plain\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

// Headers that belong to the hop between the engine and the gate, or that
// would keep a connection open for another request.
bool isHopHeader(const QByteArray &name)
{
    const QByteArray n = name.trimmed().toLower();
    return n == "connection" || n == "proxy-connection" || n == "keep-alive" || n == "proxy-authorization";
}

// The head with "Connection: close" in place of the hop headers.
QByteArray closingHead(const QList<QByteArray> &lines)
{
    QByteArray out;
    for (const QByteArray &line : lines) {
        if (line.isEmpty())
            continue;
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && isHopHeader(line.left(colon)))
            continue;
        out += line + "\r\n";
    }
    return out + "Connection: close\r\n\r\n";
}

} // namespace

// One connection of the engine: its request, the lookup, the check and the
// forwarding.
class GateConnection : public QObject
{
    Q_OBJECT

public:
    GateConnection(QTcpSocket *client, PreviewGate *gate) : QObject(gate), m_gate(gate), m_client(client)
    {
        client->setParent(this);
        m_idle.setSingleShot(true);
        m_idle.setInterval(IdleMs);
        connect(&m_idle, &QTimer::timeout, this, &GateConnection::finish);
        connect(client, &QTcpSocket::readyRead, this, &GateConnection::clientData);
        connect(client, &QTcpSocket::disconnected, this, &GateConnection::finish);
        m_idle.start();
        clientData();
    }

private:
    enum class State {
        Head,
        Lookup,
        Connecting,
        Piping,
        Done
    };

    void clientData()
    {
        if (m_state == State::Done) {
            m_client->readAll();
            return;
        }
        m_idle.start();
        if (m_state == State::Piping) {
            m_upstream->write(m_client->readAll());
            return;
        }
        if (m_state != State::Head) {
            // The body of a request waits for the upstream connection.
            m_rest += m_client->readAll();
            if (m_rest.size() > (m_passage ? PassageBodyBytes : MaxHeadBytes * 16))
                refuse(413, "Payload Too Large");
            return;
        }
        m_head += m_client->readAll();
        const qsizetype end = m_head.indexOf("\r\n\r\n");
        if (end < 0) {
            if (m_head.size() > MaxHeadBytes)
                refuse(431, "Request Header Fields Too Large");
            return;
        }
        m_rest = m_head.mid(end + 4);
        m_head.truncate(end);
        takeRequest();
    }

    void takeRequest()
    {
        QList<QByteArray> lines = m_head.split('\n');
        for (QByteArray &line : lines)
            if (line.endsWith('\r'))
                line.chop(1);
        const QList<QByteArray> request = lines.value(0).split(' ');
        if (request.size() != 3 || !request[2].startsWith("HTTP/1.")) {
            refuse(400, "Bad Request");
            return;
        }
        const QByteArray method = request[0];
        QUrl target;
        if (method == "CONNECT") {
            m_tunnel = true;
            target = QUrl(QStringLiteral("https://") + QString::fromLatin1(request[1]));
            if (!target.isValid() || target.port() != TunnelPort || !target.path().isEmpty()) {
                refuse(403, "Forbidden");
                return;
            }
        } else {
            target = QUrl(QString::fromLatin1(request[1]), QUrl::StrictMode);
            if (!target.isValid() || target.scheme() != QLatin1String("http") || target.host().isEmpty()) {
                refuse(403, "Forbidden");
                return;
            }
            // A protocol switch (a WebSocket) is not forwarded.
            for (const QByteArray &line : lines.mid(1)) {
                if (line.toLower().startsWith("upgrade:")) {
                    refuse(403, "Forbidden");
                    return;
                }
            }
            // A request of a window with a passage carries its key; the
            // key goes no further.
            const QByteArray passageName = PreviewGate::passageHeader().toLower() + ':';
            for (qsizetype i = lines.size() - 1; i >= 1; --i) {
                if (!lines[i].toLower().startsWith(passageName))
                    continue;
                const quint16 port = m_gate->passagePort(lines[i].mid(passageName.size()).trimmed());
                if (port != 0 && target.host() == QLatin1String("127.0.0.1") && target.port(80) == port)
                    m_passage = true;
                lines.removeAt(i);
            }
            QByteArray path = target.path(QUrl::FullyEncoded).toLatin1();
            if (path.isEmpty())
                path = "/";
            if (target.hasQuery())
                path += '?' + target.query(QUrl::FullyEncoded).toLatin1();
            lines[0] = method + ' ' + path + ' ' + request[2];
            m_forward = closingHead(lines);
        }
        m_port = quint16(target.port(80));
        const QString host = target.host();
        m_state = State::Lookup;
        QHostAddress literal;
        if (literal.setAddress(host)) {
            connectTo({literal});
            return;
        }
        // The name is looked up here, once: the address checked is the
        // address connected to. The answer comes to a slot by name: a
        // lookup still running when the program ends then leaves nothing
        // of ours behind.
        QHostInfo::lookupHost(host, this, SLOT(hostLookedUp(QHostInfo)));
    }

private slots:
    void hostLookedUp(const QHostInfo &info)
    {
        if (info.error() != QHostInfo::NoError || info.addresses().isEmpty()) {
            refuse(502, "Bad Gateway");
            return;
        }
        connectTo(info.addresses());
    }

private:
    void connectTo(const QList<QHostAddress> &addresses)
    {
        if (m_state != State::Lookup)
            return;
        // A name that stands for any address the gate does not admit is
        // refused as a whole.
        for (const QHostAddress &address : addresses) {
            if (!m_passage && !m_gate->admits(address)) {
                refuse(403, "Forbidden");
                return;
            }
        }
        m_state = State::Connecting;
        m_upstream = new QTcpSocket(this);
        connect(m_upstream, &QTcpSocket::connected, this, &GateConnection::upstreamConnected);
        connect(m_upstream, &QTcpSocket::readyRead, this, &GateConnection::upstreamData);
        connect(m_upstream, &QTcpSocket::disconnected, this, &GateConnection::upstreamClosed);
        connect(m_upstream, &QTcpSocket::errorOccurred, this, [this] {
            if (m_state == State::Connecting)
                refuse(502, "Bad Gateway");
            else
                upstreamClosed();
        });
        m_upstream->connectToHost(plain(addresses.first()), m_port);
    }

    void upstreamConnected()
    {
        m_state = State::Piping;
        if (m_tunnel)
            m_client->write("HTTP/1.1 200 Connection established\r\n\r\n");
        else
            m_upstream->write(m_forward);
        m_upstream->write(m_rest);
        m_rest.clear();
        m_idle.start();
    }

    void upstreamData()
    {
        m_idle.start();
        QByteArray data = m_upstream->readAll();
        if (m_tunnel || m_answerHeadDone) {
            m_client->write(data);
            return;
        }
        // The answer's head says the connection closes after it, so that
        // the engine sends its next request on a new connection, which the
        // gate checks anew.
        m_answerHead += data;
        const qsizetype end = m_answerHead.indexOf("\r\n\r\n");
        if (end < 0) {
            if (m_answerHead.size() > MaxHeadBytes)
                finish();
            return;
        }
        QList<QByteArray> lines = m_answerHead.left(end).split('\n');
        for (QByteArray &line : lines)
            if (line.endsWith('\r'))
                line.chop(1);
        m_client->write(closingHead(lines) + m_answerHead.mid(end + 4));
        m_answerHead.clear();
        m_answerHeadDone = true;
    }

    void upstreamClosed()
    {
        if (m_state == State::Done)
            return;
        if (m_upstream && m_upstream->bytesAvailable())
            upstreamData();
        m_state = State::Done;
        // What is written still goes out before the connection closes;
        // the idle timer ends a client that never reads it.
        m_client->disconnectFromHost();
    }

    void refuse(int code, const QByteArray &reason)
    {
        if (m_state == State::Done)
            return;
        ++m_gate->m_refused;
        m_state = State::Done;
        if (m_upstream)
            m_upstream->abort();
        m_client->write(answer(code, reason));
        m_client->disconnectFromHost();
    }

    void finish()
    {
        if (m_finished)
            return;
        m_finished = true;
        m_state = State::Done;
        if (m_upstream)
            m_upstream->abort();
        m_client->abort();
        deleteLater();
    }

    PreviewGate *m_gate;
    QTcpSocket *m_client;
    QTcpSocket *m_upstream = nullptr;
    QTimer m_idle;
    State m_state = State::Head;
    bool m_tunnel = false;
    // The request goes through a window's passage to its local server.
    bool m_passage = false;
    bool m_finished = false;
    bool m_answerHeadDone = false;
    quint16 m_port = 0;
    QByteArray m_head;
    QByteArray m_rest;
    QByteArray m_forward;
    QByteArray m_answerHead;
};

int PreviewGate::s_socket = -1;
quint16 PreviewGate::s_port = 0;

QByteArrayList PreviewGate::reserve()
{
    if (s_socket < 0) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        socklen_t length = sizeof address;
        if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0 && ::listen(fd, 128) == 0
            && ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) == 0) {
            s_socket = fd;
            s_port = ntohs(address.sin_port);
        } else if (fd >= 0) {
            ::close(fd);
        }
    }
    // Port 0 where none could be had: nobody listens there.
    return {"--proxy-server=http://127.0.0.1:" + QByteArray::number(s_port), "--proxy-bypass-list=<-loopback>",
            "--disable-quic"};
}

PreviewGate::PreviewGate() : QObject(QCoreApplication::instance())
{
    m_server = new QTcpServer(this);
    connect(m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server->nextPendingConnection())
            new GateConnection(socket, this);
    });
    if (s_socket >= 0)
        m_server->setSocketDescriptor(s_socket);
}

PreviewGate &PreviewGate::instance()
{
    static PreviewGate *gate = new PreviewGate;
    return *gate;
}

quint16 PreviewGate::port() const
{
    return m_server->isListening() ? s_port : 0;
}

bool PreviewGate::isPublicAddress(const QHostAddress &address)
{
    if (address.protocol() == QAbstractSocket::IPv4Protocol)
        return isPublicV4(address.toIPv4Address());
    if (address.protocol() != QAbstractSocket::IPv6Protocol)
        return false;
    const Q_IPV6ADDR b = address.toIPv6Address();
    // ::ffff:a.b.c.d (mapped)
    if (allZero(b, 0, 10) && b[10] == 0xff && b[11] == 0xff)
        return isPublicV4(v4At(b, 12));
    // ::a.b.c.d (compatible, deprecated), ::1 and ::
    if (allZero(b, 0, 12))
        return false;
    // 64:ff9b::/96, NAT64 of a public IPv4 address; 64:ff9b:1::/48 is local.
    if (b[0] == 0x00 && b[1] == 0x64 && b[2] == 0xff && b[3] == 0x9b)
        return allZero(b, 4, 12) && isPublicV4(v4At(b, 12));
    // Global unicast only: 2000::/3.
    if ((b[0] & 0xe0) != 0x20)
        return false;
    // 2002::/16, 6to4: the IPv4 address it stands for.
    if (b[0] == 0x20 && b[1] == 0x02)
        return isPublicV4(v4At(b, 2));
    // 2001::/23 (Teredo, benchmarking, ORCHID and other assignments),
    // 2001:db8::/32 (documentation), 3fff::/20 (documentation).
    if (b[0] == 0x20 && b[1] == 0x01 && b[2] == 0x00 && b[3] < 0x02)
        return false;
    if (b[0] == 0x20 && b[1] == 0x01 && b[2] == 0x0d && b[3] == 0xb8)
        return false;
    if (b[0] == 0x3f && b[1] == 0xff && (b[2] & 0xf0) == 0x00)
        return false;
    return true;
}

QByteArray PreviewGate::openPassage(quint16 port)
{
    const QByteArray key = QUuid::createUuid().toRfc4122().toHex() + QUuid::createUuid().toRfc4122().toHex();
    m_passages.insert(key, port);
    return key;
}

void PreviewGate::closePassage(const QByteArray &key)
{
    m_passages.remove(key);
}

quint16 PreviewGate::passagePort(const QByteArray &key) const
{
    return key.isEmpty() ? 0 : m_passages.value(key, 0);
}

bool PreviewGate::admits(const QHostAddress &addressIn) const
{
    const QHostAddress address = plain(addressIn);
    if (!m_testPublic.isNull() && address == plain(m_testPublic))
        return true;
    if (!isPublicAddress(address))
        return false;
    const QList<QHostAddress> own = QNetworkInterface::allAddresses();
    for (const QHostAddress &mine : own)
        if (plain(mine).isEqual(address))
            return false;
    return true;
}

} // namespace quorvant

#include "previewgate.moc"
