#pragma once
// The device's local clock, hour and minute; it can be stopped at a time for tests and scripts.
namespace tf {

struct ClockTime {
    int hour = 0;
    int minute = 0;
};

class Clock {
public:
    ClockTime Now() const;
    // From now on the clock shows this time and stands still.
    void Set(ClockTime time) {
        fixed_ = true;
        time_ = time;
    }
    bool IsFixed() const { return fixed_; }

private:
    bool fixed_ = false;
    ClockTime time_;
};

// Reads "HH:MM" (00:00 to 23:59); false when the text is not such a time.
bool ParseClockTime(const char* text, ClockTime& out);

}  // namespace tf
