// Range, position and hit areas of a scroll bar.
#include "win/user/controls/ScrollModel.h"

#include <algorithm>

namespace win::controls {

// Converts between scroll positions and pixels along the bar. The range calls keep m_min <= m_pos
// <= m_max; thumb_start_for turns a position into a pixel, and track_to turns a pixel back into a
// position. A drag runs begin_track, track_to, end_track and changes only m_track_pos, so m_pos
// stays put until set_pos is called.
void ScrollModel::set_range(int min, int max)
{
    m_min = std::min(min, max);
    m_max = std::max(min, max);
    m_pos = std::clamp(m_pos, m_min, m_max);
}

int ScrollModel::set_pos(int pos)
{
    const int before = m_pos;
    m_pos = std::clamp(pos, m_min, m_max);
    return before;
}

void ScrollModel::set_geometry(int length, int thickness)
{
    m_length = std::max(0, length);
    m_thickness = std::max(0, thickness);
}

// Half the length is the cap, so the two arrows never overlap; a bar 20 long and 16 thick gets
// arrows of 10 and no room for a thumb.
int ScrollModel::arrow_size() const { return std::min(m_thickness, m_length / 2); }

int ScrollModel::thumb_size() const { return arrow_size(); }

// The room the thumb's start moves over.
int ScrollModel::track_length() const { return m_length - 2 * arrow_size() - thumb_size(); }

int ScrollModel::thumb_start_for(int pos) const
{
    // Also keeps the division below from seeing a span of zero.
    if (empty_range() || track_length() <= 0)
        return -1;
    const long span = static_cast<long>(m_max) - m_min;
    // Adding span / 2 rounds to the nearest pixel. With length 100, thickness 16 and range 0..100,
    // the track is 52, so position 50 gives 16 + 2650 / 100 = 42.
    return arrow_size() + static_cast<int>((static_cast<long>(pos - m_min) * track_length() + span / 2) / span);
}

int ScrollModel::thumb_start() const { return thumb_start_for(m_tracking ? m_track_pos : m_pos); }

ScrollPart ScrollModel::hit(int coordinate) const
{
    if (coordinate < 0 || coordinate >= m_length)
        return ScrollPart::None;
    if (coordinate < arrow_size())
        return ScrollPart::LineUp;
    if (coordinate >= m_length - arrow_size())
        return ScrollPart::LineDown;
    const int thumb = thumb_start();
    if (thumb < 0)
        return ScrollPart::None;
    if (coordinate < thumb)
        return ScrollPart::PageUp;
    if (coordinate < thumb + thumb_size())
        return ScrollPart::Thumb;
    return ScrollPart::PageDown;
}

void ScrollModel::begin_track(int coordinate)
{
    m_tracking = true;
    m_track_pos = m_pos;
    // Keeps the grabbed point under the pointer, so the thumb does not jump when the drag starts.
    m_grab_offset = coordinate - thumb_start_for(m_pos);
    m_pressed = ScrollPart::Thumb;
}

int ScrollModel::track_to(int coordinate)
{
    if (!m_tracking || track_length() <= 0)
        return m_track_pos;
    const int start = std::clamp(coordinate - m_grab_offset - arrow_size(), 0, track_length());
    const long span = static_cast<long>(m_max) - m_min;
    m_track_pos = m_min + static_cast<int>((start * span + track_length() / 2) / track_length());
    return m_track_pos;
}

int ScrollModel::end_track()
{
    m_tracking = false;
    m_pressed = ScrollPart::None;
    return m_track_pos;
}

} // namespace win::controls
