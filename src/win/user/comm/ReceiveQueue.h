// ReceiveQueue: the bytes a port has received and nobody has read yet.
//
// A ring of a fixed capacity (the receive queue size given to OpenComm, at
// most 65535 bytes). push never takes more than free() bytes; the caller
// reads from the device no more than there is room for, so what does not fit
// stays in the driver instead of being lost.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace win::comm {

class ReceiveQueue {
public:
    explicit ReceiveQueue(size_t capacity) : m_bytes(capacity) {}

    size_t capacity() const { return m_bytes.size(); }
    size_t size() const { return m_size; }
    size_t free() const { return m_bytes.size() - m_size; }

    // Appends up to count bytes, as many as there is room for; the number
    // stored.
    size_t push(const uint8_t* bytes, size_t count);
    // Moves up to count bytes, oldest first, into out; the number moved.
    size_t pop(uint8_t* out, size_t count);
    void clear();

private:
    std::vector<uint8_t> m_bytes;
    size_t m_head = 0; // index of the oldest byte
    size_t m_size = 0;
};

} // namespace win::comm
