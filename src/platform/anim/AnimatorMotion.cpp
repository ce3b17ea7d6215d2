/*
 * Builds motion trees and flattens them into the clips to play. A node holds a clip, a list of
 * children, or nothing; CollectLeaves walks down by parameter value, splitting the weight between
 * at most two children per blend, while CollectClips visits them all.
 */
#include "platform/anim/AnimatorMotion.h"

#include <cstddef>

namespace engine {

AnimatorMotion AnimatorMotion::Clip(const AnimationClip* clip) {
    AnimatorMotion m;
    m._clip = clip;
    return m;
}

AnimatorMotion AnimatorMotion::Blend(int parameter, std::vector<Child> children) {
    AnimatorMotion m;
    m._parameter = parameter;
    m._children = std::move(children);
    return m;
}

void AnimatorMotion::CollectLeaves(const std::vector<float>& parameters, float weight, std::vector<Leaf>& out) const {
    // Drops branches without a share: with thresholds 0, 0.5, 1 and value 0.5, t is 1 and the
    // lower child gets weight 0.
    if (weight <= 0) return;
    if (_clip) {
        out.push_back({_clip, weight});
        return;
    }
    if (_children.empty()) return;
    const float value = parameters[static_cast<std::size_t>(_parameter)];
    if (value <= _children.front().threshold) return _children.front().motion.CollectLeaves(parameters, weight, out);
    if (value >= _children.back().threshold) return _children.back().motion.CollectLeaves(parameters, weight, out);
    for (std::size_t i = 0; i + 1 < _children.size(); ++i) {
        const Child& lo = _children[i];
        const Child& hi = _children[i + 1];
        if (value > hi.threshold) continue;
        // Between thresholds 1 and 3, value 1.5 gives t = 0.25, so the children get 0.75 and 0.25
        // of the weight.
        const float t = (value - lo.threshold) / (hi.threshold - lo.threshold);
        lo.motion.CollectLeaves(parameters, weight * (1 - t), out);
        hi.motion.CollectLeaves(parameters, weight * t, out);
        return;
    }
}

void AnimatorMotion::CollectClips(std::vector<const AnimationClip*>& out) const {
    if (_clip) out.push_back(_clip);
    for (const Child& c : _children) c.motion.CollectClips(out);
}

}  // namespace engine
