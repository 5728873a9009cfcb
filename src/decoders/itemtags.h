// What a station tags in its radio text (RadioText Plus) or dynamic label (DL Plus): the
// programme item on air and a few programme facts, with the rules of both for when an item
// ends. Both use the same content types.
#pragma once

#include <QString>

namespace contenttype {
constexpr int Dummy = 0;
constexpr int ItemTitle = 1;
constexpr int ItemAlbum = 2;
constexpr int ItemArtist = 4;
constexpr int StationNameLong = 32;
constexpr int ProgrammeNow = 33;
} // namespace contenttype

struct ItemTags {
    QString artist;
    QString title;
    QString album;
    QString stationNameLong;
    QString programmeNow;
    bool running = false;  // an item is on air

    // Artist and title as one line: "artist – title", or the one of them that is tagged.
    QString itemText() const;
    bool hasItem() const { return !artist.isEmpty() || !title.isEmpty(); }

    bool operator==(const ItemTags& other) const;
    bool operator!=(const ItemTags& other) const { return !(*this == other); }
};

// Keeps the tags of one station across tag messages. A message starts with its item toggle
// and running bits, followed by its tags: a flipped toggle starts a new item and forgets the
// item's tags; while no item runs, item tags are forgotten and none are taken.
class ItemTagState
{
public:
    // Returns whether the tags changed.
    bool startMessage(bool itemToggle, bool itemRunning);
    // The text of one tag, as tagged (trimmed here: some encoders end a tag on a space).
    // Returns whether the tags changed; unknown content types and empty texts change nothing.
    bool setTag(int contentType, const QString& text);
    void clear();

    const ItemTags& tags() const { return current; }
    // Whether a message with `itemToggle` starts a new item.
    bool isNewItem(bool itemToggle) const { return toggleKnown && itemToggle != lastToggle; }

private:
    ItemTags current;
    bool toggleKnown = false;
    bool lastToggle = false;
};
