#pragma once

#include <QRect>
#include <QSize>

// Where the channel list goes the first time it opens, so that it does not cover the
// now-playing page: docked beside the page where the screen has room for both, else docked
// below it, else floating over the window's side as far right as the screen allows.
enum class ChannelListPlace { Right, Bottom, Floating };

struct ChannelListPlacement
{
    ChannelListPlace place = ChannelListPlace::Right;
    QRect window;  // the window's frame after placing (grown, and moved back onto the screen)
    QRect list;    // the floating list's frame; empty when it is docked
};

ChannelListPlacement placeChannelList(const QRect& room, const QRect& frame, const QSize& list);
