#include "decoders/dynamiclabel.h"

#include "decoders/ebulatin.h"
#include "decoders/nowplaying.h"

namespace {

// Prefix byte: toggle, first, last, command flag, and the command in the low four bits.
constexpr unsigned char PrefixToggle = 0x80;
constexpr unsigned char PrefixCommand = 0x10;
constexpr unsigned char CommandDlPlus = 0x02;

// DL Plus: the link bit and the command field's length minus 1 in the byte after the
// prefix; in the field's first byte the command id (0: tags), item toggle, item running and
// the number of tags minus 1; then three bytes per tag.
constexpr unsigned char DlPlusLinkBit = 0x80;
constexpr int DlPlusCommandTags = 0;
constexpr unsigned char DlPlusItemToggle = 0x08;
constexpr unsigned char DlPlusItemRunning = 0x04;
constexpr int DlPlusTagBytes = 3;

} // namespace

int DynamicLabel::handlePayload(const unsigned char* payload, int length)
{
    if (length < 1)
        return NoChange;
    const unsigned char prefix = payload[0];
    if (prefix & PrefixCommand)
        return (prefix & 0x0F) == CommandDlPlus ? handleDlPlus(payload, length) : NoChange;
    if (length <= 2)
        return NoChange;
    label = ebuLatinToQString(payload + 1, length - 1);
    haveLabel = true;
    labelToggle = prefix & PrefixToggle;
    return TextStored;
}

// Tags apply to the label whose toggle bit the link bit repeats; a command for another label,
// a command other than tags or one cut short changes nothing, and so does a tag that reaches
// past the end of the label.
int DynamicLabel::handleDlPlus(const unsigned char* payload, int length)
{
    if (length < 3)
        return NoChange;
    const int fieldLength = (payload[1] & 0x0F) + 1;
    if (2 + fieldLength > length)
        return NoChange;
    const unsigned char* field = payload + 2;
    if (field[0] >> 4 != DlPlusCommandTags)
        return NoChange;
    const int tagCount = (field[0] & 0x03) + 1;
    if (1 + DlPlusTagBytes * tagCount > fieldLength)
        return NoChange;
    if (!haveLabel || bool(payload[1] & DlPlusLinkBit) != labelToggle)
        return NoChange;

    bool changed = tags.startMessage(field[0] & DlPlusItemToggle, field[0] & DlPlusItemRunning);
    for (int i = 0; i < tagCount; ++i) {
        const unsigned char* tag = field + 1 + DlPlusTagBytes * i;
        const int contentType = tag[0] & 0x7F;
        const int start = tag[1] & 0x7F;
        const int tagLength = (tag[2] & 0x7F) + 1;
        if (start + tagLength <= label.size())
            changed = tags.setTag(contentType, label.mid(start, tagLength)) || changed;
    }
    return changed ? TagsChanged : NoChange;
}

void DynamicLabel::reset()
{
    *this = DynamicLabel();
}

void DynamicLabel::writeTo(NowPlaying& nowPlaying) const
{
    nowPlaying.dynamicLabel = label;
    nowPlaying.item = tags.tags();
}
