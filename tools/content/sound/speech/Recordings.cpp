#include "tools/content/sound/speech/Recordings.h"

#include "base/Error.h"
#include "base/File.h"
#include "tools/content/frame/Job.h"
#include "tools/content/sound/Ogg.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace Content {
namespace {

/// The recordings to try for each tone, best first. The pitch is replaced anyway, so what counts is a steady voice to
/// the very end of the syllable, which the third and fourth tones seldom have.
constexpr std::string_view kStandIns[] = {"", "12435", "21345", "21345", "12435", "21543"};
constexpr double kClearEnough = 0.9;

std::string FileOf(const Syllable& syllable) {
    // The folders are named as zhuyin is typed: nothing for the first tone, 1 for the neutral one.
    constexpr const char* kToneKeys[] = {"", "", "2", "3", "4", "1"};
    // Of the package's two voices, the other is cut off before most syllables end.
    return "/usr/share/gcin-voice/ogg/" + syllable.Zhuyin() + kToneKeys[syllable.tone] + "/3.ogg";
}

double Power(const Samples& samples, int from, int to) {
    double sum = 0;
    for (int i = from; i < to; ++i) {
        sum += double(samples[i]) * samples[i];
    }
    return sum / (to - from);
}

/// The gain that brings the voice to a standard level. The ear favours the upper harmonics, so they count twice.
double LevelOf(const Samples& samples, const std::vector<int>& marks) {
    const Samples bright = Biquad::HighShelf(700.0 / kSpeechRate, 6)(samples);
    return 0.1 / std::sqrt(Power(bright, marks.front(), marks.back()));
}

/// Said alone, a syllable dies away; in running speech its end is nearly as strong as its middle.
void Sustain(std::vector<Samples>& pulses) {
    constexpr double kMostLift = 2.5;
    const auto power = [](const Samples& pulse) { return Power(pulse, 0, static_cast<int>(pulse.size())); };
    const auto strongest = std::ranges::max_element(pulses, {}, power);
    const double peak = power(*strongest);
    for (auto pulse = strongest; pulse != pulses.end(); ++pulse) {
        Scale(*pulse, std::min(std::pow(peak / power(*pulse), 0.2), kMostLift));
    }
}

Recording TakeApart(const std::string& file) {
    Samples samples = DecodeMono(Base::File::ReadAll(file), kSpeechRate);
    samples = Biquad::HighPass(70.0 / kSpeechRate)(Biquad::HighPass(70.0 / kSpeechRate)(std::move(samples)));
    const std::vector<int> marks = MarkPeriods(samples);
    if (marks.size() < 8) {
        return {};
    }
    Scale(samples, LevelOf(samples, marks));

    Recording recording;
    const auto size = static_cast<int>(samples.size());
    recording.clarity =
        Power(samples, marks.front(), marks.back()) * (marks.back() - marks.front()) / (Power(samples, 0, size) * size);
    constexpr double kSilence = 4e-6;
    int start = 0;
    while (start + kPitchHop < marks[1] && Power(samples, start, start + kPitchHop) < kSilence) {
        start += kPitchHop / 2;
    }
    recording.consonant.assign(samples.begin() + start, samples.begin() + marks[1]);
    FadeEnds(recording.consonant, kPitchHop / 4, marks[1] - marks[0]);

    for (std::size_t i = 1; i + 1 < marks.size(); ++i) {
        const int half = std::min(marks[i] - marks[i - 1], marks[i + 1] - marks[i]);
        Samples& pulse = recording.pulses.emplace_back(&samples[marks[i] - half], &samples[marks[i] + half]);
        FadeEnds(pulse, half, half);
    }
    Sustain(recording.pulses);
    return recording;
}

/// Many narrations use the same syllables.
const Recording& Shared(const std::string& file) {
    static std::mutex mutex;
    static std::map<std::string, Recording> recordings;
    {
        const std::scoped_lock lock(mutex);
        if (const auto found = recordings.find(file); found != recordings.end()) {
            return found->second;
        }
    }
    Recording recording = TakeApart(file);
    const std::scoped_lock lock(mutex);
    return recordings.try_emplace(file, std::move(recording)).first->second;
}

} // namespace

const Recording& Recordings::Get(const Syllable& syllable) {
    const std::pair key{syllable.sound, syllable.tone};
    const auto found = m_Found.find(key);
    return *(found != m_Found.end() ? found : m_Found.emplace(key, &Find(syllable)).first)->second;
}

const Recording& Recordings::Find(const Syllable& syllable) {
    const Recording* best = nullptr;
    for (const char tone : kStandIns[syllable.tone]) {
        const std::string file = FileOf({syllable.sound, tone - '0'});
        if ((best == nullptr || best->clarity < kClearEnough) && Base::File::Exists(file)) {
            const Recording& recording = Shared(m_Job.Use(file));
            best = best == nullptr || recording.clarity > best->clarity ? &recording : best;
        }
    }
    if (best == nullptr || best->pulses.empty()) {
        throw Base::Error("there is no recording of '" + syllable.sound + "'");
    }
    return *best;
}

} // namespace Content
