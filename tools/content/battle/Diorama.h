#pragma once

#include "base/Value.h"
#include "tools/content/drum/Portrait.h"
#include "tools/content/kit/Model.h"
#include "tools/content/kit/Noise.h"

namespace Content {
class Job;
}

namespace Content::Battle {

/// One battle's scene while it is laid out. Places are (x, z) in metres, and things are stood on the ground there.
/// It is written as a model, a template that holds the camera rig, and a picture for each hotspot's page.
class Diorama {
public:
    using Field = std::function<float(glm::vec2)>;

    /// Degrees round from a view point's sight at which a hotspot's picture is usually seen.
    static constexpr float kPictureTurn = -28;

    /// The ground is finest within about 60 m of the origin, and is ringed with limestone peaks.
    Diorama(Field height, const std::function<glm::vec4(glm::vec2)>& colour);

    [[nodiscard]] glm::vec3 At(glm::vec2 place, float above = 0) const;

    /// Yaw 0 faces +z, and 90 faces +x.
    void Put(Mesh mesh, glm::vec2 place, float yaw = 0);
    void Add(Mesh mesh); ///< Where it is.

    /// Tries `count` places within `reach` of the origin, and takes those that `suits` and that block no view point.
    void Scatter(const Mesh& mesh, int count, float reach, const std::function<bool(glm::vec2)>& suits);

    void Flag(glm::vec2 place);
    /// Nests a template of Templates/Battle/.
    void Effect(std::string_view name, glm::vec2 place);

    enum class Turning { Free, Limited };
    /// Its eye is `above` the ground. It looks a little to the left of `subject`, as the introduction covers that side.
    /// `figure` is there for this view point only.
    void View(glm::vec2 place, float above, glm::vec2 subject, Turning turning, Mesh figure, glm::vec2 figurePlace);

    /// A marker whose foot is `above` the ground at a place: just over the top of what it names, such as the heads of
    /// the men there. It is sized for the latest view point, and kept readable from the others by its template. Its
    /// page's picture shows `reach` metres round the place, seen from above and `turn` degrees round from the way that
    /// the view point looks at it: 0 shows it as from the view point, and the usual -28 from a little to its left.
    void Hotspot(std::string name, std::string_view title, glm::vec2 place, float above, float reach,
                 float turn = kPictureTurn);

    void Write(Job& job, std::string_view scene, std::string_view controller) const;

    /// What the picture of a hotspot's page shows: a round piece of the ground, wide enough for the whole of each thing
    /// that stands within the hotspot's reach, with everything that stands wholly on it. Things that would hang over
    /// its edge are left out.
    [[nodiscard]] std::vector<Sitter> CutOut(std::string_view hotspot) const;
    /// That cut-out as its page shows it, seen from the hotspot's view point and from above, `pixels` wide, with a
    /// clear margin all round.
    [[nodiscard]] Picture PictureOf(std::string_view hotspot, int pixels = 800) const;

private:
    struct Vignette {
        std::string name;
        glm::vec2 centre;
        float reach;
        float yaw; ///< Of the picture's view, in degrees.
    };

    Field m_Height;
    Random m_Random{1934};
    Mesh m_Ground;
    std::vector<Mesh> m_Things;
    std::vector<Mesh> m_Cloths; ///< For the pictures only: in the scene, flags move.
    std::vector<Mesh> m_Flames; ///< For the pictures only: in the scene, a camp fire is an effect.
    std::vector<glm::vec3> m_Eyes;
    std::vector<ModelNode> m_Figures;
    std::vector<Vignette> m_Vignettes;
    std::vector<Base::Value> m_Views, m_Markers, m_Hotspots, m_Effects;
};

} // namespace Content::Battle
