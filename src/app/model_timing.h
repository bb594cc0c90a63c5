#pragma once

// The model's two delays. The program uses the defaults; tests move time on instead of waiting
// them out (see AppModel's timers).
struct ModelTiming {
    // Quiet time after the last edit before the preview is rendered again.
    int renderDebounceMs = 120;
    // Quiet time after the last edit before the active report is written to the library.
    int autosaveDelayMs = 2500;
};
