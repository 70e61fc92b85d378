// A sequence held as a list of chunks of at most kChunkSize elements.
//
// A list box of tens of thousands of sorted items must insert in the middle
// without moving every later item: here an insertion moves at most one
// chunk's elements (and, when a chunk splits, the chunk handles), and finding
// a position walks the chunk sizes, not the elements. Sequential access by
// index (a loop of LB_GETTEXT) is served from a cached chunk position.
//
// Elements are owned by value. Indices are 0-based; every function that
// takes an index requires index < size() (insert: index <= size()).
#pragma once

#include <cassert>
#include <cstddef>
#include <utility>
#include <vector>

namespace win::controls {

template <typename T>
class ChunkedList {
public:
    static constexpr size_t kChunkSize = 512;

    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }

    void clear()
    {
        m_chunks.clear();
        m_size = 0;
        forget_cursor();
    }

    T& operator[](size_t index)
    {
        const Position at = locate(index);
        return m_chunks[at.chunk][at.offset];
    }
    const T& operator[](size_t index) const
    {
        const Position at = locate(index);
        return m_chunks[at.chunk][at.offset];
    }

    void insert(size_t index, T value)
    {
        assert(index <= m_size);
        if (m_chunks.empty())
            m_chunks.emplace_back();
        const Position at = index == m_size ? end_position() : locate(index);
        auto& chunk = m_chunks[at.chunk];
        chunk.insert(chunk.begin() + static_cast<std::ptrdiff_t>(at.offset), std::move(value));
        ++m_size;
        if (chunk.size() > kChunkSize)
            split(at.chunk);
        forget_cursor();
    }

    void erase(size_t index)
    {
        const Position at = locate(index);
        auto& chunk = m_chunks[at.chunk];
        chunk.erase(chunk.begin() + static_cast<std::ptrdiff_t>(at.offset));
        if (chunk.empty())
            m_chunks.erase(m_chunks.begin() + static_cast<std::ptrdiff_t>(at.chunk));
        --m_size;
        forget_cursor();
    }

    // The index at which value goes after every element e with
    // !less(value, e) == true, i.e. after the elements equal to it, assuming
    // the list is ordered by less (for an unordered list: some index).
    template <typename Key, typename Less>
    size_t upper_bound(const Key& value, Less less) const
    {
        // The last chunk whose first element is not after value holds the spot.
        size_t lo = 0, hi = m_chunks.size();
        while (lo < hi) {
            const size_t mid = (lo + hi) / 2;
            if (less(value, m_chunks[mid].front()))
                hi = mid;
            else
                lo = mid + 1;
        }
        if (lo == 0)
            return 0;
        const size_t chunk = lo - 1;
        const auto& elements = m_chunks[chunk];
        size_t first = 0, last = elements.size();
        while (first < last) {
            const size_t mid = (first + last) / 2;
            if (less(value, elements[mid]))
                last = mid;
            else
                first = mid + 1;
        }
        return start_of(chunk) + first;
    }

    // Calls visit(index, element) for each element from first on, in order,
    // until it returns true; returns that index, or size() when none did.
    template <typename Visit>
    size_t find_from(size_t first, Visit visit) const
    {
        if (first >= m_size)
            return m_size;
        Position at = locate(first);
        size_t index = first;
        for (size_t c = at.chunk; c < m_chunks.size(); ++c) {
            for (size_t o = (c == at.chunk ? at.offset : 0); o < m_chunks[c].size(); ++o, ++index)
                if (visit(index, m_chunks[c][o]))
                    return index;
        }
        return m_size;
    }

    template <typename Visit>
    void for_each(Visit visit)
    {
        size_t index = 0;
        for (auto& chunk : m_chunks)
            for (auto& element : chunk)
                visit(index++, element);
    }
    template <typename Visit>
    void for_each(Visit visit) const
    {
        size_t index = 0;
        for (const auto& chunk : m_chunks)
            for (const auto& element : chunk)
                visit(index++, element);
    }

private:
    struct Position {
        size_t chunk;
        size_t offset;
    };

    Position end_position() const { return {m_chunks.size() - 1, m_chunks.back().size()}; }

    size_t start_of(size_t chunk) const
    {
        size_t start = 0;
        for (size_t c = 0; c < chunk; ++c)
            start += m_chunks[c].size();
        return start;
    }

    // Walks from the cached chunk when the index lies at or after it, so a
    // loop over all indices costs a constant per step.
    Position locate(size_t index) const
    {
        assert(index < m_size);
        size_t chunk = 0, start = 0;
        if (m_cursor_valid && index >= m_cursor_start) {
            chunk = m_cursor_chunk;
            start = m_cursor_start;
        }
        while (index - start >= m_chunks[chunk].size()) {
            start += m_chunks[chunk].size();
            ++chunk;
        }
        m_cursor_valid = true;
        m_cursor_chunk = chunk;
        m_cursor_start = start;
        return {chunk, index - start};
    }

    void split(size_t chunk)
    {
        auto& full = m_chunks[chunk];
        const auto middle = full.begin() + static_cast<std::ptrdiff_t>(full.size() / 2);
        std::vector<T> upper(std::make_move_iterator(middle), std::make_move_iterator(full.end()));
        full.erase(middle, full.end());
        m_chunks.insert(m_chunks.begin() + static_cast<std::ptrdiff_t>(chunk + 1), std::move(upper));
    }

    void forget_cursor() { m_cursor_valid = false; }

    std::vector<std::vector<T>> m_chunks; // none empty; each at most kChunkSize long
    size_t m_size = 0;
    mutable bool m_cursor_valid = false;
    mutable size_t m_cursor_chunk = 0;
    mutable size_t m_cursor_start = 0;
};

} // namespace win::controls
