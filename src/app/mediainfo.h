// What the desktop's media controls show of the radio: the station, what plays on it, the
// slideshow picture, whether it plays, and whether there is a next and a previous station.
#pragma once

#include <QString>

struct MediaInfo {
    enum class State { Stopped, Playing, Paused };

    QString station;
    QString artist;   // when the station tags its item
    QString title;    // the tagged title, else the label or radio text
    QString picture;  // a local file, written whole; empty: none
    quint64 pictureNumber = 0;  // grows with every picture, also one sent again under its name
    State state = State::Stopped;
    bool canGoNext = false;
    bool canGoPrevious = false;

    bool operator==(const MediaInfo& other) const
    {
        return station == other.station && artist == other.artist && title == other.title
            && picture == other.picture && pictureNumber == other.pictureNumber && state == other.state && canGoNext == other.canGoNext
            && canGoPrevious == other.canGoPrevious;
    }
    bool operator!=(const MediaInfo& other) const { return !(*this == other); }
};
