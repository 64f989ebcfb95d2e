#include "features/payment/bridge/terminal_frame_reader.h"

namespace {

// What the length line before each message looks like: "85", or stray
// digits whose message never came.
bool isLength(const QByteArray &line)
{
    qsizetype i = 0;
    if (i < line.size() && (line.at(i) == '+' || line.at(i) == '-'))
        ++i;
    if (i == line.size())
        return false;
    for (; i < line.size(); ++i) {
        if (line.at(i) < '0' || line.at(i) > '9')
            return false;
    }
    return true;
}

} // namespace

void TerminalFrameReader::append(const QByteArray &bytes)
{
    // Lines already handed on are given back in one go once they are most
    // of the buffer, so each byte is moved a bounded number of times.
    if (m_lineStart > 0 && m_lineStart >= m_buffer.size() / 2) {
        m_buffer.remove(0, m_lineStart);
        m_scanned -= m_lineStart;
        m_lineStart = 0;
    }
    m_buffer += bytes;
}

std::optional<TerminalFrameReader::Frame> TerminalFrameReader::next()
{
    for (;;) {
        const qsizetype lineFeed = m_buffer.indexOf('\n', m_scanned);
        if (lineFeed < 0) {
            m_scanned = m_buffer.size();
            if (m_dropping) {
                m_buffer.clear();
                m_lineStart = m_scanned = 0;
                return std::nullopt;
            }
            if (m_buffer.size() - m_lineStart <= kMaxLineBytes)
                return std::nullopt;
            Frame frame { false, m_buffer.mid(m_lineStart, kReportedBytes) };
            m_buffer.clear();
            m_lineStart = m_scanned = 0;
            m_dropping = true;
            return frame;
        }
        const qsizetype start = m_lineStart;
        m_lineStart = m_scanned = lineFeed + 1;
        if (m_dropping) {
            m_dropping = false;
            continue;
        }
        if (lineFeed - start > kMaxLineBytes)
            return Frame { false, m_buffer.mid(start, kReportedBytes) };
        const QByteArray line = m_buffer.mid(start, lineFeed - start).trimmed();
        if (line.isEmpty() || isLength(line))
            continue;
        return Frame { true, line };
    }
}
