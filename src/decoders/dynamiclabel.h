// The dynamic label of a DAB service as request 119 hands it out, one payload at a time:
// text segments (the prefix byte, then the whole label in EBU Latin) and command segments,
// of which DL Plus tags the label's item, artist and title.
#pragma once

#include "decoders/itemtags.h"

#include <QString>

struct NowPlaying;

class DynamicLabel
{
public:
    enum Change {
        NoChange = 0,
        TextStored = 0x1,   // a text segment: stored even when the text is the same
        TagsChanged = 0x2,
    };

    // One label payload of `length` bytes; returns the Change flags.
    int handlePayload(const unsigned char* payload, int length);
    // Forgets the service (a new one is tuned).
    void reset();

    QString text() const { return label; }
    const ItemTags& itemTags() const { return tags.tags(); }

    // Copies the label and its tags into `nowPlaying`, leaving its RDS fields alone.
    void writeTo(NowPlaying& nowPlaying) const;

private:
    int handleDlPlus(const unsigned char* payload, int length);

    QString label;
    bool haveLabel = false;
    bool labelToggle = false;  // the toggle bit of the label's prefix
    ItemTagState tags;
};
