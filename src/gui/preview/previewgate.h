#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>

class QTcpServer;

namespace quorvant {

// The one way the preview's pages reach the network. The browser engine
// is told to send every request through it as its proxy, loopback
// included: pages, frames of every origin, workers, redirects (each hop is
// a request of its own), prefetches and WebRTC's TCP paths. The gate looks
// the name up itself, once, and connects only to the address it checked,
// and only when every address of the name is a public unicast address
// (see isPublicAddress) that is not one of the machine's own. Plain HTTP
// is forwarded; a tunnel (CONNECT) goes only to port 443, which is HTTPS.
// No connection is kept open for a second request.
class PreviewGate : public QObject
{
    Q_OBJECT
public:
    // Takes a loopback port for the gate before the application object
    // and the browser engine exist, and returns the engine switches that
    // send the engine through it: the proxy, no implicit bypass for
    // loopback, no QUIC. Where no port can be had, the switches name a
    // port nobody listens on: no page reaches the network rather than
    // every page unchecked.
    static QByteArrayList reserve();
    // The gate; it answers on the reserved port from then on.
    static PreviewGate &instance();
    quint16 port() const;

    // Whether an address may be connected to: a public unicast address,
    // also where it is embedded in another (IPv4-mapped, IPv4-compatible,
    // NAT64, 6to4, Teredo). Never loopback, private, link-local,
    // unique-local, shared (100.64/10), multicast, broadcast, reserved,
    // documentation or unspecified addresses.
    static bool isPublicAddress(const QHostAddress &address);
    // Whether the gate connects to an address: public and none of the
    // machine's own.
    bool admits(const QHostAddress &address) const;

    // A passage to one web server on this machine (127.0.0.1:port), for
    // the pages of one window: its requests carry the passage's key in
    // the header passageHeader(), which the gate takes off; a request
    // without the key is judged as any other. Returns the key; closed
    // again with closePassage.
    QByteArray openPassage(quint16 port);
    void closePassage(const QByteArray &key);
    static QByteArray passageHeader() { return QByteArrayLiteral("X-Quorvant-Durchgang"); }
    // The port a key opens; 0 for none.
    quint16 passagePort(const QByteArray &key) const;

    // For the tests only, which need a "public host" on this machine: the
    // gate admits this address (and only this one) as if it were public.
    // The program never calls it.
    void admitForTests(const QHostAddress &address) { m_testPublic = address; }
    // How many connections the gate refused since start.
    int refusedCount() const { return m_refused; }

private:
    PreviewGate();
    friend class GateConnection;
    static int s_socket;
    static quint16 s_port;
    QTcpServer *m_server = nullptr;
    QHostAddress m_testPublic;
    QHash<QByteArray, quint16> m_passages;
    int m_refused = 0;
};

} // namespace quorvant
