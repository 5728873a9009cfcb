// The programme-associated data of one DAB service as the tuner hands it out: dynamic
// labels and MOT slideshow objects (header mode) in a repeating order.
//
// item() must not be called on an empty carousel (size() 0: a service with neither labels
// nor pictures); the driver simply has nothing to deliver for such a service.
#include "broadcast.h"
#include "broadcast_internal.h"

#include <algorithm>

namespace broadcast {

namespace {

constexpr uint8_t PadItemLabel = 1;
constexpr uint8_t PadItemDataGroup = 2;
constexpr uint8_t DataGroupMotHeader = 3;
constexpr uint8_t DataGroupMotBody = 4;
constexpr size_t MaxLabelBytes = 128;
constexpr size_t MaxSegmentSize = 8189;
constexpr size_t RoundsPerClearCommand = 3;

// Dynamic label prefix byte: T (toggle), F (first), L (last), C (command), field 1.
constexpr uint8_t PrefixToggle = 0x80;
constexpr uint8_t PrefixFirstLast = 0x40 | 0x20;
constexpr uint8_t PrefixCommand = 0x10;
constexpr uint8_t CommandClearDisplay = 0x01;
constexpr uint8_t CommandDlPlus = 0x02;
constexpr uint8_t DlPlusLinkBit = 0x80;
constexpr uint8_t DlPlusItemToggle = 0x08;
constexpr uint8_t DlPlusItemRunning = 0x04;
constexpr size_t DlPlusMaxTags = 4;

// What a label item says: receivers compare it with the previous one to see whether the
// toggle bit has to change.
struct LabelContent {
    bool command = false;
    std::vector<uint8_t> text;
    bool operator==(const LabelContent& other) const
    {
        return command == other.command && text == other.text;
    }
    bool operator!=(const LabelContent& other) const { return !(*this == other); }
};

struct LabelSlot {
    size_t itemIndex;
    LabelContent content;
};

// A DL Plus command and the label slot whose toggle it links to.
struct DlPlusSlot {
    size_t itemIndex;
    size_t labelSlot;
    std::vector<TextTag> tags;
};

class CarouselBuilder
{
public:
    CarouselBuilder(std::vector<PadItem>& items, size_t segmentSize)
        : items(items), segmentSize(segmentSize) {}

    // The label, then its DL Plus command when it is tagged.
    void addLabel(const std::vector<uint8_t>& text, const std::vector<TextTag>& tags)
    {
        PadItem item{PadItemLabel, {0}};
        item.payload.insert(item.payload.end(), text.begin(), text.end());
        labels.push_back({items.size(), {false, text}});
        items.push_back(std::move(item));
        if (!tags.empty()) {
            dlPlus.push_back({items.size(), labels.size() - 1, tags});
            items.push_back({PadItemLabel, {}});
        }
    }

    void addClearCommand()
    {
        labels.push_back({items.size(), {true, {}}});
        items.push_back({PadItemLabel, {0}});
    }

    // Header, body segments, then the header again: the radio announces a picture when
    // the header after its body arrives.
    void addSlide(const Slide& slide, uint16_t transportId)
    {
        const std::vector<uint8_t> header =
            motHeader(slide.bytes.size(), slide.contentSubType, slide.contentName);
        headerContinuity = (headerContinuity + 1) & 0x0F;
        addDataGroup(mscDataGroup(DataGroupMotHeader, headerContinuity, 1, 0, true, transportId, header));

        const size_t segments = (slide.bytes.size() + segmentSize - 1) / segmentSize;
        for (size_t number = 0; number < segments; ++number) {
            const auto begin = slide.bytes.begin() + static_cast<std::ptrdiff_t>(number * segmentSize);
            const auto end = slide.bytes.begin()
                + static_cast<std::ptrdiff_t>(std::min(slide.bytes.size(), (number + 1) * segmentSize));
            bodyContinuity = (bodyContinuity + 1) & 0x0F;
            addDataGroup(mscDataGroup(DataGroupMotBody, bodyContinuity, 0, static_cast<uint16_t>(number),
                                      number + 1 == segments, transportId, std::vector<uint8_t>(begin, end)));
        }
        // The repetition keeps the continuity index and counts its repetition index down.
        addDataGroup(mscDataGroup(DataGroupMotHeader, headerContinuity, 0, 0, true, transportId, header));
    }

    // Sets the prefix bytes: the toggle changes whenever the label content changes, also
    // across the end of the carousel, where the stream starts again from its beginning. The
    // item toggle of the DL Plus commands flips once per new tagged item, also across the
    // end: a tagged label that does not simply go on with the same tagged label before it
    // (an untagged label between two tagged ones ends the item; a clear command does not).
    void finish()
    {
        if (labels.empty())
            return;
        std::vector<bool> toggles(labels.size(), false);
        for (size_t i = 1; i < labels.size(); ++i)
            toggles[i] = labels[i].content == labels[i - 1].content ? toggles[i - 1] : !toggles[i - 1];
        const bool toggleAfterWrap =
            labels.back().content == labels.front().content ? toggles.back() : !toggles.back();
        const std::vector<bool> newItem = newItems();
        std::vector<bool> itemToggles(dlPlus.size(), false);
        for (size_t i = 1; i < dlPlus.size(); ++i)
            itemToggles[i] = newItem[i] ? !itemToggles[i - 1] : itemToggles[i - 1];
        const bool invertLabels = toggleAfterWrap != toggles.front();
        const bool invertItems = !dlPlus.empty()
            && (newItem.front() ? !itemToggles.back() : itemToggles.back()) != itemToggles.front();
        if (invertLabels || invertItems)
            repeatWithToggles(toggles, invertLabels, itemToggles, invertItems);
        for (size_t i = 0; i < labels.size(); ++i)
            items[labels[i].itemIndex].payload[0] = prefixFor(labels[i].content, toggles[i]);
        for (size_t i = 0; i < dlPlus.size(); ++i) {
            const DlPlusSlot& slot = dlPlus[i];
            const bool toggle = toggles[slot.labelSlot];
            items[slot.itemIndex].payload = dlPlusCommand(toggle, toggle, itemToggles[i], true, slot.tags);
        }
    }

private:
    void addDataGroup(std::vector<uint8_t> group) { items.push_back({PadItemDataGroup, std::move(group)}); }

    // For each DL Plus command, whether its label starts a new item: the text label before
    // it (clear commands skipped, the carousel read as a ring) is not the same tagged label.
    std::vector<bool> newItems() const
    {
        std::vector<const DlPlusSlot*> slotOfLabel(labels.size(), nullptr);
        for (const DlPlusSlot& slot : dlPlus)
            slotOfLabel[slot.labelSlot] = &slot;
        std::vector<bool> result;
        for (const DlPlusSlot& slot : dlPlus) {
            size_t before = slot.labelSlot;
            do
                before = (before + labels.size() - 1) % labels.size();
            while (labels[before].content.command && before != slot.labelSlot);
            const DlPlusSlot* previous = slotOfLabel[before];
            result.push_back(!previous || previous->tags != slot.tags
                             || labels[before].content != labels[slot.labelSlot].content);
        }
        return result;
    }

    // An odd number of changes in one pass (of the label toggle, the item toggle or both):
    // a second pass with those toggles inverted makes the stream consistent when it wraps.
    void repeatWithToggles(std::vector<bool>& toggles, bool invertLabels, std::vector<bool>& itemToggles,
                           bool invertItems)
    {
        const size_t itemCount = items.size();
        const size_t labelCount = labels.size();
        const size_t dlPlusCount = dlPlus.size();
        for (size_t i = 0; i < itemCount; ++i)
            items.push_back(items[i]);
        for (size_t i = 0; i < labelCount; ++i) {
            labels.push_back({labels[i].itemIndex + itemCount, labels[i].content});
            toggles.push_back(toggles[i] != invertLabels);
        }
        for (size_t i = 0; i < dlPlusCount; ++i) {
            dlPlus.push_back({dlPlus[i].itemIndex + itemCount, dlPlus[i].labelSlot + labelCount, dlPlus[i].tags});
            itemToggles.push_back(itemToggles[i] != invertItems);
        }
    }

    static uint8_t prefixFor(const LabelContent& content, bool toggle)
    {
        const uint8_t base = static_cast<uint8_t>((toggle ? PrefixToggle : 0) | PrefixFirstLast);
        if (content.command)
            return base | PrefixCommand | CommandClearDisplay;
        // Field 1: length of the first segment's character field minus one.
        return static_cast<uint8_t>(base | (std::min<size_t>(content.text.size(), 16) - 1));
    }

    std::vector<PadItem>& items;
    size_t segmentSize;
    std::vector<LabelSlot> labels;
    std::vector<DlPlusSlot> dlPlus;
    uint8_t headerContinuity = 0x0F;  // the first header gets continuity index 0
    uint8_t bodyContinuity = 0x0F;
};

struct EncodedLabel {
    std::vector<uint8_t> text;
    std::vector<TextTag> tags;
};

} // namespace

std::vector<uint8_t> dlPlusCommand(bool toggle, bool linkToggle, bool itemToggle, bool itemRunning,
                                   const std::vector<TextTag>& tags)
{
    std::vector<TextTag> sent(tags.begin(), tags.begin() + static_cast<std::ptrdiff_t>(std::min(tags.size(), DlPlusMaxTags)));
    if (sent.empty())
        sent.push_back(TextTag{});  // DUMMY: type 0, markers 0
    // Prefix, then the link bit and the field length (set below), then the command field:
    // command id 0 (tags) in the high four bits, item toggle, item running, tag count - 1.
    std::vector<uint8_t> payload = {
        static_cast<uint8_t>((toggle ? PrefixToggle : 0) | PrefixFirstLast | PrefixCommand | CommandDlPlus), 0,
        static_cast<uint8_t>((itemToggle ? DlPlusItemToggle : 0) | (itemRunning ? DlPlusItemRunning : 0)
                             | (sent.size() - 1))};
    for (const TextTag& tag : sent) {
        payload.push_back(tag.contentType & 0x7F);
        payload.push_back(tag.start & 0x7F);
        payload.push_back(static_cast<uint8_t>(tag.length > 0 ? tag.length - 1 : 0) & 0x7F);
    }
    const size_t fieldLength = payload.size() - 2;
    payload[1] = static_cast<uint8_t>((linkToggle ? DlPlusLinkBit : 0) | ((fieldLength - 1) & 0x0F));
    return payload;
}

PadCarousel::PadCarousel(const PadService& service, size_t bodySegmentSize)
{
    std::vector<EncodedLabel> labels;
    for (size_t i = 0; i < service.labels.size(); ++i) {
        std::vector<uint8_t> encoded = encodeEbuLatin(service.labels[i]);
        if (encoded.size() > MaxLabelBytes)
            encoded.resize(MaxLabelBytes);
        if (!encoded.empty())
            labels.push_back({std::move(encoded), i < service.labelTags.size() ? service.labelTags[i] : std::vector<TextTag>()});
    }

    // Transport ids count up from 1 and never reach 0, which means "none" to receivers. A picture without bytes
    // keeps its id but is not sent: there is nothing a receiver could show.
    std::vector<size_t> sentSlides;
    for (size_t i = 0; i < service.slides.size(); ++i) {
        slideTransportIds.push_back(static_cast<uint16_t>(i % 0xFFFF + 1));
        if (!service.slides[i].bytes.empty())
            sentSlides.push_back(i);
    }

    CarouselBuilder builder(items, std::clamp<size_t>(bodySegmentSize, 1, MaxSegmentSize));
    if (sentSlides.empty()) {
        for (const auto& label : labels)
            builder.addLabel(label.text, label.tags);
    } else {
        // Whole passes over the pictures, enough of them for every label to come up once.
        const size_t slideCount = sentSlides.size();
        const size_t rounds = (std::max(labels.size(), slideCount) + slideCount - 1) / slideCount * slideCount;
        for (size_t round = 0; round < rounds; ++round) {
            if (!labels.empty()) {
                if (round % RoundsPerClearCommand == 0)
                    builder.addClearCommand();
                const EncodedLabel& label = labels[round % labels.size()];
                builder.addLabel(label.text, label.tags);
            }
            const size_t slide = sentSlides[round % slideCount];
            builder.addSlide(service.slides[slide], slideTransportIds[slide]);
        }
    }
    builder.finish();
}

} // namespace broadcast
