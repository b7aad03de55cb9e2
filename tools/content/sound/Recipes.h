#pragma once

#include <string>

namespace Content {

class Job;
class RecipeBook;
struct Script;

/// An Ogg for every .speech and .score file, and the synthesised drum strokes and effects. See docs/sound.md.
void RegisterSoundRecipes(RecipeBook& book);

/// For a recipe that has its lines from elsewhere than a .speech file. It also writes how they are read, below
/// Proofs/, which is not shipped.
void WriteSpeech(Job& job, const std::string& name, const Script& script);

} // namespace Content
