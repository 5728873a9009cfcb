// Request numbers and request records of the tuner device library.
// Every record is a packed byte layout in the host's byte order (RDS blocks high byte first);
// the static_asserts pin the sizes and offsets the program relies on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <linux/videodev2.h>

namespace quandrel {

// Device requests carried by net_ioctl.
enum Request : unsigned long {
    RequestAudioSwitchOn = 15,   // audio_switch: switch the audio output on
    RequestAudioSwitchRead = 16, // audio_switch: read whether the output is on
    RequestDabTune = 67,         // dab_tune
    RequestDabStatus = 68,       // dab_status
    RequestDabService = 111,     // dab_service (one service of the tuned ensemble)
    RequestDabScanStart = 112,   // dab_scan_start
    RequestDabScanStatus = 113,  // dab_scan_status
    RequestFmStatistics = 116,   // fm_statistics
    RequestDabData = 119,        // dab_data_request (+ payload)
    RequestFmScanStart = 122,    // fm_scan_start
    RequestFmScanStatus = 123,   // fm_scan_status
    RequestRdsGroup = 124,       // rds_record
    RequestEnsembleInfo = 128,   // ensemble_info
    RequestDabTime = 129,        // dab_time
};

constexpr unsigned long RequestSetControl = VIDIOC_S_CTRL;         // struct v4l2_control
constexpr unsigned long RequestSetFrequency = VIDIOC_S_FREQUENCY;  // struct v4l2_frequency

// Byte sent once on a notification connection to subscribe it to hot-plug messages.
constexpr unsigned char SubscribeHotplugByte = 37;
// Hot-plug message: byte 1 is the event, the device id starts at byte 6.
constexpr int HotplugMessageSize = 81;
constexpr unsigned char HotplugAttached = 1;
constexpr unsigned char HotplugDetached = 2;

// Capability bits of an enumeration record.
constexpr uint32_t CapabilityFmNode = 0x40;
constexpr uint32_t CapabilityDabNode = 0x1000000;

// Flags of net_open: read and write.
constexpr int OpenReadWrite = 2;

// Largest payload of one DAB data item (request 119).
constexpr int DabDataPayloadCapacity = 10000;

#pragma pack(push, 1)

// Returned by net_device_enum.
struct device_enum_record {
    uint8_t reserved0[7];
    uint32_t capabilities;   // CapabilityFmNode, CapabilityDabNode
    uint8_t reserved1[11];
    char deviceId[100];      // zero-terminated
    char deviceName[150];    // zero-terminated
    char radioNode[800];     // FM node path, zero-terminated
    char dabNode[128];       // DAB node path, zero-terminated
};
static_assert(offsetof(device_enum_record, capabilities) == 7, "capabilities at byte 7");
static_assert(offsetof(device_enum_record, deviceId) == 22, "device id at byte 22");
static_assert(offsetof(device_enum_record, deviceName) == 122, "device name at byte 122");
static_assert(offsetof(device_enum_record, radioNode) == 272, "FM node at byte 272");
static_assert(offsetof(device_enum_record, dabNode) == 1072, "DAB node at byte 1072");
static_assert(sizeof(device_enum_record) == 1200, "enumeration record size");

// Message received on a subscribed notification connection.
struct hotplug_message {
    uint8_t reserved0;
    uint8_t event;           // HotplugAttached / HotplugDetached
    uint8_t reserved1[4];
    char deviceId[75];       // zero-terminated
};
static_assert(offsetof(hotplug_message, event) == 1, "event at byte 1");
static_assert(offsetof(hotplug_message, deviceId) == 6, "device id at byte 6");
static_assert(sizeof(hotplug_message) == HotplugMessageSize, "hot-plug message size");

// Requests 15 and 16.
struct audio_switch {
    uint8_t outputOn;        // 1 on, 0 off
    uint8_t zero;
};
static_assert(sizeof(audio_switch) == 2, "audio switch size");

// Request 67.
struct dab_tune {
    uint32_t frequency;        // kHz
    uint8_t serviceIdValid;
    uint32_t serviceId;
    uint8_t componentIdValid;
    uint32_t componentId;
};
static_assert(offsetof(dab_tune, serviceIdValid) == 4, "tune: service flag at 4");
static_assert(offsetof(dab_tune, serviceId) == 5, "tune: service id at 5");
static_assert(offsetof(dab_tune, componentIdValid) == 9, "tune: component flag at 9");
static_assert(offsetof(dab_tune, componentId) == 10, "tune: component id at 10");
static_assert(sizeof(dab_tune) == 14, "tune record size");

// Request 68.
struct dab_status {
    uint8_t reserved0[4];
    uint32_t lock;           // low byte non-zero: locked
    uint8_t status8;
    uint8_t status9;
    uint8_t ficQuality;      // percent
    uint8_t status11;
};
static_assert(offsetof(dab_status, lock) == 4, "status: lock at 4");
static_assert(offsetof(dab_status, ficQuality) == 10, "status: FIC quality at 10");
static_assert(sizeof(dab_status) == 12, "status record size");

// Request 129.
struct dab_time {
    uint16_t year;
    uint8_t month;
    uint8_t day;
    uint8_t hour;
    uint8_t minute;
    uint8_t unused;
};
static_assert(offsetof(dab_time, month) == 2 && offsetof(dab_time, minute) == 5, "time offsets");
static_assert(sizeof(dab_time) == 7, "time record size");

// Request 111, and the record the DAB scan keeps for each service.
struct dab_service {
    uint8_t index;
    char label[17];              // zero-terminated, at most 16 bytes
    uint32_t serviceId;
    uint16_t componentIds[10];
    int8_t componentCount;       // 0 or below: no component id to tune with
};
static_assert(offsetof(dab_service, label) == 1, "service label at 1");
static_assert(offsetof(dab_service, serviceId) == 18, "service id at 18");
static_assert(offsetof(dab_service, componentIds) == 22, "component ids at 22");
static_assert(offsetof(dab_service, componentCount) == 42, "component count at 42");
static_assert(sizeof(dab_service) == 43, "service record size");

// Request 128.
struct ensemble_info {
    uint8_t reserved[3];
    char label[17];          // zero-terminated, at most 16 bytes, UTF-8
};
static_assert(offsetof(ensemble_info, label) == 3, "ensemble label at 3");
static_assert(sizeof(ensemble_info) == 20, "ensemble info size");

// Request 112.
struct dab_scan_start {
    uint8_t zero[41];
};
static_assert(sizeof(dab_scan_start) == 41, "DAB scan start size");

// Request 113.
struct dab_scan_status {
    uint32_t frequency;      // kHz
    uint8_t reserved[16];
    uint8_t channelIndex;    // index into the Band III channel table
    uint8_t status;          // ScanLocked, ScanBusy, ScanFinished, other: nothing
};
static_assert(offsetof(dab_scan_status, channelIndex) == 20, "DAB scan channel index at 20");
static_assert(offsetof(dab_scan_status, status) == 21, "DAB scan status at 21");
static_assert(sizeof(dab_scan_status) == 22, "DAB scan status size");

// Request 122.
struct fm_scan_start {
    uint8_t zero;
};
static_assert(sizeof(fm_scan_start) == 1, "FM scan start size");

// Request 123.
struct fm_scan_status {
    uint8_t reserved[4];
    uint32_t frequency;      // kHz
    uint8_t status;
};
static_assert(offsetof(fm_scan_status, frequency) == 4, "FM scan frequency at 4");
static_assert(offsetof(fm_scan_status, status) == 8, "FM scan status at 8");
static_assert(sizeof(fm_scan_status) == 9, "FM scan status size");

// Statuses of requests 113 and 123.
constexpr uint8_t ScanLocked = 1;
constexpr uint8_t ScanBusy = 2;
constexpr uint8_t ScanFinished = 8;

// Request 116. The program keeps the first 18 bytes.
struct fm_statistics {
    int8_t rssi;             // dBµV
    int8_t snr;              // dB, or FmSnrNotMeasured
    uint8_t stereo;          // 1 while a Linux radio device receives stereo; 0 otherwise
    uint8_t third;           // a third statistics value
    uint8_t reserved[16];
};
static_assert(offsetof(fm_statistics, stereo) == 2, "FM statistics stereo at 2");
static_assert(offsetof(fm_statistics, third) == 3, "FM statistics third value at 3");
// The SNR of a tuner that does not measure one (a Linux radio device reports only its signal
// strength): no SNR received is so low. Whatever judges the signal then goes by the RSSI alone.
constexpr int8_t FmSnrNotMeasured = -128;
static_assert(sizeof(fm_statistics) == 20, "FM statistics size");
constexpr int FmStatisticsKept = 18;

// Request 124.
struct rds_record {
    uint8_t valid;           // non-zero: blocks carry a group
    uint8_t reserved[5];
    uint8_t blocks[8];       // A, B, C, D, each high byte first
};
static_assert(offsetof(rds_record, blocks) == 6, "RDS blocks at 6");
static_assert(sizeof(rds_record) == 14, "RDS record size");

// Request 119: the head; a fetch is followed by `length` payload bytes.
struct dab_data_request {
    uint8_t mode;            // 1 query, 0 fetch
    uint8_t type;            // DabDataLabel / DabDataGroup
    uint16_t length;         // payload length
    uint8_t more;            // non-zero: more items waiting
};
static_assert(offsetof(dab_data_request, type) == 1, "data type at 1");
static_assert(offsetof(dab_data_request, length) == 2, "data length at 2");
static_assert(offsetof(dab_data_request, more) == 4, "data more at 4");
static_assert(sizeof(dab_data_request) == 5, "data request head size");
constexpr uint8_t DabDataQuery = 1;
constexpr uint8_t DabDataFetch = 0;
constexpr uint8_t DabDataLabel = 1;
constexpr uint8_t DabDataGroup = 2;

#pragma pack(pop)

// Number of record bytes a request reads and writes. For request 119 it depends on the
// head: 5 bytes for a query, 5 + length (at most 10000) for a fetch. 0 for unknown requests.
inline size_t requestRecordSize(unsigned long request, const void* record)
{
    switch (request) {
    case RequestAudioSwitchOn:
    case RequestAudioSwitchRead: return sizeof(audio_switch);
    case RequestDabTune: return sizeof(dab_tune);
    case RequestDabStatus: return sizeof(dab_status);
    case RequestDabService: return sizeof(dab_service);
    case RequestDabScanStart: return sizeof(dab_scan_start);
    case RequestDabScanStatus: return sizeof(dab_scan_status);
    case RequestFmStatistics: return sizeof(fm_statistics);
    case RequestFmScanStart: return sizeof(fm_scan_start);
    case RequestFmScanStatus: return sizeof(fm_scan_status);
    case RequestRdsGroup: return sizeof(rds_record);
    case RequestEnsembleInfo: return sizeof(ensemble_info);
    case RequestDabTime: return sizeof(dab_time);
    case RequestSetControl: return sizeof(struct v4l2_control);
    case RequestSetFrequency: return sizeof(struct v4l2_frequency);
    case RequestDabData: {
        if (!record)
            return 0;
        const auto* head = static_cast<const dab_data_request*>(record);
        if (head->mode == DabDataQuery)
            return sizeof(dab_data_request);
        size_t length = head->length;
        if (length > static_cast<size_t>(DabDataPayloadCapacity))
            length = DabDataPayloadCapacity;
        return sizeof(dab_data_request) + length;
    }
    default: return 0;
    }
}

} // namespace quandrel
