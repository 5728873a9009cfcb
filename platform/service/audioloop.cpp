#include "audioloop.h"

#include <cstdio>
#include <unistd.h>

#if QUANDREL_HAVE_ALSA

#include <alsa/asoundlib.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <poll.h>
#include <sys/eventfd.h>
#include <vector>

namespace {

// A period is what one wake-up copies; the buffer is what the capture may hold before it
// overruns, and what the output may hold before a period is dropped.
constexpr unsigned PeriodMicros = 50000;
constexpr unsigned BufferMicros = 250000;
// The output starts playing once this many periods wait in it: a cushion against a late wake-up.
constexpr snd_pcm_uframes_t StartPeriods = 2;
// The rate asked of the capture; it keeps its own if it has no other (a stick's 96 kHz).
constexpr unsigned PreferredRate = 48000;
constexpr unsigned PreferredChannels = 2;

using Clock = std::chrono::steady_clock;

std::string pcmError(const char* what, const std::string& name, int error)
{
    return std::string(what) + " " + name + ": " + snd_strerror(error);
}

// ALSA writes its own line to standard error at every failure; the loop says each once itself.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

} // namespace

struct AudioLoop::Pcms {
    snd_pcm_t* capture = nullptr;
    snd_pcm_t* playback = nullptr;
    snd_pcm_format_t format = SND_PCM_FORMAT_S16_LE;
    unsigned rate = PreferredRate;
    unsigned channels = PreferredChannels;
    snd_pcm_uframes_t periodFrames = 0;
    snd_pcm_uframes_t bufferFrames = 0;

    ~Pcms()
    {
        if (capture)
            snd_pcm_close(capture);
        if (playback)
            snd_pcm_close(playback);
    }

    // Sets up the capture as it can play (its own rate, S16 where it can), then the output
    // as the capture is: the output converts where it must ("default" does).
    int configure(snd_pcm_t* pcm, bool isCapture)
    {
        snd_pcm_hw_params_t* hardware;
        snd_pcm_hw_params_alloca(&hardware);
        int error = snd_pcm_hw_params_any(pcm, hardware);
        if (error >= 0)
            error = snd_pcm_hw_params_set_access(pcm, hardware, SND_PCM_ACCESS_RW_INTERLEAVED);
        if (error >= 0 && isCapture) {
            // No resampling on the way in: the output does it, if it must, once.
            snd_pcm_hw_params_set_rate_resample(pcm, hardware, 0);
            if (snd_pcm_hw_params_set_format(pcm, hardware, SND_PCM_FORMAT_S16_LE) < 0)
                error = snd_pcm_hw_params_set_format_first(pcm, hardware, &format);
            if (error >= 0)
                error = snd_pcm_hw_params_set_channels_near(pcm, hardware, &channels);
            if (error >= 0)
                error = snd_pcm_hw_params_set_rate_near(pcm, hardware, &rate, nullptr);
        } else if (error >= 0) {
            error = snd_pcm_hw_params_set_format(pcm, hardware, format);
            if (error >= 0)
                error = snd_pcm_hw_params_set_channels(pcm, hardware, channels);
            if (error >= 0)
                error = snd_pcm_hw_params_set_rate(pcm, hardware, rate, 0);
        }
        unsigned bufferMicros = BufferMicros;
        unsigned periodMicros = PeriodMicros;
        if (error >= 0)
            error = snd_pcm_hw_params_set_buffer_time_near(pcm, hardware, &bufferMicros, nullptr);
        if (error >= 0)
            error = snd_pcm_hw_params_set_period_time_near(pcm, hardware, &periodMicros, nullptr);
        if (error >= 0)
            error = snd_pcm_hw_params(pcm, hardware);
        snd_pcm_uframes_t period = 0;
        snd_pcm_uframes_t buffer = 0;
        if (error >= 0)
            error = snd_pcm_hw_params_get_period_size(hardware, &period, nullptr);
        if (error >= 0)
            error = snd_pcm_hw_params_get_buffer_size(hardware, &buffer);
        if (error < 0)
            return error;
        if (isCapture) {
            periodFrames = period;
            bufferFrames = buffer;
        }
        snd_pcm_sw_params_t* software;
        snd_pcm_sw_params_alloca(&software);
        error = snd_pcm_sw_params_current(pcm, software);
        if (error >= 0)
            error = snd_pcm_sw_params_set_avail_min(pcm, software, period);
        if (error >= 0 && !isCapture)
            error = snd_pcm_sw_params_set_start_threshold(pcm, software, std::min(buffer, StartPeriods * period));
        if (error >= 0)
            error = snd_pcm_sw_params(pcm, software);
        return error;
    }
};

AudioLoop::AudioLoop(std::string owner) : owner(std::move(owner))
{
    snd_lib_error_set_handler(&quietAlsa);
    stopFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
}

AudioLoop::~AudioLoop()
{
    stop();
    if (stopFd >= 0)
        close(stopFd);
}

void AudioLoop::start()
{
    if (input.empty() || isRunning())
        return;
    stop();
    auto opened = std::make_unique<Pcms>();
    int error = snd_pcm_open(&opened->capture, input.c_str(), SND_PCM_STREAM_CAPTURE, SND_PCM_NONBLOCK);
    if (error < 0) {
        opened->capture = nullptr;
        fail(pcmError("cannot open", input, error));
        return;
    }
    if ((error = opened->configure(opened->capture, true)) < 0) {
        fail(pcmError("cannot set up", input, error));
        return;
    }
    error = snd_pcm_open(&opened->playback, output.c_str(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK);
    if (error < 0) {
        opened->playback = nullptr;
        fail(pcmError("cannot open", output, error));
        return;
    }
    if ((error = opened->configure(opened->playback, false)) < 0) {
        fail(pcmError("cannot set up", output, error));
        return;
    }
    if ((error = snd_pcm_start(opened->capture)) < 0) {
        fail(pcmError("cannot start", input, error));
        return;
    }
    {
        const std::lock_guard<std::mutex> lock(mutex);
        failed = false;
        failureSaid = false;
        failure.clear();
    }
    pcms = opened.release();
    stopping = false;
    thread = std::thread(&AudioLoop::run, this, pcms);
}

void AudioLoop::stop()
{
    if (thread.joinable()) {
        stopping = true;
        const uint64_t one = 1;
        if (write(stopFd, &one, sizeof(one)) < 0)
            std::perror("quandreld: waking the sound loop");
        thread.join();
        uint64_t count = 0;
        if (read(stopFd, &count, sizeof(count)) < 0 && errno != EAGAIN)
            std::perror("quandreld: waking the sound loop");
    }
    delete pcms;
    pcms = nullptr;
}

bool AudioLoop::isRunning() const
{
    const std::lock_guard<std::mutex> lock(mutex);
    return thread.joinable() && !failed;
}

void AudioLoop::run(Pcms* loop)
{
    const size_t frameBytes = size_t(snd_pcm_frames_to_bytes(loop->capture, 1));
    std::vector<char> buffer(frameBytes * loop->periodFrames);
    const int captureCount = snd_pcm_poll_descriptors_count(loop->capture);
    std::vector<pollfd> descriptors(size_t(std::max(captureCount, 0)) + 1);
    snd_pcm_poll_descriptors(loop->capture, descriptors.data(), unsigned(captureCount));
    descriptors.back() = { stopFd, POLLIN, 0 };
    pollfd stopOnly { stopFd, POLLIN, 0 };

    // A sound card delivers in real time and makes the loop wait; a PCM without a clock (a file,
    // null) always has data. Reading is held to real time since the capture last made the loop
    // wait, with a buffer's worth of lead, so that such a PCM cannot make the loop spin.
    Clock::time_point paceFrom = Clock::now();
    uint64_t framesSince = 0;
    const auto lead = std::chrono::microseconds(uint64_t(loop->bufferFrames) * 1000000 / loop->rate);

    while (!stopping) {
        const snd_pcm_sframes_t got = snd_pcm_readi(loop->capture, buffer.data(), loop->periodFrames);
        if (got == -EAGAIN) {
            paceFrom = Clock::now();
            framesSince = 0;
            if (poll(descriptors.data(), nfds_t(descriptors.size()), -1) < 0 && errno != EINTR) {
                fail(std::string("poll: ") + std::strerror(errno));
                return;
            }
            continue;
        }
        if (got < 0) {
            // An overrun (the service was late) or a suspend: started again where it is now.
            if (snd_pcm_recover(loop->capture, int(got), 1) < 0
                || (snd_pcm_state(loop->capture) == SND_PCM_STATE_PREPARED && snd_pcm_start(loop->capture) < 0)) {
                fail(pcmError("cannot read", input, int(got)));
                return;
            }
            const std::lock_guard<std::mutex> lock(mutex);
            ++dropouts;
            continue;
        }
        snd_pcm_sframes_t written = snd_pcm_writei(loop->playback, buffer.data(), snd_pcm_uframes_t(got));
        if (written == -EPIPE || written == -ESTRPIPE) {
            // The output ran dry: it starts again once the cushion is in.
            if (snd_pcm_recover(loop->playback, int(written), 1) < 0) {
                fail(pcmError("cannot play to", output, int(written)));
                return;
            }
            {
                const std::lock_guard<std::mutex> lock(mutex);
                ++dropouts;
            }
            written = snd_pcm_writei(loop->playback, buffer.data(), snd_pcm_uframes_t(got));
        }
        // A full output (its clock is slower than the capture's) loses what does not fit.
        if (written < 0 && written != -EAGAIN && written != -EPIPE) {
            fail(pcmError("cannot play to", output, int(written)));
            return;
        }
        framesSince += uint64_t(got);
        const auto due = paceFrom + std::chrono::microseconds(framesSince * 1000000 / loop->rate) - lead;
        const auto now = Clock::now();
        if (due > now) {
            const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(due - now).count() + 1;
            poll(&stopOnly, 1, int(wait));
        }
    }
}

#else // without ALSA

struct AudioLoop::Pcms {};

AudioLoop::AudioLoop(std::string owner) : owner(std::move(owner)) {}
AudioLoop::~AudioLoop() = default;

void AudioLoop::start()
{
    if (!input.empty())
        fail("this service was built without ALSA: no sound is copied");
}

void AudioLoop::stop() {}
bool AudioLoop::isRunning() const { return false; }
void AudioLoop::run(Pcms*) {}

#endif

void AudioLoop::setPcms(const std::string& newInput, const std::string& newOutput)
{
    stop();
    input = newInput;
    output = newOutput;
}

void AudioLoop::fail(const std::string& why)
{
    const std::lock_guard<std::mutex> lock(mutex);
    failed = true;
    failure = why;
    if (!failureSaid)
        std::fprintf(stderr, "quandreld: %s: no sound: %s\n", owner.c_str(), why.c_str());
    failureSaid = true;
}

std::string AudioLoop::status() const
{
    if (input.empty())
        return {};
    const std::lock_guard<std::mutex> lock(mutex);
    std::string text = "sound " + input + " -> " + output;
    if (failed)
        return text + " failed: " + failure;
    text += thread.joinable() ? " playing" : " stopped";
    if (dropouts > 0)
        text += " (" + std::to_string(dropouts) + " dropouts)";
    return text;
}
