// The table of window handles.
//
// A handle is a slot number (low 12 bits, 1..4093) and the slot's generation
// (high 4 bits, 1..15), so it is never 0 and never one of the special values
// HWND_BOTTOM, HWND_NOTOPMOST, HWND_TOPMOST. Removing a window bumps its
// slot's generation: the old handle is stale at once. Free slots are reused
// first in first out, and only after every slot has been used once, so a
// handle value comes back only after some 60,000 windows have been created.
//
// A window removed while a message is being handled (its own procedure may
// still be running) stays in memory until the outermost message returns;
// nothing can reach it through its handle meanwhile.
#pragma once

#include "win/types.h"

#include <deque>
#include <memory>
#include <vector>

namespace win::user {

struct Window;

class WindowTable {
public:
    static constexpr int kSlotBits = 12;
    static constexpr uint16_t kMaxSlot = 4093;
    static constexpr uint8_t kGenerations = 15;

    static WindowTable& get();

    // The new window's handle, or 0 when every slot is taken.
    HWND insert(std::unique_ptr<Window> window);
    // The live window of a handle; null for 0, stale or foreign handles.
    Window* find(HWND hwnd) const;
    // Makes the handle stale; frees the window once no message is being handled.
    void remove(HWND hwnd);
    size_t live_count() const { return m_live; }
    std::vector<HWND> handles() const;

    // Message nesting: removed windows are freed when it returns to 0.
    void enter() { ++m_depth; }
    void leave();

private:
    struct Slot {
        std::unique_ptr<Window> window;
        uint8_t generation = 1;
    };
    static HWND make_handle(uint16_t slot, uint8_t generation)
    {
        return static_cast<HWND>((generation << kSlotBits) | slot);
    }
    void collect();

    std::vector<Slot> m_slots = std::vector<Slot>(1); // slot 0 is never used
    std::deque<uint16_t> m_free;
    std::vector<std::unique_ptr<Window>> m_removed;
    size_t m_live = 0;
    int m_depth = 0;
};

// Holds removed windows in memory while a window procedure runs.
class MessageNesting {
public:
    MessageNesting() { WindowTable::get().enter(); }
    ~MessageNesting() { WindowTable::get().leave(); }
    MessageNesting(const MessageNesting&) = delete;
    MessageNesting& operator=(const MessageNesting&) = delete;
};

} // namespace win::user
