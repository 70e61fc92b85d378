#include "win/user/comm/ReceiveQueue.h"

#include <algorithm>
#include <cstring>

namespace win::comm {

size_t ReceiveQueue::push(const uint8_t* bytes, size_t count)
{
    size_t stored = 0;
    count = std::min(count, free());
    while (stored < count) {
        // At most two runs: up to the end of the ring, then from its start.
        size_t tail = (m_head + m_size) % m_bytes.size();
        size_t run = std::min(count - stored, m_bytes.size() - tail);
        std::memcpy(m_bytes.data() + tail, bytes + stored, run);
        stored += run;
        m_size += run;
    }
    return stored;
}

size_t ReceiveQueue::pop(uint8_t* out, size_t count)
{
    size_t moved = 0;
    count = std::min(count, m_size);
    while (moved < count) {
        // At most two runs: up to the end of the ring, then from its start.
        size_t run = std::min(count - moved, m_bytes.size() - m_head);
        std::memcpy(out + moved, m_bytes.data() + m_head, run);
        moved += run;
        m_head = (m_head + run) % m_bytes.size();
        m_size -= run;
    }
    if (m_size == 0)
        m_head = 0;
    return moved;
}

void ReceiveQueue::clear()
{
    m_head = 0;
    m_size = 0;
}

} // namespace win::comm
