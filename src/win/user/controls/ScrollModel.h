// What a scroll bar control is, apart from its window and its painting: the
// range and position, the geometry along its axis (two square arrows, the
// page areas and a square thumb, as Windows 3.1 draws it), and the thumb
// while the user drags it.
//
// A scroll bar does not move its own position when the user scrolls: it
// tells its parent (WM_VSCROLL / WM_HSCROLL) and the parent sets the
// position. Only the thumb being dragged shows the tracked position.
// Coordinates are pixels along the bar's axis from its top (or left) edge.
#pragma once

namespace win::controls {

enum class ScrollPart { None, LineUp, PageUp, Thumb, PageDown, LineDown };

class ScrollModel {
public:
    int min() const { return m_min; }
    int max() const { return m_max; }
    int pos() const { return m_pos; }
    // A range with max < min is taken in order; the position is clamped into
    // the new range.
    void set_range(int min, int max);
    // Sets the position (clamped); returns the one before.
    int set_pos(int pos);
    // True when the range is empty: nothing to scroll, no thumb shown.
    bool empty_range() const { return m_min == m_max; }

    // Geometry: the bar's length along its axis and its thickness across.
    void set_geometry(int length, int thickness);
    int length() const { return m_length; }
    // The arrows are as long as the bar is thick, shrinking to share a bar
    // that is too short; the thumb is a square of the same size.
    int arrow_size() const;
    int thumb_size() const;
    // Where the thumb starts (the tracked position while dragging); -1 when
    // no thumb is shown.
    int thumb_start() const;
    ScrollPart hit(int coordinate) const;

    // ---- Thumb drag ----
    // Starts dragging the thumb grabbed at coordinate.
    void begin_track(int coordinate);
    // The pointer moved; returns the position the thumb now stands for.
    int track_to(int coordinate);
    // Ends the drag; returns the final tracked position.
    int end_track();
    bool tracking() const { return m_tracking; }
    int track_pos() const { return m_track_pos; }

    // The part held down with the mouse (drawn pushed), None when none.
    ScrollPart pressed() const { return m_pressed; }
    void set_pressed(ScrollPart part) { m_pressed = part; }

private:
    int thumb_start_for(int pos) const;
    int track_length() const;

    int m_min = 0; // the range of a new scroll bar control is empty
    int m_max = 0;
    int m_pos = 0;
    int m_length = 0;
    int m_thickness = 0;
    bool m_tracking = false;
    int m_track_pos = 0;
    int m_grab_offset = 0; // pointer minus thumb start when the drag began
    ScrollPart m_pressed = ScrollPart::None;
};

} // namespace win::controls
