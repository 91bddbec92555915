#pragma once

namespace game {

// What the game needs from whoever shows it: the alert sound and the
// one-second timer whose events come back as PuzzleGame::tick().
class GameHost {
public:
    virtual ~GameHost() = default;

    // Sounds the system alert once.
    virtual void beep() = 0;
    // Runs the timer at 1000 ms from now on.
    virtual void startClockTimer() = 0;
    // Stops the timer (interval 0).
    virtual void stopClockTimer() = 0;
};

} // namespace game
