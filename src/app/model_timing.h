#pragma once

// The model's two delays. The program uses the defaults; tests shorten them to stay fast.
struct ModelTiming {
    // Quiet time after the last edit before the preview is rendered again.
    int renderDebounceMs = 120;
    // Quiet time after the last edit before the active report is written to the library.
    int autosaveDelayMs = 2500;
};
