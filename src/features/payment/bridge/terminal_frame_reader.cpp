#include "features/payment/bridge/terminal_frame_reader.h"

namespace {

bool isGap(char c)
{
    return c == '\n' || c == '\r' || c == ' ' || c == '\t';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::optional<TerminalFrameReader::Frame> TerminalFrameReader::next()
{
    for (;;) {
        if (m_bodyLength >= 0) {
            if (m_buffer.size() - m_pos < m_bodyLength) {
                compact();
                return std::nullopt;
            }
            Frame frame { true, m_buffer.mid(m_pos, m_bodyLength) };
            m_pos += m_bodyLength;
            m_bodyLength = -1;
            compact();
            return frame;
        }
        while (m_pos < m_buffer.size() && isGap(m_buffer.at(m_pos)))
            ++m_pos;
        if (m_pos == m_buffer.size()) {
            compact();
            return std::nullopt;
        }
        qsizetype end = m_pos;
        while (end < m_buffer.size() && isDigit(m_buffer.at(end)))
            ++end;
        // Seven digits already pass the largest frame taken.
        if (end - m_pos > 7)
            return dropLine(m_pos);
        if (end == m_buffer.size()) {
            compact();
            return std::nullopt; // the length's line feed has not come yet
        }
        const char after = m_buffer.at(end);
        if (after == '\r' && end + 1 == m_buffer.size()) {
            compact();
            return std::nullopt;
        }
        const bool lineEnd = after == '\n' || (after == '\r' && m_buffer.at(end + 1) == '\n');
        if (end == m_pos || !lineEnd)
            return dropLine(m_pos);
        const qsizetype length = m_buffer.mid(m_pos, end - m_pos).toLongLong();
        if (length == 0 || length > kMaxFrameBytes)
            return dropLine(m_pos);
        m_pos = end + (after == '\r' ? 2 : 1);
        m_bodyLength = length;
    }
}

std::optional<TerminalFrameReader::Frame> TerminalFrameReader::dropLine(qsizetype from)
{
    qsizetype lineEnd = m_buffer.indexOf('\n', from);
    if (lineEnd < 0) {
        // Nothing to resynchronise on yet: keep a bounded tail to report.
        if (m_buffer.size() - from <= kMaxFrameBytes) {
            compact();
            return std::nullopt;
        }
        lineEnd = m_buffer.size();
    }
    Frame frame { false, m_buffer.mid(from, lineEnd - from) };
    m_pos = std::min(lineEnd + 1, m_buffer.size());
    compact();
    return frame;
}

void TerminalFrameReader::compact()
{
    if (m_pos > 0) {
        m_buffer.remove(0, m_pos);
        m_pos = 0;
    }
}
