#pragma once

#include <vector>

namespace engine {

class AnimationClip;

// What a state plays: one clip, or a 1D blend of motions by a float parameter, each
// child placed at a threshold of that parameter (children may be blends themselves).
class AnimatorMotion {
public:
    struct Child;
    struct Leaf {
        const AnimationClip* clip;
        float weight;
    };

    AnimatorMotion() = default;  // no motion: the state holds the rest pose
    static AnimatorMotion Clip(const AnimationClip* clip);
    // `children` sorted by increasing threshold, at least one.
    static AnimatorMotion Blend(int parameter, std::vector<Child> children);

    bool Empty() const { return !_clip && _children.empty(); }
    // The clips that play for these parameter values, with weights that sum to `weight`.
    void CollectLeaves(const std::vector<float>& parameters, float weight, std::vector<Leaf>& out) const;
    // Every clip the motion can play.
    void CollectClips(std::vector<const AnimationClip*>& out) const;

private:
    const AnimationClip* _clip = nullptr;
    int _parameter = -1;
    std::vector<Child> _children;
};

struct AnimatorMotion::Child {
    float threshold;
    AnimatorMotion motion;
};

}  // namespace engine
