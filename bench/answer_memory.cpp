// The memory an answer past its bound costs: a 1 GiB chunked JSON answer,
// written as fast as the connection takes it by a server on loopback, read
// by the client until it cuts it off at the JSON bound, beside bare Qt (a
// QNetworkAccessManager whose reply is read into one array and aborted past
// the same bound) measured the same way in the same run. Each is a process
// of its own: its resident memory before the request and its peak after.
//
//   bench_answer_memory [runs]   runs both N times each, in turn (default 3),
//                                and prints min / median / max of the peak
//                                over the baseline, and the ratio of the medians
//   bench_answer_memory --client | --bare
//                                one run; prints "<baseline KiB> <peak KiB>
//                                <bytes the server gave>"

#include "api/http/http_client_with_middleware.h"
#include "foundation/request_exceptions.h"
#include "peak_memory.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

namespace {

constexpr qint64 kAnswerBytes = 1024LL * 1024 * 1024;

// Writes one chunked answer of kAnswerBytes to the first connection, as
// fast as it is taken, until it is done or the client goes away.
class ChunkedServer {
public:
    ChunkedServer()
    {
        m_listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(m_listener, reinterpret_cast<sockaddr *>(&address), sizeof address);
        listen(m_listener, 1);
        socklen_t length = sizeof address;
        getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length);
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { serve(); });
    }
    ~ChunkedServer()
    {
        m_thread.join();
        close(m_listener);
    }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/v2/big").arg(m_port)); }
    qint64 given() const { return m_given.load(); }

private:
    void serve()
    {
        const int connection = accept(m_listener, nullptr, nullptr);
        char request[8192];
        (void)read(connection, request, sizeof request);
        const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                                "Transfer-Encoding: chunked\r\n\r\n";
        (void)send(connection, head.constData(), size_t(head.size()), MSG_NOSIGNAL);
        const QByteArray piece(64 * 1024, 'x');
        const QByteArray chunk = QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n";
        qint64 body = 0;
        while (body < kAnswerBytes) {
            const ssize_t sent
                = send(connection, chunk.constData(), size_t(chunk.size()), MSG_NOSIGNAL);
            if (sent <= 0)
                break;
            m_given += sent;
            body += piece.size();
        }
        (void)send(connection, "0\r\n\r\n", 5, MSG_NOSIGNAL);
        close(connection);
    }

    int m_listener = -1;
    quint16 m_port = 0;
    std::atomic<qint64> m_given { 0 };
    std::thread m_thread;
};

QCoro::Task<> readThroughTheClient(QUrl url, QEventLoop *loop)
{
    try {
        co_await HttpClientWithMiddleware::build({})->get(url);
        std::fprintf(stderr, "the answer was not cut off\n");
    } catch (const ResponseTooLargeException &) {
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
    }
    loop->quit();
}

void readBare(const QUrl &url, QEventLoop *loop)
{
    static QNetworkAccessManager network;
    QNetworkReply *reply = network.get(QNetworkRequest(url));
    auto *body = new QByteArray;
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, body] {
        *body += reply->readAll();
        if (body->size() > HttpClientWithMiddleware::kMaxJsonAnswerBytes)
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, loop, [loop, body] {
        delete body;
        loop->quit();
    });
}

int runOnce(bool client)
{
    ChunkedServer server;
    // What the transport costs set up, before the answer.
    HttpClientWithMiddleware::network();
    const long baseline = residentKiB();
    QEventLoop loop;
    QCoro::Task<> reading;
    if (client)
        reading = readThroughTheClient(server.url(), &loop);
    else
        readBare(server.url(), &loop);
    loop.exec();
    const long peak = peakKiB();
    HttpClientWithMiddleware::resetNetwork();
    std::printf("%ld %ld %lld\n", baseline, peak, static_cast<long long>(server.given()));
    return 0;
}

struct Figures {
    std::vector<long> overBaseline;
    std::vector<long long> given;
};

void print(const char *name, Figures figures)
{
    std::sort(figures.overBaseline.begin(), figures.overBaseline.end());
    std::sort(figures.given.begin(), figures.given.end());
    std::printf(
        "%-7s peak over baseline KiB min %ld median %ld max %ld; server gave MiB median %lld\n",
        name, figures.overBaseline.front(),
        figures.overBaseline.at(figures.overBaseline.size() / 2), figures.overBaseline.back(),
        figures.given.at(figures.given.size() / 2) / (1024 * 1024));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.contains(QStringLiteral("--client")))
        return runOnce(true);
    if (args.contains(QStringLiteral("--bare")))
        return runOnce(false);

    const int runs = args.size() > 1 ? std::max(1, args.at(1).toInt()) : 3;
    Figures client;
    Figures bare;
    for (int i = 0; i < 2 * runs; ++i) {
        const bool ours = i % 2 == 0;
        QProcess child;
        child.start(app.applicationFilePath(),
            { ours ? QStringLiteral("--client") : QStringLiteral("--bare") });
        if (!child.waitForFinished(600'000) || child.exitCode() != 0) {
            std::fprintf(stderr, "a run failed: %s\n", child.readAllStandardError().constData());
            return 1;
        }
        const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
        if (fields.size() != 3)
            return 1;
        Figures &figures = ours ? client : bare;
        figures.overBaseline.push_back(fields.at(1).toLong() - fields.at(0).toLong());
        figures.given.push_back(fields.at(2).toLongLong());
    }
    std::printf("a %lld MiB chunked answer, cut off at the JSON bound of %lld MiB\n",
        kAnswerBytes / (1024 * 1024),
        HttpClientWithMiddleware::kMaxJsonAnswerBytes / (1024 * 1024));
    print("client", client);
    print("bare Qt", bare);
    std::sort(client.overBaseline.begin(), client.overBaseline.end());
    std::sort(bare.overBaseline.begin(), bare.overBaseline.end());
    const long ourMedian = client.overBaseline.at(client.overBaseline.size() / 2);
    const long bareMedian = bare.overBaseline.at(bare.overBaseline.size() / 2);
    std::printf(
        "ratio of the medians %.2f\n", bareMedian > 0 ? double(ourMedian) / bareMedian : 0.0);
    return 0;
}
