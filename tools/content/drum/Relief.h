#pragma once

#include "tools/content/kit/Picture.h"

#include <string>

namespace Content {

class Job;

/// Cast ornament, as the two maps that the bronze shader takes.
struct Relief {
    Picture normals;
    Picture wear; ///< Red is dark in the recesses; green is a mottling that decides where patina grows.

    /// `heights` is white where the metal stands proud.
    [[nodiscard]] static Relief FromHeights(const Picture& heights, Edges edges);

    /// As `<stem>Normal.jpg` and `<stem>Wear.jpg`.
    void Write(Job& job, const std::string& stem) const;
};

/// One entry of Recipes/Drum/Ornaments.json: a sun star of so many `rays`, reaching the fraction `sun` of the radius,
/// then bands of [motif, relative width] from there outwards (`face`) and from the top down (`body`). The motifs are
/// the symbols of Motifs.svg.
class Ornament {
public:
    /// How often the body's picture goes round a drum.
    static constexpr int kBodyRepeats = 4;

    Ornament(Job& job, const std::string& name);

    /// The face fills a square picture.
    [[nodiscard]] Picture FaceHeights(int size) const;
    [[nodiscard]] Picture BodyHeights(int size) const;

private:
    struct Band {
        std::string motif;
        float from; ///< Fractions of the face's radius, or of the way down the body.
        float to;
    };

    [[nodiscard]] Picture DrawMotif(const std::string& motif, float pixelsHigh) const;

    std::string m_Motifs;
    int m_Rays = 0;
    float m_Sun = 0;
    std::vector<Band> m_Face;
    std::vector<Band> m_Body;
};

/// The inside of a drum, unrolled into a disc: the rings that paring the core leaves.
[[nodiscard]] Picture InsideHeights(int size);

} // namespace Content
