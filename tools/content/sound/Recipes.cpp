/*
 * Registers the recipes that make the game's sounds from scripts, scores and synthesised effects.
 * Whatever its origin, a sound passes through one function that evens out its loudness and encodes
 * it.
 */
#include "tools/content/sound/Recipes.h"

#include "tools/content/frame/RecipeBook.h"
#include "tools/content/sound/Loudness.h"
#include "tools/content/sound/Ogg.h"
#include "tools/content/sound/effects/Effects.h"
#include "tools/content/sound/music/Orchestra.h"
#include "tools/content/sound/speech/Narration.h"
#include "tools/content/sound/speech/Script.h"

namespace Content {
namespace {

// Bits per second for all channels together: 96'000 makes about 12 kB a second.
constexpr int kSpeechBitRate = 32'000;
constexpr int kMusicBitRate = 96'000;
constexpr int kEffectBitRate = 64'000;

// Takes its own copy, as normalising changes the samples in place. That must come before the lossy
// encoding.
void WriteSound(Job& job, const std::string& name, Sound sound, int bitRate) {
    Normalise(sound);
    job.Write(name, EncodeOgg(sound, bitRate));
}

} // namespace

void WriteSpeech(Job& job, const std::string& name, const Script& script) {
    WriteSound(job, name, Narrate(job, script), kSpeechBitRate);
    // The first folder of the name is dropped: "A/B/c.ogg" is proofed at "Proofs/B/c.txt". A name
    // without a slash is kept whole.
    job.WriteText("Proofs/" + WithExtension(name.substr(name.find('/') + 1), ".txt"), ListReadings(job, script));
}

void RegisterSoundRecipes(RecipeBook& book) {
    const auto madeBy = [&](const std::string& folder) {
        book.MadeBy({folder, "sound/Loudness", "sound/Ogg", "sound/Recipes", "sound/Sound"});
    };

    madeBy("sound/speech/");
    book.AddConverter(".speech", [](Job& job, const std::string& source) {
        WriteSpeech(job, WithExtension(source, ".ogg"), ReadScript(job, source));
    });

    madeBy("sound/music/");
    book.AddConverter(".score", [](Job& job, const std::string& source) {
        const Score score = ParseScore(job.ReadText(source));
        WriteSound(job, WithExtension(source, ".ogg"), Perform(score, job.Use(kSoundFont)), kMusicBitRate);
    });

    madeBy("sound/effects/");
    for (const Effect& effect : AllEffects()) {
        // The effect is captured by value, since the list it comes from is gone after this loop.
        // It is synthesised only when the recipe runs.
        book.Add("sound/" + effect.name, [effect](Job& job) {
            WriteSound(job, "Assets/GameMain/Sounds/" + effect.name + ".ogg", effect.make(), kEffectBitRate);
        });
    }
}

} // namespace Content
