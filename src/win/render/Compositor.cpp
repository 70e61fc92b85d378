// The pictures of the top-level windows and what decides which parts of them
// to repaint.
//
// Every update walks the visible window trees and remembers, per window, the
// box it covers in its top-level window's picture (clipped to its ancestors'
// client areas) and its look. A window that is new, gone, moved, resized or
// changed its look damages its old and new boxes; a window marked dirty (an
// invalidation, or any change the window manager noted on it) damages its
// box, or only the part of its client area that InvalidateRect named. Focus, activation and caret damage the boxes they left and entered.
// Damaged boxes are merged and the window tree is painted clipped to each.
#include "win/render/render.h"

#include "win/render/Painter.h"
#include "win/render/Views.h"
#include "win/render/WindowPainter.h"

#include <unordered_map>
#include <utility>

namespace win::render {
namespace {

struct Seen {
    HWND top = 0;
    Box box;
    Look look = Look::Classic;
};
using SeenMap = std::unordered_map<HWND, Seen>;

struct Picture {
    Bitmap bitmap;
    Box repainted;
};

struct CaretSeen {
    HWND top = 0;
    Box box;
    bool operator==(const CaretSeen&) const = default;
};

struct State {
    std::unordered_map<HWND, Picture> pictures;
    SeenMap seen;
    HWND focus = 0;
    HWND active = 0;
    CaretSeen caret;
    bool repaint_all = true;
};

State& state()
{
    static State instance;
    return instance;
}

// Records hwnd and its visible descendants, clipped to clip (picture coordinates).
void walk(HWND hwnd, HWND top, const RECT& top_rect, const Box& clip, SeenMap& out)
{
    if (!(GetWindowLong(hwnd, GWL_STYLE) & WS_VISIBLE))
        return;
    RECT rect{};
    GetWindowRect(hwnd, &rect);
    out[hwnd] = Seen{top, Box::of(rect).moved(-top_rect.left, -top_rect.top).intersect(clip), look_of(hwnd)};
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    RECT client{};
    GetClientRect(hwnd, &client);
    const Box inside = Box::sized(origin.x - top_rect.left, origin.y - top_rect.top, client.right, client.bottom).intersect(clip);
    for (HWND child = GetWindow(hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        walk(child, top, top_rect, inside, out);
}

class Damage {
public:
    void add(HWND top, const Box& box)
    {
        if (!box.empty())
            m_boxes[top].push_back(box);
    }
    void add_window(const SeenMap& seen, HWND hwnd)
    {
        if (auto found = seen.find(hwnd); found != seen.end())
            add(found->second.top, found->second.box);
    }
    // The boxes of one top-level window, overlapping ones merged.
    std::vector<Box> merged(HWND top) const;
    bool any(HWND top) const { return m_boxes.count(top) > 0; }

private:
    std::unordered_map<HWND, std::vector<Box>> m_boxes;
};

std::vector<Box> Damage::merged(HWND top) const
{
    auto found = m_boxes.find(top);
    if (found == m_boxes.end())
        return {};
    std::vector<Box> boxes = found->second;
    for (bool merged_some = true; merged_some;) {
        merged_some = false;
        for (size_t i = 0; i < boxes.size() && !merged_some; ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j)
                if (boxes[i].inset(-1).overlaps(boxes[j])) {
                    boxes[i] = boxes[i].unite(boxes[j]);
                    boxes.erase(boxes.begin() + static_cast<long>(j));
                    merged_some = true;
                    break;
                }
    }
    // Many scattered boxes cost more to paint one by one than together.
    if (boxes.size() > 16) {
        Box all;
        for (const Box& b : boxes)
            all = all.unite(b);
        boxes.assign(1, all);
    }
    return boxes;
}

CaretSeen caret_seen(const SeenMap& seen)
{
    const CaretState caret = caret_state();
    auto found = seen.find(caret.hwnd);
    if (!caret.hwnd || !caret.visible || found == seen.end())
        return {};
    RECT top{};
    GetWindowRect(found->second.top, &top);
    POINT at = caret.position;
    ClientToScreen(caret.hwnd, &at);
    const Box box = Box::sized(at.x - top.left, at.y - top.top, caret.size.cx, caret.size.cy);
    return {found->second.top, box.intersect(found->second.box)};
}

// A part of a window's client area as a box of its top-level window's picture.
Box client_part(HWND hwnd, const Seen& seen, const RECT& part)
{
    RECT top{};
    GetWindowRect(seen.top, &top);
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    return Box::of(part).moved(origin.x - top.left, origin.y - top.top).intersect(seen.box);
}

// What changed between the last walk and this one.
void compare(const State& s, const SeenMap& now, Damage& damage)
{
    for (const auto& [hwnd, seen] : now) {
        auto before = s.seen.find(hwnd);
        const bool same = before != s.seen.end() && before->second.top == seen.top && before->second.box == seen.box
            && before->second.look == seen.look;
        if (!same) {
            damage.add(seen.top, seen.box);
            if (before != s.seen.end())
                damage.add(before->second.top, before->second.box);
        } else if (const WindowDamage changed = window_damage(hwnd); changed.any) {
            damage.add(seen.top, changed.partial ? client_part(hwnd, seen, changed.part) : seen.box);
        }
    }
    for (const auto& [hwnd, seen] : s.seen)
        if (!now.count(hwnd))
            damage.add(seen.top, seen.box);
    const HWND focus = GetFocus();
    if (focus != s.focus) {
        damage.add_window(s.seen, s.focus);
        damage.add_window(now, focus);
    }
    const HWND active = GetActiveWindow();
    if (active != s.active) {
        damage.add_window(s.seen, s.active);
        damage.add_window(now, active);
    }
    const CaretSeen caret = caret_seen(now);
    if (!(caret == s.caret)) {
        damage.add(s.caret.top, s.caret.box);
        damage.add(caret.top, caret.box);
    }
}

} // namespace

FrameStats update()
{
    // The walk runs even when the window manager noted no change: the 3-D
    // module marks windows with properties, which it does not count.
    State& s = state();
    SeenMap now;
    Damage damage;
    std::vector<HWND> tops;
    for (HWND top : top_level_windows()) {
        if (!(GetWindowLong(top, GWL_STYLE) & WS_VISIBLE))
            continue;
        RECT rect{};
        GetWindowRect(top, &rect);
        const Box frame{0, 0, rect.right - rect.left, rect.bottom - rect.top};
        Picture& picture = s.pictures[top];
        if (s.repaint_all || picture.bitmap.width != frame.width() || picture.bitmap.height != frame.height()) {
            picture.bitmap = Bitmap(frame.width(), frame.height());
            damage.add(top, frame);
        }
        walk(top, top, rect, frame, now);
        tops.push_back(top);
    }
    compare(s, now, damage);
    for (auto it = s.pictures.begin(); it != s.pictures.end();)
        it = now.count(it->first) ? std::next(it) : s.pictures.erase(it);

    FrameStats stats;
    for (HWND top : tops) {
        Picture& picture = s.pictures[top];
        const std::vector<Box> boxes = damage.merged(top);
        for (const Box& box : boxes) {
            const Box clipped = box.intersect(Box{0, 0, picture.bitmap.width, picture.bitmap.height});
            paint_window_tree(Canvas(picture.bitmap.view(), clipped), top, 0, 0);
            picture.repainted = picture.repainted.unite(clipped);
            stats.pixels += clipped.area();
            ++stats.boxes;
        }
        stats.windows += boxes.empty() ? 0 : 1;
    }
    for (const auto& entry : now)
        if (is_window_dirty(entry.first))
            window_painted(entry.first);
    s.seen = std::move(now);
    s.focus = GetFocus();
    s.active = GetActiveWindow();
    s.caret = caret_seen(s.seen);
    s.repaint_all = false;
    return stats;
}

void invalidate_all() { state().repaint_all = true; }

void reset_renderer() { state() = State{}; }

const Bitmap* window_picture(HWND top_level)
{
    State& s = state();
    auto found = s.pictures.find(top_level);
    return found == s.pictures.end() ? nullptr : &found->second.bitmap;
}

Box take_repainted(HWND top_level)
{
    State& s = state();
    auto found = s.pictures.find(top_level);
    if (found == s.pictures.end())
        return {};
    return std::exchange(found->second.repainted, Box{});
}

} // namespace win::render
