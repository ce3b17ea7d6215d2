/*
 * Keeps best scores in the preferences under a key built from the level number, and derives stars
 * and unlocking from them. One shared Level is built on first request. The star text runs from the
 * stored score through the thresholds of ProgressOf to an entry of the string table.
 */
#include "services/Level.h"

#include "platform/l10n/Format.h"
#include "platform/prefs/PlayerPrefs.h"
#include "services/Strings.h"


namespace game {

namespace {
struct Progress {
    int minimum;
    int reference;
};

Progress ProgressOf(int level) {
    switch (level) {
    case 2: return {8000, 30000};
    case 3: return {8000, 35000};
    case 4: return {10000, 40000};
    case 5: return {10000, 50000};
    case 6:
    case 7: return {11000, 50000};
    default: return {6000, 30000};
    }
}
}  // namespace

std::atomic<Level*> Level::_instance{nullptr};
std::mutex Level::_lock;

Level* Level::Instance() {
    if (Level* level = _instance.load(std::memory_order_acquire)) return level;
    std::lock_guard guard(_lock);
    // Checked again under the lock, because another thread may have built the instance while this
    // one waited. The release store pairs with the acquire load above, so a caller that skips the
    // lock sees a fully built Level.
    if (!_instance.load(std::memory_order_relaxed)) _instance.store(new Level(), std::memory_order_release);
    return _instance.load(std::memory_order_relaxed);
}

std::string Level::KeyForLevel(int level) { return engine::Format(LevelKeyFormat, level); }

int Level::GetScoreForLevel(int level) const { return engine::PlayerPrefs::GetInt(KeyForLevel(level), 0); }

void Level::SetScoreForLevel(int level, int score) {
    // A level without a stored score reads as 0, so a first score of 0 writes nothing, and neither
    // does an equal score.
    if (GetScoreForLevel(level) < score) engine::PlayerPrefs::SetInt(KeyForLevel(level), score);
}

// Level 2 has minimum 8000 and reference 30000: 22500 gives 3 stars, 15000 gives 2, 8000 gives 1
// and 7999 gives none. The highest bound must be tested first, since a high score passes the lower
// ones too.
int Level::GetStarsForLevelAndScore(int level, int score) const {
    const Progress p = ProgressOf(level);
    const double s = score, r = p.reference;
    if (s >= 0.75 * r) return 3;
    if (s >= 0.5 * r) return 2;
    if (score >= p.minimum) return 1;
    return 0;
}

std::string Level::GetStarsStringForLevel(int level) const {
    const int stars = GetStarsForLevelAndScore(level, GetScoreForLevel(level));
    return StringsEntry(engine::Format("stars{0}", stars));
}

int Level::GetMinimumScoreForLevel(int level) const { return ProgressOf(level).minimum; }

bool Level::IsLevelUnlocked(int level) const {
    if (level < 2) return true;
    // 6000 is the first score that passes, the same bound that earns level 1 its first star.
    if (level == 2) return GetScoreForLevel(1) > 5999;
    return false;
}

void Level::ResetProgress() {
    for (int level = 1; level <= 6; ++level) engine::PlayerPrefs::SetInt(KeyForLevel(level), 0);
}

std::string Level::GetLevelName(int level) {
    return StringsEntry(engine::Format("level_{0:00}_name", level));
}

}  // namespace game
