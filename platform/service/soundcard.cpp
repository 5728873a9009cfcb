/*
 * Finds the ALSA card of a radio stick by walking sysfs. soundCardOfRadio() turns the node's
 * character device number into its /sys/dev/char/MAJOR:MINOR directory; soundCardBeside() resolves
 * that directory's device link and its parent and collects the cardN entries from the sound
 * subdirectories of the device, of the parent and of each of the parent's interfaces. The lowest N
 * across all of them wins. capturePcmOfCard() turns that number into a PCM name.
 */
#include "soundcard.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <vector>

namespace {

// The N of the cardN entries of `directory`/sound.
void cardsIn(const std::string& directory, std::optional<int>& lowest)
{
    // A missing sound directory leaves `lowest` as it was.
    DIR* sound = opendir((directory + "/sound").c_str());
    if (!sound)
        return;
    while (const dirent* entry = readdir(sound)) {
        if (std::strncmp(entry->d_name, "card", 4) != 0)
            continue;
        char* end = nullptr;
        const long number = std::strtol(entry->d_name + 4, &end, 10);
        // Only "card" followed by digits and nothing else counts: "card2" gives 2, while "card",
        // "card2x", "card-1" or a number above INT_MAX are skipped.
        if (end == entry->d_name + 4 || *end != '\0' || number < 0 || number > INT_MAX)
            continue;
        if (!lowest || number < *lowest)
            lowest = int(number);
    }
    closedir(sound);
}

std::string resolved(const std::string& path)
{
    // With a null buffer realpath allocates the result, released by free(); a failure, such as a
    // missing device link, gives an empty string that the caller takes as not found.
    char* real = realpath(path.c_str(), nullptr);
    if (!real)
        return {};
    std::string result(real);
    std::free(real);
    return result;
}

} // namespace

std::optional<int> soundCardOfRadio(const std::string& nodePath, const std::string& sysfs)
{
    struct stat node {};
    // A regular file or a missing path has no device number to look up.
    if (stat(nodePath.c_str(), &node) != 0 || !S_ISCHR(node.st_mode))
        return std::nullopt;
    return soundCardBeside(sysfs + "/dev/char/" + std::to_string(major(node.st_rdev)) + ":"
                           + std::to_string(minor(node.st_rdev)));
}

std::optional<int> soundCardBeside(const std::string& radioDirectory)
{
    // `device` is the radio's USB interface (1-1:1.2); its parent the USB device (1-1), whose
    // interfaces (1-1:1.N) hold the sound card.
    const std::string device = resolved(radioDirectory + "/device");
    // ".." is taken after the device link is followed, so this is the USB device itself and not
    // the class directory.
    const std::string parent = resolved(radioDirectory + "/device/..");
    if (device.empty() || parent.empty())
        return std::nullopt;
    std::optional<int> lowest;
    cardsIn(device, lowest);
    cardsIn(parent, lowest);
    DIR* children = opendir(parent.c_str());
    if (!children)
        return lowest;
    // A parent ".../1-1" gives the prefix "1-1:", which matches its interfaces 1-1:1.0, 1-1:1.2
    // and so on, but not a child device such as 1-1.3.
    const std::string interfacePrefix = parent.substr(parent.rfind('/') + 1) + ":";
    std::vector<std::string> subdirectories;
    while (const dirent* entry = readdir(children)) {
        if (std::strncmp(entry->d_name, interfacePrefix.c_str(), interfacePrefix.size()) == 0)
            subdirectories.push_back(parent + "/" + entry->d_name);
    }
    closedir(children);
    for (const std::string& child : subdirectories)
        cardsIn(child, lowest);
    return lowest;
}

// Card 2 gives "plughw:2,0", device 0 of that card.
std::string capturePcmOfCard(int card)
{
    // plughw: the card's own device, converting format and channels where it must.
    return "plughw:" + std::to_string(card) + ",0";
}
