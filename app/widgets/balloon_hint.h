#pragma once
// The times of the pages' hints: how long a hint stays up and how long the pointer must rest
// before it appears. Both follow the one "Tooltips" setting (milliseconds).
struct TBalloonHint {
    int HideAfter = 1000;  // ms
    int Delay = 250;       // ms

    // The hint stays up `duration_ms`; it appears after a quarter of that, or after 5000 ms
    // when the duration is below 1.
    void SetDuration(int duration_ms)
    {
        HideAfter = duration_ms;
        Delay = duration_ms >= 1 ? duration_ms / 4 : 5000;
    }
};
