// The terminal frame reader's cost on the streams that used to make it
// rescan: 1 MB without a line feed arriving one byte per read, and 10,000
// frames arriving one byte per read. Each byte should be looked at once, so
// both take milliseconds.
//
//   bench_terminal_frames [megabytes]

#include "features/payment/bridge/terminal_frame_reader.h"

#include <QByteArray>
#include <QElapsedTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    const int megabytes = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 1;
    const QByteArray message
        = R"({"message_type":"transaction_result","version":1,"data":{"amount":12500},)"
          R"("receipt":null,"receipt_strings":null})";
    const QByteArray frame = QByteArray::number(message.size()) + '\n' + message + '\n';

    QElapsedTimer clock;
    {
        TerminalFrameReader reader;
        const qsizetype bytes = qsizetype(megabytes) * 1000 * 1000;
        const QByteArray one(1, 'x');
        int unreadable = 0;
        clock.start();
        for (qsizetype i = 0; i < bytes; ++i) {
            reader.append(one);
            while (const auto got = reader.next())
                unreadable += !got->readable;
        }
        std::printf("%d MB without a line feed, one byte per read: %lld ms (%d unreadable "
                    "lines reported)\n",
            megabytes, qint64(clock.elapsed()), unreadable);
    }
    {
        TerminalFrameReader reader;
        QByteArray stream;
        for (int i = 0; i < 10000; ++i)
            stream += frame;
        int frames = 0;
        clock.restart();
        for (qsizetype i = 0; i < stream.size(); ++i) {
            reader.append(stream.mid(i, 1));
            while (const auto got = reader.next())
                frames += got->readable;
        }
        std::printf("10,000 frames (%lld bytes), one byte per read: %lld ms, %d frames read\n",
            qint64(stream.size()), qint64(clock.elapsed()), frames);
        if (frames != 10000)
            return 1;
    }
    return 0;
}
