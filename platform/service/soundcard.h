// Finds the sound card a radio device plays into. A USB FM stick is a USB device with a radio
// interface (the Video4Linux2 node) and an audio interface (a USB sound card of its own): the
// card is the one beside the radio, under the same USB device in sysfs.
#pragma once

#include <optional>
#include <string>

// The ALSA card number of the sound card belonging to the radio device at `nodePath` (a
// character device such as /dev/radio0, found in `sysfs` by its device number); none for a
// file that is no character device, or a device without a card of its own.
std::optional<int> soundCardOfRadio(const std::string& nodePath, const std::string& sysfs = "/sys");

// The card beside the radio whose sysfs directory is `radioDirectory`
// (/sys/class/video4linux/radioN): under its parent device (`device/..`), in that device's
// own sound/ or one of its interfaces'; the lowest number if there are several.
std::optional<int> soundCardBeside(const std::string& radioDirectory);

// The ALSA capture PCM of card `card`, converting where the loop asks it to.
std::string capturePcmOfCard(int card);
