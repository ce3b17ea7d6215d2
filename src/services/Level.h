#pragma once

#include "services/GameMode.h"

#include <atomic>
#include <mutex>
#include <string>

namespace game {

// The record that carries the player's choice from the home scene into a level scene,
// and keeper of each level's stored best score, stars and unlock rule.
class Level {
public:
    static constexpr const char* LevelKeyFormat = "Level{0}Score";

    static Level* Instance();

    float StartPositionX() const { return _startPositionX; }
    void SetStartPositionX(float x) { _startPositionX = x; }
    float StartPositionY() const { return _startPositionY; }
    void SetStartPositionY(float y) { _startPositionY = y; }
    int LevelNumber() const { return _levelNumber; }
    void SetLevelNumber(int level) { _levelNumber = level; }
    game::GameMode GameMode() const { return _gameMode; }
    void SetGameMode(game::GameMode mode) { _gameMode = mode; }

    int GetScoreForLevel(int level) const;
    // Stores the score only when it beats the stored one.
    void SetScoreForLevel(int level, int score);
    int GetStarsForLevelAndScore(int level, int score) const;
    std::string GetStarsStringForLevel(int level) const;
    int GetMinimumScoreForLevel(int level) const;
    bool IsLevelUnlocked(int level) const;
    // Sets the stored best scores of levels 1 to 6 to 0.
    void ResetProgress();
    static std::string GetLevelName(int level);

private:
    Level() = default;
    static std::string KeyForLevel(int level);

    static std::atomic<Level*> _instance;  // published once, read without the lock
    static std::mutex _lock;
    float _startPositionX = 0;
    float _startPositionY = 0;
    int _levelNumber = 1;
    game::GameMode _gameMode = game::GameMode::OnePlayer;
};

}  // namespace game
