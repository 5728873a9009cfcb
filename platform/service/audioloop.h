// Copies a radio device's sound to the speakers. A USB FM stick plays into a USB sound card of
// its own; the service reads that card (an ALSA capture PCM) and writes what it reads to an
// output PCM ("default"), about 250 ms of buffer in 50 ms periods, in a thread of its own that
// sleeps in poll() between periods. The loop runs only while the tuner is unmuted: stopping it
// closes both PCMs. A capture that overran or an output that ran dry is recovered and goes on.
// A sound device that fails is said once on standard error (until the loop runs again) and
// shown by status(); the tuner keeps tuning.
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

class AudioLoop
{
public:
    // `owner` names the tuner in the messages (its device path).
    explicit AudioLoop(std::string owner);
    ~AudioLoop();
    AudioLoop(const AudioLoop&) = delete;
    AudioLoop& operator=(const AudioLoop&) = delete;

    // The PCMs to copy from and to; an empty `input` means no loop (the device plays through
    // an output of its own). Stops a loop running.
    void setPcms(const std::string& input, const std::string& output);
    // Opens both PCMs and starts copying (nothing when it runs or there is no input). Returns at
    // once; a PCM that cannot be opened or set up is reported and the loop stays stopped.
    void start();
    // Stops copying and closes both PCMs; returns once they are closed.
    void stop();
    bool isRunning() const;
    // What tunerctl list shows: "sound IN -> OUT playing", "... stopped", "... failed: why";
    // empty without a loop.
    std::string status() const;

private:
    struct Pcms;
    void run(Pcms* pcms);
    // Keeps `why` for status() and says it on standard error, once until the loop runs again.
    void fail(const std::string& why);

    std::string owner;
    std::string input;
    std::string output;
    int stopFd = -1;
    std::atomic<bool> stopping { false };
    std::thread thread;
    Pcms* pcms = nullptr;
    mutable std::mutex mutex;
    // Guarded by `mutex`: the copying thread fails and counts dropouts.
    std::string failure;
    bool failureSaid = false;
    bool failed = false;
    unsigned dropouts = 0;
};
