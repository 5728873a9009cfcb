/*
 * Keeps item and programme tags between tag messages. startMessage() checks the item toggle
 * against the last one and clears artist, title and album on a new or stopped item; each setTag()
 * then stores one trimmed tag. Both report a change by comparing against the values held before.
 */
#include "decoders/itemtags.h"

QString ItemTags::itemText() const
{
    // Both tags give "A – B" with an en dash; with only one, that one is returned, and with none
    // an empty string.
    if (!artist.isEmpty() && !title.isEmpty())
        return artist + QStringLiteral(" \u2013 ") + title;
    return artist.isEmpty() ? title : artist;
}

bool ItemTags::operator==(const ItemTags& other) const
{
    return artist == other.artist && title == other.title && album == other.album
        && stationNameLong == other.stationNameLong && programmeNow == other.programmeNow
        && running == other.running;
}

bool ItemTagState::startMessage(bool itemToggle, bool itemRunning)
{
    const ItemTags before = current;
    const bool newItem = isNewItem(itemToggle);
    // The first message only records its toggle, because isNewItem() stays false until a toggle is
    // known.
    toggleKnown = true;
    lastToggle = itemToggle;
    if (newItem || !itemRunning) {
        current.artist.clear();
        current.title.clear();
        current.album.clear();
    }
    current.running = itemRunning;
    return current != before;
}

bool ItemTagState::setTag(int contentType, const QString& text)
{
    const QString value = text.trimmed();
    if (value.isEmpty())
        return false;
    QString* field = nullptr;
    switch (contentType) {
    case contenttype::ItemTitle:
        field = &current.title;
        break;
    case contenttype::ItemArtist:
        field = &current.artist;
        break;
    case contenttype::ItemAlbum:
        field = &current.album;
        break;
    case contenttype::StationNameLong:
        field = &current.stationNameLong;
        break;
    case contenttype::ProgrammeNow:
        field = &current.programmeNow;
        break;
    default:
        return false;
    }
    // Title (1), album (2) and artist (4) are refused while no item runs; the station name and
    // programme are kept regardless.
    const bool itemField = contentType <= contenttype::ItemArtist;
    if ((itemField && !current.running) || *field == value)
        return false;
    *field = value;
    return true;
}

void ItemTagState::clear()
{
    *this = ItemTagState();
}
