#pragma once

#include "tools/content/kit/Mesh.h"

/// What the battles' scenes are furnished with. One unit is a metre; each thing stands on y = 0 and faces +z.
namespace Content::Battle {

enum class Pose { Stand, March, Aim, Point, Bugle, Sit, Carry };

[[nodiscard]] Mesh Soldier(Pose pose);
[[nodiscard]] Mesh StretcherParty();
[[nodiscard]] Mesh Mule();
[[nodiscard]] Mesh Pine();
[[nodiscard]] Mesh Tree(unsigned leaves);
[[nodiscard]] Mesh Rock(); ///< About a metre across.
[[nodiscard]] Mesh Tuft(unsigned colour);
[[nodiscard]] Mesh Haystack();
[[nodiscard]] Mesh Crates();
[[nodiscard]] Mesh Shelter();
[[nodiscard]] Mesh Firewood();
[[nodiscard]] Mesh Pontoon(); ///< A boat on the water, with three metres of a deck that runs along x.
[[nodiscard]] Mesh House(float width, unsigned walls);
[[nodiscard]] Mesh Hall();           ///< A whitewashed temple with stepped gables.
[[nodiscard]] Mesh Peak(float seed); ///< A limestone tower, one unit high.
[[nodiscard]] Mesh Rod(glm::vec3 from, glm::vec3 to, float radius, unsigned colour);

/// Cloth for a pole 4 m high. It ripples when its morphs "sine" and "cosine" are driven in turn.
[[nodiscard]] Mesh FlagCloth();

} // namespace Content::Battle
