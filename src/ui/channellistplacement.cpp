/*
 * Chooses the channel list's first placement from the screen's free area, the window's frame and
 * the list's size. It tries docking to the right, then below, then floating, and it returns the
 * window's new frame and, when floating, the list's frame.
 */
#include "channellistplacement.h"

#include <algorithm>

namespace {

// Moves a span back inside [first, first + length) where it overhangs the end.
int keepInside(int start, int extent, int first, int length)
{
    // Example: room starting at 0 and 1920 wide, a span at 1500 and 800 wide gives an overhang of
    // 380, so the span starts at 1120; std::max stops it left of `first`.
    const int overhang = start + extent - (first + length);
    return std::max(first, overhang > 0 ? start - overhang : start);
}

} // namespace

ChannelListPlacement placeChannelList(const QRect& room, const QRect& frame, const QSize& list)
{
    ChannelListPlacement placement;
    // Docking right widens the window by the list and keeps its height; docking below keeps the
    // width and adds the list's height.
    if (frame.width() + list.width() <= room.width()) {
        placement.place = ChannelListPlace::Right;
        placement.window = QRect(keepInside(frame.left(), frame.width() + list.width(), room.left(), room.width()),
                                 frame.top(), frame.width() + list.width(), frame.height());
    } else if (frame.height() + list.height() <= room.height()) {
        placement.place = ChannelListPlace::Bottom;
        placement.window = QRect(frame.left(),
                                 keepInside(frame.top(), frame.height() + list.height(), room.top(), room.height()),
                                 frame.width(), frame.height() + list.height());
    } else {
        placement.place = ChannelListPlace::Floating;
        placement.window = frame;
        // Floating leaves the window unchanged and puts the list flush with the room's right edge
        // at the window's top; a docked placement keeps the default null list rectangle.
        placement.list = QRect(QPoint(room.left() + room.width() - list.width(), frame.top()), list);
    }
    return placement;
}
