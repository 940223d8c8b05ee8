#pragma once
// Reading what SDL's disk audio driver wrote: 16-bit samples, interleaved by channel, at the
// mixer's rate. Positions are frames (one sample per channel).
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

namespace engine::testing {

struct DiskAudio {
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;

    std::vector<std::int16_t> samples;

    static DiskAudio Read(const std::filesystem::path& file) {
        DiskAudio out;
        std::ifstream in(file, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
        out.samples.resize(bytes.size() / sizeof(std::int16_t));
        std::copy_n(bytes.data(), out.samples.size() * sizeof(std::int16_t),
                    reinterpret_cast<char*>(out.samples.data()));
        return out;
    }
    static long Frame(double seconds) { return static_cast<long>(seconds * kRate); }
    long frames() const { return static_cast<long>(samples.size()) / kChannels; }
    double seconds() const { return static_cast<double>(frames()) / kRate; }

    // The loudest sample from `from` up to `to` (seconds), 0 to 32767.
    int Peak(double from, double to) const {
        int peak = 0;
        const long a = std::max(0L, Frame(from)) * kChannels;
        const long b = std::min(frames(), Frame(to)) * kChannels;
        for (long i = a; i < b; ++i) peak = std::max(peak, std::abs(int{samples[i]}));
        return peak;
    }
    // Seconds from `from` to the first sample louder than `threshold`; negative when none comes
    // before `to`.
    double FirstSoundAfter(double from, double to, int threshold = 0) const {
        const long a = std::max(0L, Frame(from));
        const long b = std::min(frames(), Frame(to));
        for (long f = a; f < b; ++f)
            for (int c = 0; c < kChannels; ++c)
                if (std::abs(int{samples[f * kChannels + c]}) > threshold)
                    return static_cast<double>(f - a) / kRate;
        return -1;
    }
    // Sign changes of the left channel from `from` to `to`, a measure of the pitch.
    int ZeroCrossings(double from, double to) const {
        int crossings = 0;
        const long a = std::max(0L, Frame(from));
        const long b = std::min(frames(), Frame(to));
        for (long f = a + 1; f < b; ++f)
            crossings += (samples[(f - 1) * kChannels] < 0) != (samples[f * kChannels] < 0);
        return crossings;
    }
};

// Waits until `clock()` reads at least `seconds`, or 20 s have gone by; false on the timeout.
inline bool WaitForClock(const std::function<double()>& clock, double seconds) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (clock() < seconds) {
        if (std::chrono::steady_clock::now() > give_up) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace engine::testing
