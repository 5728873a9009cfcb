/*
 * Parses a text RDS group log into time-ordered groups and answers which group is on air at a
 * given playback time. readRdsLog walks the lines once. It turns each stamp, or the one-group step
 * implied by a missing stamp, into microseconds since the first line. It drops groups that have an
 * errored block but still lets their time pass, and at the end sets the pass length.
 * readRdsLogFile reads a file under the byte limit and hands its text to readRdsLog. groupAt then
 * binary-searches that log's groups, wrapping the time by the pass length.
 */
#include "rdslog.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>

namespace broadcast {

namespace {

constexpr int64_t MicrosPerSecond = 1000000;
// Used by readRdsLog to tell when a time-of-day stamp has gone past midnight.
constexpr int64_t MicrosPerDay = 24 * 3600 * MicrosPerSecond;

bool allDigits(const std::string& text)
{
    // Empty text is refused, so a missing part such as the fraction of "1." or the whole of ".5"
    // fails.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// Whole seconds (at most 9 digits) and a fraction of up to 6 digits, in microseconds.
bool secondsWithFraction(const std::string& text, int64_t& micros)
{
    const size_t point = text.find('.');
    const std::string whole = text.substr(0, point);
    const std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
    // At most nine whole digits keep the product with MicrosPerSecond well inside int64.
    if (!allDigits(whole) || whole.size() > 9 || (point != std::string::npos && (!allDigits(fraction) || fraction.size() > 6)))
        return false;
    micros = std::stoll(whole) * MicrosPerSecond;
    // The fraction is padded on the right to six digits: "3.262" gives 3 * 1000000 + 262000 =
    // 3262000.
    if (!fraction.empty())
        micros += std::stoll(fraction + std::string(6 - fraction.size(), '0'));
    return true;
}

// HH:MM:SS(.mmm) as the time of day, or seconds as a number.
bool timeStamp(const std::string& text, int64_t& micros)
{
    if (text.find(':') == std::string::npos)
        return secondsWithFraction(text, micros);
    // Hours and minutes take exactly two digits, and anything after the seconds must begin with
    // '.', so "12:00:01.087" passes and "1:00:00" does not.
    if (text.size() < 8 || text[2] != ':' || text[5] != ':' || (text.size() > 8 && text[8] != '.'))
        return false;
    const std::string hours = text.substr(0, 2);
    const std::string minutes = text.substr(3, 2);
    int64_t seconds = 0;
    if (!allDigits(hours) || !allDigits(minutes) || !secondsWithFraction(text.substr(6), seconds))
        return false;
    const int h = std::stoi(hours);
    const int m = std::stoi(minutes);
    // Seconds of 60 and above are refused only after parsing. "12:00:01.087" yields (12 * 3600 +
    // 0) * 1000000 + 1087000 = 43201087000.
    if (h > 23 || m > 59 || seconds >= 60 * MicrosPerSecond)
        return false;
    micros = (int64_t(h) * 3600 + m * 60) * MicrosPerSecond + seconds;
    return true;
}

// A block of four hex digits; "----" is an errored block.
bool block(const std::string& text, uint16_t& value, bool& errored)
{
    // An errored block leaves value untouched and still counts as well formed.
    errored = text == "----";
    if (errored)
        return true;
    if (text.size() != 4 || !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c); }))
        return false;
    // Four hex digits are at most 0xFFFF, so the narrowing loses nothing.
    value = uint16_t(std::stoul(text, nullptr, 16));
    return true;
}

} // namespace

const RdsGroup* RdsLog::groupAt(int64_t microseconds) const
{
    if (groups.empty() || lengthMicroseconds <= 0 || microseconds < 0)
        return nullptr;
    // Take a log with groups at 0 and 87600 and a length of 175200. A time of 200000 folds to
    // 24800, upper_bound lands on the group at 87600, and the one before it, at 0, is returned.
    const int64_t position = microseconds % lengthMicroseconds;
    const auto after = std::upper_bound(groups.begin(), groups.end(), position,
                                        [](int64_t at, const RdsLogGroup& group) { return at < group.atMicroseconds; });
    if (after != groups.begin())
        return &std::prev(after)->group;
    // Before the first group of a pass: the last one of the pass before is still on air.
    return microseconds >= lengthMicroseconds ? &groups.back().group : nullptr;
}

bool readRdsLog(const std::string& text, RdsLog& log, std::string& error)
{
    // The output starts empty and fail clears it again, so a rejected text never leaves a partial
    // log.
    log = RdsLog();
    if (text.size() > MaxRdsLogBytes) {
        error = "rds log: larger than " + std::to_string(MaxRdsLogBytes >> 20) + " MB";
        return false;
    }
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    bool anyLine = false;
    int64_t first = 0;      // the first stamp, when the first line had one
    int64_t previous = 0;   // the time of the line before, since the first
    int64_t dayOffset = 0;  // time-of-day stamps that passed midnight
    const auto fail = [&](const std::string& what) {
        error = "rds log line " + std::to_string(number) + ": " + what;
        log = RdsLog();
        return false;
    };
    while (std::getline(lines, line)) {
        ++number;
        std::istringstream words(line);
        const std::vector<std::string> tokens{std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
        // Stream-extracted tokens are never empty, so the first character exists; a first token
        // starting with '#' makes the whole line a comment.
        if (tokens.empty() || tokens.front().front() == '#')
            continue;
        if (tokens.size() != 4 && tokens.size() != 5)
            return fail("expected four blocks of four hex digits, after a time stamp or none");

        // Without a stamp the line follows the line before by one group period; a first line
        // without one sits at 0.
        int64_t at = anyLine ? previous + RdsGroupMicroseconds : 0;
        if (tokens.size() == 5) {
            int64_t stamp = 0;
            if (!timeStamp(tokens[0], stamp))
                return fail("\"" + tokens[0] + "\" is no time stamp (HH:MM:SS.mmm or seconds)");
            const bool timeOfDay = tokens[0].find(':') != std::string::npos;
            if (!anyLine) {
                first = stamp;
            } else if (timeOfDay && stamp + dayOffset - first < previous - MicrosPerDay / 2) {
                dayOffset += MicrosPerDay;  // past midnight
            }
            at = stamp + dayOffset - first;
            // Equal times pass; only a strict step back is refused.
            if (anyLine && at < previous)
                return fail("the time stamp " + tokens[0] + " is before the line above's");
        }
        RdsGroup group {};
        bool errored = false;
        for (int index = 0; index < 4; ++index) {
            const std::string& word = tokens[tokens.size() - 4 + size_t(index)];
            bool blockErrored = false;
            if (!block(word, group.blocks[index], blockErrored))
                return fail("\"" + word + "\" is not a block of four hex digits (or ---- for an errored one)");
            errored = errored || blockErrored;
        }
        // Errored lines still move previous, so their time passes and an unstamped line after them
        // lands one period later.
        anyLine = true;
        previous = at;
        if (!errored) {
            // The limit is checked before the push and counts only groups kept.
            if (log.groups.size() >= MaxRdsLogGroups)
                return fail("more than " + std::to_string(MaxRdsLogGroups) + " groups");
            log.groups.push_back({at, group});
        }
    }
    if (log.groups.empty()) {
        error = "rds log: no group received without errors";
        log = RdsLog();
        return false;
    }
    // The pass ends one group period after the last line, errored or not, so on replay the first
    // group does not follow the last one at once.
    log.lengthMicroseconds = previous + RdsGroupMicroseconds;
    return true;
}

bool readRdsLogFile(const std::string& path, RdsLog& log, std::string& error)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = path + ": cannot be read";
        return false;
    }
    std::string text;
    char buffer[65536];
    // The last partial chunk makes read fail but leaves gcount above 0, so it is still appended;
    // the following read ends the loop.
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
        text.append(buffer, size_t(file.gcount()));
        // Checking each chunk stops an oversized file at most one chunk past the limit rather than
        // reading it whole.
        if (text.size() > MaxRdsLogBytes) {
            error = path + ": larger than " + std::to_string(MaxRdsLogBytes >> 20) + " MB";
            return false;
        }
    }
    if (!readRdsLog(text, log, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

} // namespace broadcast
