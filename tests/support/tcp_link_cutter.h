#pragma once
// A loopback TCP relay between a client and a server (the bridge and the
// broker) that a test can hold or cut: held, what the client writes stays
// here instead of reaching the server; cut, both sides of every connection
// are closed at once and held bytes are lost, the way a broker that goes
// down in the middle of a message looks to its client.
//
// It runs on a thread of its own: the client's AMQP handshake blocks the
// test's event loop, and the relay must carry it meanwhile.

#include <QThread>

#include <atomic>

class TcpLinkCutter final {
public:
    explicit TcpLinkCutter(quint16 serverPort);
    ~TcpLinkCutter();
    TcpLinkCutter(const TcpLinkCutter &) = delete;
    TcpLinkCutter &operator=(const TcpLinkCutter &) = delete;

    quint16 port() const { return m_port; }
    void holdClientBytes(bool hold);
    qsizetype heldBytes() const { return m_held.load(); }
    void cut();

private:
    class Relay;
    QThread m_thread;
    Relay *m_relay = nullptr;
    quint16 m_port = 0;
    std::atomic<qsizetype> m_held { 0 };
};
