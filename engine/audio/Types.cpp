/*
 * Registers the audio types with the type registry, one decoding importer under three sound
 * extensions, and a JSON importer for mixer files.
 */
#include "engine/audio/Types.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Assets.h"

namespace Engine {

void RegisterAudioTypes() {
    Base::TypeRegistry::Register<AudioListener, AudioSource>();
    for (const char* extension : {".ogg", ".mp3", ".wav"}) {
        Assets::RegisterImporter(extension, [](ImportSource& source) { return AudioClip::Decode(source.bytes); });
    }
    Assets::RegisterJsonImporter<AudioMixer>(".mixer");
}

} // namespace Engine
