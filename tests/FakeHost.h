/*
 * Counts beeps and timer switches and keeps the timer's last state; no real timer runs, so ticks
 * must come from elsewhere.
 */
#pragma once

#include "GameHost.h"

// Records what the game asked of its host.
struct FakeHost : game::GameHost {
    int beeps = 0;
    bool timerRunning = false;
    int timerStarts = 0;
    int timerStops = 0;

    void beep() override { ++beeps; }
    void startClockTimer() override
    {
        timerRunning = true;
        ++timerStarts;
    }
    void stopClockTimer() override
    {
        timerRunning = false;
        ++timerStops;
    }
};
